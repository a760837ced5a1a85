#include "references/ReferencePath.h"

#include <gtest/gtest.h>

namespace {

TEST(ReferencePath, SplitsAsXvmReadsIt)
{
    const struct
    {
        const char16_t *path;
        QStringList keys;
    } rows[] = {
        {u"", {}},
        {u".", {}},
        {u" ./ /. ", {}},
        {u"a", {u"a"_qs}},
        {u"a.b", {u"a"_qs, u"b"_qs}},
        {u"a/b", {u"a"_qs, u"b"_qs}},
        {u"a/b.c", {u"a"_qs, u"b"_qs, u"c"_qs}},
        // Blanks, dots and slashes at the ends go, in any mixture.
        {u"./colors.ally.", {u"colors"_qs, u"ally"_qs}},
        {u" enabled", {u"enabled"_qs}},
        {u"\t/a.b/\r\n", {u"a"_qs, u"b"_qs}},
        // Inside, blanks belong to the keys, and an empty key between two separators stays.
        {u"colors. ally", {u"colors"_qs, u" ally"_qs}},
        {u"a b.c", {u"a b"_qs, u"c"_qs}},
        {u"a..b", {u"a"_qs, QString(), u"b"_qs}},
        {u"a./b", {u"a"_qs, QString(), u"b"_qs}},
        // Only XVM's blanks are stripped; a no-break space is part of the key.
        {u"\u00A0a", {u"\u00A0a"_qs}},
        // Letter case is kept.
        {u"Colors.Ally", {u"Colors"_qs, u"Ally"_qs}},
    };
    for (const auto &row : rows) {
        const QString path = QString::fromUtf16(row.path);
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(splitReferencePath(path), row.keys);
    }
}

TEST(ReferencePath, KeysFoldAlikeOnlyWhenTheyDifferInCaseOrBlanks)
{
    const struct
    {
        const char16_t *a;
        const char16_t *b;
        bool alike;
    } rows[] = {
        {u"enabled", u"Enabled", true},
        {u"enabled", u" enabled", true},
        {u"fontSize", u"font size", true},
        {u"ally", u"ALLY\t", true},
        {u"Ärger", u"äRGER", true},
        {u"enabled", u"enabeld", false},
        {u"a.b", u"ab", false},
        {u"x1", u"x2", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.a).toStdString() + " / " +
                     QString::fromUtf16(row.b).toStdString());
        EXPECT_EQ(foldedReferenceKey(QString::fromUtf16(row.a)) ==
                      foldedReferenceKey(QString::fromUtf16(row.b)),
                  row.alike);
    }
}

} // namespace
