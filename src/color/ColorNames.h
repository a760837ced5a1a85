#pragma once

#include "color/ColorCode.h"

#include <QStringView>

#include <span>

enum class TColorNamesLanguage
{
    Russian,
    English
};

struct RNamedColor
{
    const char16_t *name;
    TColor color;
    // Index of the entry for the same colour in the other language's table.
    int partner;
};

// The named colours of one language, sorted by colorNameLess. Both tables hold the same colours,
// each colour once.
[[nodiscard]] std::span<const RNamedColor> namedColors(TColorNamesLanguage language);

// The order of the tables: case-insensitive by character code, "ё" right after "е".
[[nodiscard]] bool colorNameLess(QStringView left, QStringView right);

// The index of the colour nearest to the given one by RGB distance; the first of equally near
// entries wins. -1 for an empty list.
[[nodiscard]] int nearestNamedColor(std::span<const RNamedColor> names, TColor color);
