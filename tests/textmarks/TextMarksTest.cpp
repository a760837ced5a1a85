/*
 * Tests functions that find marks in text without any editor state: the bracket at or just before
 * the caret and its partner, the key and matches for a repeated selection, the repeat count for
 * the status bar, colour codes and the notations they are read in, and the ranges covered by style
 * texts. All positions count UTF-16 units, so a Cyrillic letter counts as one and an emoji as two.
 */
#include "textmarks/TextMarks.h"

#include <gtest/gtest.h>

#include <set>

using namespace TextMarks;

namespace {

// The result holds the bracket's position and 1 when it stands before the caret or 0 when it
// stands at the caret; between )( the ) before the caret wins. With freeCaret set, a caret at the
// line end gets nothing although { stands just before it. Angle brackets are not taken here,
// though the partner search pairs them.
TEST(TextMarks, BracketAtCaretPrefersTheCharacterBeforeTheCaret)
{
    struct RCase
    {
        const char16_t *name;
        const char16_t *line;
        qsizetype caret;
        bool freeCaret;
        std::optional<RBracketAtCaret> expected;
    };
    const RCase cases[] = {
        {u"between )( takes the )", u"(a)(b)", 3, false, RBracketAtCaret{2, 1}},
        {u"caret before the first (", u"(a)(b)", 0, false, RBracketAtCaret{0, 0}},
        {u"after { at the line end", u"x {", 3, false, RBracketAtCaret{2, 1}},
        {u"free caret at the line end sees none", u"x {", 3, true, std::nullopt},
        {u"free caret inside the line", u"x {", 2, true, RBracketAtCaret{2, 0}},
        {u"} at the line start", u"}", 0, false, RBracketAtCaret{0, 0}},
        {u"no bracket near", u"abc", 1, false, std::nullopt},
        {u"angle brackets are not taken", u"a<b>", 2, false, std::nullopt},
        {u"empty line", u"", 0, false, std::nullopt},
        {u"Cyrillic before the caret", u"ключ: {", 7, false, RBracketAtCaret{6, 1}},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        EXPECT_EQ(bracketAtCaret(QStringView(c.line), c.caret, c.freeCaret), c.expected);
    }
}

// A closing bracket looks backward and an opening one forward, counting depth only for its own
// kind, so in { [ } the unmatched [ is passed over. Positions where ignored is true do not count.
// limit is the greatest distance to the partner: in (xxxxxxxxxx) the partner lies 11 away, found
// with limit 11 and not with 10. A limit of 0 still finds a partner 15 units away.
TEST(TextMarks, PartnerBracketCountsDepthOfItsOwnKindOnly)
{
    struct RCase
    {
        const char16_t *name;
        const char16_t *text;
        qsizetype position;
        std::set<qsizetype> ignored;
        qsizetype limit;
        std::optional<qsizetype> expected;
    };
    const RCase cases[] = {
        {u"closing searches backward", u"(a)(b)", 2, {}, 0, 0},
        {u"opening searches forward", u"(a)(b)", 3, {}, 0, 5},
        {u"nested pair is skipped", u"{ {x} }", 0, {}, 0, 6},
        {u"nested pair backward", u"{ {x} }", 6, {}, 0, 0},
        {u"across lines", u"{\r\n  \"a\": [1]\r\n}", 0, {}, 0, 15},
        {u"other kinds are not counted", u"{ [ }", 0, {}, 0, 4},
        {u"unmatched opening", u"{ {", 0, {}, 0, std::nullopt},
        {u"unmatched closing", u"x }", 2, {}, 0, std::nullopt},
        {u"angle brackets pair", u"<a<b>>", 0, {}, 0, 5},
        {u"not a bracket", u"abc", 1, {}, 0, std::nullopt},
        {u"bracket in a string ignored", u"{ \"}\" }", 0, {3}, 0, 6},
        {u"bracket in a comment ignored backward", u"{ // {\r\n}", 8, {5}, 0, 0},
        {u"Cyrillic text", u"Привет (мир)", 7, {}, 0, 11},
        {u"partner at the limit is found", u"(xxxxxxxxxx)", 0, {}, 11, 11},
        {u"partner beyond the limit is not", u"(xxxxxxxxxx)", 0, {}, 10, std::nullopt},
        {u"limit backward", u"(xxxxxxxxxx)", 11, {}, 10, std::nullopt},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        // The predicate tells, for a text position, whether the bracket there is to be skipped.
        const TIgnoredAt ignored = [&c](qsizetype at) { return c.ignored.contains(at); };
        EXPECT_EQ(findPartnerBracket(QStringView(c.text), c.position, ignored, c.limit),
                  c.expected);
    }
}

TEST(TextMarks, PartnerSearchAsksOnlyAboutCharactersOfItsPair)
{
    // ignored is asked only about characters of the searched pair: here only about the closing ),
    // not about the starting (, the quotes or the square brackets.
    const QString text = QStringLiteral("( \"a[\" [ ] )");
    std::set<qsizetype> asked;
    const auto partner = findPartnerBracket(text, 0, [&asked](qsizetype at) {
        asked.insert(at);
        return false;
    });
    EXPECT_EQ(partner, text.size() - 1);
    EXPECT_EQ(asked, std::set<qsizetype>{text.size() - 1});
}

TEST(TextMarks, RepeatedWordKeyLimits)
{
    struct RCase
    {
        QString selection;
        bool caseSensitive;
        QString expected;
    };
    // A key is given only for 2 to 256 characters with no space, tab, CR or LF, lower-cased when
    // case does not matter, Cyrillic too; any other selection gives an empty key.
    const RCase cases[] = {
        {QStringLiteral("ab"), false, QStringLiteral("ab")},
        {QStringLiteral("AbC"), false, QStringLiteral("abc")},
        {QStringLiteral("AbC"), true, QStringLiteral("AbC")},
        {QStringLiteral("ДаТа"), false, QStringLiteral("дата")},
        {QStringLiteral("a"), false, {}},
        {QStringLiteral("a b"), false, {}},
        {QStringLiteral("a\tb"), false, {}},
        {QStringLiteral("a\rb"), false, {}},
        {QStringLiteral("a\nb"), false, {}},
        {QString(256, u'x'), false, QString(256, u'x')},
        {QString(257, u'x'), false, {}},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.selection.left(20).toStdString());
        EXPECT_EQ(repeatedWordKey(c.selection, c.caseSensitive), c.expected);
    }
}

