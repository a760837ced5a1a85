#include "app/CliCommand.h"
#include "app/EditorLauncher.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char **argv)
{
    if (argc > 1) {
        if (const CliCommand *command = findCliCommand(argv[1])) {
            QCoreApplication application(argc, argv);
            QStringList arguments = QCoreApplication::arguments();
            arguments.erase(arguments.begin(), arguments.begin() + 2);
            return command->run(arguments);
        }
    }
    return launchEditor(argc, argv);
}
