#include "app/CliCommand.h"

#include <cstring>

int runCheckCommand(const QStringList &arguments);
int runClientsCommand(const QStringList &arguments);
int runFilesCommand(const QStringList &arguments);
int runVersionCommand(const QStringList &arguments);

namespace {
const CliCommand commands[] = {
    {"check", runCheckCommand},
    {"clients", runClientsCommand},
    {"files", runFilesCommand},
    {"version", runVersionCommand},
};
}

const CliCommand *findCliCommand(const char *name)
{
    for (const CliCommand &command : commands)
        if (std::strcmp(command.name, name) == 0)
            return &command;
    return nullptr;
}
