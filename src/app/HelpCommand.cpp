/*
 * Prints the whole program usage to standard output and returns 0, ignoring any arguments.
 */
#include "app/CliCommand.h"

#include <cstdio>

int runHelpCommand(const QStringList &)
{
    std::fputs(qPrintable(programUsage()), stdout);
    return 0;
}
