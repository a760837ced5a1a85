#include "mainwindow/MainSettingsTarget.h"

#include "mainwindow/MessageBoxes.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "settings/SettingsCommandEffect.h"

#include <cstdio>

TMainSettingsTarget::TMainSettingsTarget(TOptions &options, TTreeWidth setTreeWidth)
    : m_options(options), m_setTreeWidth(std::move(setTreeWidth))
{
}

void TMainSettingsTarget::runCommand(TSettingsCommand command)
{
    applyCommandToOptions(command, m_options);
}

void TMainSettingsTarget::valueSet(QStringView) {}

// Fonts are read from the options set whenever panels are made or their options re-applied.
void TMainSettingsTarget::applyFont(TFontTarget) {}

void TMainSettingsTarget::setFilesTreeWidth(int width)
{
    if (m_setTreeWidth)
        m_setTreeWidth(width);
}

void TMainSettingsTarget::showError(const QString &text)
{
    messageBoxes().ShowError(nullptr, text);
}

void TMainSettingsTarget::writeLog(const QString &line)
{
    if (m_options.debugMod)
        std::fprintf(stderr, "tolvane: %s\n", qPrintable(line));
}

REditorOptions editorOptionsFrom(const TOptions &options)
{
    REditorOptions editor;
    editor.fontName = options.editorsFont.name;
    editor.fontSize = options.editorsFont.size.toInt();
    editor.headerFontName = options.headersFont.name;
    editor.headerFontSize = options.headersFont.size.toInt();
    editor.gutterFontSize = options.gutterFont.size.toInt();
    editor.gutterFontBold = options.gutterFontStyle.bold;
    editor.codeFolding = options.codeFolding;
    editor.wordWrap = options.wordWrap;
    editor.wordWrapGlyph = options.gutterWWGlyph;
    editor.gutterVisible = options.gutterVisible;
    editor.lineNumbers = options.gutterNumber;
    editor.lineModificationMarks = options.gutterLineModified;
    editor.tabsToSpaces = options.tabToSpaces;
    editor.specialCharacters = options.specialCharacters;
    editor.caretPastEndOfLine = options.freeCaretMovement;
    editor.groupedUndo = options.groupOperations;
    editor.indentGuides = options.leftIndents;
    editor.caretLine = options.caretVerticalLine;
    editor.showMainScroll = options.mainScrollBarVisible;
    editor.wheelActivation = options.mainScrollActivation;
    editor.alignHeightAsMain = options.alignHeightAsMain;
    return editor;
}

RValidationOptions validationOptionsFrom(const TOptions &options)
{
    RValidationOptions validation;
    validation.JSON = options.validateJSON;
    validation.XML = options.validateXML;
    validation.INI = options.validateINI;
    validation.ExtendedJSON = options.jsonFormat == jfExtended;
    return validation;
}
