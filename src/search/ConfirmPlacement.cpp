/*
 * Places the replace question next to the match. Its x follows the match's left edge but is pulled
 * back so that the dialog ends at the client area's right edge, or it is centred when the dialog
 * is not narrower than the area. Its y puts the dialog LineGap below the line, or above it.
 */
#include "search/ConfirmPlacement.h"

namespace {
// The gap between the match's line and the question.
constexpr int LineGap = 20;
} // namespace

QPoint confirmDialogPosition(const QRect &matchLine, const QRect &clientArea, const QSize &dialog)
{
    int x = 0;
    if (clientArea.width() > dialog.width()) {
        x = matchLine.left();
        const int clientRight = clientArea.left() + clientArea.width();
        if (x + dialog.width() > clientRight)
            x = clientRight - dialog.width();
    } else {
        x = clientArea.left() + (clientArea.width() - dialog.width()) / 2;
    }
    const int lineBottom = matchLine.top() + matchLine.height();
    // With an area top of 0 and a height of 900 this is 600, so a line ending at 650 puts the
    // dialog above it.
    const int twoThirds = clientArea.top() + clientArea.height() * 2 / 3;
    const int y =
        lineBottom > twoThirds ? matchLine.top() - dialog.height() - LineGap : lineBottom + LineGap;
    return {x, y};
}
