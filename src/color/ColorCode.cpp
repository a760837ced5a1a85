/*
 * Recognises colour codes in five notations and writes a colour back in any of them.
 * ParseColorCode first keeps only code characters, upper-cased. It then picks the notation from a
 * leading prefix or, with none, from whether a comma is present; rgbColor reads the comma notation
 * and hexPair reads the last six hex digits. ColorText goes the other way, with colorHexDigits
 * shared by the hex and C forms. Pascal writes blue first, so parsing it swaps the first and third
 * pairs back.
 */
#include "color/ColorCode.h"

namespace {

// The alphabet of all notations at once: prefixes, comma, the x of 0x, and hex digits. Because a-f
// are in it, the filter also passes text like "a,b,c", which decimalPart later reads as zeros.
bool isCodeCharacter(QChar c)
{
    return c == u'#' || c == u'$' || c == u',' || c == u'x' || c == u'X' ||
           (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Two hex digits as 0..255. A pair holding '#', '$' or 'X' gives 0, as in non-strict "#12345",
// whose first pair is "#1".
int hexPair(QStringView pair)
{
    bool ok = false;
    const int value = pair.toInt(&ok, 16);
    return ok ? value : 0;
}

// A decimal component of the comma notation. An empty or non-numeric part counts 0; a value
// above 255 is clamped, so "300,0,0" still reads as the reddest red.
int decimalPart(QStringView part)
{
    bool ok = false;
    const int value = part.toInt(&ok, 10);
    if (!ok || value < 0 || part.startsWith(u'+') || part.startsWith(u'-'))
        return 0;
    return std::min(value, 255);
}

// Red is read before the first comma, green between the first two, and blue after the second. With
// a single comma the part after it is ignored, so "10,20,..." needs both commas and "10,20" gives
// red 10 only. For example, "255,0,128" gives red 255, green 0, blue 128.
TColor rgbColor(QStringView code)
{
    const qsizetype first = code.indexOf(u',');
    const int red = decimalPart(code.left(first));
    const QStringView rest = code.mid(first + 1);
    const qsizetype second = rest.indexOf(u',');
    if (second < 0)
        return makeColor(red, 0, 0);
    return makeColor(red, decimalPart(rest.left(second)), decimalPart(rest.mid(second + 1)));
}

} // namespace

RColorCode ParseColorCode(QStringView text, bool strict)
{
    // Non-strict, the code is made of the text's code characters alone, so " #ff 00 80 " reads as
    // "#FF0080". Upper-casing makes the "0X" prefix test and the hex digits case-free.
    QString code;
    code.reserve(text.size());
    for (QChar c : text) {
        if (isCodeCharacter(c))
            code.append(c.toUpper());
        else if (strict)
            return {};
    }
    // Six characters is the shortest code, six bare hex digits. A shorter text, such as "1,2,3",
    // is no code.
    if (code.size() < 6)
        return {};

    TStrFormat format = TStrFormat::sfNone;
    qsizetype strictLength = 0;
    // strictLength is the exact length of a prefixed code: its prefix plus six digits.
    if (code.startsWith(u'#')) {
        format = TStrFormat::sfHex;
        strictLength = 7;
    } else if (code.startsWith(u'$')) {
        format = TStrFormat::sfPascal;
        strictLength = 7;
    } else if (code.startsWith(u"0X")) {
        format = TStrFormat::sfC;
        strictLength = 8;
    }
    // Only prefixed codes have a fixed length. A strict unprefixed text of six or more characters
    // passes this test.
    if (strict && strictLength != 0 && code.size() != strictLength)
        return {};
    // A prefixed text with a comma in it is neither notation; it is no code at all.
    if (format != TStrFormat::sfNone && code.contains(u','))
        return {};
    if (format == TStrFormat::sfNone)
        format = code.contains(u',') ? TStrFormat::sfRGB : TStrFormat::sfUnpHex;

    if (format == TStrFormat::sfRGB)
        return {rgbColor(code), format};
    // Every hex notation takes its last six characters, so a non-strict "#1234567" reads "234567".
    const QStringView digits = QStringView(code).right(6);
    const int first = hexPair(digits.mid(0, 2));
    const int second = hexPair(digits.mid(2, 2));
    const int third = hexPair(digits.mid(4, 2));
    // Pascal writes $BBGGRR, so its first pair is blue. "$8000FF" gives red 255, green 0, blue
    // 128, the same colour as "#FF0080".
    if (format == TStrFormat::sfPascal)
        return {makeColor(third, second, first), format};
    return {makeColor(first, second, third), format};
}

QString colorHexDigits(TColor color)
{
    return QStringLiteral("%1%2%3")
        .arg(colorRed(color), 2, 16, QLatin1Char('0'))
        .arg(colorGreen(color), 2, 16, QLatin1Char('0'))
        .arg(colorBlue(color), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString ColorText(TColor color, TStrFormat format)
{
    // Bits above the 24 colour bits are dropped, so sfDec writes the 0x00BBGGRR value alone: red
    // 255 with blue 128 writes 8388863.
    color &= 0xFFFFFF;
    switch (format) {
    case TStrFormat::sfRGB:
        return QStringLiteral("%1,%2,%3")
            .arg(colorRed(color))
            .arg(colorGreen(color))
            .arg(colorBlue(color));
    case TStrFormat::sfDec:
        return QString::number(color);
    case TStrFormat::sfC:
        return QStringLiteral("0x") + colorHexDigits(color);
    case TStrFormat::sfPascal:
        return QStringLiteral("$%1%2%3")
            .arg(colorBlue(color), 2, 16, QLatin1Char('0'))
            .arg(colorGreen(color), 2, 16, QLatin1Char('0'))
            .arg(colorRed(color), 2, 16, QLatin1Char('0'))
            .toUpper();
    case TStrFormat::sfHex:
    case TStrFormat::sfUnpHex:
    // These three write in the "#" form after the switch.
    case TStrFormat::sfNone:
        break;
    }
    return QStringLiteral("#") + colorHexDigits(color);
}
