/*
 * Tests splitReferencePath. Blanks, dots and slashes at both ends are stripped, and the rest is
 * split at each '.' or '/', with either one separating keys. Blanks inside the path stay in the
 * keys, and a path made only of separators and blanks gives no keys.
 */
#include "references/ReferencePath.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(ReferencePath, StripsTheEndsAndSplitsAtDotsAndSlashes)
{
    struct Row
    {
        const char16_t *path;
        QStringList keys;
    };
    const Row rows[] = {
        {u"colors.ally", {u"colors"_qs, u"ally"_qs}},
        {u"colors/ally", {u"colors"_qs, u"ally"_qs}},
        {u"./colors.ally.", {u"colors"_qs, u"ally"_qs}},
        {u" /colors/ally/ ", {u"colors"_qs, u"ally"_qs}},
        {u"a.b/c", {u"a"_qs, u"b"_qs, u"c"_qs}},
        {u"colors. ally", {u"colors"_qs, u" ally"_qs}}, // inner blanks are part of a key
        {u"Colors", {u"Colors"_qs}},
        {u".", {}},
        {u"", {}},
        {u" ./ ", {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.path).toStdString());
        // For example, " ./ " is stripped to nothing and yields an empty list rather than one
        // empty key.
        EXPECT_EQ(splitReferencePath(QString::fromUtf16(row.path)), row.keys);
    }
}
