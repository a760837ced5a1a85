/*
 * Renders the hue–saturation picker into a cached image on each resize and paints that image with
 * a marker. Clicks and left-button drags map the point back to hue and saturation, store them and
 * emit picked. In the field, x maps linearly to hue 0–360, and y maps to saturation from 1 at the
 * top to 0 at the bottom. In the circle, hue is the angle from the centre, counter-clockwise from
 * the right, and saturation is the distance divided by the radius. render, markerPosition and pick
 * share the same w, h and radius, so the marker and picking match the image.
 */
#include "dialogs/color/ColorPlane.h"

#include "color/ColorModels.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QRgb planeColor(double hue, double saturation, bool circle)
{
    // The field shows each hue at half lightness, the circle at full value: the bars beside
    // them supply the third coordinate.
    const TColor color =
        circle ? hsvToRgb({hue, saturation, 1.0}) : hslToRgb({hue, saturation, 0.5});
    return qRgb(colorRed(color), colorGreen(color), colorBlue(color));
}

// atan2 returns values from −π to π, and negative ones are shifted into 0..360: −π/2 becomes −90
// and then 270.
double degrees(double radians)
{
    const double value = radians * 180.0 / std::numbers::pi;
    return value < 0 ? value + 360.0 : value;
}

} // namespace

TColorPlane::TColorPlane(Shape shape, QWidget *parent) : QWidget(parent), m_shape(shape)
{
    setMinimumSize(160, 160);
    setCursor(Qt::CrossCursor);
}

void TColorPlane::setHueSaturation(double hue, double saturation)
{
    m_hue = hue;
    m_saturation = std::clamp(saturation, 0.0, 1.0);
    update();
}

void TColorPlane::resizeEvent(QResizeEvent *)
{
    render();
}

void TColorPlane::render()
{
    m_image = QImage(size(), QImage::Format_ARGB32);
    m_image.fill(Qt::transparent);
    // Using size minus one lets the last column reach hue 360 and the last row saturation 0; the
    // minimum of 1 prevents division by zero.
    const double w = std::max(1, width() - 1), h = std::max(1, height() - 1);
    const double radius = std::min(w, h) / 2.0;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            if (m_shape == Shape::Field) {
                m_image.setPixel(x, y, planeColor(360.0 * x / w, 1.0 - y / h, false));
                continue;
            }
            // dy is flipped because screen y grows downward, so angles grow counter-clockwise.
            const double dx = x - w / 2.0, dy = h / 2.0 - y;
            const double distance = std::hypot(dx, dy);
            // Pixels outside the circle keep the transparent fill.
            if (distance <= radius)
                m_image.setPixel(x, y,
                                 planeColor(degrees(std::atan2(dy, dx)), distance / radius, true));
        }
    }
}

QPointF TColorPlane::markerPosition() const
{
    const double w = std::max(1, width() - 1), h = std::max(1, height() - 1);
    if (m_shape == Shape::Field)
        return {m_hue / 360.0 * w, (1.0 - m_saturation) * h};
    // This inverts the circle mapping in render: hue 90 with saturation 1 puts the marker straight
    // above the centre, on the rim.
    const double radius = std::min(w, h) / 2.0 * m_saturation;
    const double angle = m_hue * std::numbers::pi / 180.0;
    return {w / 2.0 + radius * std::cos(angle), h / 2.0 - radius * std::sin(angle)};
}

void TColorPlane::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(0, 0, m_image);
    const QPointF marker = markerPosition();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawEllipse(marker, 5, 5);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(marker, 4, 4);
}

void TColorPlane::pick(QPointF point)
{
    const double w = std::max(1, width() - 1), h = std::max(1, height() - 1);
    if (m_shape == Shape::Field) {
        // Field picks are clamped, so dragging outside the widget pins to the edge values.
        setHueSaturation(std::clamp(point.x() / w, 0.0, 1.0) * 360.0,
                         1.0 - std::clamp(point.y() / h, 0.0, 1.0));
    } else {
        const double dx = point.x() - w / 2.0, dy = h / 2.0 - point.y();
        // Circle picks pass the raw distance, and setHueSaturation clamps saturation to 1, so a
        // drag outside the circle stays on its rim.
        setHueSaturation(degrees(std::atan2(dy, dx)), std::hypot(dx, dy) / (std::min(w, h) / 2.0));
    }
    emit picked(m_hue, m_saturation);
}

void TColorPlane::mousePressEvent(QMouseEvent *event)
{
    pick(event->position());
}

void TColorPlane::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        pick(event->position());
}
