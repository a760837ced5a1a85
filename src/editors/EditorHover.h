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
    // After a click (a Ctrl+click may have jumped, so other text lies under the mouse) the
    // control reports the mouse resting again; nothing is shown until the mouse moves.
    bool m_quiet = false;
    QPoint m_pressedAt;
};
