/*
 * Tests the game-notation reader. parseGameText returns a GameParse: a list of errors, each with a
 * character offset, and a tree of nodes whose string, member and reference data sit in side
 * tables. gameTextOfBytes and gameTextOfDocument turn raw bytes, or an open document with its
 * saving encoding, into text plus encoding errors. Most tests are tables of inputs and expected
 * outcomes, run row by row under SCOPED_TRACE. errorPlaces turns error offsets into "line:column"
 * so the expected errors read like positions in an editor.
 */
#include "gameload/GameText.h"
#include "gameload/GameTree.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// "line:column" of each error of a text, in order.
QStringList errorPlaces(QStringView text)
{
    const GameParse parse = parseGameText(text);
    QStringList places;
    for (const GameTextError &error : parse.errors) {
        const QStringView before = text.first(error.offset);
        const qsizetype line = before.count(u'\n') + 1;
        const qsizetype column = error.offset - (before.lastIndexOf(u'\n') + 1) + 1;
        places << QStringLiteral("%1:%2").arg(line).arg(column);
    }
    return places;
}

} // namespace

TEST(GameNotation, ReadsWhatXvmReadsAndRefusesTheRest)
{
    struct Row
    {
        const char *name;
        const char16_t *text;
        QStringList errors; // "line:column" of each error; none: XVM reads it
    };
    // The first group of rows must give no errors. In the second group, the reader must report
    // each fault where it stands and then carry on. So "{a: 1,\n b: c}" yields three places, one
    // per unquoted word, rather than stopping at the first.
    const Row rows[] = {
        // What XVM reads.
        {"empty object and list", u" {} ", {}},
        {"nested values", uR"({"a": [1, "x", true, false, null, {"b": []}]})", {}},
        {"a bare value is a whole text", u"\"text\"", {}},
        {"signed number", u"+1", {}},
        {"number ending in a dot", u"[1., -0.5e+3, 1E5, 0]", {}},
        {"words between boundaries", u"[true,false,null]", {}},
        {"raw line break and tab in a string", u"{\"a\": \"one\ntwo\tthree\"}", {}},
        {"escaped quote and backslash", uR"(["a\"b\\"])", {}},
        {"line comment", u"// note\n{} // after", {}},
        {"block comment, the shortest", u"/* a */ {\"a\": /* b */ 1} /* c */", {}},
        {"reference with a file", uR"({"a": ${"f.xc":"p"}})", {}},
        {"reference without a file", uR"({"a": ${"p"}})", {}},
        {"blanks and comments inside a reference", u"{\"a\": $ /*x*/ { \"p\" \n : \"q\" } }", {}},
        {"repeated key", uR"({"a": 1, "a": 2})", {}},
        {"blanks are space, tab, CR and LF", u"\t{\r\n}\n", {}},
        // What XVM refuses.
        {"unquoted key", uR"({a: 1})", {u"1:2"_qs}},
        {"unquoted value", uR"({"a": yes})", {u"1:7"_qs}},
        {"each unquoted word is its own error",
         u"{a: 1,\n b: c}",
         {u"1:2"_qs, u"2:2"_qs, u"2:5"_qs}},
        {"trailing comma in an object", uR"({"a": 1,})", {u"1:8"_qs}},
        {"trailing comma in a list", u"[1, 2,]", {u"1:6"_qs}},
        {"empty element", u"[1,,2]", {u"1:4"_qs}},
        {"empty member", uR"({"a": 1,, "b": 2})", {u"1:9"_qs}},
        {"reference in the place of a member", uR"({${"f.xc":"p"}, "b": 1})", {u"1:2"_qs}},
        {"text after the value", u"{} x", {u"1:4"_qs}},
        {"a second value", u"{}\n{}", {u"2:1"_qs}},
        {"leading dot", u"[.5]", {u"1:2"_qs}},
        {"leading zero reads as two numbers", u"[01]", {u"1:3"_qs}},
        {"hexadecimal", u"[0x10]", {u"1:3"_qs}},
        {"word without a boundary", u"[true1]", {u"1:2"_qs}},
        {"single quotes", u"{'a': 1}", {u"1:2"_qs}},
        {"unterminated string", u"{\"a\": \"b}", {u"1:7"_qs}},
        {"unterminated block comment", u"{} /* x", {u"1:4"_qs}},
        {"no-break space between tokens", u"{\u00A0}", {u"1:2"_qs}},
        {"form feed is no blank", u"{\f}", {u"1:2"_qs}},
        {"missing colon", uR"({"a" 1})", {u"1:6"_qs}},
        {"missing comma between members", uR"({"a": 1 "b": 2})", {u"1:9"_qs}},
        {"missing comma between elements", u"[1 2]", {u"1:4"_qs}},
        {"unclosed object", u"{\"a\": 1", {u"1:8"_qs}},
        {"unclosed list", u"[1,\n2", {u"2:2"_qs}},
        {"missing value", uR"({"a": })", {u"1:7"_qs}},
        {"reference without braces", uR"({"a": $"p"})", {u"1:8"_qs}},
        {"reference with a number", uR"({"a": ${1}})", {u"1:9"_qs}},
        {"empty text", u"  ", {u"1:1"_qs}},
        {"a comment only", u"// nothing", {u"1:1"_qs}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Lists are compared whole, so both a missing error and an extra error fail the row.
        EXPECT_EQ(errorPlaces(row.text), row.errors);
    }
}

