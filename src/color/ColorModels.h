#pragma once

#include "color/ColorCode.h"

// Conversions between RGB and the colour models of the dialog's fields. The model values are
// unrounded; the fields round them for display. Converting back clamps each RGB component to
// 0..255 and rounds it to the nearest integer.

struct RHsl
{
    double hue = 0;        // degrees, 0..360
    double saturation = 0; // 0..1
    double lightness = 0;  // 0..1
};

struct RHsv
{
    double hue = 0;        // degrees, 0..360
    double saturation = 0; // 0..1
    double value = 0;      // 0..1
};

// CIE L*a*b* for the D65 white point, from sRGB.
struct RLab
{
    double l = 0; // 0..100
    double a = 0;
    double b = 0;
};

struct RLch
{
    double l = 0;
    double chroma = 0;
    double hue = 0; // degrees, 0..360
};

struct RCmyk
{
    double cyan = 0; // each 0..100
    double magenta = 0;
    double yellow = 0;
    double black = 0;
};

[[nodiscard]] RHsl rgbToHsl(TColor color);
[[nodiscard]] TColor hslToRgb(const RHsl &hsl);
[[nodiscard]] RHsv rgbToHsv(TColor color);
[[nodiscard]] TColor hsvToRgb(const RHsv &hsv);
[[nodiscard]] RLab rgbToLab(TColor color);
[[nodiscard]] TColor labToRgb(const RLab &lab);
[[nodiscard]] RLch labToLch(const RLab &lab);
[[nodiscard]] RLab lchToLab(const RLch &lch);
[[nodiscard]] RCmyk rgbToCmyk(TColor color);
[[nodiscard]] TColor cmykToRgb(const RCmyk &cmyk);
