#pragma once

#include "color/ColorCode.h"

#include <QWidget>

#include <functional>

// A vertical bar of a gradient with a marker: the intensity, lightness and value bars. The top
// is 1, the bottom 0; the owner says which colour each position shows.
class TColorBar : public QWidget
{
    Q_OBJECT

public:
    using TGradient = std::function<TColor(double)>;

    explicit TColorBar(QWidget *parent = nullptr);

    void setGradient(TGradient gradient);
    [[nodiscard]] double value() const { return m_value; }
    // Moves the marker without emitting valueChanged.
    void setValue(double value);

signals:
    // The user moved the marker.
    void valueChanged(double value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void pick(int y);

    TGradient m_gradient;
    double m_value = 1.0;
};
