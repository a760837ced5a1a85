#include "settings/ValidationText.h"

#include <gtest/gtest.h>

namespace {
constexpr int Russian = 0;
constexpr int English = 1;
} // namespace

TEST(ValidationText, MessagesInBothLanguages)
{
    const RValidate blank = ValidateText(u"\r\n\r\n", fkConfig);
    EXPECT_EQ(ValidationText(blank, English), u"EMPT: Verified"_qs);
    EXPECT_EQ(ValidationText(blank, Russian), u"EMPT: Проверен"_qs);

    const RValidate verified = ValidateText(u"[s]", fkINI);
    EXPECT_EQ(ValidationText(verified, English), u"INI: Verified"_qs);

    const RValidate comment = ValidateText(u"/* c */ {}", fkJSON);
    EXPECT_EQ(ValidationText(comment, English), u"JSON: </> (1:1)"_qs);
    EXPECT_EQ(ValidationText(comment, Russian), u"JSON: </> (1:1)"_qs);

    const RValidate xml = ValidateText(u"<a>\n  <b></c>", fkXML);
    EXPECT_EQ(ValidationText(xml, English), u"XML: <c> (2:8)"_qs);
}

TEST(ValidationText, ALineBreakAtTheErrorIsWrittenAsItsEscape)
{
    // A status panel holds one line; a raw break there makes the bar grow under the text.
    const RValidate unclosed = ValidateText(u"{\"a\": 1,\n", fkJSONExtended);
    ASSERT_TRUE(unclosed.Failed);
    const QString text = ValidationText(unclosed, English);
    EXPECT_FALSE(text.contains(u'\n')) << text.toStdString();
    EXPECT_EQ(text, u"JSON: <\\n> (2:1)"_qs);
    EXPECT_EQ(oneLineText(u"a\r\n\tb\x01"_qs), uR"(a\r\n\tb\u0001)"_qs);
}

TEST(ValidationText, FailureWithoutPositionIsEmpty)
{
    RValidate result;
    result.Failed = true;
    result.Kind = fkJSON;
    EXPECT_TRUE(ValidationText(result, English).isEmpty());
}

// Text nested past the limit is well formed up to the point where it stops; the message says
// that the limit was reached, whatever the character there and however deep the text goes.
TEST(ValidationText, TheNestingLimitIsNamed)
{
    const struct
    {
        const char *name;
        QString text;
        TXCFileKind kind;
        QString english;
    } rows[] = {
        {"200,000 brackets", QString(200000, u'['), fkJSON,
         u"JSON: <[> (1:33): nesting limit of 32 levels reached"_qs},
        {"objects", QStringLiteral("{\"a\":").repeated(40), fkJSONExtended,
         u"JSON: <{> (1:161): nesting limit of 32 levels reached"_qs},
        {"as deep as allowed, then a plain error", QString(31, u'[') + u'}', fkJSON,
         u"JSON: <}> (1:32)"_qs},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const RValidate result = ValidateText(row.text, row.kind);
        EXPECT_EQ(ValidationText(result, English), row.english);
    }
    const RValidate deep = ValidateText(QString(100, u'['), fkJSON);
    EXPECT_TRUE(ValidationText(deep, Russian).endsWith(u"превышена глубина вложенности (32 уровня)"_qs));
}
