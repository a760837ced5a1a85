#pragma once

#include "color/ColorCode.h"

#include <QString>
#include <QStringView>

// The input rules of the dialog's numeric fields, apart from the widgets so that they can be
// checked without keystrokes.
struct RColorFieldRange
{
    int minimum = 0;
    int maximum = 100;
    bool hex = false; // the RRGGBB field
    [[nodiscard]] int maxLength() const;
    [[nodiscard]] bool signedValues() const { return minimum < 0; }
};

// Whether the field takes a typed character: digits, "-" in signed fields, A-F in the hex field.
[[nodiscard]] bool fieldTakesCharacter(const RColorFieldRange &range, QChar c);

// The pasted text reduced to what the field takes, of its first maxLength characters; "0" when
// nothing (or only minus signs) remains.
[[nodiscard]] QString filterPastedText(const RColorFieldRange &range, QStringView text);

// The text a field is left with when a key is released: empty becomes "0", a value out of range
// becomes the limit. A text that is no whole number counts as 0, except a lone "-" in a signed
// field, which is left for the digits to follow. The hex field is only upper-cased.
[[nodiscard]] QString settledFieldText(const RColorFieldRange &range, QStringView text);

// The value of a settled decimal field.
[[nodiscard]] int fieldValue(QStringView text);

// The colour the hex field gives: one or two digits are red only, three or four red and green,
// five or six all three, two digits each from the left.
[[nodiscard]] TColor hexFieldColor(QStringView text);

// Up and Down: the field's text after one step, or the same text at the limit. The hex field
// steps the 0x00BBGGRR value, so red changes first and carries into green and blue.
[[nodiscard]] QString steppedFieldText(const RColorFieldRange &range, QStringView text, int step);
