/*
 * Prints the program name and TOLVANE_VERSION, ignores its arguments, and exits with zero.
 */
#include <QStringList>

#include <cstdio>

int runVersionCommand(const QStringList &)
{
    std::printf("Tolvane %s\n", TOLVANE_VERSION);
    return 0;
}