TEST(TextMarks, OccurrencesAreSubstringsThatDoNotOverlap)
{
    struct RCase
    {
        QString text;
        QString key;
        bool caseSensitive;
        std::vector<qsizetype> expected;
    };
    // Matches are plain substrings found left to right without overlap: in aaaaa the key aa is
    // found at 0 and 2, not at 1 or 3. An empty key finds nothing.
    const RCase cases[] = {
        {QStringLiteral("ab cabd"), QStringLiteral("ab"), false, {0, 4}},
        {QStringLiteral("aaaaa"), QStringLiteral("aa"), false, {0, 2}},
        {QStringLiteral("AB ab"), QStringLiteral("ab"), false, {0, 3}},
        {QStringLiteral("AB ab"), QStringLiteral("ab"), true, {3}},
        {QStringLiteral("слово Слово"), QStringLiteral("слово"), false, {0, 6}},
        {QStringLiteral("abc"), QString(), false, {}},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(occurrences(c.text, c.key, c.caseSensitive), c.expected);
    }
}

TEST(TextMarks, RepeatsCountForTheStatusBar)
{
    struct RCase
    {
        const char *name;
        QString text;
        QString selection;
        std::optional<qsizetype> expected;
    };
    // The count is one less than the matches in the text, and 0 when there are none: ab cabd holds
    // ab twice and gives 1. Unlike repeatedWordKey a space is allowed; case is ignored, and a
    // single character or a text shorter than twice the selection gives no count.
    const RCase cases[] = {
        {"ab also inside cabd", QStringLiteral("ab cabd"), QStringLiteral("ab"), 1},
        {"a space still counts", QStringLiteral("x y, x y"), QStringLiteral("x y"), 1},
        {"case is ignored", QStringLiteral("AB ab aB"), QStringLiteral("ab"), 2},
        {"single character", QStringLiteral("aaaa"), QStringLiteral("a"), std::nullopt},
        {"text under twice the selection", QStringLiteral("abc"), QStringLiteral("ab"),
         std::nullopt},
        {"text exactly twice the selection", QStringLiteral("abcd"), QStringLiteral("ab"), 0},
        {"selection not in the text", QStringLiteral("xyz xyz"), QStringLiteral("qq"), 0},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(repeatsCount(c.text, c.selection), c.expected);
    }
}

