/*
 * Checks ValidateJSON on table rows in two notations: the canonical one (second argument true) and
 * the extended one (false). Each verdict is also held against the same text checked as UTF-8 bytes
 * in place. checkTable runs every row through both notations and compares the byte check with the
 * text check field by field. It also feeds the text to ParseJSON, whose error must match the
 * extended verdict and whose value must exist exactly when that verdict passes. Offsets in the
 * rows count UTF-16 units from 1, so a text of n units has its end mark at n + 1, and columns
 * restart on each line. Further tests pin the nesting limit, empty input, the reported character
 * and the ErrorToText template.
 */
#include "json/JsonReader.h"

#include "document/TextCodec.h"
#include "validation/CheckVerdict.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// The check of a text's UTF-8 bytes in place must give what the check of the text gives.
void expectSameAsUtf16(const RSOError &fromBytes, const RSOError &fromText)
{
    // Every field must match, Str included, so a byte check that lands on the right offset but
    // reports a different character still fails.
    EXPECT_EQ(fromBytes.Failed, fromText.Failed);
    EXPECT_EQ(fromBytes.Line, fromText.Line);
    EXPECT_EQ(fromBytes.Column, fromText.Column);
    EXPECT_EQ(fromBytes.Offset, fromText.Offset);
    EXPECT_EQ(fromBytes.Str, fromText.Str);
}

// One table row: a name for the trace, the text, and the expected verdict in each notation, given
// as pass or as at(...) with an offset and optionally a line and column.
struct Case
{
    const char *name;
    const char16_t *text;
    Verdict canonical;
    Verdict extended;
};

void checkTable(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        // fromUtf16 on a bare char16_t pointer reads up to the terminating NUL, so a row cannot
        // hold a NUL itself.
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(testing::Message() << c.name << ": " << text.toStdString());
        {
            SCOPED_TRACE("canonical");
            expectVerdict(ValidateJSON(text, true), c.canonical);
            // The bytes are made from the same text, so any difference between the two checks can
            // only come from the reader of bytes.
            expectSameAsUtf16(ValidateJSON(QByteArrayView(text.toUtf8()), true),
                              ValidateJSON(text, true));
        }
        {
            SCOPED_TRACE("extended");
            expectVerdict(ValidateJSON(text, false), c.extended);
            expectSameAsUtf16(ValidateJSON(QByteArrayView(text.toUtf8()), false),
                              ValidateJSON(text, false));
            // The value reader must agree with the checker on every text.
            const RSOResult parsed = ParseJSON(text);
            // ParseJSON follows the extended notation, so its error must be the extended verdict
            // of the row.
            expectVerdict(parsed.Error, c.extended);
            // A value is expected exactly when the extended verdict has offset 0, which is what
            // separates a passing verdict from a failing one here.
            EXPECT_EQ(parsed.Value.has_value(), c.extended.offset == 0);
        }
    }
}
} // namespace

