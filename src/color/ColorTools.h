#pragma once

#include "color/ColorCode.h"

// The dialog's one-click changes of a colour.
[[nodiscard]] TColor lighterColor(TColor color);
[[nodiscard]] TColor darkerColor(TColor color);
[[nodiscard]] TColor invertedColor(TColor color);
[[nodiscard]] TColor grayscaleColor(TColor color);
[[nodiscard]] TColor webSafeColor(TColor color);
