/*
 * Checks the reader that turns a sectioned key = value text into a SyntaxScheme, and the loader of
 * the built-in schemes. A [scheme] section carries values for the whole scheme, and each main,
 * range or keys section becomes one rule that names its parent, which is kept as an index. Error
 * cases each alter one piece of validDocument and expect the fault's kind and 1-based line.
 * Further cases push a scheme past MaxSyntaxDepth or MaxSyntaxRules, then read each of the nine
 * theme and scheme pairs.
 */
#include "syntax/SyntaxScheme.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The smallest document the reader accepts; the cases break one thing in it.
const QString validDocument = QStringLiteral(R"([scheme]
name = Test
background = #FFFFFF
[main Text]
class = code
color = #000000
[range Str]
parent = Text
class = string
open = "
close = "
color = #0000FF
[keys Words]
parent = Text
words = yes no
color = #FF0000
)");

TEST(SyntaxSchemeReader, ReadsAMinimalDocument)
{
    const SchemeReadResult result = readSyntaxScheme(validDocument);
    ASSERT_TRUE(result.ok());
    const SyntaxScheme &scheme = *result.scheme;
    // Only the [scheme] section gives no rule, so Text, Str and Words take indices 0, 1 and 2 in
    // the order their sections appear.
    ASSERT_EQ(scheme.rules.size(), 3u);
    EXPECT_EQ(scheme.rules[1].name, u"Str"_qs);
    // parent = Text is resolved to the index of the Text rule, here 0.
    EXPECT_EQ(scheme.rules[1].parent, 0);
    EXPECT_EQ(scheme.rules[1].tokenClass, TokenClass::String);
    EXPECT_EQ(scheme.rules[1].close, QByteArray("\""));
    // The words value splits at spaces, so "yes no" gives two words.
    EXPECT_EQ(scheme.rules[2].words.size(), 2u);
    // A colour is read as the number 0xRRGGBB, so #FF0000 becomes 0xFF0000.
    EXPECT_EQ(scheme.rules[2].color, 0xFF0000u);
}

TEST(SyntaxSchemeReader, ReportsWhatIsWrongAndWhere)
{
    struct Case
    {
        const char *name;
        QString from;
        QString to;
        SchemeError error;
        int line;
    };
    const Case cases[] = {
        {"a bad colour", u"color = #0000FF"_qs, u"color = #0000FG"_qs, SchemeError::BadColor, 12},
        {"a short colour", u"background = #FFFFFF"_qs, u"background = #FFF"_qs,
         SchemeError::BadColor, 3},
        {"an unknown key", u"color = #FF0000"_qs, u"colour = #FF0000"_qs, SchemeError::UnknownKey,
         16},
        {"a key of another kind of rule", u"words = yes no"_qs, u"open = yes"_qs,
         SchemeError::UnknownKey, 15},
        {"an unknown section", u"[keys Words]"_qs, u"[words Words]"_qs, SchemeError::UnknownSection,
         13},
        {"a value before any section", u"[scheme]\n"_qs, u""_qs, SchemeError::LineOutsideSection,
         1},
        {"a line that is no key and value", u"name = Test"_qs, u"name Test"_qs,
         SchemeError::NotKeyValue, 2},
        {"an unknown parent", u"parent = Text\nclass = string"_qs,
         u"parent = Txt\nclass = string"_qs, SchemeError::UnknownParent, 8},
        {"a key list as parent", u"color = #FF0000"_qs,
         u"color = #FF0000\n[keys More]\nparent = Words\nwords = x"_qs, SchemeError::ParentNotRange,
         18},
        {"a range without its closing token", u"close = \"\n"_qs, u""_qs, SchemeError::MissingField,
         7},
        {"a key list without words", u"words = yes no\n"_qs, u""_qs, SchemeError::MissingField, 13},
        {"a rule without parent", u"parent = Text\nwords"_qs, u"words"_qs,
         SchemeError::MissingField, 13},
        {"two rules of one name", u"[keys Words]"_qs, u"[keys Str]"_qs, SchemeError::DuplicateRule,
         13},
        {"a bad class", u"class = string"_qs, u"class = text"_qs, SchemeError::BadClass, 9},
        {"a bad font", u"color = #FF0000"_qs, u"color = #FF0000\nfont = heavy"_qs,
         SchemeError::BadFont, 17},
        {"a bad flag", u"close = \""_qs, u"close = \"\nclose-at-line-end = maybe"_qs,
         SchemeError::BadFlag, 12},
        {"a bad number", u"name = Test"_qs, u"version = one"_qs, SchemeError::BadNumber, 2},
        {"no main rule first", u"[main Text]"_qs, u"[range Text]"_qs, SchemeError::MissingMainRule,
         4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString text = validDocument;
        // QString::replace changes every occurrence, so each from text must appear exactly once;
        // this guard stops a case that no longer matches from testing the unchanged document.
        ASSERT_TRUE(text.contains(c.from));
        text.replace(c.from, c.to);
        const SchemeReadResult result = readSyntaxScheme(text);
        // A success here ends the whole test, since ASSERT returns from the function and not just
        // from this case.
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error.error, c.error);
        EXPECT_EQ(result.error.line, c.line);
    }
}

