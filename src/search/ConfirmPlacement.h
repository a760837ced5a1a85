#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the replace question stands: beside the match's line, above it when the line is in
// the lowest third of the window's client area, below it otherwise, and as far left as the
// match while it fits. All rectangles are in screen coordinates.
[[nodiscard]] QPoint confirmDialogPosition(const QRect &matchLine, const QRect &clientArea,
                                           const QSize &dialog);
