/*
 * Checks the line diff helpers: splitLines breaks text into lines, diffLines turns two line lists
 * into an edit script of Same, Removed and Added entries that index into each list, and diffHunks
 * groups a script into hunks with context around the changes. The helpers in the anonymous
 * namespace print a script in a compact form, check that a script gives back both texts in order,
 * and compute the longest common subsequence by a full table. A randomized test compares the
 * number of Same entries from diffLines with that table's answer. Every test is table-driven, and
 * SCOPED_TRACE names the row that fails.
 */
#include "document/LineDiff.h"

#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

// A script as one line per entry: "=a", "-b", "+c".
QString written(const std::vector<DiffLine> &script, const QStringList &before,
                const QStringList &after)
{
    // Same and Removed entries take their line from before, Added entries from after; joined with
    // spaces, before "a,c" and after "a,b,c" with an added middle line print as "=a +b =c".
    QStringList lines;
    for (const DiffLine &line : script) {
        switch (line.kind) {
        case DiffLine::Kind::Same:
            lines << u'=' + before[line.before];
            break;
        case DiffLine::Kind::Removed:
            lines << u'-' + before[line.before];
            break;
        case DiffLine::Kind::Added:
            lines << u'+' + after[line.after];
            break;
        }
    }
    // An empty script gives an empty string, which the "both empty" row expects.
    return lines.join(u' ');
}

// Both texts come back from the script, each in order.
void expectBothTextsIn(const std::vector<DiffLine> &script, const QStringList &before,
                       const QStringList &after)
{
    QStringList fromBefore;
    QStringList fromAfter;
    for (const DiffLine &line : script) {
        if (line.kind != DiffLine::Kind::Added) {
            // The index must equal the count of lines taken so far, so each line of a side appears
            // exactly once, in order. ASSERT ends only this helper, and only because a wrong index
            // would make the lookups after it meaningless.
            ASSERT_EQ(line.before, fromBefore.size());
            fromBefore << before[line.before];
        }
        if (line.kind != DiffLine::Kind::Removed) {
            ASSERT_EQ(line.after, fromAfter.size());
            fromAfter << after[line.after];
        }
        // A Same entry must pair two equal lines, or the script would keep lines that in fact
        // differ.
        if (line.kind == DiffLine::Kind::Same) {
            EXPECT_EQ(before[line.before], after[line.after]);
        }
    }
    // Together with the index checks, this proves every line of each text was visited, not just a
    // prefix.
    EXPECT_EQ(fromBefore, before);
    EXPECT_EQ(fromAfter, after);
}

// The length of a longest common subsequence, the slow and obvious way.
int commonLines(const QStringList &a, const QStringList &b)
{
    // table[i][j] holds the common length of the suffixes a[i..] and b[j..]; the extra row and
    // column of zeros stand for empty suffixes.
    std::vector<std::vector<int>> table(size_t(a.size()) + 1,
                                        std::vector<int>(size_t(b.size()) + 1, 0));
    // Filled from the ends backwards, so each cell reads cells already filled; for a = {x,y} and b
    // = {y}, table[1][0] = 1 because y equals y, and table[0][0] = max(1, 0) = 1.
    for (qsizetype i = a.size() - 1; i >= 0; --i)
        for (qsizetype j = b.size() - 1; j >= 0; --j)
            table[size_t(i)][size_t(j)] = a[i] == b[j] ? table[size_t(i) + 1][size_t(j) + 1] + 1
                                                       : std::max(table[size_t(i) + 1][size_t(j)],
                                                                  table[size_t(i)][size_t(j) + 1]);
    return table[0][0];
}

} // namespace

TEST(LineDiff, SplitsOnEveryKindOfLineBreak)
{
    struct Row
    {
        const char *name;
        QString text;
        QStringList lines;
    };
    // A final break does not open an empty last line, yet each break in "\n\r\n\r" ends a line of
    // its own, giving three.
    const Row rows[] = {
        {"empty", u""_qs, {}},
        {"one line without a break", u"a"_qs, {u"a"_qs}},
        {"CR LF, LF and CR", u"a\r\nb\nc\rd"_qs, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}},
        {"a last break ends the last line", u"a\r\n"_qs, {u"a"_qs}},
        {"empty lines count", u"\n\r\n\r"_qs, {u""_qs, u""_qs, u""_qs}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(splitLines(row.text), row.lines);
    }
}

