/*
 * Paints the owner's gradient row by row, mapping heights to values with the top at 1 and the
 * bottom at 0. Presses, left-button drags and the wheel set the value and emit valueChanged;
 * setValue only repaints.
 */
#include "dialogs/color/ColorBar.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TColorBar::TColorBar(QWidget *parent) : QWidget(parent)
{
    setFixedWidth(22);
    setCursor(Qt::PointingHandCursor);
}

void TColorBar::setGradient(TGradient gradient)
{
    m_gradient = std::move(gradient);
    update();
}

void TColorBar::setValue(double value)
{
    m_value = std::clamp(value, 0.0, 1.0);
    update();
}

void TColorBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The span is the height minus one, so the last row maps exactly to 0; max(1, …) prevents
    // division by zero. At height 101, row 0 gives 1.0 and row 100 gives 0.0.
    const int span = std::max(1, height() - 1);
    const QRect bar = rect().adjusted(4, 0, -4, 0);
    for (int y = 0; y < height(); ++y) {
        // Without a gradient, every row paints colour 0.
        const TColor color = m_gradient ? m_gradient(1.0 - double(y) / span) : 0;
        painter.setPen(QColor(colorRed(color), colorGreen(color), colorBlue(color)));
        painter.drawLine(bar.left(), y, bar.right(), y);
    }
    // This is the same mapping in reverse: value 0.5 on a 101-pixel bar puts the marker at y 50.
    const int y = int((1.0 - m_value) * span);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(palette().color(QPalette::WindowText));
    painter.drawPolygon(QPolygon({QPoint(0, y - 4), QPoint(4, y), QPoint(0, y + 4)}));
    painter.drawPolygon(
        QPolygon({QPoint(width() - 1, y - 4), QPoint(width() - 5, y), QPoint(width() - 1, y + 4)}));
}

void TColorBar::pick(int y)
{
    // y is clamped first, so dragging past either end pins the value at 1 or 0.
    const double value = 1.0 - double(std::clamp(y, 0, height() - 1)) / std::max(1, height() - 1);
    setValue(value);
    emit valueChanged(m_value);
}

void TColorBar::mousePressEvent(QMouseEvent *event)
{
    pick(int(event->position().y()));
}

void TColorBar::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        pick(int(event->position().y()));
}

void TColorBar::wheelEvent(QWheelEvent *event)
{
    // Each wheel event moves the value by 0.01 in the direction of the delta, and setValue then
    // clamps it. valueChanged fires even when clamping left the value as it was.
    setValue(m_value + (event->angleDelta().y() > 0 ? 0.01 : -0.01));
    emit valueChanged(m_value);
}
