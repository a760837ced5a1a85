/*
 * Checks ValidateINI through checkCases: each text is paired with the 1-based offset, line and
 * column where the check should stop, or with pass. The cases cover what may start a line, section
 * headers, keys and values.
 */
#include "validation/IniChecker.h"

#include "CheckVerdict.h"

namespace {
RSOError check(const QString &text)
{
    return ValidateINI(text);
}
} // namespace

TEST(ValidateINI, LineStarts)
{
    checkCases(check, {
                          {"section and key", u"[main]\nkey=value", pass},
                          {"comments and blank lines only", u"; c\n# d\n\n  \r\n", pass},
                          {"key before any section", u"key=value\n[main]", at(1)},
                          {"indented key before any section", u"\n  key", at(4, 2, 3)},
                          {"= at a line start", u"[main]\n=x", at(8, 2, 1)},
                          {"] at a line start", u"[main]\r\n]x", at(9, 2, 1)},
                          {"blank lines before a section", u" \t\r\n[main]", pass},
                      });
}

TEST(ValidateINI, SectionHeaders)
{
    checkCases(check, {
                          {"empty name", u"[]", at(2)},
                          {"space in the name", u"[a b]", at(3)},
                          {"cut by the end", u"[a", at(3)},
                          {"cut by a line feed", u"[a\n]", at(3, 2, 0)},
                          {"= in the name", u"[a=b]", at(3)},
                          {"[ in the name", u"[a[b]", at(3)},
                          {"quote in the name", u"[a\"b]", at(3)},
                          {"comment after the header", u"[main] ; x", at(8)},
                          {"text after the header", u"[main] x", at(8)},
                          {"whitespace after the header", u"[main]  \r\n", pass},
                          {"Cyrillic names", u"[секция]\nключ=значение", pass},
                          {"semicolon in the name", u"[a;b]", pass},
                      });
}

TEST(ValidateINI, Keys)
{
    // Unquoted keys may hold ; and #, but a quoted key must be non-empty and closed on its own
    // line. In "[s]\n\"\"=1" the error sits at the closing quote, offset 6, column 2.
    checkCases(check, {
                          {"key alone", u"[s]\nkey", pass},
                          {"comment characters inside a key", u"[s]\nkey;x#y=1", pass},
                          {"quoted key", u"[s]\n\"k k\"=1\n'k'=2", pass},
                          {"empty quoted key", u"[s]\n\"\"=1", at(6, 2, 2)},
                          {"quoted key across lines", u"[s]\n\"k\n=1", at(7, 3, 0)},
                          {"quoted key cut by the end", u"[s]\n\"k", at(7, 2, 3)},
                          {"text after a key", u"[s]\nkey x", at(9, 2, 5)},
                          {"comments after a key", u"[s]\nkey ; c\nother # c", pass},
                      });
}

TEST(ValidateINI, Values)
{
    checkCases(check, {
                          {"missing value at a line feed", u"[s]\nkey=\n", at(9, 3, 0)},
                          {"missing value at the end", u"[s]\nkey=", at(9, 2, 5)},
                          {"missing value after blanks", u"[s]\nkey=  \r\n", at(12, 3, 0)},
                          {"comment as the value", u"[s]\nkey=;note", pass},
                          {"quoted values", u"[s]\na=\"a b\" ; c\nb=''\nc=[x, y]", pass},
                          {"quoted value open to the end", u"[s]\nkey=\"open", at(14, 2, 10)},
                          {"quoted value across lines", u"[s]\nkey=[x\n]", at(11, 3, 0)},
                          {"text after a quoted value", u"[s]\nkey=\"a\" x", at(13, 2, 9)},
                          {"= as the value", u"[s]\nkey==", at(9, 2, 5)},
                          {"] as the value", u"[s]\nkey=]", at(9, 2, 5)},
                          {"unquoted value", u"[s]\nkey = a=b] \"c # comment", pass},
                      });
}

TEST(ValidateINI, EmptyTextIsNotRead)
{
    // A null text passes.
    EXPECT_FALSE(ValidateINI(QString()).Failed);
}
