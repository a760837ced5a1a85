/*
 * Presents the editor stack through the `TSearchPanels` interface that the search runs against.
 * Texts are the documents' UTF-16 strings, while the Scintilla controls count bytes, so
 * `bytePosition` and `unitPosition` convert between the two one line at a time. During replacing
 * in a panel, `beginReplace` copies its text, `replace` edits only that copy, and `flush` writes
 * the copy into the document once, and only if it differs. While a copy is pending, `text()`
 * returns it, so the search keeps seeing its own replacements. Calls go `beginReplace`, then any
 * number of `replace` and `confirm` calls, then `endReplace`.
 */
#include "mainwindow/SearchPanels.h"

#include "dialogs/SearchDialogs.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include <QWidget>

#include <QCoreApplication>

TStackSearchPanels::TStackSearchPanels(QWidget &window, TEditors &editors, TSearchDialogs &dialogs)
    : m_window(window), m_dialogs(dialogs), m_editors(editors)
{
}

int TStackSearchPanels::count() const
{
    return m_editors.Count();
}

int TStackSearchPanels::activeIndex() const
{
    return m_editors.ActiveIndex();
}

const QString &TStackSearchPanels::text(int index) const
{
    // The pending copy stands in for the document of the panel being replaced.
    if (index == m_pendingIndex)
        return m_pendingText;
    // A static empty string lets a panel without an editor or document still return a reference
    // that stays valid.
    static const QString none;
    const TEditor *editor = m_editors.Items(index);
    return editor && editor->document() ? editor->document()->text() : none;
}

bool TStackSearchPanels::shown(int index) const
{
    const TEditor *editor = m_editors.Items(index);
    return editor && editor->Shown();
}

bool TStackSearchPanels::editable(int index) const
{
    const TEditor *editor = m_editors.Items(index);
    return editor && editor->document() && editor->document()->isEditable();
}

// Finds the line holding the UTF-16 unit, then that line's byte start and its UTF-16 start, and
// steps forward from the byte start by the remaining code units. For example, unit 12 on a line
// whose UTF-16 start is 10 and byte start is 15 steps 2 units from byte 15.
long TStackSearchPanels::bytePosition(TXCSynEditor *edit, qsizetype unit)
{
    const auto line = edit->SendScintilla(QsciScintilla::SCI_LINEFROMINDEXPOSITION,
                                          static_cast<unsigned long>(unit),
                                          long(QsciScintilla::SC_LINECHARACTERINDEX_UTF16));
    const auto lineStart =
        edit->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const auto lineUnits = edit->SendScintilla(QsciScintilla::SCI_INDEXPOSITIONFROMLINE,
                                               static_cast<unsigned long>(line),
                                               long(QsciScintilla::SC_LINECHARACTERINDEX_UTF16));
    return edit->SendScintilla(QsciScintilla::SCI_POSITIONRELATIVECODEUNITS,
                               static_cast<unsigned long>(lineStart), long(unit - lineUnits));
}

// Works the opposite way: the line's UTF-16 start plus the code units counted from the line's byte
// start up to `byte`. For example, byte 20 on a line starting at byte 15 and unit 10, with five
// one-byte characters in between, gives unit 15.
qsizetype TStackSearchPanels::unitPosition(TXCSynEditor *edit, long byte)
{
    const auto line =
        edit->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(byte));
    const auto lineStart =
        edit->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const auto lineUnits = edit->SendScintilla(QsciScintilla::SCI_INDEXPOSITIONFROMLINE,
                                               static_cast<unsigned long>(line),
                                               long(QsciScintilla::SC_LINECHARACTERINDEX_UTF16));
    return lineUnits + edit->SendScintilla(QsciScintilla::SCI_COUNTCODEUNITS,
                                           static_cast<unsigned long>(lineStart), byte);
}

TTextSelection TStackSearchPanels::selection(int index) const
{
    TEditor *editor = m_editors.Items(index);
    // A panel without a control reports an empty selection.
    if (!editor || !editor->hasEdit())
        return {};
    TXCSynEditor *edit = editor->ensureEdit();
    const long start = edit->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
    const long end = edit->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND);
    return {unitPosition(edit, start), unitPosition(edit, end)};
}

void TStackSearchPanels::select(int index, qsizetype start, qsizetype end, bool caretAtStart)
{
    TEditor *editor = m_editors.Items(index);
    // A caret at the start of a panel nobody looked at yet is where a new control puts it.
    if (!editor || (start == end && !editor->hasEdit()))
        return;
    TXCSynEditor *edit = editor->ensureEdit();
    // A panel that withholds its control for a long line shows its notice; the match stays
    // unselected.
    if (!edit)
        return;
    const long from = bytePosition(edit, start);
    const long to = bytePosition(edit, end);
    // The line is made visible first, which opens any fold hiding it. `SCI_SETSEL` takes the
    // anchor and then the caret, so with `caretAtStart` the end is passed as the anchor.
    const long line =
        edit->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(from));
    edit->SendScintilla(QsciScintilla::SCI_ENSUREVISIBLE, static_cast<unsigned long>(line));
    if (caretAtStart)
        edit->SendScintilla(QsciScintilla::SCI_SETSEL, static_cast<unsigned long>(to), from);
    else
        edit->SendScintilla(QsciScintilla::SCI_SETSEL, static_cast<unsigned long>(from), to);
    // Only the panel the user looks at: a panel passed over by a search keeps the stack still.
    if (editor->Active())
        m_editors.showCaretLine(editor);
}

