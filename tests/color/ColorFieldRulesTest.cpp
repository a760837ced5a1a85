/*
 * Checks the rules for colour-component fields, each described by an RColorFieldRange. The tests
 * cover which typed characters a field takes, how its text settles when editing ends or is
 * filtered when pasted, how hex text maps to a colour, and how a step up or down moves the value.
 * Decimal fields clamp to their range, while the hex field reads its digits as red, green and blue
 * bytes.
 */
#include "color/ColorFieldRules.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const RColorFieldRange Hue{0, 360};
const RColorFieldRange Percent{0, 100};
const RColorFieldRange Component{0, 255};
const RColorFieldRange Axis{-128, 127};
// The third argument marks the range as hexadecimal. As the tests below show, such a field takes
// hex digits, upper-cases its text and steps by bytes.
const RColorFieldRange Hex{0, 0xFFFFFF, true};

} // namespace

TEST(ColorFieldRules, TypedCharacters)
{
    const struct
    {
        const char *field;
        RColorFieldRange range;
        const char16_t *taken;
        const char16_t *dropped;
    } cases[] = {
        {"hue", Hue, u"0123456789", u"-.aAx ,"},
        {"axis", Axis, u"0123456789-", u".aA+"},
        {"hex", Hex, u"0123456789abcdefABCDEF", u"-gG#x"},
    };
    // Only the signed Axis range takes a minus, and only the hex range takes letters, in either
    // case. The #, the x and the dot are dropped wherever they are tried.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        for (QChar ch : QString::fromUtf16(c.taken))
            EXPECT_TRUE(fieldTakesCharacter(c.range, ch)) << char(ch.unicode());
        for (QChar ch : QString::fromUtf16(c.dropped))
            EXPECT_FALSE(fieldTakesCharacter(c.range, ch)) << char(ch.unicode());
    }
}

TEST(ColorFieldRules, SettlingAndPasting)
{
    const struct
    {
        const char *name;
        RColorFieldRange range;
        const char *text;
        const char *settled;
        const char *pasted;
    } cases[] = {
        {"hue above the maximum", Hue, "400", "360", "400"},
        {"empty", Component, "", "0", "0"},
        {"in range", Percent, "42", "42", "42"},
        {"percent above", Percent, "101", "100", "101"},
        {"axis below", Axis, "-200", "-128", "-200"},
        {"axis above", Axis, "130", "127", "130"},
        {"minus only", Axis, "--", "0", "0"},
        {"a lone minus waits for digits", Axis, "-", "-", "0"},
        {"paste keeps the first characters", Component, "1a2b3c", "0", "12"},
        {"hex paste upper-cases", Hex, "#ff0080", "#FF0080", "FF008"},
        {"hex settles upper-cased", Hex, "ab", "AB", "AB"},
    };
    // Settling clamps into the range and turns empty or minus-only text into 0, but a lone minus
    // in a signed field stays so digits can follow. Pasting does not clamp: it keeps a few leading
    // characters and then drops those the field refuses, so 1a2b3c gives 12 and #ff0080 gives
    // FF008.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(settledFieldText(c.range, QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.settled));
        EXPECT_EQ(filterPastedText(c.range, QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.pasted));
    }
}

TEST(ColorFieldRules, HexFieldDigits)
{
    const struct
    {
        const char *text;
        TColor color;
    } cases[] = {
        {"", 0},
        {"F", makeColor(0x0F, 0, 0)},
        {"FF", makeColor(0xFF, 0, 0)},
        {"FF8", makeColor(0xFF, 0x08, 0)},
        {"FF0080", makeColor(0xFF, 0x00, 0x80)},
        {"12345", makeColor(0x12, 0x34, 0x05)},
    };
    // Digits fill red, green and blue two at a time from the left. An unpaired last digit is the
    // low half of its byte, so F is red 0x0F and 12345 ends with blue 0x05; empty text is black.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(hexFieldColor(QString::fromLatin1(c.text)), c.color);
    }
}

TEST(ColorFieldRules, Steps)
{
    const struct
    {
        const char *name;
        RColorFieldRange range;
        const char *text;
        int step;
        const char *expected;
    } cases[] = {
        {"up", Hue, "10", 1, "11"},
        {"up at the maximum", Hue, "360", 1, "360"},
        {"down at the minimum", Percent, "0", -1, "0"},
        {"down to negative", Axis, "0", -1, "-1"},
        {"down at the signed minimum", Axis, "-128", -1, "-128"},
        {"hex red first", Hex, "000000", 1, "010000"},
        {"hex carries into green", Hex, "FF0000", 1, "000100"},
        {"hex borrows from green", Hex, "000100", -1, "FF0000"},
        {"hex at white", Hex, "FFFFFF", 1, "FFFFFF"},
        {"hex at black", Hex, "000000", -1, "000000"},
    };
    // Steps stop at the range ends instead of wrapping. In the hex field red is the lowest byte,
    // so FF0000 plus one carries to 000100 and minus one borrows back, while white and black stay
    // put.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(steppedFieldText(c.range, QString::fromLatin1(c.text), c.step),
                  QString::fromLatin1(c.expected));
    }
}
