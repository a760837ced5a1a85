#pragma once

#include "config/TextEncoding.h"
#include "editors/EditorOptions.h"

// STAND-IN for the program's options set (src/settings), which is not in this tree yet: the
// option values the main window reads so far, at their defaults. When the options set lands,
// the main window fills this from it after the settings file is read, and writes it back at
// shutdown.
struct RMainOptions
{
    REditorOptions Editor;
    bool FullScreenDefault = false; // system.options.fullscreendefault
    bool FileLinks = true;          // aFileLinks
    int FilesListSorted = 0;        // interface.view.fileslist.sorted
    TXCEncoding DefaultEncoding = xeUTF8;
    bool AutoDetectEncoding = true;
    bool DebugMode = false; // system.options.debugmod
};
