/*
 * Converts between packed RGB and HSL, HSV, CIE Lab, LCh and CMYK, with unit-range doubles in
 * between. HSL and HSV share hueOf for the hue and hueToUnits for the way back; the lightness or
 * value offset m is added afterwards. Lab goes through linear sRGB and XYZ with a D65 white. LCh
 * is Lab in polar form, so it reaches RGB only through lchToLab and then labToRgb. Every path back
 * to RGB ends in fromUnits, which clamps and rounds.
 */
#include "color/ColorModels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

int toComponent(double unit)
{
    // Clamping first keeps out-of-gamut results, such as negative units, inside 0..255. 0.5 gives
    // 128, since lround rounds halves away from zero.
    return int(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0));
}

TColor fromUnits(double red, double green, double blue)
{
    return makeColor(toComponent(red), toComponent(green), toComponent(blue));
}

double normalizedHue(double hue)
{
    // fmod keeps the sign of its argument, so -30 stays -30 and is then shifted to 330.
    hue = std::fmod(hue, 360.0);
    return hue < 0 ? hue + 360.0 : hue;
}

// The hue of an RGB colour and its chroma (max - min), both shared by HSL and HSV.
double hueOf(double r, double g, double b, double max, double chroma)
{
    // Grey has no hue, so black, white and every grey read hue 0.
    if (chroma == 0)
        return 0;
    double sector;
    // The sector counts 60-degree steps from red: r=1, g=0.5, b=0 gives 0.5, which is 30 degrees.
    // A negative sector, when blue exceeds green, is wrapped by normalizedHue.
    if (max == r)
        sector = std::fmod((g - b) / chroma, 6.0);
    else if (max == g)
        sector = (b - r) / chroma + 2.0;
    else
        sector = (r - g) / chroma + 4.0;
    return normalizedHue(sector * 60.0);
}

// Red, green and blue of a hue at the given chroma, before the lightness offset is added.
void hueToUnits(double hue, double chroma, double &r, double &g, double &b)
{
    const double sector = normalizedHue(hue) / 60.0;
    // x is the middle component, rising and falling across each sector: hue 30 gives sector 0.5
    // and x = chroma/2.
    const double x = chroma * (1.0 - std::fabs(std::fmod(sector, 2.0) - 1.0));
    // Capping at 5 keeps a sector of 6, which a hue rounding to 360 would give, inside the table.
    const int part = std::min(int(sector), 5);
    const double table[6][3] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x},
                                {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
    r = table[part][0];
    g = table[part][1];
    b = table[part][2];
}

double toLinear(double c)
{
    // The sRGB transfer curve: linear near black and a 2.4 power above; fromLinear is its inverse.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double fromLinear(double c)
{
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

constexpr double WhiteX = 0.95047;
constexpr double WhiteY = 1.0;
constexpr double WhiteZ = 1.08883;
// Kappa * Epsilon is 8, the L* at which labToRgb switches from the cube to the linear segment.
constexpr double Epsilon = 216.0 / 24389.0;
constexpr double Kappa = 24389.0 / 27.0;

double labF(double t)
{
    return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16.0) / 116.0;
}

double labFInverse(double f)
{
    const double cube = f * f * f;
    return cube > Epsilon ? cube : (116.0 * f - 16.0) / Kappa;
}

} // namespace

RHsl rgbToHsl(TColor color)
{
    const double r = colorRed(color) / 255.0, g = colorGreen(color) / 255.0,
                 b = colorBlue(color) / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    const double chroma = max - min;
    const double lightness = (max + min) / 2.0;
    // The chroma test also covers white, where the denominator is 1-|2-1| = 0.
    const double saturation = chroma == 0 ? 0.0 : chroma / (1.0 - std::fabs(2.0 * lightness - 1.0));
    return {hueOf(r, g, b, max, chroma), saturation, lightness};
}

TColor hslToRgb(const RHsl &hsl)
{
    const double s = std::clamp(hsl.saturation, 0.0, 1.0);
    const double l = std::clamp(hsl.lightness, 0.0, 1.0);
    // Chroma peaks at lightness 0.5 and falls to 0 at black and white, so l=1 gives white whatever
    // the hue.
    const double chroma = (1.0 - std::fabs(2.0 * l - 1.0)) * s;
    double r, g, b;
    hueToUnits(hsl.hue, chroma, r, g, b);
    // For example, hue 0, s=1, l=0.5 gives chroma 1, m 0, and pure red.
    const double m = l - chroma / 2.0;
    return fromUnits(r + m, g + m, b + m);
}

