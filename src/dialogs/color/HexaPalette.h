#pragma once

#include "color/ColorCode.h"

#include <QWidget>

#include <optional>
#include <vector>

// The hexagon palette: a honeycomb of cells, white in the middle, the hues around it growing
// more saturated outwards, all at the palette's intensity. The cell nearest to the colour it is
// given is outlined.
class THexaPalette : public QWidget
{
    Q_OBJECT

public:
    explicit THexaPalette(QWidget *parent = nullptr);

    [[nodiscard]] int intensity() const { return m_intensity; } // 0..100
    void setIntensity(int intensity);
    // Outlines the cell nearest to the colour, without emitting picked.
    void setColor(TColor color);
    [[nodiscard]] TColor color() const { return m_color; }
    // The colour of the cell at a point, or nothing outside the cells.
    [[nodiscard]] std::optional<TColor> colorAt(QPointF point) const;

signals:
    void picked(TColor color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct RCell
    {
        int q;
        int r;
    };
    [[nodiscard]] TColor cellColor(const RCell &cell) const;
    [[nodiscard]] QPointF cellCentre(const RCell &cell) const;
    [[nodiscard]] double cellRadius() const;
    [[nodiscard]] int nearestCell(TColor color) const;

    std::vector<RCell> m_cells;
    int m_intensity = 100;
    TColor m_color = 0xFFFFFF;
    int m_selected = 0;
};
