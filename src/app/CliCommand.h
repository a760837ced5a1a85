#pragma once

#include <QStringList>

// A subcommand of the executable that runs without widgets. Arguments exclude the program
// name and the subcommand itself. Returns the process exit status.
using CliCommandFunction = int (*)(const QStringList &arguments);

struct CliCommand
{
    const char *name;
    CliCommandFunction run;
};

// Every command-line subcommand; the executable opens the editor for anything else.
[[nodiscard]] const CliCommand *findCliCommand(const char *name);
