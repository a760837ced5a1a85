/*
 * Applies the dialog's numeric-field input rules to plain text, so typing, pasting, settling and
 * stepping can be computed without widgets. RColorFieldRange decides everything. The hex field
 * takes six hex digits, which hexFieldColor reads as RRGGBB. Decimal fields are held to
 * minimum..maximum, and a negative minimum admits a minus sign and one more character.
 */
#include "color/ColorFieldRules.h"

#include <algorithm>

// Three digits cover 0..255 and 0..100; a signed field needs a fourth place for the sign, as in
// "-100".
int RColorFieldRange::maxLength() const
{
    if (hex)
        return 6;
    return signedValues() ? 4 : 3;
}

bool fieldTakesCharacter(const RColorFieldRange &range, QChar c)
{
    if (c >= u'0' && c <= u'9')
        return true;
    if (range.hex)
        return (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    return range.signedValues() && c == u'-';
}

QString filterPastedText(const RColorFieldRange &range, QStringView text)
{
    QString result;
    // Only the first maxLength characters are examined, before filtering, so pasting " 12345" into
    // a three-character field keeps "12".
    for (QChar c : text.left(range.maxLength())) {
        if (fieldTakesCharacter(range, c))
            result.append(range.hex ? c.toUpper() : c);
    }
    // Also true for an empty result, since zero minus signs equal zero characters.
    if (result.count(u'-') == result.size())
        return QStringLiteral("0");
    return result;
}

int fieldValue(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

QString settledFieldText(const RColorFieldRange &range, QStringView text)
{
    if (range.hex)
        return text.toString().toUpper();
    if (text.isEmpty())
        return QStringLiteral("0");
    // The start of a negative number being typed.
    if (range.signedValues() && text == u"-")
        return text.toString();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return QStringLiteral("0");
    // The whole text is replaced by the limit, so "300" in a 0..255 field becomes "255".
    if (value > range.maximum)
        return QString::number(range.maximum);
    if (value < range.minimum)
        return QString::number(range.minimum);
    return text.toString();
}

TColor hexFieldColor(QStringView text)
{
    int parts[3] = {0, 0, 0};
    // Only the pairs that exist are read, a trailing single digit included: "ABC" gives red 0xAB
    // and green 0x0C.
    for (int i = 0; i < 3 && i * 2 < text.size(); ++i) {
        bool ok = false;
        parts[i] = text.mid(i * 2, 2).toInt(&ok, 16);
        if (!ok)
            parts[i] = 0;
    }
    return makeColor(parts[0], parts[1], parts[2]);
}

QString steppedFieldText(const RColorFieldRange &range, QStringView text, int step)
{
    if (range.hex) {
        const TColor value = hexFieldColor(text);
        // Stops at 0xFFFFFF going up and at 0 going down, rather than wrapping. Because the value
        // is 0x00BBGGRR, stepping "FF0000" up gives 0x100, written "000100".
        if ((step > 0 && value >= 0xFFFFFF) || (step < 0 && value == 0))
            return text.toString();
        return colorHexDigits(TColor(qint64(value) + step));
    }
    const int value = fieldValue(text);
    // A value already outside the range moves by the clamp rather than the step, so 300 stepped
    // down in 0..255 gives 255, not 299.
    if ((step > 0 && value >= range.maximum) || (step < 0 && value <= range.minimum))
        return text.toString();
    return QString::number(std::clamp(value + step, range.minimum, range.maximum));
}
