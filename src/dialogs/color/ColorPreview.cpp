/*
 * Paints the two colours side by side inside a mid-tone frame, and handles tooltip events itself
 * to show the hint of the half under the mouse. setColors repaints, while setHints only stores
 * texts that are read at the next tooltip.
 */
#include "dialogs/color/ColorPreview.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

TColorPreview::TColorPreview(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(120, 40);
}

void TColorPreview::setColors(TColor newColor, TColor currentColor)
{
    m_new = newColor;
    m_current = currentColor;
    update();
}

void TColorPreview::setHints(const QString &newHint, const QString &currentHint)
{
    m_newHint = newHint;
    m_currentHint = currentHint;
}

void TColorPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect left(0, 0, width() / 2, height());
    // The right half is the width minus half the width, so an odd pixel goes to it and no column
    // is left unpainted.
    const QRect right(width() / 2, 0, width() - width() / 2, height());
    painter.fillRect(left, QColor(colorRed(m_new), colorGreen(m_new), colorBlue(m_new)));
    painter.fillRect(right,
                     QColor(colorRed(m_current), colorGreen(m_current), colorBlue(m_current)));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool TColorPreview::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(),
                           help->pos().x() < width() / 2 ? m_newHint : m_currentHint, this);
        // Returning true marks the tooltip event as handled.
        return true;
    }
    return QWidget::event(event);
}
