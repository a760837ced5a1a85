/*
 * Builds a window's dialog set for tests: `boxes` always stands in for the message boxes. Each
 * other pointer, when non-null, is dereferenced in place of the desktop default. The default
 * client dialogs are built over `boxes` as well.
 */
#include "TestDialogs.h"

#include "dialogs/ClientDialogs.h"
#include "dialogs/PathQuestion.h"
#include "dialogs/SearchDialogs.h"
#include "mainwindow/Browser.h"
#include "mainwindow/FileDialogs.h"

WindowDialogs testDialogs(TMessageBoxes &boxes, TFileDialogs *files, TSearchDialogs *search,
                          TClientDialogs *clients, TPathQuestion *path, TBrowser *browser)
{
    return {boxes,
            files ? *files : desktopFileDialogs(),
            search ? *search : desktopSearchDialogs(),
            clients ? *clients : desktopClientDialogs(boxes),
            path ? *path : desktopPathQuestion(),
            browser ? *browser : systemBrowser()};
}
