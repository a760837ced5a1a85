#pragma once

#include "color/ColorFieldRules.h"

#include <QLineEdit>

// A numeric field of the colour dialog. It takes only the characters its range allows, steps
// with Up, Down and the wheel, filters pasted text, and settles its text (empty → 0, clamped)
// when a key is released; then it announces the edit.
class TColorField : public QLineEdit
{
    Q_OBJECT

public:
    TColorField(const RColorFieldRange &range, const QString &hint, QWidget *parent = nullptr);

    [[nodiscard]] const RColorFieldRange &range() const { return m_range; }
    [[nodiscard]] int value() const { return fieldValue(text()); }
    // Shows a value without announcing an edit.
    void showValue(int value);
    void showText(const QString &text);

signals:
    // The user changed the value; the text is settled.
    void edited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void insertFromClipboard();

private:
    void step(int direction);
    void settle();

    RColorFieldRange m_range;
    // The text last shown or settled: a key release that changed nothing rebuilds no colour.
    QString m_settled;
    // A dropped key changes nothing, so its release settles nothing either.
    bool m_keyDropped = false;
};
