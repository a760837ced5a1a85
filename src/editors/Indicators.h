#pragma once

#include <QtGlobal>

class QColor;
class TXCSynEditor;

// What the underline painters share: where a UTF-16 offset of the text stands in the control's
// bytes, and an indicator's look.
[[nodiscard]] long indicatorBytePosition(TXCSynEditor *edit, qsizetype unit);
void defineIndicator(TXCSynEditor *edit, int indicator, int style, const QColor &color);