TEST(GameNotation, DecodesEscapesAsXvmDoes)
{
    struct Row
    {
        const char16_t *written; // between the quotes
        QString value;
    };
    const Row rows[] = {
        {uR"(\x41)", u"A"_qs},
        {uR"(\101)", u"A"_qs},
        {uR"(\u00e9)", u"\u00e9"_qs},
        {uR"(\U0001F600)", QString::fromUcs4(U"\U0001F600")},
        {uR"(\n\t\"\\\/)", u"\n\t\"\\/"_qs},
        {uR"(\q)", u"\\q"_qs},   // unknown: stays as written
        {uR"(\x4)", u"\\x4"_qs}, // too short: stays as written
        {uR"(\u00zz)", u"\\u00zz"_qs},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.written).toStdString());
        const GameParse parse =
            parseGameText(u"\""_qs + QString::fromUtf16(row.written) + u"\""_qs);
        ASSERT_TRUE(parse.errors.empty());
        ASSERT_EQ(parse.tree.node(0).kind, GameKind::String);
        // For a string node, the node's first field indexes tree.strings.
        EXPECT_EQ(parse.tree.strings[size_t(parse.tree.node(0).first)], row.value);
    }
}

TEST(GameNotation, KeepsTheLastOfRepeatedKeysAndTheReferenceParts)
{
    const GameParse parse =
        parseGameText(uR"({"a": 1, "b": ${"f.xc":"x.y"}, "a": "last", "c": ${"p"}})");
    ASSERT_TRUE(parse.errors.empty());
    const GameTree &tree = parse.tree;
    // The object is looked up as the last entry of tree.nodes, so member lookups are made on the
    // root of this one-object text.
    const GameMember *a = tree.member(int(tree.nodes.size()) - 1, u"a");
    ASSERT_NE(a, nullptr);
    // "a" is written twice, first as 1 and then as "last". The member found holds a String, so the
    // later value is the one kept.
    EXPECT_EQ(tree.node(a->value).kind, GameKind::String);
    const GameMember *b = tree.member(int(tree.nodes.size()) - 1, u"b");
    ASSERT_NE(b, nullptr);
    // For a reference node, first indexes tree.references. The two-part form ${"f.xc":"x.y"} keeps
    // the file and the path separately.
    const GameReference &withFile = tree.references[size_t(tree.node(b->value).first)];
    EXPECT_TRUE(withFile.hasFile);
    EXPECT_EQ(withFile.file, u"f.xc"_qs);
    EXPECT_EQ(withFile.path, u"x.y"_qs);
    const GameMember *c = tree.member(int(tree.nodes.size()) - 1, u"c");
    ASSERT_NE(c, nullptr);
    const GameReference &sameFile = tree.references[size_t(tree.node(c->value).first)];
    // The one-part form ${"p"} has no file, only a path.
    EXPECT_FALSE(sameFile.hasFile);
    EXPECT_EQ(sameFile.path, u"p"_qs);
}

