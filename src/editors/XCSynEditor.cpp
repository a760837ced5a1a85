#include "editors/XCSynEditor.h"

#include "editors/Editor.h"
#include "editors/EditorMarks.h"
#include "editors/Editors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <Qsci/qscicommandset.h>

#include <algorithm>

TXCSynEditor::TXCSynEditor(TEditor *Editor, QWidget *parent)
    : QsciScintilla(parent), m_editor(Editor), m_marks(new TEditorMarks(this))
{
}

bool TXCSynEditor::showsFirstLine() const
{
    return verticalScrollBar()->value() <= verticalScrollBar()->minimum();
}

bool TXCSynEditor::showsLastLine() const
{
    return verticalScrollBar()->value() >= verticalScrollBar()->maximum();
}

int TXCSynEditor::wheelStep() const
{
    const int lineHeight = int(const_cast<TXCSynEditor *>(this)->SendScintilla(SCI_TEXTHEIGHT, 0));
    return QApplication::wheelScrollLines() * qMax(lineHeight, 1);
}

TokenClass TXCSynEditor::tokenClassAt(long position)
{
    if (position < 0 || position >= long(SendScintilla(SCI_GETLENGTH)))
        return TokenClass::Code;
    // Colouring starts where it stopped; a start before that would colour the text again.
    const long styledEnd = long(SendScintilla(SCI_GETENDSTYLED));
    if (styledEnd <= position)
        SendScintilla(SCI_COLOURISE, static_cast<unsigned long>(styledEnd), position + 1);
    const auto style = size_t(SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(position)));
    return style < m_styleClasses.size() ? m_styleClasses[style] : TokenClass::Code;
}

void TXCSynEditor::installKeyTable()
{
    struct RKeyBinding
    {
        QsciCommand::Command command;
        int key;
        int alternateKey;
    };
    constexpr int ctrl = Qt::CTRL;
    constexpr int shift = Qt::SHIFT;
    static const RKeyBinding table[] = {
        {QsciCommand::LineUp, Qt::Key_Up, 0},
        {QsciCommand::LineUpExtend, shift | Qt::Key_Up, 0},
        {QsciCommand::LineScrollUp, ctrl | Qt::Key_Up, 0},
        {QsciCommand::LineDown, Qt::Key_Down, 0},
        {QsciCommand::LineDownExtend, shift | Qt::Key_Down, 0},
        {QsciCommand::LineScrollDown, ctrl | Qt::Key_Down, 0},
        {QsciCommand::CharLeft, Qt::Key_Left, 0},
        {QsciCommand::CharLeftExtend, shift | Qt::Key_Left, 0},
        {QsciCommand::WordLeft, ctrl | Qt::Key_Left, 0},
        {QsciCommand::WordLeftExtend, ctrl | shift | Qt::Key_Left, 0},
        {QsciCommand::CharRight, Qt::Key_Right, 0},
        {QsciCommand::CharRightExtend, shift | Qt::Key_Right, 0},
        {QsciCommand::WordRight, ctrl | Qt::Key_Right, 0},
        {QsciCommand::WordRightExtend, ctrl | shift | Qt::Key_Right, 0},
        {QsciCommand::PageDown, Qt::Key_PageDown, 0},
        {QsciCommand::PageDownExtend, shift | Qt::Key_PageDown, 0},
        {QsciCommand::PageUp, Qt::Key_PageUp, 0},
        {QsciCommand::PageUpExtend, shift | Qt::Key_PageUp, 0},
        {QsciCommand::Home, Qt::Key_Home, 0},
        {QsciCommand::HomeExtend, shift | Qt::Key_Home, 0},
        {QsciCommand::DocumentStart, ctrl | Qt::Key_Home, 0},
        {QsciCommand::LineEnd, Qt::Key_End, 0},
        {QsciCommand::LineEndExtend, shift | Qt::Key_End, 0},
        {QsciCommand::DocumentEnd, ctrl | Qt::Key_End, 0},
        {QsciCommand::EditToggleOvertype, Qt::Key_Insert, 0},
        {QsciCommand::SelectionCopy, ctrl | Qt::Key_Insert, 0},
        {QsciCommand::SelectionCut, shift | Qt::Key_Delete, 0},
        {QsciCommand::Paste, shift | Qt::Key_Insert, 0},
        {QsciCommand::Delete, Qt::Key_Delete, 0},
        {QsciCommand::DeleteWordRight, ctrl | Qt::Key_Delete, 0},
        {QsciCommand::DeleteBack, Qt::Key_Backspace, 0},
        {QsciCommand::DeleteWordLeft, ctrl | Qt::Key_Backspace, 0},
        {QsciCommand::Newline, Qt::Key_Return, shift | Qt::Key_Return},
        {QsciCommand::Tab, Qt::Key_Tab, 0},
        {QsciCommand::Backtab, shift | Qt::Key_Backtab, 0},
        {QsciCommand::LineDuplicate, ctrl | Qt::Key_D, 0},
    };
    QsciCommandSet *commands = standardCommands();
    for (QsciCommand *command : commands->commands()) {
        command->setKey(0);
        command->setAlternateKey(0);
    }
    for (const RKeyBinding &binding : table) {
        if (QsciCommand *command = commands->find(binding.command)) {
            command->setKey(binding.key);
            command->setAlternateKey(binding.alternateKey);
        }
    }
}

