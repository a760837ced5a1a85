/*
 * Holds the colours of the three themes, the font sizes the wheel zoom steps through, and the
 * syntax-scheme resource name for each theme and scheme. Lookups by theme index treat an index
 * outside 0..2 in one of two ways: colours give white, scheme names fall back to theme 0.
 */
#include "settings/Themes.h"

#include <QString>

namespace {

// One colour key with its colour in each theme, indexed by theme number (0 White, 1 Blue, 2
// Black).
struct ThemeRow
{
    QStringView key;
    TThemeColor colors[ThemeCount];
};

// In the White theme several font colours are {0, true}: they take the system's window-text colour
// rather than an RGB value.
constexpr ThemeRow Table[] = {
    {u"MainColor", {{0xE6E6E6, false}, {0x4E4F6E, false}, {0x4E4F50, false}}},
    {u"MainMenuFont", {{0, true}, {0xE6E6E6, false}, {0xE6E6E6, false}}},
    {u"lMainHelpFont", {{0x676767, false}, {0xE6E6E6, false}, {0xE6E6E6, false}}},
    {u"PanelMain", {{0xFAFAFA, false}, {0x40405E, false}, {0x404040, false}}},
    {u"VMainSplitter", {{0xD0D0D0, false}, {0x606090, false}, {0x606060, false}}},
    {u"tvOpenFiles", {{0xFAFAFA, false}, {0x40405E, false}, {0x404040, false}}},
    {u"tvOpenFilesFont", {{0, true}, {0xE6E6E6, false}, {0xE6E6E6, false}}},
    {u"tvOpenFilesFontFileNotFound", {{0xFF0000, false}, {0xFF6464, false}, {0xFF6464, false}}},
    {u"tvOpenFilesFontActiveFile", {{0x0000FF, false}, {0x3CCCFF, false}, {0x3CCCFF, false}}},
    {u"tvOpenFilesFontFileNotValide", {{0xC30000, false}, {0xEB2828, false}, {0xEB2828, false}}},
    {u"seMainColor", {{0xFAFAFA, false}, {0x40405E, false}, {0x404040, false}}},
    {u"seSelectedColorBackground", {{0xC3C3C3, false}, {0x595991, false}, {0x919159, false}}},
    {u"seSelectedColorForeground", {{0, true}, {0xFFFFFF, false}, {0xFFFFFF, false}}},
    {u"seActiveLineBackground", {{0xF0F0F0, false}, {0x545472, false}, {0x545454, false}}},
    {u"seActiveLineForeground", {{0, true}, {0xE6E6E6, false}, {0xE6E6E6, false}}},
    {u"seCursorVerticalLineColor", {{0xEAEAEA, false}, {0x4C4C6A, false}, {0x4C4C4C, false}}},
    {u"seHighlightBracketsBColor", {{0xFF8C8C, false}, {0xC3C350, false}, {0xC3C350, false}}},
    {u"seHighlightRepeatedWordsBColor", {{0x9BFF9B, false}, {0x5FC35F, false}, {0x5FC35F, false}}},
    {u"seLeftSpaceIndentColor", {{0x8C8CFF, false}, {0x7575A5, false}, {0x757575, false}}},
    {u"seCodeFoldingFolderBarColor", {{0xFAFAFA, false}, {0x40405E, false}, {0x404040, false}}},
    {u"seCodeFoldingFolderBarLinesColor",
     {{0x808080, false}, {0x808080, false}, {0x808080, false}}},
    {u"seGutterColor", {{0xFAFAFA, false}, {0x40405E, false}, {0x404040, false}}},
    {u"seGutterBorderColor", {{0xFAFAFA, false}, {0x40405E, false}, {0x404040, false}}},
    {u"seGutterGradientStartColor", {{0xF0F0F0, false}, {0x454563, false}, {0x454545, false}}},
    {u"seGutterGradientEndColor", {{0xFAFAFA, false}, {0x40405E, false}, {0x404040, false}}},
    {u"seGutterLineNormalColor", {{0xFAFAFA, false}, {0x40405E, false}, {0x404040, false}}},
    {u"seGutterLineModifiedColor", {{0x3CD73C, false}, {0x009B00, false}, {0x009B00, false}}},
    {u"seGutterFontColor", {{0, true}, {0xE6E6E6, false}, {0xE6E6E6, false}}},
    {u"sePanelColor", {{0xE8E8E8, false}, {0x3D3D5B, false}, {0x3D3D3D, false}}},
    {u"seHeaderFontColor", {{0, true}, {0xE6E6E6, false}, {0xE6E6E6, false}}},
    {u"seStyleColor1", {{0xFFCD9B, false}, {0x73410F, false}, {0x73410F, false}}},
    {u"seStyleColor2", {{0xFFFF9B, false}, {0x73730F, false}, {0x73730F, false}}},
    {u"seStyleColor3", {{0xD3A1FF, false}, {0x330173, false}, {0x330173, false}}},
    {u"seStyleColor4", {{0xAFE1AF, false}, {0x0F410F, false}, {0x0F410F, false}}},
    {u"seStyleColor5", {{0x9BFFFF, false}, {0x0F7373, false}, {0x0F7373, false}}},
};

// Theme-major order, three schemes per theme. The entry for theme t and scheme s is at t * 3 + s.
constexpr QStringView SchemeResources[] = {
    u"TOLVANEDEF", u"JAVASCRIPTDEF", u"PYTHONDEF",       u"TOLVANEBLUE", u"JAVASCRIPTBLUE",
    u"PYTHONBLUE", u"TOLVANEBLACK",  u"JAVASCRIPTBLACK", u"PYTHONBLACK",
};

} // namespace

