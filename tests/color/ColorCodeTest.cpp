#include "color/ColorCode.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor Pink = makeColor(255, 0, 128);

} // namespace

TEST(ParseColorCode, NotationsStrictAndLenient)
{
    using enum TStrFormat;
    const struct
    {
        const char16_t *text;
        bool strict;
        TColor color;
        TStrFormat format;
    } cases[] = {
        {u"#FF0080", true, Pink, sfHex},
        {u"0xff0080", true, Pink, sfC},
        {u"0XFF0080", true, Pink, sfC},
        {u"$8000FF", true, Pink, sfPascal},
        {u"255,0,128", true, Pink, sfRGB},
        {u"ff0080", true, Pink, sfUnpHex},
        {u"10,2,3", true, makeColor(10, 2, 3), sfRGB},
        {u"1,2,3", true, 0, sfNone},
        {u"0,0,0", true, 0, sfNone},
        {u"#FF008", true, 0, sfNone},
        {u"#FF00800", true, 0, sfNone},
        {u"0xFF008", true, 0, sfNone},
        {u"$8000FF0", true, 0, sfNone},
        {u"rgb(255,0,128)", true, 0, sfNone},
        {u"\"#FF0080\"", true, 0, sfNone},
        // Lenient: other characters are skipped, the prefix may be followed by more digits and
        // the last six count.
        {u"rgb(255,0,128)", false, makeColor(0, 0, 128), sfRGB},
        {u"\"#FF0080\"", false, Pink, sfHex},
        {u"#12FF0080", false, Pink, sfHex},
        // The letter c of a word before the code is a hex digit and hides the 0x prefix.
        {u"color: 0xFF0080;", false, Pink, sfUnpHex},
        {u"= 0xFF0080;", false, Pink, sfC},
        {u"$ 80 00 FF", false, Pink, sfPascal},
        // A decimal code is never recognised: its last six digits read as hexadecimal.
        {u"8388863", true, makeColor(0x38, 0x88, 0x63), sfUnpHex},
        // Comma notation: missing or non-numeric parts count 0, too large ones are clamped.
        {u"255,,128", true, makeColor(255, 0, 128), sfRGB},
        {u"255,128", true, makeColor(255, 0, 0), sfRGB},
        {u"300,0,999", true, makeColor(255, 0, 255), sfRGB},
        {u"1,2,3,4", true, makeColor(1, 2, 0), sfRGB},
        // A prefixed code with a comma is no code.
        {u"#12,345", false, 0, sfNone},
        {u"", false, 0, sfNone},
        {u"#GG0080", false, 0, sfNone},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString() + (c.strict ? " strict" : " lenient"));
        const RColorCode code = ParseColorCode(text, c.strict);
        EXPECT_EQ(code.format, c.format);
        EXPECT_EQ(code.color, c.color) << std::hex << code.color;
    }
}

TEST(ColorText, EachNotation)
{
    using enum TStrFormat;
    const struct
    {
        TColor color;
        TStrFormat format;
        const char *text;
    } cases[] = {
        {Pink, sfRGB, "255,0,128"},    {Pink, sfDec, "8388863"},    {Pink, sfHex, "#FF0080"},
        {Pink, sfC, "0xFF0080"},       {Pink, sfPascal, "$8000FF"}, {Pink, sfUnpHex, "#FF0080"},
        {Pink, sfNone, "#FF0080"},     {0, sfRGB, "0,0,0"},         {0, sfDec, "0"},
        {0, sfPascal, "$000000"},      {0, sfHex, "#000000"},       {0x0A0B0C, sfHex, "#0C0B0A"},
        {0xFFFFFF, sfDec, "16777215"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColorText(c.color, c.format), QString::fromLatin1(c.text));
    }
}

// Every notation but the decimal one reads back; black in the comma notation is too short to.
TEST(ColorText, ReadsBackAsTheSameColour)
{
    using enum TStrFormat;
    for (TStrFormat format : {sfRGB, sfHex, sfC, sfPascal}) {
        for (TColor color : {TColor(0x0A0000), Pink, TColor(0x123456), TColor(0xFFFFFF)}) {
            const QString text = ColorText(color, format);
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(ParseColorCode(text, true), (RColorCode{color, format}));
        }
    }
}
