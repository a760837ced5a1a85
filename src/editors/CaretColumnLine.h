#pragma once

#include <QColor>
#include <QWidget>

class QsciScintilla;

// A 1-pixel vertical line through the whole view at the caret's column. The edit control has
// no such line of its own, so this thin child of its viewport follows the caret; it lets the
// mouse through and is drawn over the text, at the caret's left edge.
class TCaretColumnLine : public QWidget
{
    Q_OBJECT

public:
    explicit TCaretColumnLine(QsciScintilla *edit);

    void setOn(bool on);
    void setColor(const QColor &color);
    [[nodiscard]] bool isOn() const { return m_on; }
    [[nodiscard]] QColor color() const { return m_color; }
    // Moves the line to the caret, or hides it when the caret's column is out of view.
    void follow();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QsciScintilla *m_edit;
    QColor m_color;
    bool m_on = false;
};