TEST(TextMarks, ColorCodesInTheDefaultNotations)
{
    struct RCase
    {
        const char *name;
        QString line;
        std::vector<RColorCode> expected;
    };
    // A code needs six hex digits after its prefix, and a seventh is ignored; fewer digits give
    // none. The position is that of the first digit, 1 after # and 2 after 0x, and $ reads blue
    // first, so $0000ff gives 0xFF0000. Results are grouped by notation in the list's order, so
    // the # code at 15 comes before the 0x code at 2.
    const RCase cases[] = {
        {"five digits and a g", QStringLiteral("\"#12345g\""), {}},
        {"dollar reads blue first", QStringLiteral("$0000ff"), {{1, 0xFF0000}}},
        {"0x upper-case digits", QStringLiteral("0x0000FF"), {{2, 0x0000FF}}},
        {"0X upper-case prefix", QStringLiteral("0X0000fF"), {{2, 0x0000FF}}},
        {"hash lower-case digits", QStringLiteral("#0000ff"), {{1, 0x0000FF}}},
        {"seven digits give the first six", QStringLiteral("0x1234567"), {{2, 0x123456}}},
        {"glued to a word", QStringLiteral("color#FF8000"), {{6, 0xFF8000}}},
        {"too short before the end", QStringLiteral("x #12345"), {}},
        {"notations in list order",
         QStringLiteral("0xff0000 #abc #00ff00"),
         {{15, 0x00FF00}, {2, 0xFF0000}}},
        {"Cyrillic before the code", QStringLiteral("\"цвет\": \"#FF0000\""), {{10, 0xFF0000}}},
        {"a surrogate pair counts two units", QStringLiteral("😀#00ff00"), {{3, 0x00FF00}}},
    };
    const std::vector<RColorPattern> patterns = colorPatterns(defaultColorBarsList());
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(colorCodes(c.line, patterns), c.expected);
    }
}

TEST(TextMarks, ColorPatternsTakePrefixAndDigitOrderFromTheirText)
{
    // A pattern's prefix is the text before its digit letters, lower-cased, and matching ignores
    // case, as &H0000FF shows; BB before RR sets blueFirst. A text with no digit letters, such as
    // short, gives no pattern.
    const std::vector<RColorPattern> patterns = colorPatterns(
        {QStringLiteral("&HBBGGRR"), QStringLiteral("short"), QStringLiteral("%RRGGBB")});
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[0].prefix, QStringLiteral("&h"));
    EXPECT_TRUE(patterns[0].blueFirst);
    EXPECT_EQ(patterns[1].prefix, QStringLiteral("%"));
    EXPECT_FALSE(patterns[1].blueFirst);
    EXPECT_EQ(colorCodes(u"&H0000FF %0000FF", patterns),
              (std::vector<RColorCode>{{2, 0xFF0000}, {10, 0x0000FF}}));
}

TEST(TextMarks, StyleRangesLetTheLaterSlotWin)
{
    struct RCase
    {
        const char *name;
        QString window;
        TStyleTexts texts;
        bool caseSensitive;
        std::vector<RStyleRange> expected;
    };
    // Each range holds its start, the end just past its last unit, and its slot's index in texts.
    // Where slots overlap, the later one wins and cuts the earlier range short: abc then bc gives
    // 0 to 1 for slot 0 and 1 to 3 for slot 1. Empty slots are skipped but keep their index, so
    // the fifth text reports 4, and a match may cross a line end.
    const RCase cases[] = {
        {"abc then bc",
         QStringLiteral("abc"),
         {QStringLiteral("abc"), QStringLiteral("bc")},
         false,
         {{0, 1, 0}, {1, 3, 1}}},
        {"bc then abc",
         QStringLiteral("abc"),
         {QStringLiteral("bc"), QStringLiteral("abc")},
         false,
         {{0, 3, 1}}},
        {"slot 5 over slot 1",
         QStringLiteral("xaby"),
         {QStringLiteral("ab"), {}, {}, {}, QStringLiteral("b")},
         false,
         {{1, 2, 0}, {2, 3, 4}}},
        {"case ignored", QStringLiteral("xAbCx"), {QStringLiteral("aBc")}, false, {{1, 4, 0}}},
        {"case kept", QStringLiteral("xAbCx"), {QStringLiteral("aBc")}, true, {}},
        {"across a line end",
         QStringLiteral("xa\r\nbx"),
         {QStringLiteral("a\r\nb")},
         false,
         {{1, 5, 0}}},
        {"Cyrillic",
         QStringLiteral("тест ТЕСТ"),
         {QStringLiteral("Тест")},
         false,
         {{0, 4, 0}, {5, 9, 0}}},
        {"no style text", QStringLiteral("abc"), {}, false, {}},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(styleRanges(c.window, c.texts, c.caseSensitive), c.expected);
    }
}

} // namespace
