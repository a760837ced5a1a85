#pragma once

#include <QString>

// The option values that the editor panels and the stack read. The main window fills this
// from the options set and hands it to every panel, so the panels never reach for settings.
struct REditorOptions
{
    QString fontName = QStringLiteral("Courier New");
    int fontSize = 10;
    QString headerFontName = QStringLiteral("Courier New");
    int headerFontSize = 10;
    int gutterFontSize = 9;
    bool gutterFontBold = false;
    bool codeFolding = true;
    bool wordWrap = false;
    bool wordWrapGlyph = true;
    bool gutterVisible = true;
    bool lineNumbers = true;
    bool lineModificationMarks = true;
    bool tabsToSpaces = false;
    bool specialCharacters = false;
    bool caretPastEndOfLine = false;
    bool groupedUndo = true;
    bool indentGuides = false;
    bool caretLine = false;

    // The stack.
    bool showMainScroll = true;
    int wheelActivation = 0; // 0 Shift, 1 Ctrl, 2 moving the mouse cursor
    bool alignHeightAsMain = false;
};

// How a wheel turn over an edit control is handed to the stack.
enum TWheelActivation
{
    waShift = 0,
    waCtrl = 1,
    waCursor = 2
};
