/*
 * Checks longestLineLength: CR LF, LF and a lone CR each end a line, the breaks themselves are
 * never counted, and lengths are UTF-16 units.
 */
#include "document/LineLength.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(LineLength, EveryLineBreakEndsALineAndTheLongestCounts)
{
    struct Row
    {
        const char *name;
        QString text;
        qsizetype expected;
    };
    const Row rows[] = {
        {"empty", QString(), 0},
        {"one line without a break", QStringLiteral("abcdef"), 6},
        {"the last line is the longest", QStringLiteral("ab\r\nabcde"), 5},
        {"the first line is the longest", QStringLiteral("abcde\nab\n"), 5},
        {"a lone CR ends a line", QStringLiteral("abc\rabcdefg\rab"), 7},
        {"CR LF counts neither unit", QStringLiteral("abcd\r\n\r\nab"), 4},
        {"only breaks", QStringLiteral("\r\n\n\r"), 0},
        {"a surrogate pair counts two units", QStringLiteral("a\U0001F600b\nx"), 4},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(longestLineLength(row.text), row.expected);
    }
}

} // namespace
