/*
 * Checks the conversions between RGB and HSL, HSV, Lab, LCH and CMYK. It tests round trips over a
 * sampled RGB cube, reference values for a few colours, and the clamping of input that lies
 * outside the RGB gamut.
 */
#include "color/ColorModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

// Each component of the round trip is within one unit of the original.
::testing::AssertionResult withinOneUnit(TColor expected, TColor actual)
{
    // Each channel is compared on its own, so rounding through a floating-point model may shift
    // any channel by one without failing. The failure message prints both colours in hex.
    if (std::abs(colorRed(expected) - colorRed(actual)) <= 1 &&
        std::abs(colorGreen(expected) - colorGreen(actual)) <= 1 &&
        std::abs(colorBlue(expected) - colorBlue(actual)) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::hex << "expected " << expected << ", got " << actual;
}

} // namespace

TEST(ColorModels, RoundTripsOverTheRgbCube)
{
    const struct
    {
        const char *model;
        std::function<TColor(TColor)> roundTrip;
    } models[] = {
        {"HSL", [](TColor c) { return hslToRgb(rgbToHsl(c)); }},
        {"HSV", [](TColor c) { return hsvToRgb(rgbToHsv(c)); }},
        {"Lab", [](TColor c) { return labToRgb(rgbToLab(c)); }},
        {"LCH", [](TColor c) { return labToRgb(lchToLab(labToLch(rgbToLab(c)))); }},
        {"CMYK", [](TColor c) { return cmykToRgb(rgbToCmyk(c)); }},
    };
    for (const auto &m : models) {
        SCOPED_TRACE(m.model);
        // Steps of 15 visit 0, 15, up to 255 on each axis, which is 18 values and 5832 colours per
        // model, black and white included. ASSERT ends the whole test at the first colour that
        // misses.
        for (int r = 0; r < 256; r += 15) {
            for (int g = 0; g < 256; g += 15) {
                for (int b = 0; b < 256; b += 15) {
                    const TColor color = makeColor(r, g, b);
                    ASSERT_TRUE(withinOneUnit(color, m.roundTrip(color)));
                }
            }
        }
    }
}

TEST(ColorModels, KnownValues)
{
    const RHsl pinkHsl = rgbToHsl(makeColor(255, 0, 128));
    // The hue of (255, 0, 128) is 360 − 60 × 128/255 = 329.88, since red is the largest channel
    // and blue exceeds green. The span of 255 gives full saturation, and lightness is (255 + 0) /
    // 2 / 255 = 0.5.
    EXPECT_NEAR(pinkHsl.hue, 329.88, 0.01);
    EXPECT_NEAR(pinkHsl.saturation, 1.0, 1e-9);
    EXPECT_NEAR(pinkHsl.lightness, 0.5, 1e-9);

    const RHsv olive = rgbToHsv(makeColor(128, 128, 0));
    EXPECT_NEAR(olive.hue, 60.0, 1e-9);
    EXPECT_NEAR(olive.saturation, 1.0, 1e-9);
    // With red and green equal and blue zero, the hue is 60, and value is the largest channel over
    // 255.
    EXPECT_NEAR(olive.value, 128.0 / 255.0, 1e-9);

    // D65 references: white is L 100 with no tint, sRGB red is (53.24, 80.09, 67.20).
    const RLab white = rgbToLab(0xFFFFFF);
    EXPECT_NEAR(white.l, 100.0, 0.01);
    EXPECT_NEAR(white.a, 0.0, 0.01);
    EXPECT_NEAR(white.b, 0.0, 0.01);
    const RLab red = rgbToLab(makeColor(255, 0, 0));
    EXPECT_NEAR(red.l, 53.24, 0.01);
    EXPECT_NEAR(red.a, 80.09, 0.01);
    EXPECT_NEAR(red.b, 67.20, 0.01);
    const RLch redLch = labToLch(red);
    EXPECT_NEAR(redLch.chroma, 104.55, 0.01);
    EXPECT_NEAR(redLch.hue, 40.0, 0.01);

    const RCmyk cmyk = rgbToCmyk(makeColor(255, 0, 128));
    EXPECT_NEAR(cmyk.cyan, 0.0, 1e-9);
    EXPECT_NEAR(cmyk.magenta, 100.0, 1e-9);
    // CMYK components run from 0 to 100. With black at 0, yellow is 100 × (1 − 128/255).
    EXPECT_NEAR(cmyk.yellow, 100.0 * 127.0 / 255.0, 1e-9);
    EXPECT_NEAR(cmyk.black, 0.0, 1e-9);
    EXPECT_EQ(rgbToCmyk(0).black, 100.0);
}

TEST(ColorModels, OutOfGamutInputIsClamped)
{
    // Hue 400 acts as 40, and the saturation above 1 still gives full colour, so green is 40/60 of
    // 255, which is 170.
    EXPECT_EQ(hslToRgb({400.0, 2.0, 0.5}), makeColor(255, 170, 0));
    EXPECT_EQ(labToRgb({0.0, 0.0, 0.0}), 0u);
    EXPECT_EQ(labToRgb({100.0, 0.0, 0.0}), 0xFFFFFFu);
    EXPECT_EQ(colorBlue(labToRgb({60.0, 0.0, -200.0})), 255);
    // Cyan below 0 leaves red at 255, and yellow above 100 takes blue to 0.
    EXPECT_EQ(cmykToRgb({-10.0, 0.0, 150.0, 0.0}), makeColor(255, 255, 0));
}
