#pragma once

#include "color/ColorCode.h"

#include <QWidget>

// One swatch split in two: the colour being edited on the left, the opening colour on the right.
class TColorPreview : public QWidget
{
    Q_OBJECT

public:
    explicit TColorPreview(QWidget *parent = nullptr);

    void setColors(TColor newColor, TColor currentColor);
    // Hints of the two halves, shown by where the mouse is.
    void setHints(const QString &newHint, const QString &currentHint);
    [[nodiscard]] QString newHint() const { return m_newHint; }
    [[nodiscard]] QString currentHint() const { return m_currentHint; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    TColor m_new = 0;
    TColor m_current = 0;
    QString m_newHint;
    QString m_currentHint;
};
