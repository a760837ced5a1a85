/*
 * Builds a hexagonal honeycomb in axial coordinates, with Rings rings around a centre cell. Each
 * cell is coloured by its direction from the centre (hue), its ring (saturation) and the current
 * intensity (value). Cell centres and the radius are recomputed from the widget size on every use,
 * so painting and hit-testing agree. setColor selects the cell whose RGB colour is nearest; clicks
 * and left-button drags on a cell select it and emit picked with that cell's colour.
 */
#include "dialogs/color/HexaPalette.h"

#include "color/ColorModels.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <climits>
#include <cmath>
#include <numbers>

namespace {

constexpr int Rings = 7;

QColor toQColor(TColor color)
{
    return QColor(colorRed(color), colorGreen(color), colorBlue(color));
}

} // namespace

THexaPalette::THexaPalette(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(200, 200);
    setCursor(Qt::PointingHandCursor);
    // A cell lies within Rings of the centre when |q|, |r| and |q+r| are all at most Rings, and
    // the bounds on r enforce the third condition. That gives 3·7·8 + 1 = 169 cells.
    for (int q = -Rings; q <= Rings; ++q) {
        for (int r = std::max(-Rings, -q - Rings); r <= std::min(Rings, -q + Rings); ++r)
            m_cells.push_back({q, r});
    }
}

void THexaPalette::setIntensity(int intensity)
{
    // Intensity is a percentage; cellColor turns 0..100 into a value of 0..1.
    m_intensity = std::clamp(intensity, 0, 100);
    update();
}

void THexaPalette::setColor(TColor color)
{
    m_color = color;
    m_selected = nearestCell(color);
    update();
}

double THexaPalette::cellRadius() const
{
    // Pointy-top hexagons: the honeycomb is (2 * Rings + 1) cells across.
    const double across = std::min(width() / std::sqrt(3.0), height() / 1.5);
    return across / (2 * Rings + 1.4);
}

QPointF THexaPalette::cellCentre(const RCell &cell) const
{
    const double size = cellRadius();
    // This converts axial to pixel coordinates for pointy-top hexagons: each q step moves √3·size
    // right, and each r step moves half that right and 1.5·size down.
    return {width() / 2.0 + size * std::sqrt(3.0) * (cell.q + cell.r / 2.0),
            height() / 2.0 + size * 1.5 * cell.r};
}

TColor THexaPalette::cellColor(const RCell &cell) const
{
    // The hex distance from the centre is the ring index, from 0 for the centre up to Rings; cell
    // (3, −1) is in ring 3.
    const int ring = (std::abs(cell.q) + std::abs(cell.r) + std::abs(cell.q + cell.r)) / 2;
    // This is the cellCentre offset at unit size with y negated, so hue grows counter-clockwise
    // from the right. The centre has saturation 0 whatever its hue.
    const QPointF offset(std::sqrt(3.0) * (cell.q + cell.r / 2.0), -1.5 * cell.r);
    double hue = std::atan2(offset.y(), offset.x()) * 180.0 / std::numbers::pi;
    if (hue < 0)
        hue += 360.0;
    return hsvToRgb({hue, double(ring) / Rings, m_intensity / 100.0});
}

int THexaPalette::nearestCell(TColor color) const
{
    // The scan is linear over squared RGB distance, and ties keep the earlier cell. The candidate
    // colours depend on the intensity in force.
    int best = 0;
    int bestDistance = INT_MAX;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const TColor cell = cellColor(m_cells[i]);
        const int dr = colorRed(cell) - colorRed(color), dg = colorGreen(cell) - colorGreen(color),
                  db = colorBlue(cell) - colorBlue(color);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = int(i);
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<TColor> THexaPalette::colorAt(QPointF point) const
{
    // The hit radius is the circle inscribed in the hexagon, √3/2 of its corner radius, so points
    // near corners between cells match no cell.
    const double limit = cellRadius() * std::sqrt(3.0) / 2.0;
    for (const RCell &cell : m_cells) {
        const QPointF d = point - cellCentre(cell);
        if (std::hypot(d.x(), d.y()) <= limit)
            return cellColor(cell);
    }
    return std::nullopt;
}

void THexaPalette::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double size = cellRadius();
    auto hexagon = [size](QPointF centre, double scale) {
        QPolygonF polygon;
        for (int corner = 0; corner < 6; ++corner) {
            // Corners at −30°, 30° and so on give pointy-top hexagons that match the cellCentre
            // layout.
            const double angle = (60.0 * corner - 30.0) * std::numbers::pi / 180.0;
            polygon << centre +
                           QPointF(size * scale * std::cos(angle), size * scale * std::sin(angle));
        }
        return polygon;
    };
    painter.setPen(Qt::NoPen);
    for (const RCell &cell : m_cells) {
        painter.setBrush(toQColor(cellColor(cell)));
        // A scale of 0.97 leaves a thin gap between cells.
        painter.drawPolygon(hexagon(cellCentre(cell), 0.97));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2));
    // The selection is drawn as a black outline just outside the cell and a white one inside it,
    // so it shows on both light and dark cells.
    painter.drawPolygon(hexagon(cellCentre(m_cells[std::size_t(m_selected)]), 1.05));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPolygon(hexagon(cellCentre(m_cells[std::size_t(m_selected)]), 0.85));
}

void THexaPalette::mousePressEvent(QMouseEvent *event)
{
    // Clicks between cells do nothing and emit nothing.
    if (const std::optional<TColor> color = colorAt(event->position())) {
        setColor(*color);
        emit picked(*color);
    }
}

void THexaPalette::mouseMoveEvent(QMouseEvent *event)
{
    // Drags reuse the press handling, so each cell passed over with the button held is picked.
    if (event->buttons() & Qt::LeftButton)
        mousePressEvent(event);
}