TEST(LineDiff, FindsTheLinesThatChanged)
{
    struct Row
    {
        const char *name;
        QString before;
        QString after;
        QString script;
    };
    // Several scripts are equally long in some rows, so these fix which one diffLines picks:
    // removals before additions, a moved line as a removal and an addition, and the first "}" kept
    // when lines repeat.
    const Row rows[] = {
        {"the same", u"a\nb"_qs, u"a\nb"_qs, u"=a =b"_qs},
        {"both empty", u""_qs, u""_qs, u""_qs},
        {"all added", u""_qs, u"a\nb"_qs, u"+a +b"_qs},
        {"all removed", u"a\nb"_qs, u""_qs, u"-a -b"_qs},
        {"a line added in the middle", u"a\nc"_qs, u"a\nb\nc"_qs, u"=a +b =c"_qs},
        {"a line removed at the start", u"a\nb\nc"_qs, u"b\nc"_qs, u"-a =b =c"_qs},
        {"a line changed at the end", u"a\nb"_qs, u"a\nB"_qs, u"=a -b +B"_qs},
        {"removed lines before added ones", u"x\na\nb\ny"_qs, u"x\nc\nd\ny"_qs,
         u"=x -a -b +c +d =y"_qs},
        {"a moved line", u"a\nb\nc"_qs, u"b\nc\na"_qs, u"-a =b =c +a"_qs},
        {"only the line breaks differ", u"a\r\nb\r\n"_qs, u"a\nb\n"_qs, u"=a =b"_qs},
        {"repeated lines", u"}\n}\n}"_qs, u"}\nx\n}"_qs, u"=} -} +x =}"_qs},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QStringList before = splitLines(row.before);
        const QStringList after = splitLines(row.after);
        const std::vector<DiffLine> script = diffLines(before, after);
        EXPECT_EQ(written(script, before, after), row.script);
        expectBothTextsIn(script, before, after);
    }
}

TEST(LineDiff, KeepsALongestRunOfCommonLines)
{
    // Texts of few distinct lines share many lines in many ways; the script must find as many
    // as the slow way does.
    std::mt19937 random(20240607);
    // Up to 14 lines drawn from four letters, so texts often share lines in several alignments,
    // where a greedy match could keep fewer than the longest.
    std::uniform_int_distribution<int> length(0, 14);
    std::uniform_int_distribution<int> letter(0, 3);
    const auto text = [&] {
        QStringList lines;
        for (int i = length(random); i > 0; --i)
            lines << QString(QChar(u'a' + letter(random)));
        return lines;
    };
    for (int round = 0; round < 300; ++round) {
        const QStringList before = text();
        const QStringList after = text();
        SCOPED_TRACE(before.join(u',').toStdString() + " / " + after.join(u',').toStdString());
        const std::vector<DiffLine> script = diffLines(before, after);
        expectBothTextsIn(script, before, after);
        // The count of Same entries is the length of the common subsequence the script kept, and
        // it must reach the table's optimum.
        const auto same = std::count_if(script.begin(), script.end(), [](const DiffLine &line) {
            return line.kind == DiffLine::Kind::Same;
        });
        EXPECT_EQ(same, commonLines(before, after));
    }
}

TEST(LineDiff, TooManyDifferencesStillGiveARightScript)
{
    QStringList before;
    QStringList after;
    // "old i" never equals any "new j", so after the shared "head" the texts have nothing in
    // common.
    for (int i = 0; i < 3000; ++i) {
        before << QStringLiteral("old %1").arg(i);
        after << QStringLiteral("new %1").arg(i);
    }
    before.prepend(u"head"_qs);
    after.prepend(u"head"_qs);
    const std::vector<DiffLine> script = diffLines(before, after);
    expectBothTextsIn(script, before, after);
    // The shared first line must still come out as Same, not as a removal and an addition.
    EXPECT_EQ(script.front().kind, DiffLine::Kind::Same);
}

TEST(LineDiff, HunksHoldTheChangesWithTheirContext)
{
    QStringList before;
    // Lines "1" to "20"; changed lines are replaced in place, so each hunk has equal counts on
    // both sides.
    for (int i = 1; i <= 20; ++i)
        before << QString::number(i);
    struct Row
    {
        const char *name;
        std::vector<int> changed; // 1-based lines replaced by "x"
        int context;
        // beforeStart, beforeCount, afterStart, afterCount of each hunk
        std::vector<std::array<int, 4>> hunks;
    };
    const Row rows[] = {
        {"no change", {}, 3, {}},
        {"one change", {10}, 3, {{6, 7, 6, 7}}},
        {"at the start", {1}, 3, {{0, 4, 0, 4}}},
        {"at the end", {20}, 2, {{17, 3, 17, 3}}},
        {"contexts that meet make one hunk", {5, 11}, 3, {{1, 13, 1, 13}}},
        {"contexts apart make two", {5, 13}, 3, {{1, 7, 1, 7}, {9, 7, 9, 7}}},
        {"no context", {5, 7}, 0, {{4, 1, 4, 1}, {6, 1, 6, 1}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QStringList after = before;
        for (const int line : row.changed)
            after[line - 1] = u"x"_qs;
        const std::vector<DiffHunk> hunks = diffHunks(diffLines(before, after), row.context);
        ASSERT_EQ(hunks.size(), row.hunks.size());
        for (size_t i = 0; i < hunks.size(); ++i) {
            SCOPED_TRACE(i);
            const std::array<int, 4> found = {hunks[i].beforeStart, hunks[i].beforeCount,
                                              hunks[i].afterStart, hunks[i].afterCount};
            EXPECT_EQ(found, row.hunks[i]);
            const auto same = std::count_if(
                hunks[i].lines.begin(), hunks[i].lines.end(),
                [](const DiffLine &line) { return line.kind == DiffLine::Kind::Same; });
            // A Same line counts on both sides, so the line count is beforeCount + afterCount −
            // same; one change with context 3 gives 6 same, 1 removed and 1 added, 8 = 7 + 7 − 6.
            EXPECT_EQ(qsizetype(hunks[i].lines.size()),
                      hunks[i].beforeCount + hunks[i].afterCount - same);
        }
    }
}