// A line state holds only so many nested ranges and style numbers.
TEST(SyntaxSchemeReader, RefusesSchemesALineStateCannotHold)
{
    // R0 is the main rule and R1 to R(MaxSyntaxDepth + 1) are ranges, each the child of the one
    // before, so the chain nests one range more than MaxSyntaxDepth.
    QString deep = u"[main R0]\n"_qs;
    for (int i = 1; i <= MaxSyntaxDepth + 1; ++i)
        deep +=
            QStringLiteral("[range R%1]\nparent = R%2\nopen = (\nclose = )\n").arg(i).arg(i - 1);
    const SchemeReadResult tooDeep = readSyntaxScheme(deep);
    ASSERT_FALSE(tooDeep.ok());
    EXPECT_EQ(tooDeep.error.error, SchemeError::TooDeep);

    // Key lists all hang on R0 and nest nothing, so only the count can fail: the main rule plus
    // MaxSyntaxRules key lists makes MaxSyntaxRules + 1 rules, which shows that the main rule
    // counts toward the limit.
    QString many = u"[main R0]\n"_qs;
    for (int i = 1; i <= MaxSyntaxRules; ++i)
        many += QStringLiteral("[keys R%1]\nparent = R0\nwords = w%1\n").arg(i);
    const SchemeReadResult tooMany = readSyntaxScheme(many);
    ASSERT_FALSE(tooMany.ok());
    EXPECT_EQ(tooMany.error.error, SchemeError::TooManyRules);
}

// The cases cover every pair of theme 0 to 2 and scheme 0 to 2. Within a theme all schemes share
// one background, each scheme lists the one extension xc, and rules are looked up by their full
// names, spaces and quotes included.
TEST(SyntaxSchemeResources, AllNineCarryTheirColours)
{
    struct Case
    {
        int theme;
        int scheme;
        const char16_t *name;
        quint32 background;
        const char16_t *rule;
        quint32 color;
        bool bold;
        bool italic;
    };
    const Case cases[] = {
        {0, 0, u"JSON Default", 0xFAFAFA, u"Strings \"..\"", 0x0000A0, false, false},
        {0, 0, u"JSON Default", 0xFAFAFA, u"Remarks /*..*/", 0xAA5500, false, true},
        {0, 0, u"JSON Default", 0xFAFAFA, u"HTML-Tag", 0x000000, true, false},
        {1, 0, u"JSON Blue", 0x40405E, u"Remarks //..", 0xEBA661, false, true},
        {1, 0, u"JSON Blue", 0x40405E, u"Bool", 0xF878F8, false, false},
        {2, 0, u"JSON Black", 0x404040, u"Remarks /*..*/", 0xECA660, false, true},
        {2, 0, u"JSON Black", 0x404040, u"RefKey", 0xFF6666, false, false},
        {0, 1, u"JavaScript Default", 0xFAFAFA, u"Strings \"..\"", 0x800000, false, true},
        {0, 1, u"JavaScript Default", 0xFAFAFA, u"Bool", 0x0000FF, true, false},
        {1, 1, u"JavaScript Blue", 0x40405E, u"Strings '..'", 0xEEAAFF, false, false},
        {1, 1, u"JavaScript Blue", 0x40405E, u"RefKey", 0xE1BE33, true, false},
        {2, 1, u"JavaScript Black", 0x404040, u"NumKey", 0xA6A6FF, true, false},
        {2, 1, u"JavaScript Black", 0x404040, u"Number", 0xD7D7D7, true, false},
        {0, 2, u"Python Default", 0xFAFAFA, u"<>", 0xEB6C00, false, false},
        {0, 2, u"Python Default", 0xFAFAFA, u"RefKey", 0x800040, false, false},
        {1, 2, u"Python Blue", 0x40405E, u"HTML-Attr", 0xFFA940, true, false},
        {1, 2, u"Python Blue", 0x40405E, u"Strings \"..\"", 0x6BC56B, false, false},
        {2, 2, u"Python Black", 0x404040, u"Remarks //..", 0xFF8E8E, false, false},
        {0, 1, u"JavaScript Default", 0xFAFAFA, u"Remarks /*..*/", 0x0000A0, false, false},
        {2, 2, u"Python Black", 0x404040, u"SyntaxColoring", 0xE1E1E1, false, false},
    };
    for (const Case &c : cases) {
        const QString rule = QString::fromUtf16(c.rule);
        // Many cases share a scheme, so the trace names theme, scheme and rule to tell which one
        // failed.
        SCOPED_TRACE(QStringLiteral("%1/%2 %3").arg(c.theme).arg(c.scheme).arg(rule).toStdString());
        const SchemeReadResult result = loadSyntaxScheme(c.theme, c.scheme);
        ASSERT_TRUE(result.ok()) << result.error.detail.toStdString();
        const SyntaxScheme &scheme = *result.scheme;
        EXPECT_EQ(scheme.name, QString::fromUtf16(c.name));
        EXPECT_EQ(scheme.background, c.background);
        EXPECT_EQ(scheme.extensions, QStringList{u"xc"_qs});
        const int index = scheme.ruleIndex(rule);
        // ruleIndex gives a negative value for an unknown name; this check keeps it from turning
        // into a huge size_t index.
        ASSERT_GE(index, 0);
        const SyntaxRule &found = scheme.rules[size_t(index)];
        EXPECT_EQ(found.color, c.color);
        EXPECT_EQ(found.bold, c.bold);
        EXPECT_EQ(found.italic, c.italic);
    }
}

} // namespace
