#include "app/EditorLauncher.h"

#include "mainwindow/EditorEntry.h"
#include "platform/ExecutableFolder.h"

#include <QLibrary>

#include <cstdio>

int launchEditor(int argc, char **argv)
{
    QLibrary module(executableFolder() + QStringLiteral("/tolvane_gui"));
    const auto entry = reinterpret_cast<TolvaneEditorEntry>(module.resolve(tolvaneEditorEntryName));
    if (!entry) {
        std::fprintf(stderr, "tolvane: cannot load the editor: %s\n",
                     qPrintable(module.errorString()));
        return 2;
    }
    return entry(argc, argv);
}
