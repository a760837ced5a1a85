#include "app/CliCommand.h"
#include "app/EditorLauncher.h"
#include "app/ProgramOptions.h"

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
        // The program's own options are answered before the editor module is loaded, so they
        // work without a display. The editor makes its own application object, so none is
        // made here.
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        if (const std::optional<int> status = answerProgramOptions(arguments))
            return *status;
    }
    return launchEditor(argc, argv);
}
