#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// A colour as the configurations and the dialog pass it: 0x00BBGGRR, red in the lowest byte.
using TColor = std::uint32_t;

[[nodiscard]] constexpr int colorRed(TColor color)
{
    return int(color & 0xFF);
}
[[nodiscard]] constexpr int colorGreen(TColor color)
{
    return int((color >> 8) & 0xFF);
}
[[nodiscard]] constexpr int colorBlue(TColor color)
{
    return int((color >> 16) & 0xFF);
}
[[nodiscard]] constexpr TColor makeColor(int red, int green, int blue)
{
    return TColor(red & 0xFF) | (TColor(green & 0xFF) << 8) | (TColor(blue & 0xFF) << 16);
}

// The notations of a colour code, in the order of the dialog's result list.
enum class TStrFormat
{
    sfRGB,
    sfDec,
    sfHex,
    sfC,
    sfPascal,
    sfUnpHex,
    sfNone
};

struct RColorCode
{
    TColor color = 0;
    TStrFormat format = TStrFormat::sfNone;
    friend bool operator==(const RColorCode &, const RColorCode &) = default;
};

// Recognises a colour code ("#FF0080", "0xFF0080", "$8000FF", "255,0,128", "FF0080"). When
// strict, any character outside the code's alphabet makes the text no code; otherwise such
// characters are skipped. A text that is no code gives black and sfNone.
[[nodiscard]] RColorCode ParseColorCode(QStringView text, bool strict);

// The colour written in the notation; sfUnpHex and sfNone write as sfHex.
[[nodiscard]] QString ColorText(TColor color, TStrFormat format);

// "RRGGBB", upper case.
[[nodiscard]] QString colorHexDigits(TColor color);
