/*
 * Finds the editor's shared module at run time and calls its entry function with the process's
 * arguments. The folder beside the executable is tried first, then the installed module folder. If
 * neither yields the entry symbol, both load errors are printed and 2 is returned.
 */
#include "app/EditorLauncher.h"

#include "mainwindow/EditorEntry.h"
#include "platform/ExecutableFolder.h"

#include <QLibrary>

#include <cstdio>

int launchEditor(int argc, char **argv)
{
    // Beside the executable in the build tree; in the private library folder once installed.
    QLibrary module(executableFolder() + QStringLiteral("/tolvane_gui"));
    auto entry = reinterpret_cast<TolvaneEditorEntry>(module.resolve(tolvaneEditorEntryName));
    if (!entry) {
        // Kept before setFileName, since the second attempt replaces the error text.
        const QString besideError = module.errorString();
        module.setFileName(executableFolder() +
                           QStringLiteral("/" TOLVANE_INSTALLED_MODULE_FOLDER "/tolvane_gui"));
        entry = reinterpret_cast<TolvaneEditorEntry>(module.resolve(tolvaneEditorEntryName));
        if (!entry) {
            std::fprintf(stderr, "tolvane: cannot load the editor: %s; %s\n",
                         qPrintable(besideError), qPrintable(module.errorString()));
            return 2;
        }
    }
    return entry(argc, argv);
}
