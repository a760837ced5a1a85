#pragma once

#include <QString>
#include <QStringList>

// A subcommand of the executable that runs without widgets. Arguments exclude the program
// name and the subcommand itself. Returns the process exit status.
using CliCommandFunction = int (*)(const QStringList &arguments);

struct CliCommand
{
    const char *name;
    const char *synopsis; // the command line after "tolvane "
    const char *summary;  // what the command does, for the usage
    CliCommandFunction run;
};

// Every command-line subcommand; the executable opens the editor for anything else.
[[nodiscard]] const CliCommand *findCliCommand(const char *name);

// "usage: tolvane " and the synopsis of one subcommand, for its own usage errors.
[[nodiscard]] QString cliCommandUsage(const char *name);

// Every form of the command line, the editor's first, each with what it does.
[[nodiscard]] QString programUsage();
