/*
 * Table-driven checks of three theme helpers. ThemeColor is looked up by key and theme index,
 * zoomedFontSize steps a font size on a wheel delta, and schemeResourceName builds a resource name
 * from a theme and a scheme. Each row runs under SCOPED_TRACE, so a failing expectation names its
 * key or size.
 */
#include "settings/Themes.h"

#include <QString>

#include <gtest/gtest.h>

TEST(Themes, ColourLookupByKeyAndTheme)
{
    const TThemeColor white{0xFFFFFF, false};
    const TThemeColor windowText{0, true};
    const struct
    {
        const char16_t *key;
        int theme;
        TThemeColor expected;
    } cases[] = {
        {u"MainColor", 0, {0xE6E6E6, false}},
        {u"MainColor", 1, {0x4E4F6E, false}},
        {u"MainColor", 2, {0x4E4F50, false}},
        {u"MainMenuFont", 0, windowText},
        {u"MainMenuFont", 2, {0xE6E6E6, false}},
        {u"seSelectedColorBackground", 2, {0x919159, false}},
        {u"seStyleColor5", 1, {0x0F7373, false}},
        {u"tvOpenFilesFontFileNotValide", 0, {0xC30000, false}},
        {u"seCodeFoldingFolderBarLinesColor", 2, {0x808080, false}},
        // Unknown keys and theme indexes give white, whatever the key.
        {u"NoSuchKey", 0, white},
        {u"mainColor", 1, white},
        {u"", 0, white},
        {u"MainColor", 3, white},
        {u"MainColor", -1, white},
        {u"MainMenuFont", 7, white},
    };
    for (const auto &c : cases) {
        // The keys are char16_t literals, so the trace converts each one through QString to get a
        // std::string.
        SCOPED_TRACE(QString::fromUtf16(c.key).toStdString() + " " + std::to_string(c.theme));
        // The lookup is case-sensitive: the "mainColor" row expects white, while "MainColor" is
        // known.
        const TThemeColor got = ThemeColor(QStringView(c.key), c.theme);
        // Both fields are compared, so a windowText result with a non-zero rgb fails, and so does
        // a plain colour that has the flag set.
        EXPECT_EQ(got.windowText, c.expected.windowText);
        EXPECT_EQ(got.rgb, c.expected.rgb);
    }
}

TEST(Themes, WheelZoomStepsThroughTheSizeList)
{
    const struct
    {
        const char *size;
        int delta;
        const char *expected; // empty: nothing happens
    } cases[] = {
        {"10", -120, "9"}, {"10", 120, "11"}, {"14", 120, "16"},  {"16", -120, "14"},
        {"36", 120, ""},   {"6", -120, ""},   {"36", -120, "28"}, {"6", 120, "7"},
        {"15", 120, ""},   {"abc", 120, ""},  {"", -120, ""},     {"10", 0, ""},
    };
    // Sizes step along a list rather than by one, so 14 goes up to 16 and 36 goes down to 28.
    // Several rows give an empty string: "15", which is not in the list; text that is not a
    // number; 36 going up; 6 going down; and a zero delta.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + std::to_string(c.delta));
        EXPECT_EQ(zoomedFontSize(QString::fromLatin1(c.size), c.delta),
                  QString::fromLatin1(c.expected));
    }
}

TEST(Themes, SchemeResourceFollowsThemeAndScheme)
{
    // Theme picks the suffix (0 DEF, 1 BLUE, 2 BLACK) and scheme picks the stem (0 TOLVANE, 1
    // JAVASCRIPT, 2 PYTHON). The pair 5, 7 falls back to TOLVANEDEF.
    EXPECT_EQ(schemeResourceName(0, 0), u"TOLVANEDEF");
    EXPECT_EQ(schemeResourceName(0, 2), u"PYTHONDEF");
    EXPECT_EQ(schemeResourceName(1, 1), u"JAVASCRIPTBLUE");
    EXPECT_EQ(schemeResourceName(2, 1), u"JAVASCRIPTBLACK");
    EXPECT_EQ(schemeResourceName(2, 2), u"PYTHONBLACK");
    EXPECT_EQ(schemeResourceName(5, 7), u"TOLVANEDEF");
}