TThemeColor ThemeColor(QStringView key, int theme)
{
    // A default-constructed TThemeColor is white with no window-text flag, the same result as for
    // an unknown key.
    if (theme < 0 || theme >= ThemeCount)
        return {};
    // A linear search by exact, case-sensitive key. If a key appeared twice, the first row would
    // win.
    for (const ThemeRow &row : Table) {
        if (row.key == key)
            return row.colors[theme];
    }
    return {};
}

int fontSizeIndex(QStringView sizeText)
{
    bool isNumber = false;
    // Blanks around the number are ignored, so " 12 " is index 6. "12.5" or an empty text is not a
    // number and gives -1.
    const int size = sizeText.trimmed().toInt(&isNumber);
    if (!isNumber)
        return -1;
    for (std::size_t i = 0; i < FontSizes.size(); ++i) {
        if (FontSizes[i] == size)
            return static_cast<int>(i);
    }
    return -1;
}

QString zoomedFontSize(QStringView sizeText, int wheelDelta)
{
    const int index = fontSizeIndex(sizeText);
    // A size not in the list, or a zero delta, gives no step.
    if (index < 0 || wheelDelta == 0)
        return {};
    // Only the delta's sign counts: from "12" (index 6) any positive delta gives "13", and any
    // negative one gives "11".
    const int next = wheelDelta < 0 ? index - 1 : index + 1;
    // At the ends there is no further step. "36" with a positive delta would reach index 17 and
    // gives an empty text.
    if (next < 0 || next >= static_cast<int>(FontSizes.size()))
        return {};
    return QString::number(FontSizes[static_cast<std::size_t>(next)]);
}

QStringView schemeResourceName(int theme, int scheme)
{
    if (theme < 0 || theme >= ThemeCount)
        theme = 0;
    if (scheme < 0 || scheme > 2)
        scheme = 0;
    // Theme 1 with scheme 2 reads index 5, "PYTHONBLUE". A theme of 7 becomes 0, which gives
    // "PYTHONDEF" for scheme 2.
    return SchemeResources[theme * 3 + scheme];
}
