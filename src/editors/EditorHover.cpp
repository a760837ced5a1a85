#include "editors/EditorHover.h"

#include "editors/XCSynEditor.h"

#include <QApplication>
#include <QCursor>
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
    // A jump (a Ctrl+click on a reference, a search) moves the caret or the view, or the focus
    // to another panel, while the mouse rests: what lay under it is gone.
    connect(m_edit, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        using Sci = QsciScintillaBase;
        if (updated & (Sci::SC_UPDATE_SELECTION | Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_H_SCROLL))
            quieten(QCursor::pos());
    });
    connect(m_edit, &QsciScintillaBase::SCN_FOCUSOUT, this, [this] { quieten(QCursor::pos()); });
}

void TEditorHover::quieten(const QPoint &globalAt)
{
    if (!m_quiet)
        QToolTip::hideText();
    m_quiet = true;
    m_quietAt = globalAt;
}

bool TEditorHover::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        quieten(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    } else if (event->type() == QEvent::MouseMove && m_quiet) {
        const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        m_quiet = (at - m_quietAt).manhattanLength() < QApplication::startDragDistance();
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
