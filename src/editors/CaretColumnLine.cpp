/*
 * Draws a 1-pixel column line at the caret as a mouse-transparent child of the edit's viewport.
 * follow runs on every SCN_UPDATEUI notice and on setOn, and it places, shows or hides the line.
 */
#include "editors/CaretColumnLine.h"

#include <QPainter>
#include <Qsci/qsciscintilla.h>

TCaretColumnLine::TCaretColumnLine(QsciScintilla *edit) : QWidget(edit->viewport()), m_edit(edit)
{
    setObjectName(QStringLiteral("caretColumnLine"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The line stays hidden until follow finds a caret column inside the text area.
    hide();
    // The update notice comes after every caret move, edit, scroll and zoom.
    connect(m_edit, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { follow(); });
}

void TCaretColumnLine::setOn(bool on)
{
    m_on = on;
    follow();
}

void TCaretColumnLine::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TCaretColumnLine::follow()
{
    if (!m_on) {
        hide();
        return;
    }
    const auto caret = m_edit->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    // x is the caret's pixel offset from the viewport's left edge, with the margins included,
    // which is why it is compared with the margins' total width below.
    int x = int(m_edit->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, long(caret)));
    // In free caret movement the caret may stand past the line's end.
    const auto virtualSpace =
        m_edit->SendScintilla(QsciScintilla::SCI_GETSELECTIONNCARETVIRTUALSPACE,
                              m_edit->SendScintilla(QsciScintilla::SCI_GETMAINSELECTION));
    if (virtualSpace > 0) {
        const int spaceWidth = int(
            m_edit->SendScintilla(QsciScintilla::SCI_TEXTWIDTH, QsciScintilla::STYLE_DEFAULT, " "));
        x += int(virtualSpace) * spaceWidth;
    }
    int textLeft = 0;
    const int margins = int(m_edit->SendScintilla(QsciScintilla::SCI_GETMARGINS));
    for (int margin = 0; margin < margins; ++margin)
        textLeft += int(m_edit->SendScintilla(QsciScintilla::SCI_GETMARGINWIDTHN, margin));
    const QWidget *view = m_edit->viewport();
    // The line is hidden when the column falls under the margins or past the right edge, as after
    // horizontal scrolling.
    if (x < textLeft || x >= view->width()) {
        hide();
        return;
    }
    setGeometry(x, 0, 1, view->height());
    show();
    // Raising it keeps it drawn above any sibling widgets in the viewport.
    raise();
}

void TCaretColumnLine::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color);
}