// The base claims every key with at most Shift as typed text; Shift+Space opens the code list,
// a command of the window.
bool TXCSynEditor::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::ShiftModifier) {
            event->ignore();
            return false;
        }
    }
    return QsciScintilla::event(event);
}

// Ctrl+Space is the word list's key; while that command is off it types nothing.
void TXCSynEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && (event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    if (m_groupUndo) {
        QsciScintilla::keyPressEvent(event);
        return;
    }
    // A step of its own closes the step before, so the control cannot merge into it.
    SendScintilla(SCI_BEGINUNDOACTION);
    QsciScintilla::keyPressEvent(event);
    SendScintilla(SCI_ENDUNDOACTION);
}

void TXCSynEditor::wheelEvent(QWheelEvent *event)
{
    if (m_editor && m_editor->Owner() && m_editor->Owner()->editorWheel(m_editor, event))
        return;
    // The base class zooms its own text on Ctrl+wheel; the program's zoom is the stack's, so a
    // turn that reaches the base with Ctrl scrolls as a plain one.
    if (event->modifiers() & Qt::ControlModifier) {
        QWheelEvent plain(event->position(), event->globalPosition(), event->pixelDelta(),
                          event->angleDelta(), event->buttons(),
                          event->modifiers() & ~Qt::ControlModifier, event->phase(),
                          event->inverted(), event->source());
        QsciScintilla::wheelEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QsciScintilla::wheelEvent(event);
}

// The colour bands and the line-end marks lie over the text and its backgrounds, so they are
// drawn after them.
void TXCSynEditor::paintEvent(QPaintEvent *event)
{
    QsciScintilla::paintEvent(event);
    if (!m_marks->ColorBars() && !m_lineEndMarks)
        return;
    QPainter painter(viewport());
    if (m_marks->ColorBars())
        m_marks->paintColorBars(painter);
    if (m_lineEndMarks)
        paintLineEnds(painter);
}

// The view gets lower when the horizontal scroll bar comes, which happens once the control has
// scrolled sideways to a caret far along a long line: the caret's line, shown at the bottom a
// moment ago, would then lie under the bar.
void TXCSynEditor::resizeEvent(QResizeEvent *event)
{
    const long caret = long(SendScintilla(SCI_GETCURRENTPOS));
    const int top = int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, caret));
    const int bottom =
        top + int(SendScintilla(SCI_TEXTHEIGHT,
                                static_cast<unsigned long>(SendScintilla(SCI_LINEFROMPOSITION,
                                                                         static_cast<unsigned long>(caret)))));
    const bool wasShown = top >= 0 && bottom <= event->oldSize().height();
    QsciScintilla::resizeEvent(event);
    if (wasShown && event->size().height() < event->oldSize().height() &&
        bottom > event->size().height())
        SendScintilla(SCI_SCROLLCARET);
}

