/*
 * Registers two editor context-menu actions that open the colour dialog and write its colour text
 * back. They are enabled only while a shown panel has an edit control. Changing first widens an
 * empty selection to the code around the caret. Choosing parses the selection for the dialog's
 * starting colour and output format, and replaces it as one undo step.
 */
#include "mainwindow/ColorCommands.h"

#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"
#include "settings/Language.h"

namespace {

// Hex digits, commas and the prefix characters: a superset of colour code characters, so each run
// is confirmed by parsing afterwards.
bool isCodeCharacter(int c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ',' ||
           c == '#' || c == '$' || c == 'x' || c == 'X';
}

} // namespace

TColorCommands::TColorCommands(TMainActions &actions, EditorManager &editors)
    : QObject(&editors), m_editors(editors)
{
    const auto enabled = [this](QAction *) { return activeEdit() != nullptr; };
    actions.setHandlers(
        QStringLiteral("aPmChangeColor"), [this] { changeColor(); }, enabled);
    actions.setHandlers(
        QStringLiteral("aPmChooseColor"), [this] { chooseColor(); }, enabled);
}

TXCSynEditor *TColorCommands::activeEdit() const
{
    TEditor *editor = m_editors.activePanel();
    return editor && editor->Shown() ? editor->ensureEdit() : nullptr;
}

std::pair<long, long> TColorCommands::colorCodeRangeAtCaret(TXCSynEditor &edit)
{
    const long caret = edit.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    const long length = edit.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const auto at = [&edit](long position) {
        return int(edit.SendScintilla(QsciScintilla::SCI_GETCHARAT, position));
    };
    long start = caret, end = caret;
    // Widens outward from the caret on both sides; in "x=#ff0080;" with the caret at 4, the '='
    // and ';' stop it at 2 and 9, a seven-byte run.
    while (start > 0 && isCodeCharacter(at(start - 1)))
        --start;
    while (end < length && isCodeCharacter(at(end)))
        ++end;
    if (end <= start)
        return {caret, caret};
    // The run is copied out of the editor's buffer and read as Latin-1, enough because every code
    // character is ASCII.
    const QByteArray bytes(reinterpret_cast<const char *>(edit.SendScintilla(
                               QsciScintilla::SCI_GETRANGEPOINTER, start, end - start)),
                           qsizetype(end - start));
    // A run that does not parse as a colour yields the empty range, so the caller falls back to
    // the word.
    if (ParseColorCode(QString::fromLatin1(bytes), true).format == TStrFormat::sfNone)
        return {caret, caret};
    return {start, end};
}

void TColorCommands::selectColorCodeAtCaret(TXCSynEditor &edit)
{
    const auto select = [&edit](long from, long to) {
        edit.SendScintilla(QsciScintilla::SCI_SETSEL, from, to);
    };
    if (const auto [start, end] = colorCodeRangeAtCaret(edit); end > start) {
        select(start, end);
        return;
    }
    const long caret = edit.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    // The 1 restricts both ends to word characters, so on blanks the range can be empty and only
    // the caret stays.
    long start = edit.SendScintilla(QsciScintilla::SCI_WORDSTARTPOSITION, caret, 1L);
    const long end = edit.SendScintilla(QsciScintilla::SCI_WORDENDPOSITION, caret, 1L);
    if (start > 0) {
        const int before = int(edit.SendScintilla(QsciScintilla::SCI_GETCHARAT, start - 1));
        if (before == '#' || before == '$')
            --start;
    }
    select(start, end);
}

void TColorCommands::changeColor()
{
    TXCSynEditor *edit = activeEdit();
    if (!edit)
        return;
    if (!edit->hasSelectedText())
        selectColorCodeAtCaret(*edit);
    chooseColor();
}

void TColorCommands::chooseColor()
{
    TXCSynEditor *edit = activeEdit();
    if (!edit)
        return;
    TColorPickDialog dialog;
    if (!edit->hasSelectedText()) {
        dialog.OutFormat = TStrFormat::sfC;
    } else {
        const RColorCode code = ParseColorCode(edit->selectedText(), false);
        dialog.Color = code.color;
        dialog.OutFormat = code.format;
    }
    if (!dialog.Execute(languageIndex(), m_run))
        return;
    // An empty selection makes this an insertion at the caret; either way one undo step.
    edit->beginUndoAction();
    edit->replaceSelectedText(dialog.ColorText());
    edit->endUndoAction();
    edit->setFocus();
    edit->ensureCursorVisible();
}
