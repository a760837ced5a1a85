/*
 * Assembles the desktop set of dialogs. The one message-box object is used both by the struct and
 * by the client dialogs, so both report through the same boxes.
 */
#include "mainwindow/WindowDialogs.h"

#include "dialogs/ClientDialogs.h"
#include "dialogs/PathQuestion.h"
#include "dialogs/SearchDialogs.h"
#include "mainwindow/Browser.h"
#include "mainwindow/FileDialogs.h"
#include "mainwindow/MessageBoxes.h"

WindowDialogs desktopDialogs()
{
    TMessageBoxes &boxes = desktopMessageBoxes();
    return {boxes,
            desktopFileDialogs(),
            desktopSearchDialogs(),
            desktopClientDialogs(boxes),
            desktopPathQuestion(),
            systemBrowser()};
}