RHsv rgbToHsv(TColor color)
{
    const double r = colorRed(color) / 255.0, g = colorGreen(color) / 255.0,
                 b = colorBlue(color) / 255.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    const double chroma = max - min;
    // Saturation is chroma relative to the largest component; black gets 0 instead of a division
    // by zero.
    return {hueOf(r, g, b, max, chroma), max == 0 ? 0.0 : chroma / max, max};
}

TColor hsvToRgb(const RHsv &hsv)
{
    const double v = std::clamp(hsv.value, 0.0, 1.0);
    const double chroma = v * std::clamp(hsv.saturation, 0.0, 1.0);
    double r, g, b;
    hueToUnits(hsv.hue, chroma, r, g, b);
    const double m = v - chroma;
    return fromUnits(r + m, g + m, b + m);
}

RLab rgbToLab(TColor color)
{
    const double r = toLinear(colorRed(color) / 255.0);
    const double g = toLinear(colorGreen(color) / 255.0);
    const double b = toLinear(colorBlue(color) / 255.0);
    // Each matrix row sums to the white point's component, so white gives L* 100 with a* and b* at
    // 0.
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const double fx = labF(x / WhiteX), fy = labF(y / WhiteY), fz = labF(z / WhiteZ);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

TColor labToRgb(const RLab &lab)
{
    const double fy = (lab.l + 16.0) / 116.0;
    const double fx = fy + lab.a / 500.0;
    const double fz = fy - lab.b / 200.0;
    const double x = WhiteX * labFInverse(fx);
    // Y comes straight from L* instead of labFInverse(fy). The two give the same result, since at
    // L* 8 fy cubed equals Epsilon.
    const double y = WhiteY * (lab.l > Kappa * Epsilon ? fy * fy * fy : lab.l / Kappa);
    const double z = WhiteZ * labFInverse(fz);
    const double r = 3.2404542 * x - 1.5371385 * y - 0.4985314 * z;
    const double g = -0.9692660 * x + 1.8760108 * y + 0.0415560 * z;
    const double b = 0.0556434 * x - 0.2040259 * y + 1.0572252 * z;
    // Negative linear values, from Lab colours outside sRGB, are cut to 0; values above 1 are
    // clamped by fromUnits.
    return fromUnits(fromLinear(std::max(r, 0.0)), fromLinear(std::max(g, 0.0)),
                     fromLinear(std::max(b, 0.0)));
}

RLch labToLch(const RLab &lab)
{
    // atan2 gives -180..180 degrees, which normalizedHue moves to 0..360; a grey with a = b = 0
    // gets hue 0 and chroma 0.
    const double hue = std::atan2(lab.b, lab.a) * 180.0 / std::numbers::pi;
    return {lab.l, std::hypot(lab.a, lab.b), normalizedHue(hue)};
}

RLab lchToLab(const RLch &lch)
{
    const double radians = lch.hue * std::numbers::pi / 180.0;
    return {lch.l, lch.chroma * std::cos(radians), lch.chroma * std::sin(radians)};
}

RCmyk rgbToCmyk(TColor color)
{
    const double r = colorRed(color) / 255.0, g = colorGreen(color) / 255.0,
                 b = colorBlue(color) / 255.0;
    // Pure black returns early because 1-k would then be 0.
    const double k = 1.0 - std::max({r, g, b});
    if (k >= 1.0)
        return {0, 0, 0, 100};
    // For example, red 255, green 128, blue 0 gives k 0, cyan 0, magenta about 49.8 and yellow
    // 100.
    return {100.0 * (1.0 - r - k) / (1.0 - k), 100.0 * (1.0 - g - k) / (1.0 - k),
            100.0 * (1.0 - b - k) / (1.0 - k), 100.0 * k};
}

TColor cmykToRgb(const RCmyk &cmyk)
{
    const double k = std::clamp(cmyk.black / 100.0, 0.0, 1.0);
    // Each ink and the black are clamped to 0..100 before mixing, so cyan 100 gives red 0 whatever
    // the black.
    auto unit = [k](double part) { return (1.0 - std::clamp(part / 100.0, 0.0, 1.0)) * (1.0 - k); };
    return fromUnits(unit(cmyk.cyan), unit(cmyk.magenta), unit(cmyk.yellow));
}
