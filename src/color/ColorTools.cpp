/*
 * Computes the one-click colour changes on each 0..255 component with integer arithmetic.
 */
#include "color/ColorTools.h"

namespace {

// a * b / c rounded to the nearest integer, for non-negative operands.
int mulDiv(int a, int b, int c)
{
    // Adding half the divisor rounds to nearest: mulDiv(10, 5, 100) is (100 + 100) / 200 = 1.
    return (a * b * 2 + c) / (c * 2);
}

template <typename Function> TColor eachComponent(TColor color, Function change)
{
    return makeColor(change(colorRed(color)), change(colorGreen(color)), change(colorBlue(color)));
}

} // namespace

TColor lighterColor(TColor color)
{
    // Moves each component 5% of the way to 255: 200 gains round(2.75) = 3.
    return eachComponent(color, [](int c) { return c + mulDiv(255 - c, 5, 100); });
}

TColor darkerColor(TColor color)
{
    return eachComponent(color, [](int c) { return c - mulDiv(c, 5, 100); });
}

TColor invertedColor(TColor color)
{
    return (color ^ 0xFFFFFF) & 0xFFFFFF;
}

TColor grayscaleColor(TColor color)
{
    // The weights sum to 256, so white stays 255.
    const int y = (77 * colorRed(color) + 150 * colorGreen(color) + 29 * colorBlue(color)) / 256;
    return makeColor(y, y, y);
}

TColor webSafeColor(TColor color)
{
    // Maps each component onto the six steps, multiples of 51, in bands of 48: 47 gives 0, 48
    // gives 51, 250 gives 255.
    return eachComponent(color, [](int c) { return c / 48 * 51; });
}