void TStackSearchPanels::unfold(int index)
{
    // Folds exist only in a control; a panel without one has nothing folded.
    TEditor *editor = m_editors.Items(index);
    // Expands every fold of the panel, not just the one holding a match.
    if (editor && editor->hasEdit())
        editor->ensureEdit()->SendScintilla(
            QsciScintilla::SCI_FOLDALL,
            static_cast<unsigned long>(QsciScintilla::SC_FOLDACTION_EXPAND));
}

bool TStackSearchPanels::folded(int index, qsizetype position) const
{
    // Folds exist only in a control.
    TEditor *editor = m_editors.Items(index);
    if (!editor || !editor->hasEdit())
        return false;
    TXCSynEditor *edit = editor->ensureEdit();
    const auto line = edit->SendScintilla(QsciScintilla::SCI_LINEFROMINDEXPOSITION,
                                          static_cast<unsigned long>(position),
                                          long(QsciScintilla::SC_LINECHARACTERINDEX_UTF16));
    // A line Scintilla reports as not visible counts as folded away.
    return edit->SendScintilla(QsciScintilla::SCI_GETLINEVISIBLE,
                               static_cast<unsigned long>(line)) == 0;
}

void TStackSearchPanels::reveal(int index)
{
    TEditor *editor = m_editors.Items(index);
    if (!editor)
        return;
    // A hidden panel is shown and a collapsed one expanded before it is made active, scrolled to
    // and focused.
    if (!editor->Shown())
        m_editors.SetShown(editor, true);
    if (editor->Collapsed())
        m_editors.SetCollapsed(editor, false);
    if (!editor->Active()) {
        m_editors.ScrollToEditor(index);
        if (TXCSynEditor *edit = editor->ensureEdit())
            edit->setFocus();
        editor->SetActive(true);
    }
    // Pending events run so that showing, expanding and scrolling take effect before positions are
    // measured. User input is excluded, so keys and clicks cannot change the stack in the middle
    // of a search.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TStackSearchPanels::beginReplace(int index)
{
    // Any copy still pending for another panel is written out before `m_pendingIndex` is taken
    // over by this panel.
    flush();
    m_pendingIndex = index;
    m_pendingText = m_editors.Items(index)->document()->text();
    // The control is made so that the replacement can be undone there; a panel that withholds
    // it for a long line takes the replacement in its document alone.
    if (TXCSynEditor *edit = m_editors.Items(index)->ensureEdit())
        edit->beginUndoAction();
}

void TStackSearchPanels::endReplace(int index)
{
    // The copy is written out before it is dropped, and the undo action is closed only in a panel
    // that has a control.
    flush();
    m_pendingIndex = -1;
    m_pendingText.clear();
    if (TEditor *editor = m_editors.Items(index); editor->hasEdit())
        editor->ensureEdit()->endUndoAction();
}

void TStackSearchPanels::replace(int index, qsizetype start, qsizetype length, const QString &text)
{
    // Offsets are UTF-16 units of the copy. Replacements for any panel other than the pending one
    // are ignored.
    if (index == m_pendingIndex)
        m_pendingText.replace(start, length, text);
}

void TStackSearchPanels::flush()
{
    if (m_pendingIndex < 0)
        return;
    FileDocument *document = m_editors.Items(m_pendingIndex)->document();
    // The copy stays in use until the panel is done, so that a question in between is asked
    // on a control that shows what was replaced so far.
    if (document->text() != m_pendingText)
        document->replaceAll(m_pendingText);
}

TReplaceAnswer TStackSearchPanels::confirm(int index, const TTextMatch &match)
{
    flush();
    reveal(index);
    select(index, match.start, match.end(), false);
    TEditor *editor = m_editors.Items(index);
    TXCSynEditor *edit = editor->ensureEdit();
    // The window's client area in global coordinates, passed along so the question can be placed
    // within it.
    const QRect client(m_window.mapToGlobal(QPoint(0, 0)), m_window.size());
    // Without a control the question stands beside the panel's notice.
    if (!edit)
        return m_dialogs.ConfirmReplace(
            &m_window, QRect(editor->mapToGlobal(QPoint(0, 0)), editor->size()), client);
    // Pending events run so the control has scrolled to the selection before the match's point is
    // measured.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const long byte = bytePosition(edit, match.start);
    const int x = int(edit->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, byte));
    const int y = int(edit->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, byte));
    const long line =
        edit->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(byte));
    const int height =
        int(edit->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
    const QPoint topLeft = edit->viewport()->mapToGlobal(QPoint(x, y));
    // The match line's rectangle runs from the match's x to the viewport's right edge and is one
    // text line tall, in global coordinates.
    const QRect matchLine(topLeft, QSize(edit->viewport()->width() - x, height));
    return m_dialogs.ConfirmReplace(&m_window, matchLine, client);
}
