#pragma once

#include <QStringView>

#include <array>

// A colour of a theme: 24-bit RGB written 0xRRGGBB, or the system's window-text colour, which
// only the widget layer can know.
struct TThemeColor
{
    quint32 rgb = 0xFFFFFF;
    bool windowText = false;

    friend bool operator==(const TThemeColor &, const TThemeColor &) = default;
};

inline constexpr int ThemeCount = 3; // 0 White, 1 Blue, 2 Black

// The colour of a key (such as "seMainColor") in a theme. An unknown key or a theme index
// outside 0..2 gives white.
[[nodiscard]] TThemeColor ThemeColor(QStringView key, int theme);

// The font sizes offered by the font dialog and stepped through by the wheel zoom.
inline constexpr std::array<int, 17> FontSizes = {6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                  16, 18, 20, 22, 24, 26, 28, 36};

// Index of a size given as text in FontSizes, or -1 when it is not there.
[[nodiscard]] int fontSizeIndex(QStringView sizeText);

// The size the wheel zoom steps to from sizeText: the previous one for a negative delta, the
// next one for a positive delta. Empty when sizeText is not in the list or at either end.
[[nodiscard]] QString zoomedFontSize(QStringView sizeText, int wheelDelta);

// Name of the syntax-scheme resource for a theme (0..2) and a scheme (0 the program's own,
// 1 JavaScript, 2 Python). Out-of-range indexes fall back to 0.
[[nodiscard]] QStringView schemeResourceName(int theme, int scheme);
