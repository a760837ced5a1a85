/*
 * Tests the text matcher and two helpers used by the search. TSearchPattern is built from the text
 * and the case, whole-word and expression flags. next finds the first match at or after a position
 * that ends within a limit. previous finds the last match ending at or before a position and
 * starting at or after a lower bound. replacementFor expands a replacement for a match.
 * SearchHistory turns the stored list into a newest-first list without duplicates and cuts it on
 * storing, and confirmDialogPosition places the replace question beside the matched line.
 */
#include "search/SearchPattern.h"
#include "search/ConfirmPlacement.h"
#include "search/SearchHistory.h"

#include <gtest/gtest.h>

namespace {

struct RFound
{
    qsizetype start;
    qsizetype length;
    friend bool operator==(const RFound &, const RFound &) = default;
};

// Reduces a match to its start and length so expected values compare and print simply; no match
// stays nullopt.
std::optional<RFound> found(const std::optional<TTextMatch> &match)
{
    if (!match)
        return std::nullopt;
    return RFound{match->start, match->length};
}

TEST(SearchPattern, MatchesByCaseWordsAndExpressions)
{
    struct RCase
    {
        const char *name;
        const char16_t *text;
        const char16_t *pattern;
        bool caseSensitive;
        bool wholeWords;
        bool regex;
        qsizetype from;
        std::optional<RFound> expected;
    };
    // In "alpha_1 alpha2 alpha" the first two are whole words of their own, so only the one at 15
    // counts. "ключи" has five letters, so the word "ключ" starts at 6. In "a: 1\r\nb: 2" the
    // digit is at 3, CR at 4 and b at 6, so $ has to hold before CR and ^ after LF.
    const RCase cases[] = {
        {"ignores case by default", u"a Alpha", u"alpha", false, false, false, 0, RFound{2, 5}},
        {"case sensitive passes over other case", u"Alpha alpha", u"alpha", true, false, false, 0,
         RFound{6, 5}},
        {"whole word passes over a part", u"alphabet alpha", u"alpha", false, true, false, 0,
         RFound{9, 5}},
        {"underscore and digits belong to a word", u"alpha_1 alpha2 alpha", u"alpha", false, true,
         false, 0, RFound{15, 5}},
        {"Cyrillic letters belong to a word", u"ключи ключ", u"ключ", false, true, false, 0,
         RFound{6, 4}},
        {"Cyrillic case is folded", u"КЛЮЧ", u"ключ", false, false, false, 0, RFound{0, 4}},
        {"plain text is not an expression", u"a.b axb", u"a.b", false, false, false, 1,
         std::nullopt},
        {"expression dot", u"a.b axb", u"a.b", false, false, true, 1, RFound{4, 3}},
        {"starts at from", u"key key", u"key", false, false, false, 1, RFound{4, 3}},
        {"$ stops before CR LF", u"a: 1\r\nb: 2", u"\\d$", false, false, true, 0, RFound{3, 1}},
        {"^ after CR LF", u"a: 1\r\nb: 2", u"^b", false, false, true, 0, RFound{6, 1}},
        {"empty matches are passed over", u"abc", u"x*", false, false, true, 0, std::nullopt},
        {"whole word around an expression", u"key1 key", u"key\\d?", false, true, true, 0,
         RFound{0, 4}},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf16(c.text);
        const TSearchPattern pattern(QString::fromUtf16(c.pattern), c.caseSensitive, c.wholeWords,
                                     c.regex);
        ASSERT_TRUE(pattern.isValid()) << pattern.errorText().toStdString();
        // Each case searches from its own from up to the end of the text.
        EXPECT_EQ(found(pattern.next(text, c.from, text.size())), c.expected);
    }
}

TEST(SearchPattern, NextStaysInsideItsScope)
{
    const QString text = QStringLiteral("one two one");
    const TSearchPattern pattern(QStringLiteral("one"), false, false, false);
    // The second "one" spans 8 to 11, so a limit of 10 drops it and 11 keeps it; the first at 0
    // lies before from.
    EXPECT_EQ(found(pattern.next(text, 1, 10)), std::nullopt) << "the match would end past 10";
    EXPECT_EQ(found(pattern.next(text, 1, 11)), (RFound{8, 3}));
}

TEST(SearchPattern, PreviousFindsTheLastMatchEndingBeforeTheCaret)
{
    const QString text = QStringLiteral("aa aa aa");
    const TSearchPattern pattern(QStringLiteral("aa"), false, false, false);
    // The matches are at 0, 3 and 6. A caret at 8 takes the one ending there, and a caret at 7
    // falls back to 3. With the lower bound 4 and the caret at 6, 3 starts too early and 6 ends
    // too late.
    EXPECT_EQ(found(pattern.previous(text, 8, 0)), (RFound{6, 2}));
    EXPECT_EQ(found(pattern.previous(text, 7, 0)), (RFound{3, 2}));
    EXPECT_EQ(found(pattern.previous(text, 6, 4)), std::nullopt) << "starts before the scope";
    EXPECT_EQ(found(pattern.previous(text, 1, 0)), std::nullopt);
    const TSearchPattern overlapping(QStringLiteral("aa"), false, false, false);
    // The answer starts at 1, the match ending at the caret. Matching forward from 0 without
    // overlaps would only have reached 0.
    EXPECT_EQ(found(overlapping.previous(QStringLiteral("aaa"), 3, 0)), (RFound{1, 2}));
}

TEST(SearchPattern, InvalidExpressionSaysWhereItFails)
{
    const TSearchPattern pattern(QStringLiteral("ab(c"), false, false, true);
    EXPECT_FALSE(pattern.isValid());
    // The error text ends with the failing position in brackets: 5 here, one more than the length
    // of the four-character pattern.
    EXPECT_TRUE(pattern.errorText().endsWith(QStringLiteral("(5)")))
        << pattern.errorText().toStdString();
    // An invalid pattern finds nothing rather than failing.
    EXPECT_FALSE(pattern.next(QStringLiteral("ab(c"), 0, 4).has_value());
    EXPECT_TRUE(TSearchPattern(QStringLiteral("ab(c"), false, false, false).isValid())
        << "a plain text with a bracket is no expression";
}

TEST(SearchPattern, ReplacementTakesCapturesOnlyForExpressions)
{
    struct RCase
    {
        const char *name;
        bool regex;
        const char16_t *pattern;
        const char16_t *replacement;
        const char16_t *expected;
    };
    const RCase cases[] = {
        {"backslash captures swap", true, u"(\\w+): (\\w+)", u"\\2: \\1", u"b: a"},
        {"dollar captures", true, u"(\\w+): (\\w+)", u"$2=$1", u"b=a"},
        {"whole match", true, u"\\w+: \\w+", u"[\\0]", u"[a: b]"},
        {"escapes", true, u"a: b", u"x\\ty\\\\z\\n", u"x\ty\\z\n"},
        {"missing group is empty", true, u"(a): b", u"<\\5>", u"<>"},
        {"plain replacement is literal", false, u"a: b", u"\\1$2", u"\\1$2"},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QStringLiteral("a: b");
        // Every case matches case sensitively; only the expression flag varies.
        const TSearchPattern pattern(QString::fromUtf16(c.pattern), true, false, c.regex);
        const auto match = pattern.next(text, 0, text.size());
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(pattern.replacementFor(*match, QString::fromUtf16(c.replacement)),
                  QString::fromUtf16(c.expected));
    }
}

TEST(SearchHistory, KeepsNewestFirstWithoutDuplicatesWithinItsLimit)
{
    // Both CR LF and LF end an entry, and empty lines are dropped.
    QStringList list = SearchHistory::fromStored(QStringLiteral("b\r\na\n\nc"));
    EXPECT_EQ(list, (QStringList{"b", "a", "c"}));
    // Adding an entry that is already there moves it to the front rather than duplicating it. The
    // comparison is case sensitive, and an empty text leaves the list as it was.
    list = SearchHistory::withNewest(list, QStringLiteral("a"));
    EXPECT_EQ(list, (QStringList{"a", "b", "c"}));
    list = SearchHistory::withNewest(list, QStringLiteral("A"));
    EXPECT_EQ(list, (QStringList{"A", "a", "b", "c"})) << "case makes another text";
    EXPECT_EQ(SearchHistory::withNewest(list, {}), list);

    QStringList many;
    // Each new number goes first, so after 25 rounds the list runs from 24 down to 0. Storing with
    // SearchLimit keeps 24 down to 5, and storing with ReplaceLimit keeps ten entries.
    for (int i = 0; i < 25; ++i)
        many = SearchHistory::withNewest(many, QString::number(i));
    const QStringList stored =
        SearchHistory::fromStored(SearchHistory::toStored(many, SearchHistory::SearchLimit));
    ASSERT_EQ(stored.size(), 20);
    EXPECT_EQ(stored.first(), QStringLiteral("24"));
    EXPECT_EQ(stored.last(), QStringLiteral("5"));
    EXPECT_EQ(SearchHistory::fromStored(SearchHistory::toStored(many, SearchHistory::ReplaceLimit))
                  .size(),
              10);
}

TEST(ConfirmPlacement, StandsBesideTheLineAndInsideTheClientArea)
{
    struct RCase
    {
        const char *name;
        QRect line;
        QRect client;
        QSize dialog;
        QPoint expected;
    };
    const QRect client(100, 100, 900, 600); // two thirds end at 500
    // The dialog stands 20 below a line ending at or above 500: 216 gives 236 and 500 gives 520. A
    // line ending lower gets the dialog 20 above its top: 490 - 20 - 100 = 370. At x 900 the
    // dialog would pass the right edge 1000, so it moves to 700. A client narrower than the dialog
    // centres it: 100 + (200 - 300) / 2 = 50.
    const RCase cases[] = {
        {"below an upper line, at its left", QRect(300, 200, 50, 16), client, QSize(300, 100),
         QPoint(300, 236)},
        {"above a low line", QRect(300, 490, 50, 16), client, QSize(300, 100), QPoint(300, 370)},
        {"line ending at two thirds is upper", QRect(300, 484, 50, 16), client, QSize(300, 100),
         QPoint(300, 520)},
        {"moved left to stay inside", QRect(900, 200, 50, 16), client, QSize(300, 100),
         QPoint(700, 236)},
        {"centred when the client is narrow", QRect(150, 200, 50, 16), QRect(100, 100, 200, 600),
         QSize(300, 100), QPoint(50, 236)},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(confirmDialogPosition(c.line, c.client, c.dialog), c.expected);
    }
}

} // namespace