TEST(ValidateJSON, StringsAndEscapes)
{
    // An unterminated "abc is four units with its end mark at 5, yet the row expects offset 6,
    // column 5: an unclosed string is reported one past the end mark.
    checkTable({
        {"double quotes", uR"("abc")", pass, pass},
        {"apostrophes", uR"('abc')", pass, pass},
        {"other quote inside", uR"(['it"s', "it's"])", pass, pass},
        {"escaped quote", uR"("a\"b")", pass, pass},
        {"named escapes", uR"("\b\f\n\r\t\/\\")", pass, pass},
        {"unicode escape", uR"("\u0041\u00e9")", pass, pass},
        {"hex escape", uR"("\x41")", pass, pass},
        {"any other escape gives itself", uR"("\q\'")", pass, pass},
        {"bad unicode digit", uR"("\u00G1")", at(6), at(6)},
        {"short hex escape", uR"("\x4")", at(5), at(5)},
        {"raw line break inside", u"[\"a\nb\", 1 x]", at(11, 2, 7), at(11, 2, 7)},
        {"unterminated string", uR"("abc)", at(6, 1, 5), at(6, 1, 5)},
        {"backslash at the end", uR"("a\)", at(5, 1, 4), at(5, 1, 4)},
        {"unicode escape cut by the end", uR"("\u12)", at(6), at(6)},
        {"error on a line feed", u"\"\\u12\n\"", at(6, 2, 0), at(6, 2, 0)},
    });
}

// The extended notation accepts loose runs such as 1-2 or 1.2.3 as numbers, while the canonical
// one fails that row only at 22, the closing bracket after the plus sign. A hex form fails inside
// an array at 3, the x, but passes at the top level, where text after the value is not checked.
TEST(ValidateJSON, Numbers)
{
    checkTable({
        {"integers and fractions", u"[0, -12, 1.5, -0.25, 1e5, 2E+3, 3.5e-2]", pass, pass},
        {"loose forms are numbers", u"[1-2, 1.2.3, -, 1e, +]", at(22), pass},
        {"hexadecimal stops at the x", u"[0x1F]", at(3), at(3)},
        {"hexadecimal at the top level", u"0x1F", pass, pass},
        {"number then letters at the top", u"12abc", pass, pass},
        {"letter after a number in an object", uR"({"a": 1a})", at(8), at(8)},
        {"huge integer", u"[99999999999999999999]", pass, pass},
        {"currency overflow", u"[922337203685477.5808]", pass, pass},
    });
}

// The canonical notation reports a misspelt word at the unit that ends its run: [fxlse] fails at
// 7, the bracket, and [true_1] at 8, so an underscore and the digit after it belong to the run. A
// digit right after a word fails in both notations at the digit, as [true1] does at 6.
TEST(ValidateJSON, Words)
{
    checkTable({
        {"the three words", u"[true, false, null]", pass, pass},
        {"word at the top", u"true", pass, pass},
        {"capitalised", u"[True]", at(6), pass},
        {"upper case", u"[NULL]", at(6), pass},
        {"cut short", u"[nul]", at(5), pass},
        {"mismatch in the middle", u"[fxlse]", at(7), pass},
        {"digit after a word", u"[true1]", at(6), at(6)},
        {"letters after a word", u"[nullable]", at(10), pass},
        {"underscore after a word", u"[true_1]", at(8), pass},
        {"dot after a word", u"[false.x]", at(9), pass},
        {"Cyrillic after a word", u"[trueя]", at(7), pass},
        {"word followed by a bracket at the top", u"true]", pass, pass},
    });
}

// In the canonical notation unquoted text takes in quotes, colons and balanced brackets or braces,
// and the error falls where it ends. So {"a": x "b": 2} fails only at 15, the final brace. The
// extended notation accepts such text but still fails when brackets stay open to the end: [x{]
// fails at 6, one past the end mark. A closing parenthesis or brace in place of a value fails in
// both notations.
TEST(ValidateJSON, UnquotedText)
{
    checkTable({
        {"value in an object: canonical stops at the comma", uR"({"a": x, "b": 2})", at(8), pass},
        {"empty element", u"[1, , 2]", at(5), pass},
        {"empty first element", u"[,1]", at(2), pass},
        {"empty member value", uR"({"a":, "b": 1})", at(6), pass},
        {"swallows what looks like members", uR"({"a": x "b": 2})", at(15), pass},
        {"balanced brackets are taken in", u"[x[1,2],3]", at(8), pass},
        {"balanced braces are taken in", uR"({"a": x{"b",1}})", at(15), pass},
        {"stray closer closes nothing", uR"({"a": x]})", at(9), pass},
        {"unbalanced to the end", u"[x{]", at(6, 1, 5), at(6, 1, 5)},
        {"top level runs to the end", u"abc, def]", at(10), pass},
        {"escape inside", uR"([a\q])", at(5), pass},
        {"bad escape inside", uR"([a\u00zz])", at(7), at(7)},
        {"quotes and colons belong to it", uR"([a "b": c])", at(10), pass},
        {"dollar in the canonical notation", uR"([$x])", at(4), at(3)},
        {"whitespace only", u"   ", at(4), pass},
        {"character from U+0100 upwards", u"[ж]", at(3), pass},
        {"opening parenthesis is skipped", u"[(1), (\"a\")]", at(4), at(4)},
        {"parenthesis before a value", u"{\"a\": (1}", pass, pass},
        {"parenthesis then space starts unquoted text", u"[( 1]", at(5), pass},
        {"closing bracket as a value", u"[]]", pass, pass},
        {"closing parenthesis as a value", u"[)]", at(2), at(2)},
        {"closing brace as a member value", uR"({"a":})", at(6), at(6)},
    });
}

// Quoted keys pass in both notations, and the canonical one fails any unquoted key at its first
// character. The extended one accepts unquoted keys with spaces or Cyrillic but stops at a dot, a
// quote or a brace inside one, as {a.b: 1} does at 3. A key with no colon fails where the colon
// should be: {"a": {"b"}} fails at 11, the closing brace.
TEST(ValidateJSON, Keys)
{
    checkTable({
        {"quoted keys", uR"({"a": 1, 'b': 2})", pass, pass},
        {"unquoted key", u"{a: 1}", at(2), pass},
        {"unquoted key with a space", u"{a b : 1}", at(2), pass},
        {"Cyrillic unquoted key", u"{ключ: 1}", at(2), pass},
        {"dotted unquoted key", u"{a.b: 1}", at(2), at(3)},
        {"quote inside an unquoted key", u"{a\"b: 1}", at(2), at(3)},
        {"brace inside an unquoted key", u"{a}: 1}", at(2), at(3)},
        {"unquoted key cut by the end", u"{a", at(2), at(3)},
        {"no colon after a key", uR"({"a" 1})", at(6), at(6)},
        {"missing comma between members", uR"({"a":1 "b":2})", at(8), at(8)},
        {"trailing comma in an object", uR"({"a": 1,})", at(9), at(9)},
        {"trailing comma in an array", u"[1, 2,]", at(7), at(7)},
        {"empty containers", u"[{}, [], {\"a\": {}}]", pass, pass},
        {"comma first", u"{,}", at(2), at(2)},
        {"colon first", u"{:1}", at(2), at(2)},
        {"bracket as a key", u"{[: 1}", at(2), at(2)},
        {"key without value outside a reference", uR"({"a": {"b"}})", at(11), at(11)},
    });
}

// The extended notation takes ${...} reference objects as member values, as members of their own,
// at the top level and in arrays, with a key and value or a key alone. The canonical notation
// fails on each: {"a": ${"minimap.xc":"minimap"}} fails at 32, the last brace.
TEST(ValidateJSON, ReferenceObjects)
{
    // The extended notation needs a brace right after the dollar: $ref and "$ {" both fail at 8,
    // the unit after the dollar at 7. A key alone is allowed only directly inside the reference,
    // so {"c"} nested within it fails at 18, its closing brace.
    checkTable({
        {"as a member value", uR"({"a": ${"minimap.xc":"minimap"}})", at(32), pass},
        {"as a member of its own", uR"({${"minimap.xc":"minimap"}, "b": 1})", at(2), pass},
        {"last member of its own", uR"({"b": 1, ${"x.xc":"y"}})", at(10), pass},
        {"key only", uR"({"a": ${"def.standardText"}})", at(28), pass},
        {"unquoted key only", uR"({"a": ${name}})", at(14), pass},
        {"with whitespace and a comment before the brace", uR"({"a": ${"b" /*c*/ }})", at(20),
         pass},
        {"dotted unquoted key", uR"({"a": ${a.b}})", at(13), at(10)},
        {"no brace after the dollar", uR"({"a": $ref})", at(11), at(8)},
        {"space after the dollar", uR"({"a": $ {"b"}})", at(14), at(8)},
        {"dollar at the end", u"[$", at(3), at(3)},
        {"at the top level", uR"(${"a": 1})", at(10), pass},
        {"key only stays special to the reference itself", uR"({"a": ${"b": {"c"}}})", at(20),
         at(18)},
        {"in an array", uR"([${"a.xc":"b"}, 1])", at(15), pass},
    });
}

TEST(ValidateJSON, Comments)
{
    checkTable({
        {"line comment before", u"// c\n{}", at(1), pass},
        {"block comment before", u"/* c */ {}", at(1), pass},
        {"comments between tokens", u"{/*a*/\"a\"/*b*/:/*c*/1/*d*/,// e\n\"b\": 2}", at(2), pass},
        {"line comment after the value", u"{} // tail", at(4), pass},
        {"unclosed block comment after the value", u"{} /* open", at(4), pass},
        {"unclosed block comment only", u"/* open", at(1), at(9, 1, 8)},
        {"only a line comment", u"// only", at(1), pass},
        {"comments and line breaks only", u"// a\n/* b */\n", at(1), pass},
        {"block comment closed by **/", u"/* a **/ 1", at(1), pass},
        {"slash star slash does not close", u"[1 /*/ x */]", at(4), pass},
        {"slash not followed by a comment", u"/x", at(1), at(2)},
        {"slash at the end", u"[1 /", at(4), at(5)},
        {"line comment cut by the end inside an array", u"[1 // c", at(4), at(9, 1, 8)},
        {"comment inside unquoted text belongs to it", u"{\"a\": x // c\n}", at(14, 2, 1), pass},
    });
}

// Thirty-two levels fit, and the thirty-third is refused at its own offset.
TEST(ValidateJSON, NestingLimit)
{
    const QString deepest = QString(32, u'[') + QString(32, u']');
    const QString tooDeep = QString(33, u'[') + QString(33, u']');
    const QString valueTooDeep = QString(32, u'[') + u'1' + QString(32, u']');
    const QString objects = QStringLiteral("{\"a\":").repeated(31) + u"{}"_qs + QString(31, u'}');
    const QString objectsTooDeep =
        QStringLiteral("{\"a\":").repeated(32) + u"{}"_qs + QString(32, u'}');
    for (const bool canonical : {true, false}) {
        SCOPED_TRACE(canonical ? "canonical" : "extended");
        EXPECT_FALSE(ValidateJSON(deepest, canonical).Failed);
        EXPECT_EQ(ValidateJSON(tooDeep, canonical).Offset, 33);
        // Thirty-two brackets take offsets 1 to 32, so the failure at 33 falls on the 1: a value
        // inside the deepest array counts as one more level.
        EXPECT_EQ(ValidateJSON(valueTooDeep, canonical).Offset, 33);
        EXPECT_FALSE(ValidateJSON(objects, canonical).Failed);
        // Each {"a": is five units long, so the 33rd opener sits at 32 * 5 + 1 = 161.
        EXPECT_EQ(ValidateJSON(objectsTooDeep, canonical).Offset, 32 * 5 + 1);
    }
    // A reference object as a value needs a level of its own.
    const QString referenceFits = QString(30, u'[') + u"${a}"_qs + QString(30, u']');
    // Thirty-one brackets take offsets 1 to 31, so the failure at 32 falls on the dollar, while 30
    // brackets with the reference still pass.
    const QString referenceTooDeep = QString(31, u'[') + u"${a}"_qs + QString(31, u']');
    EXPECT_FALSE(ValidateJSON(referenceFits, false).Failed);
    EXPECT_EQ(ValidateJSON(referenceTooDeep, false).Offset, 32);
    // ParseJSON builds a value at the full depth of 32 as well.
    EXPECT_TRUE(ParseJSON(deepest).Value.has_value());
}

TEST(ValidateJSON, TextAfterTheTopLevelValue)
{
    // Text after the top-level value passes whatever it holds, except a slash that opens no
    // comment. That slash fails in the canonical notation at 4, the slash itself, and in the
    // extended one at 5, the x.
    checkTable({
        {"a brace too many", u"{}}", pass, pass},
        {"a second object", u"{} {\"a\": }", pass, pass},
        {"a word", u"[1] junk", pass, pass},
        {"two numbers", u"1 2", pass, pass},
        {"string then text", u"\"a\" b", pass, pass},
        {"a slash that starts no comment", u"{} /x", at(4), at(5)},
    });
}

TEST(ValidateJSON, EndMarkPositions)
{
    checkTable({
        {"after a comma", u"[1,", at(4, 1, 4), at(4, 1, 4)},
        {"object not closed", uR"({"a": 1)", at(8), at(8)},
        {"CR LF before the end", u"[1,\r\n", at(6, 2, 1), at(6, 2, 1)},
        {"LF before the end", u"{\"a\": 1\n", at(9, 2, 1), at(9, 2, 1)},
        {"tab counts as one column", u"{\n\t\"a\" 1}", at(8, 2, 6), at(8, 2, 6)},
        {"CR LF lines start at column 1", u"{\r\n\"a\" x}", at(8, 2, 5), at(8, 2, 5)},
        {"empty key then end", u"{\"\"", at(4), at(4)},
    });
}

TEST(ValidateJSON, EmptyTextIsNotRead)
{
    // An empty text is not read at all: there is no failure, and line and offset stay -1.
    for (const bool canonical : {true, false}) {
        const RSOError error = ValidateJSON(QString(), canonical);
        EXPECT_FALSE(error.Failed);
        EXPECT_EQ(error.Line, -1);
        EXPECT_EQ(error.Offset, -1);
    }
}

TEST(ValidateJSON, ErrorCharacter)
{
    struct Row
    {
        const char16_t *text;
        bool canonical;
        QString str;
    };
    const Row rows[] = {
        {u"[1, 2,]", true, u"]"_qs},      {u"/x", false, u"x"_qs},
        {u"\"abc", true, u"c"_qs},        // after the end mark: the last character
        {u"{\"a\": 1", false, u"1"_qs},   // at the end mark: the last character
        {u"{ключ: 1}", true, u"к"_qs},    // a character from U+0100 upwards
        {u"\"\\u12\n\"", true, u"\n"_qs}, // a line feed
    };
    for (const Row &row : rows) {
        const QString text = QString::fromUtf16(row.text);
        SCOPED_TRACE(text.toStdString());
        // The notation matters: in the extended one /x fails at the x, not at the slash, so Str is
        // x.
        const RSOError error = ValidateJSON(text, row.canonical);
        EXPECT_TRUE(error.Failed);
        EXPECT_EQ(error.Str, row.str);
    }
}

TEST(ErrorToText, FillsTheTemplate)
{
    const RSOError error = ValidateJSON(u"{\n  \"a\" 1}", true);
    EXPECT_EQ(ErrorToText(error, u"<%Str> (%Line:%Column)"_qs), u"<1> (2:7)"_qs);
    EXPECT_EQ(ErrorToText(error, u"%Line %Line %str %Column"_qs), u"2 2 %str 7"_qs);
    // "%Str" is replaced first, so a character that reads like a placeholder stays literal.
    RSOError percent = error;
    percent.Str = u"%Line"_qs;
    // The inserted Str is itself scanned for placeholders, so its %Line becomes 2 and the result
    // reads 2/7.
    EXPECT_EQ(ErrorToText(percent, u"%Str/%Column"_qs), u"2/7"_qs);
}

TEST(ErrorToText, EmptyWhenThereIsNothingToShow)
{
    // ErrorToText gives an empty string in three cases: when the verdict passed, when it failed
    // but carries no position (only Failed set), and when the template is empty.
    RSOError passed;
    EXPECT_TRUE(ErrorToText(passed, u"<%Str>"_qs).isEmpty());
    RSOError withoutPosition;
    withoutPosition.Failed = true;
    EXPECT_TRUE(ErrorToText(withoutPosition, u"<%Str>"_qs).isEmpty());
    const RSOError failed = ValidateJSON(u"[1,]", true);
    EXPECT_TRUE(ErrorToText(failed, QString()).isEmpty());
}

// Texts whose characters take several bytes in UTF-8, well-formed or not, checked in place as
// bytes and checked after decoding as a file is decoded: verdict, line, column, offset and
// character agree. Each row states where the decoded text's check stops, so a row that stops
// being an error case shows.
TEST(ValidateJSON, Utf8BytesGiveTheDecodedTextsVerdict)
{
    struct Row
    {
        const char *name;
        QByteArray bytes;
        bool canonical;
        Verdict verdict;
    };
    // Offsets count UTF-16 units of the decoded text. The four-byte character takes two units, so
    // that row fails at its closing bracket at 9, where the three-byte row has it at 8. A
    // malformed byte inside a string decodes to one unit, which puts its row's bracket at 10.
    const Row rows[] = {
        {"two-byte characters before an error", "[\"\xC3\xA9\xD0\x96\", 1 x]", true, at(10)},
        {"three-byte character before an error", "[\"\xE2\x82\xAC\", x]", true, at(8)},
        {"four-byte character counts two units", "[\"\xF0\x9F\x98\x80\", x]", true, at(9)},
        {"column after a line of Cyrillic", "{\n\"\xD0\xBA\":1,\n\xD0\xBA x}", false, at(13, 3, 4)},
        {"error at a Cyrillic key", "{\xD0\xBA\xD0\xBB: 1}", true, at(2)},
        {"error at a four-byte character", "[1 \xF0\x9F\x98\x80]", true, at(4)},
        {"Cyrillic text passes", "{\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87: \xD0\xB4\xD0\xB0}", false,
         pass},
        {"end mark after multi-byte text", "[\"\xD0\x96\xF0\x9F\x98\x80\"", false, at(7)},
        {"string cut off after a four-byte character", "\"\xF0\x9F\x98\x80", false, at(5, 1, 4)},
        {"word ended by U+00E9", "[true\xC3\xA9]", false, at(6)},
        {"word continued by U+0416", "[true\xD0\x96]", false, pass},
        {"word continued by a byte-order mark", "[null\xEF\xBB\xBF]", false, pass},
        {"word then a lone continuation byte", "[true\x80]", false, pass},
        {"word then a cut-off two-byte character", "[true\xC3]", false, pass},
        {"word then an overlong form", "[true\xC0\xAE]", false, pass},
        {"malformed byte inside a string",
         "[\"a\xFF"
         "b\", x]",
         true, at(10)},
        {"malformed bytes before an error", "{\xE2\x82x\xC3: 1,]", false, at(10)},
        {"malformed key in the canonical notation", "{\xFF: 1}", true, at(2)},
        {"malformed last byte, error at the end", "[\"\xE2\x82", false, at(6, 1, 5)},
        {"escape of a multi-byte character", "{\"\\\xD0\x96\": x}", true, at(9)},
        {"hex escape cut by a multi-byte character", "[\"\\x4\xD0\x96\"]", false, at(6)},
        {"byte-order mark inside the text", "{\"a\": 1 \xEF\xBB\xBF}", true, at(9)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The bytes are decoded as a file would be, and the check of that text is the reference
        // the in-place check must equal.
        const QString decoded = decodeText(row.bytes, xeUTF8).text;
        const RSOError fromText = ValidateJSON(decoded, row.canonical);
        expectVerdict(fromText, row.verdict);
        // Passing a QByteArrayView makes ValidateJSON read the bytes in place rather than a
        // decoded string.
        expectSameAsUtf16(ValidateJSON(QByteArrayView(row.bytes), row.canonical), fromText);
    }
}
