/*
 * Checks escapedName against a table of names. Printable text, including Cyrillic, spaces and
 * backslashes, passes unchanged, while control characters and the Unicode line and paragraph
 * separators become escapes.
 */
#include "base/EscapedName.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(EscapedName, ControlCharactersBecomeEscapesAndNothingElseChanges)
{
    const struct
    {
        QString name;
        QString escaped;
    } rows[] = {
        {QStringLiteral("plain/@xvm.xc"), QStringLiteral("plain/@xvm.xc")},
        {QStringLiteral("Кириллица и пробел.xc"), QStringLiteral("Кириллица и пробел.xc")},
        {QStringLiteral("a\nb.xc"), QStringLiteral("a\\nb.xc")},
        {QStringLiteral("a\r\n\tb"), QStringLiteral("a\\r\\n\\tb")},
        {QStringLiteral("esc\x1B[31m.xc"), QStringLiteral("esc\\x1B[31m.xc")},
        {QStringLiteral("nul") + QChar(0) + QStringLiteral("del") + QChar(0x7F) +
             QStringLiteral("c1") + QChar(0x85),
         QStringLiteral("nul\\x00del\\x7Fc1\\x85")},
        {QStringLiteral("line") + QChar(0x2028) + QStringLiteral("para") + QChar(0x2029),
         QStringLiteral("line\\u2028para\\u2029")},
        {QStringLiteral("back\\slash"), QStringLiteral("back\\slash")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.escaped.toStdString());
        EXPECT_EQ(escapedName(row.name), row.escaped);
        // Whatever the input, no raw newline may survive in the result.
        EXPECT_FALSE(escapedName(row.name).contains(u'\n'));
    }
}
