/*
 * Implements the filtered numeric line edit. Key presses are sorted into paste, copy, stepping,
 * editing keys and typed characters, and only characters the range accepts reach QLineEdit, with
 * hex letters upper-cased. Key releases and paste go to settle, and arrows and the wheel go to
 * step. Both normalise the text through the range rules and emit edited only when the result
 * differs from m_settled. showValue and showText update m_settled without emitting, so changes
 * made in code never come back as edits.
 */
#include "dialogs/color/ColorField.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QWheelEvent>

TColorField::TColorField(const RColorFieldRange &range, const QString &hint, QWidget *parent)
    : QLineEdit(parent), m_range(range)
{
    setMaxLength(range.maxLength());
    setToolTip(hint);
    // The width fits maxLength digits plus three more digit widths of room.
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * (range.maxLength() + 3));
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TColorField::showValue(int value)
{
    showText(QString::number(value));
}

void TColorField::showText(const QString &text)
{
    m_settled = text;
    if (text != QLineEdit::text())
        setText(text);
}

void TColorField::keyPressEvent(QKeyEvent *event)
{
    m_keyDropped = false;
    // Paste is intercepted so that clipboard text is filtered before it is inserted.
    if (event == QKeySequence::Paste) {
        insertFromClipboard();
        return;
    }
    if (event == QKeySequence::Copy || event == QKeySequence::SelectAll) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        step(1);
        return;
    case Qt::Key_Down:
        step(-1);
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        QLineEdit::keyPressEvent(event);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Enter and Esc belong to the dialog's buttons.
        event->ignore();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // Only single characters are checked. In hex ranges the event is rebuilt with upper-case text,
    // so a typed 'a' arrives as 'A'.
    if (typed.size() == 1 && fieldTakesCharacter(m_range, typed.front())) {
        QKeyEvent upper(event->type(), event->key(), event->modifiers(),
                        m_range.hex ? typed.toUpper() : typed);
        QLineEdit::keyPressEvent(&upper);
        return;
    }
    // Every other key is swallowed and flagged, so its release settles nothing.
    m_keyDropped = true;
}

void TColorField::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    // Stepping keys (already handled by step), Tab, Backtab, Esc, auto-repeats and dropped keys
    // skip settling.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_Tab ||
        event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Escape ||
        event->isAutoRepeat() || m_keyDropped)
        return;
    settle();
}

void TColorField::wheelEvent(QWheelEvent *event)
{
    if (event->angleDelta().y() != 0)
        step(event->angleDelta().y() > 0 ? 1 : -1);
    event->accept();
}

void TColorField::insertFromClipboard()
{
    insert(filterPastedText(m_range, QApplication::clipboard()->text()));
    settle();
}

void TColorField::step(int direction)
{
    // The caret is kept, clipped to the new length, rather than jumping to the end.
    const int caret = cursorPosition();
    const QString stepped = steppedFieldText(m_range, text(), direction);
    // An unchanged result, such as at the limit of the range, emits nothing.
    if (stepped == text())
        return;
    setText(stepped);
    setCursorPosition(std::min(caret, int(stepped.size())));
    m_settled = stepped;
    emit edited();
}

void TColorField::settle()
{
    const QString settled = settledFieldText(m_range, text());
    if (settled != text()) {
        const int caret = cursorPosition();
        setText(settled);
        setCursorPosition(std::min(caret, int(settled.size())));
    }
    // A lone minus sign counts as unfinished input and announces nothing.
    if (settled == m_settled || settled == u"-")
        return;
    m_settled = settled;
    emit edited();
}
