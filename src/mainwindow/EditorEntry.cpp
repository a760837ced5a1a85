#include "mainwindow/EditorEntry.h"

#include <cstdio>

// The main window is not part of this build yet; say so instead of pretending to open.
int tolvaneRunEditor(int, char **)
{
    std::fprintf(stderr, "tolvane: the editor window is not built yet; "
                         "use 'tolvane files BOOTFILE' to list a configuration\n");
    return 1;
}
