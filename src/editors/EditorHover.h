#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class TXCSynEditor;

// A tooltip for what the mouse rests on in an edit control. The text comes from a function of
// the UTF-16 offset under the mouse; an empty text shows nothing.
class TEditorHover : public QObject
{
    Q_OBJECT

public:
    using TextAt = std::function<QString(qsizetype offset)>;

    // How long the mouse rests before the tooltip shows.
    static constexpr int DwellMilliseconds = 500;

    TEditorHover(TXCSynEditor *edit, TextAt textAt);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dwellStarted(int position, int x, int y);

    TXCSynEditor *m_edit;
    TextAt m_textAt;
    // Hides the tooltip and shows none until the mouse moves away from `globalAt`.
    void quieten(const QPoint &globalAt);

    // After a click, a jump or a scroll other text lies under the resting mouse, and the
    // control may report the mouse resting there again; nothing is shown until it moves.
    bool m_quiet = false;
    QPoint m_quietAt;
};
