/*
 * Runs the clients subcommand: reads --tests and --sources, searches the chosen sources for
 * installed game clients, and prints a block of facts for each. sourceBits turns the source names
 * into search flags. FindWOTClients collects the client folders along with any files it could not
 * read. GetWOTInfo fills the details that printClient formats. Search problems go to standard
 * error. The status is 2 for a bad command line and 0 otherwise, even when nothing is found.
 */
#include "app/CliCommand.h"
#include "gameclients/FindWOTClients.h"
#include "gameclients/GetWOTInfo.h"

#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

// The command's texts, until the language table carries them.
const char *const nothingFoundText = "No game clients found.\n";
// printf formats: file name and reason for a search problem, and the offending item for an unknown
// source.
const char *const unreadableText = "tolvane clients: cannot read %s: %s\n";
const char *const unknownSourceText = "tolvane clients: unknown source \"%s\"\n";

// One name the user may give, and the search flags it stands for, which may be several.
struct SourceName
{
    const char *name;
    int bits;
};

// The same groups as the search options of the editor.
const SourceName sourceNames[] = {
    {"local", wsLocal},
    {"gamecenter", wsLestaGC | wsWargamingGC},
    {"registry", wsReplays | wsUninstall},
};

// ORs the flags of each comma-separated name: "local,registry" gives
// wsLocal|wsReplays|wsUninstall. Empty items are skipped, so "local,," equals "local". An unknown
// name is reported and gives -1.
int sourceBits(const QString &list)
{
    int bits = 0;
    for (const QString &item : list.split(u',', Qt::SkipEmptyParts)) {
        int found = 0;
        for (const SourceName &source : sourceNames) {
            // Trimmed, so spaces after the commas are allowed; the comparison itself is exact and
            // case-sensitive.
            if (item.trimmed() == QLatin1StringView(source.name))
                found = source.bits;
        }
        if (!found) {
            std::fprintf(stderr, unknownSourceText, qPrintable(item));
            return -1;
        }
        bits |= found;
    }
    return bits;
}

void printClient(const QString &folder, const RWOTInfo &info)
{
    const auto yesNo = [](bool value) { return value ? "yes" : "no"; };
    std::printf("%s\n", qPrintable(folder));
    // "unknown" only when both are empty; otherwise the version and build are printed even if one
    // of them is blank.
    if (info.Version.isEmpty() && info.Build.isEmpty())
        std::printf("  version:   unknown\n");
    else
        std::printf("  version:   %s #%s\n", qPrintable(info.Version), qPrintable(info.Build));
    std::printf("  publisher: %s\n", info.IsLesta ? "Lesta" : "Wargaming");
    std::printf("  kind:      %s\n", info.IsTest ? "test" : "release");
    std::printf("  intact:    %s%s\n", yesNo(info.PackagesFound),
                info.HasError ? " (some of its files could not be read)" : "");
    if (info.XvmBootFile.isEmpty())
        std::printf("  boot file: none\n");
    else
        std::printf("  boot file: %s (%s)\n", qPrintable(info.XvmBootFile),
                    QFileInfo(info.XvmBootFile).isFile() ? "exists" : "missing");
}

} // namespace

int runClientsCommand(const QStringList &arguments)
{
    // Without --sources, the registry group is not searched.
    int sources = wsLocal | wsLestaGC | wsWargamingGC;
    bool includeTests = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--tests") {
            includeTests = true;
        } else if (argument == u"--sources" && i + 1 < arguments.size()) {
            sources = sourceBits(arguments[++i]);
        } else if (argument.startsWith(u"--sources=")) {
            // mid(10) drops the ten characters of "--sources=".
            sources = sourceBits(argument.mid(10));
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(cliCommandUsage("clients")));
            return 2;
        }
        // Tested after every argument, so the first bad source list stops the command.
        if (sources < 0)
            return 2;
    }

    const GameClientEnvironment environment = GameClientEnvironment::fromSystem();
    SArray clients;
    QList<ClientSearchProblem> problems;
    // Problems are collected rather than fatal; they are printed and the found clients are still
    // listed.
    FindWOTClients(clients, sources, includeTests, environment, &problems);
    for (const ClientSearchProblem &problem : problems)
        std::fprintf(stderr, unreadableText, qPrintable(problem.fileName),
                     qPrintable(problem.reason));

    if (clients.isEmpty())
        std::fputs(nothingFoundText, stdout);
    for (qsizetype i = 0; i < clients.size(); ++i) {
        // A blank line separates client blocks, with none before the first.
        if (i > 0)
            std::printf("\n");
        RWOTInfo info;
        GetWOTInfo(clients[i], info, environment);
        printClient(clients[i], info);
    }
    return 0;
}
