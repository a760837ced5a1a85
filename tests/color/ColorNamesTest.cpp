/*
 * Checks the built-in Russian and English tables of named colours and the helpers around them.
 * Each table is sorted by colorNameLess, and every entry's partner index points at the entry of
 * the same colour in the other language, making the two tables permutations of one another.
 * Further tests pin the sort order, the Cyrillic spelling of Russian names, a few translations and
 * source pairs, and how nearestNamedColor picks an index.
 */
#include "color/ColorNames.h"

#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Names are held as UTF-16 text, so every comparison goes through QString.
QString nameOf(const RNamedColor &entry)
{
    return QString::fromUtf16(entry.name);
}

} // namespace

TEST(ColorNames, TablesAreSortedPairedPermutations)
{
    const auto russian = namedColors(TColorNamesLanguage::Russian);
    const auto english = namedColors(TColorNamesLanguage::English);
    ASSERT_EQ(russian.size(), english.size());
    ASSERT_GT(russian.size(), 800u);

    // The same checks run in both directions, so each table's partner links are verified from its
    // own side.
    for (const auto &[table, other, language] :
         {std::tuple{russian, english, "Russian"}, std::tuple{english, russian, "English"}}) {
        SCOPED_TRACE(language);
        QSet<int> partners;
        QSet<TColor> colors;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const RNamedColor &entry = table[i];
            if (i > 0) {
                // Strictly less on each neighbouring pair means the table is sorted and no two
                // names are equal under this order.
                EXPECT_TRUE(colorNameLess(nameOf(table[i - 1]), nameOf(entry)))
                    << nameOf(table[i - 1]).toStdString() << " / " << nameOf(entry).toStdString();
            }
            ASSERT_GE(entry.partner, 0);
            ASSERT_LT(std::size_t(entry.partner), other.size());
            EXPECT_EQ(other[std::size_t(entry.partner)].color, entry.color);
            // The partner's partner must lead back to this entry, so links pair entries one to
            // one.
            EXPECT_EQ(std::size_t(other[std::size_t(entry.partner)].partner), i);
            // The top byte of a colour must be zero, leaving only the 24 RGB bits set.
            EXPECT_EQ(entry.color & 0xFF000000, 0u);
            partners.insert(entry.partner);
            colors.insert(entry.color);
        }
        // With every index in range and as many distinct partners as entries, the partner links
        // cover the other table exactly once.
        EXPECT_EQ(std::size_t(partners.size()), table.size());
        EXPECT_EQ(std::size_t(colors.size()), table.size()) << "a colour appears twice";
    }
}

TEST(ColorNames, RussianNamesAreCyrillic)
{
    for (const RNamedColor &entry : namedColors(TColorNamesLanguage::Russian)) {
        const QString name = nameOf(entry);
        for (QChar c : name) {
            // Any Latin letter fails here, such as a C typed in place of the Cyrillic С.
            ASSERT_FALSE((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
                << name.toStdString();
        }
    }
}

// Names that only English sources give are translated by meaning, not spelt out in Cyrillic.
TEST(ColorNames, RussianNamesOfEnglishOnlyColoursAreTranslations)
{
    struct RCase
    {
        const char16_t *english;
        const char16_t *russian;
    };
    const RCase cases[] = {
        {u"Absolute Zero", u"Абсолютный ноль"},
        {u"Café Au Lait", u"Кофе с молоком"},
        {u"Cambridge Blue", u"Кембриджский синий"},
        {u"Alice Blue", u"Синий Элис"},
        {u"Jungle Green", u"Зеленый джунглей"},
    };
    const std::span<const RNamedColor> english = namedColors(TColorNamesLanguage::English);
    const std::span<const RNamedColor> russian = namedColors(TColorNamesLanguage::Russian);
    for (const RCase &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.english).toStdString());
        // The English name is found by linear search, and its partner index gives the Russian
        // entry to compare.
        const auto entry = std::find_if(english.begin(), english.end(), [&](const RNamedColor &e) {
            return nameOf(e) == QString::fromUtf16(c.english);
        });
        ASSERT_NE(entry, english.end());
        EXPECT_EQ(nameOf(russian[std::size_t(entry->partner)]), QString::fromUtf16(c.russian));
    }
}

TEST(ColorNames, SortOrder)
{
    const struct
    {
        const char16_t *left;
        const char16_t *right;
    } ordered[] = {
        {u"абрикосовый", u"Бежевый"}, {u"Ель", u"Ёлочный"},      {u"Ёлочный", u"Жёлтый"},
        {u"agate", u"Alizarin"},      {u"Zinc", u"Абрикосовый"},
    };
    // Comparison ignores letter case, puts Е before Ё and Ё before Ж, and sorts Latin names before
    // Cyrillic ones. Each pair is checked both ways, so the order must be strict.
    for (const auto &o : ordered) {
        const QString left = QString::fromUtf16(o.left), right = QString::fromUtf16(o.right);
        SCOPED_TRACE(left.toStdString() + " < " + right.toStdString());
        EXPECT_TRUE(colorNameLess(left, right));
        EXPECT_FALSE(colorNameLess(right, left));
    }
}

TEST(ColorNames, NearestColour)
{
    const RNamedColor names[] = {
        {u"a", makeColor(0, 0, 0), 0},       {u"b", makeColor(100, 100, 100), 0},
        {u"c", makeColor(110, 100, 100), 0}, {u"d", makeColor(90, 100, 100), 0},
        {u"e", makeColor(200, 0, 0), 0},
    };
    const struct
    {
        TColor color;
        int expected;
    } cases[] = {
        {makeColor(0, 0, 0), 0},       {makeColor(105, 100, 100), 1}, // b and c tie: first wins
        {makeColor(109, 100, 100), 2}, {makeColor(90, 100, 100), 3},  {makeColor(255, 0, 0), 4},
    };
    // Results are indexes into names. 105 lies 5 from both b and c and the earlier b wins, 109 is
    // nearer c, and pure red is nearest e at (200, 0, 0).
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(nearestNamedColor(names, c.color), c.expected);
    }
    // An empty table gives -1.
    EXPECT_EQ(nearestNamedColor({}, 0), -1);
}

TEST(ColorNames, PairedNamesFromTheSourceStayPaired)
{
    const auto russian = namedColors(TColorNamesLanguage::Russian);
    const auto english = namedColors(TColorNamesLanguage::English);
    const auto find = [](std::span<const RNamedColor> table, const QString &name) {
        for (const RNamedColor &entry : table)
            if (nameOf(entry) == name)
                return &entry;
        // The cast gives both returns one pointer type, which the lambda's deduced return type
        // requires.
        return static_cast<const RNamedColor *>(nullptr);
    };
    const RNamedColor *apricot = find(russian, QStringLiteral(u"Абрикосовый"));
    ASSERT_NE(apricot, nullptr);
    EXPECT_EQ(apricot->color, makeColor(0xFB, 0xCE, 0xB1));
    EXPECT_EQ(nameOf(english[std::size_t(apricot->partner)]), QStringLiteral("Apricot"));
    // The source spells these two with a Latin C; the table must not.
    EXPECT_NE(find(russian, QStringLiteral(u"Сине-зеленый")), nullptr);
    EXPECT_NE(find(russian, QStringLiteral(u"Спаржи")), nullptr);
}