void TXCSynEditor::setLineEndMarks(bool value)
{
    if (value == m_lineEndMarks)
        return;
    m_lineEndMarks = value;
    viewport()->update();
}

void TXCSynEditor::paintLineEnds(QPainter &painter)
{
    const long firstVisible = long(SendScintilla(SCI_GETFIRSTVISIBLELINE));
    const long lastLine = long(SendScintilla(SCI_GETLINECOUNT)) - 1;
    const long first =
        long(SendScintilla(SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(firstVisible)));
    const long last = std::min(
        lastLine, long(SendScintilla(SCI_DOCLINEFROMVISIBLE,
                                     static_cast<unsigned long>(firstVisible +
                                                                SendScintilla(SCI_LINESONSCREEN)))));
    const int lineHeight = int(SendScintilla(SCI_TEXTHEIGHT, 0UL));
    QFont font = painter.font();
    font.setPixelSize(std::max(6, lineHeight * 3 / 5));
    painter.setFont(font);
    painter.setPen(QColor(0x9A, 0x9A, 0x9A));
    for (long line = first; line <= last && line < lastLine; ++line) {
        if (!SendScintilla(SCI_GETLINEVISIBLE, static_cast<unsigned long>(line)))
            continue;
        const long end = long(SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line)));
        const long next =
            long(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1)));
        const int breakChar = int(SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(end)));
        const QString mark = next - end == 2    ? QStringLiteral("CR LF")
                             : breakChar == '\r' ? QStringLiteral("CR")
                                                 : QStringLiteral("LF");
        const int x = int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, end)) + 2;
        const int y = int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, end));
        painter.drawText(QRect(x, y, painter.fontMetrics().horizontalAdvance(mark) + 2, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, mark);
    }
}

QString TXCSynEditor::documentText() const
{
    auto *self = const_cast<TXCSynEditor *>(this);
    const auto length = qsizetype(self->SendScintilla(SCI_GETLENGTH));
    const auto *bytes =
        reinterpret_cast<const char *>(self->SendScintilla(SCI_GETCHARACTERPOINTER));
    return bytes ? QString::fromUtf8(bytes, length) : QString();
}

QByteArrayView TXCSynEditor::documentBytes() const
{
    auto *self = const_cast<TXCSynEditor *>(this);
    const auto length = qsizetype(self->SendScintilla(SCI_GETLENGTH));
    const auto *bytes =
        reinterpret_cast<const char *>(self->SendScintilla(SCI_GETCHARACTERPOINTER));
    return bytes ? QByteArrayView(bytes, length) : QByteArrayView();
}

void TXCSynEditor::setDocumentText(const QString &text)
{
    // Handed over a piece at a time, so that a large text is never held whole a second time as
    // UTF-8 next to the control's own copy; and without undo, which would keep a third copy: a
    // new text starts a new undo history.
    constexpr qsizetype pieceUnits = 1 << 20;
    const bool collecting = SendScintilla(SCI_GETUNDOCOLLECTION) != 0;
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_CLEARALL);
    // Room for all of it and a byte more: a piece that just fills the buffer would make the
    // control grow it, holding the old and the new buffer at once.
    qsizetype utf8Length = 1;
    for (const QChar c : text)
        utf8Length += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : c.isLowSurrogate() ? 1 : 3;
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(utf8Length));
    QByteArray bytes;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype units = std::min(pieceUnits, text.size() - at);
        // a surrogate pair stays within one piece
        if (at + units < text.size() && text[at + units - 1].isHighSurrogate())
            --units;
        bytes = QStringView(text).sliced(at, units).toUtf8();
        SendScintilla(SCI_APPENDTEXT, uintptr_t(bytes.size()), bytes.constData());
        at += units;
    }
    SendScintilla(SCI_SETUNDOCOLLECTION, collecting ? 1UL : 0UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
}
