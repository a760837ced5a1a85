#pragma once

#include <QImage>
#include <QWidget>

// A two-dimensional picker of hue and saturation, drawn once per size into an image: the
// rectangular field (hue across, saturation down) and the circle (hue around, saturation out).
class TColorPlane : public QWidget
{
    Q_OBJECT

public:
    enum class Shape
    {
        Field,
        Circle
    };

    explicit TColorPlane(Shape shape, QWidget *parent = nullptr);

    [[nodiscard]] double hue() const { return m_hue; }               // degrees
    [[nodiscard]] double saturation() const { return m_saturation; } // 0..1
    // Moves the marker without emitting picked.
    void setHueSaturation(double hue, double saturation);

signals:
    // The user chose a hue and saturation.
    void picked(double hue, double saturation);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void pick(QPointF point);
    [[nodiscard]] QPointF markerPosition() const;

    Shape m_shape;
    QImage m_image;
    double m_hue = 0;
    double m_saturation = 0;
};
