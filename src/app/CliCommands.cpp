/*
 * Holds the table of command-line subcommands and answers lookups and usage text from it.
 * findCliCommand scans the table for an exact name. cliCommandUsage gives the synopsis of a single
 * command for its own errors. programUsage lists the editor form first, then each table entry in
 * table order. The run functions are only declared here.
 */
#include "app/CliCommand.h"

#include <cstring>

// Entry points of the subcommands; each takes the arguments after the subcommand's name.
int runCheckCommand(const QStringList &arguments);
int runClientsCommand(const QStringList &arguments);
int runFilesCommand(const QStringList &arguments);
int runHelpCommand(const QStringList &arguments);
int runPackCommand(const QStringList &arguments);
int runVersionCommand(const QStringList &arguments);

namespace {
// Order here is the order of programUsage; names are compared exactly, and a duplicate name would
// only ever find its first entry.
const CliCommand commands[] = {
    {"check",
     "check [--canonical | --extended] [--no-follow] [--lang en|ru] [--max-size BYTES] "
     "[--references [--strict] [--format text|json]] FILE... | "
     "check --game [--defaults DIR] [--max-size BYTES] [--format text|json] BOOTFILE",
     "checks every file of each configuration for format errors, or with --references that "
     "every reference finds its target, or with --game what XVM itself does with the "
     "configuration",
     runCheckCommand},
    {"clients", "clients [--tests] [--sources local,gamecenter,registry]",
     "the installed game clients", runClientsCommand},
    {"files", "files [--no-follow] [--sort name|path] BOOTFILE",
     "the files of a configuration in the editor's order", runFilesCommand},
    {"pack", "pack [--no-follow] [--include-outside] [--lang en|ru] BOOTFILE ARCHIVE.zip",
     "packs every file of a configuration into a ZIP archive (Deflate64) through 7-Zip",
     runPackCommand},
    {"help", "help | -h | --help", "this text", runHelpCommand},
    {"version", "version | --version", "the program's version", runVersionCommand},
};

// Kept out of the table, so findCliCommand never matches the editor; it appears only in
// programUsage.
const char editorSynopsis[] = "[--screenshot FILE.png] [BOOTFILE]";
const char editorSummary[] =
    "the editor, loading BOOTFILE when given (--screenshot: picture of the window, then exit)";
} // namespace

// Case-sensitive strcmp over the table; returns nullptr when no entry matches.
const CliCommand *findCliCommand(const char *name)
{
    for (const CliCommand &command : commands)
        if (std::strcmp(command.name, name) == 0)
            return &command;
    return nullptr;
}

QString cliCommandUsage(const char *name)
{
    const CliCommand *command = findCliCommand(name);
    // An unknown name yields an empty string rather than a usage line.
    return command ? QStringLiteral("usage: tolvane ") + QLatin1String(command->synopsis)
                   : QString();
}

QString programUsage()
{
    // Each form is two lines: the synopsis indented two spaces, then the summary indented six.
    const auto form = [](const char *synopsis, const char *summary) {
        return QStringLiteral("  tolvane %1\n      %2\n")
            .arg(QLatin1String(synopsis), QLatin1String(summary));
    };
    QString usage = QStringLiteral("usage:\n") + form(editorSynopsis, editorSummary);
    for (const CliCommand &command : commands)
        usage += form(command.synopsis, command.summary);
    return usage;
}
