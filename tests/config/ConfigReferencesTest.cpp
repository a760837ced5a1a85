/*
 * Tests the text scanners behind the walk with tables of cases, each traced by name.
 * GetFileReferences finds referenced file names in decoded text or raw UTF-8 bytes.
 * TCommentPosition records comment spans and answers membership queries. DeleteSpans strips
 * delimited spans, SetKeyValue replaces a string value, and ResolveReference joins a reference
 * onto folders. The resetScanWork and scanWork counters bound how many characters a scan inspects
 * relative to the text's length.
 */
#include "config/ConfigReferences.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// expected lists names in text order, duplicates included.
struct ReferenceCase
{
    const char *name;
    const char *text;
    QStringList expected;
};

// Three forms are found. ${"file":"path"} takes any extension. ${"file"} counts only for a
// single-dot name ending in .xc, .json or .ptc, in any case. A lower-case "$ref" object counts
// only when "file" precedes "path". Backslashes become slashes and commented text never counts. A
// marker without its following quote or brace ends the scan, so later references are dropped.
TEST(GetFileReferences, FindsTheThreeFormsAndRejectsLookalikes)
{
    const ReferenceCase cases[] = {
        {"two-part", R"(${"minimap.xc":"minimap"})", {"minimap.xc"}},
        {"two-part in subfolder", R"(${"sub/squad.xc":"squad"})", {"sub/squad.xc"}},
        {"two-part parent", R"(${"../login.xc":"login"})", {"../login.xc"}},
        {"two-part backslash becomes slash", R"(${"sub\a.xc":"x"})", {"sub/a.xc"}},
        {"two-part any extension", R"(${"notes.txt":"x"})", {"notes.txt"}},
        {"one-part", R"(${"markers.xc"})", {"markers.xc"}},
        {"one-part upper-case extension", R"(${"markers.XC"})", {"markers.XC"}},
        {"one-part json and ptc", R"(${"a.json"} ${"b.ptc"})", {"a.json", "b.ptc"}},
        {"one-part dotted path is no file", R"(${"def.standardText"})", {}},
        {"one-part two dots", R"(${"a.b.xc"})", {}},
        {"one-part leading dot slash", R"(${"./a.xc"})", {}},
        {"one-part other extension", R"(${"a.txt"})", {}},
        {"brace inside body", R"(${"a.xc{":"x"})", {}},
        {"reference object", R"("$ref": { "file": "squad.xc", "path": "squad" })", {"squad.xc"}},
        {"reference object path first", R"("$ref": { "path": "squad", "file": "squad.xc" })", {}},
        {"reference object without path", R"("$ref": { "file": "squad.xc" })", {}},
        {"upper-case REF marker", R"("$REF": { "file": "squad.xc", "path": "squad" })", {}},
        {"same reference twice", R"(${"a.xc":"x"}, ${"a.xc":"y"})", {"a.xc", "a.xc"}},
        {"mixed forms keep text order",
         R"("$ref": {"file": "b.xc", "path": "p"}, ${"a.xc":"x"}, ${"c.xc"})",
         {"b.xc", "a.xc", "c.xc"}},
        {"in block comment", "/* ${\"a.xc\":\"x\"} */ ${\"b.xc\":\"y\"}", {"b.xc"}},
        {"after line comment, CR LF", "// ${\"a.xc\":\"x\"}\r\n${\"b.xc\":\"y\"}", {"b.xc"}},
        {"after line comment, LF", "// ${\"a.xc\":\"x\"}\n${\"b.xc\":\"y\"}", {"b.xc"}},
        {"block opened inside line comment swallows",
         "// note /*\r\n${\"a.xc\":\"x\"}\r\n*/\r\n${\"b.xc\":\"y\"}",
         {"b.xc"}},
        {"no quote after marker ends the scan", R"(${"a.xc":"x"} ${ nothing)", {"a.xc"}},
        {"no brace after ref marker ends the scan", R"(${"a.xc":"x"} "$ref")", {"a.xc"}},
        {"empty text", "", {}},
        {"Cyrillic names",
         "${\"\xD0\xBA.xc\":\"x\"} /* \xD0\x96 */ ${\"\xD0\xBB.xc\"}",
         {"\u043A.xc", "\u043B.xc"}},
        {"malformed bytes in a name", "${\"a\xFF\xE2\x82.xc\":\"x\"}", {"a\uFFFD\uFFFD\uFFFD.xc"}},
    };
    for (const ReferenceCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes(c.text);
        // Every case runs both on decoded text and on raw bytes, and both must agree. Malformed
        // byte sequences become replacement characters either way.
        EXPECT_EQ(GetFileReferences(QString::fromUtf8(bytes)), c.expected);
        // The walk reads UTF-8 files' bytes in place.
        EXPECT_EQ(GetFileReferences(QByteArrayView(bytes)), c.expected) << "from the bytes";
    }
}

TEST(CommentPositions, SpansAndMembership)
{
    // 1-based positions:        1234567890123456789
    const QString text = QStringLiteral("a/*b*/c//d\r\ne/*f");
    const TCommentPosition comments(text);
    ASSERT_EQ(comments.positions().size(), 3u);
    EXPECT_EQ(comments.positions()[0].StartPos, 2);
    EXPECT_EQ(comments.positions()[0].EndPos, 6);
    EXPECT_EQ(comments.positions()[1].StartPos, 8);
    EXPECT_EQ(comments.positions()[1].EndPos, 12); // the line break belongs to the comment
    EXPECT_EQ(comments.positions()[2].StartPos, 14);
    EXPECT_EQ(comments.positions()[2].EndPos, text.size()); // never closed

    const struct
    {
        qsizetype position;
        bool inComment;
    } probes[] = {{0, false}, {1, false}, {2, true},   {6, true},  {7, false},
                  {8, true},  {12, true}, {13, false}, {16, true}, {99, false}};
    for (const auto &probe : probes) {
        SCOPED_TRACE(probe.position);
        EXPECT_EQ(comments.IsInComment(probe.position), probe.inComment);
    }
}

TEST(CommentPositions, MarkersInsideCommentsOpenNothing)
{
    // "/*/" does not close itself, and "//" inside a block is part of it.
    const TCommentPosition block(u"/*/ // */x");
    ASSERT_EQ(block.positions().size(), 1u);
    EXPECT_EQ(block.positions()[0].EndPos, 9);
    // Position 10 is the x that follows the block closing at 9.
    EXPECT_FALSE(block.IsInComment(10));

    // A "/*" inside a line comment does not open a block for the spans, although comment
    // removal does swallow what follows it.
    const QString text = QStringLiteral("// x /*\r\n${\"a.xc\"}\r\n*/");
    const TCommentPosition lineFirst(text);
    // indexOf is 0-based, so adding 1 gives the $'s 1-based position, which lies on the second
    // line outside every span.
    EXPECT_FALSE(lineFirst.IsInComment(text.indexOf(u'$') + 1));
    EXPECT_TRUE(GetFileReferences(text).isEmpty());
}

QString repeated(const char *piece, int times)
{
    return QString::fromUtf8(piece).repeated(times);
}

// Shapes where a scan that searches to the end of the text again after every comment or marker
// looks at the text thousands of times over; a linear one looks at each character a few times.
TEST(ScanWork, StaysLinearOnCraftedText)
{
    // The bound allows eight visits per character of text. With 20000 repeats, a scan that rereads
    // the rest of the text after each marker would exceed that many times over.
    constexpr int n = 20000;
    constexpr qsizetype timesTheText = 8;

    const struct
    {
        const char *name;
        QString text;
        size_t spans;
    } commentCases[] = {
        {"line comments, then one block", repeated("//\n", n) + QStringLiteral("/**/"),
         size_t(n) + 1},
        {"block comments, then one line", repeated("/**/", n) + QStringLiteral("//"),
         size_t(n) + 1},
        {"line comments, then an unclosed block", repeated("// x\n", n) + QStringLiteral("/*"),
         size_t(n) + 1},
    };
    for (const auto &c : commentCases) {
        SCOPED_TRACE(c.name);
        // The counter is reset before each scan, so scanWork measures only this one.
        resetScanWork();
        const TCommentPosition comments(c.text);
        EXPECT_LE(scanWork(), timesTheText * c.text.size());
        // Each repeated comment is its own span, the trailing one adds one more, and the last span
        // reaches the end of the text.
        EXPECT_EQ(comments.positions().size(), c.spans);
        EXPECT_EQ(comments.positions().back().EndPos, c.text.size());
    }

    // Many "$ref{" openings share one closing object, and every one of them must yield "a.xc"
    // within the linear bound. Keys placed before all markers do not count, because a $ref
    // object's keys must follow its brace.
    const QString sharedObject = QStringLiteral(R"("file": "a.xc", "path": "p"})");
    const struct
    {
        const char *name;
        QString text;
        QStringList expected;
    } referenceCases[] = {
        {"reference markers never closed", repeated("$ref{", n), {}},
        {"substitution markers never closed", repeated("${\"", n), {}},
        {"substitutions closed once at the end", repeated("${\"", n) + u'}', {}},
        {"reference markers sharing one object", repeated("$ref{", n) + sharedObject,
         QStringList(n, QStringLiteral("a.xc"))},
        {"markers sharing a long file name",
         repeated("$ref{", n) + QStringLiteral("\"file\": \"") + repeated("x", n) +
             QStringLiteral("\", \"path\": \"p\"}"),
         QStringList(n, repeated("x", n))},
        {"keys far behind the markers",
         repeated("\"file\" \"path\" ", n) + repeated("$ref{", n),
         {}},
    };
    for (const auto &c : referenceCases) {
        SCOPED_TRACE(c.name);
        resetScanWork();
        EXPECT_EQ(GetFileReferences(c.text), c.expected);
        EXPECT_LE(scanWork(), timesTheText * c.text.size());
        // The same text is scanned again as UTF-8 bytes, with the bound measured in bytes.
        const QByteArray bytes = c.text.toUtf8();
        resetScanWork();
        EXPECT_EQ(GetFileReferences(QByteArrayView(bytes)), c.expected) << "from the bytes";
        EXPECT_LE(scanWork(), timesTheText * bytes.size()) << "from the bytes";
    }
}

TEST(DeleteSpans, RemovesSpansRepeatedly)
{
    const struct
    {
        const char *name;
        const char *text;
        const char *open;
        const char *close;
        const char *expected;
    } cases[] = {
        {"block comments", "a/*x*/b/*y*/c", "/*", "*/", "abc"},
        {"unclosed runs to end", "a/*x*/b/*never", "/*", "*/", "ab"},
        {"line comments keep nothing of the line end", "a//x\r\nb", "//", "\r\n", "ab"},
        {"empty open marker", "a/*b*/", "", "*/", "a/*b*/"},
        {"empty close marker", "a/*b*/", "/*", "", "a/*b*/"},
        {"join forms a new marker", "//*c*/*d*/e", "/*", "*/", "e"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString text = QString::fromUtf8(c.text);
        DeleteSpans(text, QString::fromUtf8(c.open), QString::fromUtf8(c.close));
        EXPECT_EQ(text, QString::fromUtf8(c.expected));
    }
}

// The key is matched in any case outside comments, and the first string value after it is
// replaced. The call returns false and leaves the text unchanged when the value's opening quote is
// inside a comment, the value is unclosed, or the key is missing or empty.
TEST(SetKeyValue, ReplacesFirstValueOutsideComments)
{
    const struct
    {
        const char *name;
        const char *text;
        const char *key;
        const char *value;
        bool replaced;
        const char *expected;
    } cases[] = {
        {"skips a commented key", "// \"date\": \"1\"\r\n\"date\": \"2\"", "date", "3", true,
         "// \"date\": \"1\"\r\n\"date\": \"3\""},
        {"key in any case, rest keeps its case", "{\"Date\": \"X\", \"Other\": \"Y\"}", "DATE",
         "today", true, "{\"Date\": \"today\", \"Other\": \"Y\"}"},
        {"empty value", "{\"date\": \"\"}", "date", "12.12.2026", true,
         "{\"date\": \"12.12.2026\"}"},
        {"Cyrillic before the key", "{\"имя\": \"Т\", \"date\": \"1\"}", "date", "2", true,
         "{\"имя\": \"Т\", \"date\": \"2\"}"},
        {"value quote inside a comment", "\"date\": /* \"x\" */ \"1\"", "date", "2", false,
         "\"date\": /* \"x\" */ \"1\""},
        {"missing key", "{\"other\": \"1\"}", "date", "2", false, "{\"other\": \"1\"}"},
        {"no closing quote", "{\"date\": \"1", "date", "2", false, "{\"date\": \"1"},
        {"empty key", "{\"date\": \"1\"}", "", "2", false, "{\"date\": \"1\"}"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(SetKeyValue(text, QString::fromUtf8(c.key), QString::fromUtf8(c.value)),
                  c.replaced);
        EXPECT_EQ(text, QString::fromUtf8(c.expected));
    }
}

// The reference is appended to the referring folder, and leading parent steps climb from it. Steps
// stop at the root: from "/cfg/", three "../" steps give "/a.xc". Later segments are not cleaned,
// and an empty boot folder, referring folder or reference gives an empty result.
TEST(ResolveReference, FoldersAndParentSteps)
{
    const struct
    {
        const char *boot;
        const char *referring;
        const char *reference;
        const char *expected;
    } cases[] = {
        {"/cfg/", "/cfg/sub/", "a.xc", "/cfg/sub/a.xc"},
        {"/cfg/", "/cfg/sub/", "../a.xc", "/cfg/a.xc"},
        {"/cfg/", "/cfg/sub/", "./a.xc", "/cfg/a.xc"},
        {"/cfg/", "/cfg/", "../../../a.xc", "/a.xc"},
        {"/cfg/", "/cfg/", "sub/./x/../a.xc", "/cfg/sub/./x/../a.xc"},
        {"/", "/", "a.xc", "/a.xc"},
        {"", "/cfg/", "a.xc", ""},
        {"/cfg/", "", "a.xc", ""},
        {"/cfg/", "/cfg/", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(ResolveReference(c.boot, c.referring, c.reference), QString(c.expected));
    }
}

} // namespace
