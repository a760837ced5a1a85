#include "editors/EditorHover.h"

#include "editors/XCSynEditor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextDocument>
#include <QToolTip>

TEditorHover::TEditorHover(TXCSynEditor *edit, TextAt textAt)
    : QObject(edit), m_edit(edit), m_textAt(std::move(textAt))
{
    m_edit->SendScintilla(QsciScintillaBase::SCI_SETMOUSEDWELLTIME, DwellMilliseconds);
    connect(m_edit, &QsciScintillaBase::SCN_DWELLSTART, this, &TEditorHover::dwellStarted);
    connect(m_edit, &QsciScintillaBase::SCN_DWELLEND, this, [] { QToolTip::hideText(); });
    m_edit->viewport()->installEventFilter(this);
}

bool TEditorHover::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_quiet = true;
        m_pressedAt = static_cast<QMouseEvent *>(event)->position().toPoint();
        QToolTip::hideText();
    } else if (event->type() == QEvent::MouseMove && m_quiet) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        m_quiet = (at - m_pressedAt).manhattanLength() < QApplication::startDragDistance();
    }
    return QObject::eventFilter(watched, event);
}

void TEditorHover::dwellStarted(int position, int x, int y)
{
    // Scintilla gives -1 when the mouse rests beyond the text.
    if (position < 0 || m_quiet)
        return;
    using Sci = QsciScintillaBase;
    const auto line =
        m_edit->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const auto lineStart =
        m_edit->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const qsizetype unit =
        m_edit->SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                              long(Sci::SC_LINECHARACTERINDEX_UTF16)) +
        m_edit->SendScintilla(Sci::SCI_COUNTCODEUNITS, static_cast<unsigned long>(lineStart),
                              long(position));
    const QString text = m_textAt(unit);
    if (text.isEmpty())
        return;
    // The value is shown as written: a "<font>" in it is text, not markup.
    QToolTip::showText(m_edit->viewport()->mapToGlobal(QPoint(x, y)),
                       Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap), m_edit->viewport());
}
