/*
 * Checks ValidateXML with checkCases tables grouped by prolog, elements and attributes, content,
 * references, character reference values and comments. Each case gives the 1-based offset, and
 * past one line also the line and column, where the check stops. A generated test checks that
 * repeated attributes are found in tags with tens of thousands of attributes.
 */
#include "validation/XmlChecker.h"

#include "CheckVerdict.h"

namespace {
RSOError check(const QString &text)
{
    return ValidateXML(text);
}
} // namespace

TEST(ValidateXML, Prolog)
{
    // A root element is required: the 21-character declaration alone fails at offset 22, and three
    // blanks fail at 4. Misspellings fail at the first wrong letter, as in "DOCTYPX" at the X,
    // offset 9, and a second DOCTYPE fails at its D, offset 18. Nothing after a quoted system
    // identifier is examined.
    checkCases(
        check,
        {
            {"root element alone", u"<a/>", pass},
            {"leading whitespace", u" \r\n\t<a></a>", pass},
            {"text before the root", u"x<a/>", at(1)},
            {"text after blanks", u"  x", at(3)},
            {"declaration", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a/>", pass},
            {"declaration closed by >", u"<?xml version=\"1.0\"><a/>", at(20)},
            {"declaration ? without >", u"<?xml version=\"1.0\"?x<a/>", at(21)},
            {"comment in the prolog", u"<!-- c --><a/>", pass},
            {"doctype", u"<!DOCTYPE html><a/>", pass},
            {"empty doctype", u"<!DOCTYPE ><a/>", pass},
            {"lower-case doctype", u"<!doctype html><a/>", at(3)},
            {"misspelt doctype", u"<!DOCTYPX html><a/>", at(9)},
            {"second doctype", u"<!DOCTYPE html><!DOCTYPE html><a/>", at(18)},
            {"doctype without space", u"<!DOCTYPEhtml><a/>", at(10)},
            {"public identifiers", u"<!DOCTYPE html PUBLIC \"-//A\" 'b.dtd'><a/>", pass},
            {"system identifier and subset",
             u"<!DOCTYPE a SYSTEM \"b.dtd\" [<!ENTITY x \"y\">]><a/>", pass},
            {"anything after the system identifier", u"<!DOCTYPE a SYSTEM \"b\" junk><a/>", pass},
            {"internal subset", u"<!DOCTYPE a [ <!ENTITY b \"c\"> ] ><a/>", pass},
            {"misspelt PUBLIC", u"<!DOCTYPE html PUBLIX \"a\"><a/>", at(21)},
            {"unknown word after the name", u"<!DOCTYPE html foo>", at(16)},
            {"unquoted system identifier", u"<!DOCTYPE a SYSTEM b>", at(20)},
            {"CDATA outside the root", u"<![CDATA[x]]><a/>", at(3)},
            {"unknown declaration", u"<!x>", at(3)},
            {"nothing after <", u"<>", at(2)},
            {"digit cannot start a name", u"<1a/>", at(2)},
            {"declaration only", u"<?xml version=\"1.0\"?>", at(22)},
            {"comment only", u"<!-- c -->", at(11)},
            {"whitespace only", u"   ", at(4)},
        });
}

TEST(ValidateXML, ElementsAndAttributes)
{
    // A repeated attribute fails at the "=" after its name: in "<a b=\"1\" b=\"2\"/>" that is
    // offset 11. When the text ends inside a value, the offset is one past the text while the
    // column stays on the last character: 13 characters give offset 14, column 13.
    checkCases(check, {
                          {"space after the slash", u"<a/ >", at(4)},
                          {"attributes", u"<a b='1' c=\"2\">t</a>", pass},
                          {"no space between attributes", u"<a b=\"1\"c=\"2\"/>", pass},
                          {"spaces around =", u"<a b = \"x\" />", pass},
                          {"repeated attribute", u"<a b=\"1\" b=\"2\"/>", at(11)},
                          {"unquoted value", u"<a b=1/>", at(6)},
                          {"attribute without value", u"<a b/>", at(5)},
                          {"question mark in a start tag", u"<a?>", at(3)},
                          {"< and line break inside a value", u"<a b=\"x<\ny\"/>", pass},
                          {"reference inside a value", u"<a b=\"&amp;\"/>", pass},
                          {"bad reference inside a value", u"<a b=\"&x;\"/>", at(8)},
                          {"value open to the end", u"<a b=\"open/>", at(14, 1, 13)},
                          {"start tag cut by the end", u"<a", at(3)},
                          {"Cyrillic names and text", u"<корень атр=\"знач\">Текст</корень>", pass},
                      });
}

// A tag with more attributes than a short list holds keeps finding repeats, wherever they
// stand, and keeps accepting distinct names.
TEST(ValidateXML, CrowdedTagsFindRepeatedAttributes)
{
    // Builds "<a n0=\"v\" ... />" with count distinct names, then appends n{repeatOf} once more
    // when repeatOf is not negative, so any repeat is always the last attribute.
    const auto tag = [](int count, int repeatOf) {
        QString text = u"<a"_qs;
        for (int i = 0; i < count; ++i)
            text += u" n%1=\"v\""_qs.arg(i);
        if (repeatOf >= 0)
            text += u" n%1=\"v\""_qs.arg(repeatOf);
        return text + u"/>"_qs;
    };
    struct Row
    {
        const char *name;
        int count;
        int repeatOf;
    };
    // 80000 distinct names must still pass, and a repeat of the first, a middle or the last name
    // must still be found.
    for (const Row &row : {Row{"few, distinct", 5, -1}, Row{"many, distinct", 80000, -1},
                           Row{"many, the first repeated last", 80000, 0},
                           Row{"many, one from the middle repeated", 80000, 40000},
                           Row{"just over the short list", 33, 32}}) {
        SCOPED_TRACE(row.name);
        const QString text = tag(row.count, row.repeatOf);
        const RSOError result = ValidateXML(text);
        if (row.repeatOf < 0) {
            EXPECT_FALSE(result.Failed) << "failed at offset " << result.Offset;
        } else {
            // The repeated name is the last attribute; the error stands right after it.
            EXPECT_TRUE(result.Failed);
            // lastIndexOf gives the 0-based index of the last "=", which belongs to the repeated
            // attribute; adding 1 turns it into the checker's 1-based offset.
            EXPECT_EQ(result.Offset, text.lastIndexOf(u'=') + 1);
        }
    }
}

TEST(ValidateXML, Content)
{
    checkCases(check, {
                          {"nested elements", u"<a><b/><c>x</c></a>", pass},
                          {"> in text", u"<a>1 > 0</a>", pass},
                          {"other end tag", u"<a></b>", at(6)},
                          {"end tag too short", u"<ab></a>", at(8)},
                          {"end tag too long", u"<a></ab>", at(7)},
                          {"space before >", u"<a></a >", pass},
                          {"text in an end tag", u"<a></a x>", at(8)},
                          {"space after <", u"<a>< b/></a>", at(5)},
                          {"doctype inside the root", u"<a><!DOCTYPE x></a>", at(6)},
                          {"CDATA section", u"<a><![CDATA[ <x> & ]]]></a>", pass},
                          {"misspelt CDATA", u"<a><![CDAT[x]]></a>", at(11)},
                          {"CDATA open to the end", u"<a><![CDATA[x]]", at(17, 1, 16)},
                          {"processing instruction", u"<a><?pi data?></a>", pass},
                          {"? without > in an instruction", u"<a><?pi a?b?></a>", at(11)},
                          {"text open to the end", u"<a>text", at(9, 1, 8)},
                          {"open root", u"<a>", at(5, 1, 4)},
                          {"< at the end", u"<a><", at(5)},
                          {"text after the root", u"<a></a> trailing <junk", pass},
                          {"second root", u"<a/><b/>", pass},
                          {"error on a later line", u"<a>\r\n  <b></c>\r\n</a>", at(13, 2, 8)},
                      });
}

TEST(ValidateXML, References)
{
    // Only the five predefined names and numeric forms with a lower-case x are accepted. "&#x;"
    // passes but "&#;" fails at its ";". "&nbsp;" fails at "n", and "a & b" fails at the blank
    // after the ampersand, offset 7.
    checkCases(check,
               {
                   {"every form", u"<a>&lt;&gt;&amp;&apos;&quot;&#65;&#x41;&#xaF;</a>", pass},
                   {"hexadecimal without digits", u"<a>&#x;</a>", pass},
                   {"decimal without digits", u"<a>&#;</a>", at(6)},
                   {"upper-case X", u"<a>&#X41;</a>", at(6)},
                   {"named entity", u"<a>&nbsp;</a>", at(5)},
                   {"misspelt amp", u"<a>&amx;</a>", at(7)},
                   {"no semicolon", u"<a>&lt</a>", at(7)},
                   {"lone ampersand", u"<a>a & b</a>", at(7)},
               });
}

TEST(ValidateXML, CharacterReferenceValues)
{
    // The check stops at the digit that first makes the number too large: in "&#x110000;" the
    // digits start at offset 7, and the last "0", offset 12, turns 0x11000 into 0x110000. Likewise
    // "1114112" fails at its final "2". The range check comes before the missing ";".
    checkCases(check, {
                          {"highest code point", u"<a>&#x10FFFF;&#1114111;</a>", pass},
                          {"leading zeros", u"<a>&#x000000000041;&#0000000000065;</a>", pass},
                          {"edges of the allowed ranges",
                           u"<a>&#9;&#xA;&#xD;&#x20;&#xD7FF;&#xE000;&#xFFFD;&#x10000;</a>", pass},
                          // Beyond U+10FFFF the check stops at the digit that goes too far, before
                          // a longer run could overflow the number.
                          {"hexadecimal beyond U+10FFFF", u"<a>&#x110000;</a>", at(12)},
                          {"decimal beyond U+10FFFF", u"<a>&#1114112;</a>", at(12)},
                          {"hexadecimal beyond 32 bits", u"<a>&#x100000000;</a>", at(13)},
                          {"decimal beyond 32 bits", u"<a>&#99999999999;</a>", at(12)},
                          {"beyond 64 bits", u"<a>&#xFFFFFFFFFFFFFFFFFFFF;</a>", at(12)},
                          {"too large inside a value", u"<a b=\"&#x110000;\"/>", at(15)},
                          // A number that names no character is judged at its ";".
                          {"zero", u"<a>&#0;</a>", at(7)},
                          {"hexadecimal zero", u"<a>&#x0;</a>", at(8)},
                          {"control character", u"<a>&#x1F;</a>", at(9)},
                          {"first surrogate", u"<a>&#xD800;</a>", at(11)},
                          {"last surrogate", u"<a>&#57343;</a>", at(11)},
                          {"U+FFFE", u"<a>&#xFFFE;</a>", at(11)},
                          {"U+FFFF", u"<a>&#xFFFF;</a>", at(11)},
                          {"zero inside a value", u"<a b='&#0;'/>", at(10)},
                          {"too large without a semicolon", u"<a>&#x110000</a>", at(12)},
                      });
}

TEST(ValidateXML, Comments)
{
    // After "--" only ">" may follow. In "<a><!-- a -- b -->" the blank after the inner pair,
    // offset 13, fails, and so does a third hyphen at the end. A single hyphen is allowed.
    checkCases(check, {
                          {"empty comment", u"<!----><a/>", pass},
                          {"double hyphen inside", u"<a><!-- a -- b --></a>", at(13)},
                          {"three hyphens at the end", u"<a><!-- x ---></a>", at(13)},
                          {"single hyphen inside", u"<a><!-- a - b --></a>", pass},
                          {"second hyphen missing", u"<a><!- x --></a>", at(7)},
                          {"comment open to the end", u"<a><!-- open", at(14, 1, 13)},
                      });
}

TEST(ValidateXML, EmptyTextIsNotRead)
{
    // A null text passes and reports line -1.
    EXPECT_FALSE(ValidateXML(QString()).Failed);
    EXPECT_EQ(ValidateXML(QString()).Line, -1);
}