TEST(GameNotation, StaysBoundedOnHostileText)
{
    // Nesting beyond the reader's depth is one error, not a deep recursion.
    const QString deep = QString(100000, u'[') + QString(100000, u']');
    const GameParse nested = parseGameText(deep);
    ASSERT_EQ(nested.errors.size(), 1u);
    // A bracket at offset n opens the (n+1)th nested list. The single error falls on the first
    // bracket beyond GameMaxNesting open lists, and the matching closers after it add no further
    // errors.
    EXPECT_EQ(nested.errors[0].offset, GameMaxNesting);

    // A string that is never closed is one error, however much follows.
    QString quotes = u"[\"a"_qs;
    // Each repeat adds an escaped quote, a comma, a word and a block-comment opener, all of which
    // would be tokens or comments if the string had ended. The only expected error is at offset 1,
    // the opening quote.
    for (int i = 0; i < 50000; ++i)
        quotes += u"\\\", x /*"_qs;
    const GameParse unclosed = parseGameText(quotes);
    ASSERT_EQ(unclosed.errors.size(), 1u);
    EXPECT_EQ(unclosed.errors[0].offset, 1);

    // Errors are capped, with a last one saying so.
    const GameParse words =
        parseGameText(u"["_qs + QString(5000, u'x').replace(u"x"_qs, u"x,"_qs) + u"1]"_qs);
    // "x," repeated 5000 times would give one unquoted-word error per x. The expected 1001 is 1000
    // errors plus the final one that notes the cap.
    EXPECT_EQ(words.errors.size(), 1001u);
}

TEST(GameEncoding, ReadsUtf8OnlyAndSkipsTheByteOrderMark)
{
    struct Row
    {
        const char *name;
        QByteArray bytes;
        QString text;
        qsizetype errorAt; // -1: none
    };
    // errorAt counts characters of the decoded text, not bytes, and the byte-order mark is not
    // counted. In "bad byte after a mark and a letter", the mark is skipped and C3 A9 decodes to
    // one character é. The 0xFF byte therefore sits at offset 1. In the ANSI row every byte before
    // 0xE9 is ASCII, so that byte's offset is 7.
    const Row rows[] = {
        {"plain UTF-8", QByteArray("{\"a\": \"\xC3\xA9\"}"), u"{\"a\": \"\u00e9\"}"_qs, -1},
        {"byte-order mark skipped", QByteArray("\xEF\xBB\xBF{}"), u"{}"_qs, -1},
        {"ANSI byte", QByteArray("{\"a\": \"\xE9t\xE9\"}"), QString(), 7},
        {"bad byte after a mark and a letter", QByteArray("\xEF\xBB\xBF\xC3\xA9\xFF"), QString(),
         1},
        {"overlong form", QByteArray("[\xC0\xAF]"), QString(), 1},
        {"UTF-16", QByteArray("\xFF\xFE{\0}\0", 6), u"{}"_qs, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const GameText text = gameTextOfBytes(row.bytes);
        // A null QString in the table means the decoded text is not checked.
        if (!row.text.isNull()) {
            EXPECT_EQ(text.text, row.text);
        }
        if (row.errorAt < 0) {
            EXPECT_TRUE(text.errors.empty());
        } else {
            ASSERT_EQ(text.errors.size(), 1u);
            EXPECT_EQ(text.errors[0].offset, row.errorAt);
        }
    }
}

TEST(GameEncoding, JudgesAnOpenDocumentByHowItIsSaved)
{
    const QString accented = u"{\"a\": \"\u00e9\"}"_qs;
    EXPECT_TRUE(gameTextOfDocument(accented, xeUTF8, false).errors.empty());
    EXPECT_TRUE(gameTextOfDocument(u"{}"_qs, xeANSI, false).errors.empty());
    // The accented text is fine when saved as UTF-8, and pure ASCII is fine as ANSI. Saved as
    // ANSI, é is reported at its character offset 7: {, ", a, ", :, space and " come first.
    const GameText ansi = gameTextOfDocument(accented, xeANSI, false);
    ASSERT_EQ(ansi.errors.size(), 1u);
    EXPECT_EQ(ansi.errors[0].offset, 7);
    // With xeUnicode, even "{}" gets an error.
    EXPECT_EQ(gameTextOfDocument(u"{}"_qs, xeUnicode, false).errors.size(), 1u);
    // With the third argument true, the replacement character U+FFFD is reported at its offset 1.
    EXPECT_EQ(gameTextOfDocument(u"{\uFFFD}"_qs, xeUTF8, true).errors.at(0).offset, 1);
}
