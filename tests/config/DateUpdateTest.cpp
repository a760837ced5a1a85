/*
 * Tests the pieces used to stamp a date into a configuration. shortDateText formats a date in a
 * locale's short form, setDateInText writes a value into the first "date" key outside comments,
 * and findModBootFile picks the boot file out of a list of paths. Rows that expect no change are
 * checked against their own input text.
 */
#include "config/DateUpdate.h"
#include "config/ConfigInformation.h"
#include "support/TestFolders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The short form follows the locale. ru_RU pads day and month, separates them with dots and keeps
// the full year. en_US puts the month first with slashes and a two-digit year. Neither includes a
// time.
TEST(ShortDateText, FollowsTheLocaleOrderAndSeparator)
{
    const QDate date(2026, 3, 5);
    EXPECT_EQ(shortDateText(date, QLocale(QStringLiteral("ru_RU"))), QStringLiteral("05.03.2026"));
    EXPECT_EQ(shortDateText(date, QLocale(QStringLiteral("en_US"))), QStringLiteral("3/5/26"));
    EXPECT_FALSE(shortDateText(date, QLocale(QStringLiteral("en_US"))).contains(u':')) << "no time";
}

// Only a string value is replaced. Comments and spaces between the key and the value are skipped,
// but a number or null right after the key leaves the text unchanged, even when a string comes
// later. "date" used as a value is not a key. Comment markers and escaped quotes inside string
// values do not end or hide the value.
TEST(SetDateInText, ChangesOnlyTheFirstStringValueOutsideComments)
{
    struct Row
    {
        const char *name;
        QString text;
        bool changed;
        QString expected;
    };
    const Row rows[] = {
        {"plain", QStringLiteral("{ \"date\": \"01.01.2020\" }"), true,
         QStringLiteral("{ \"date\": \"D\" }")},
        {"any case, spaces", QStringLiteral("{ \"Date\" :  \"x\" }"), true,
         QStringLiteral("{ \"Date\" :  \"D\" }")},
        {"block comment skipped", QStringLiteral("/* \"date\": \"c\" */ { \"date\": \"x\" }"), true,
         QStringLiteral("/* \"date\": \"c\" */ { \"date\": \"D\" }")},
        {"line comment skipped", QStringLiteral("// \"date\": \"c\"\r\n{ \"date\": \"x\" }\r\n"),
         true, QStringLiteral("// \"date\": \"c\"\r\n{ \"date\": \"D\" }\r\n")},
        {"block comment before the value", QStringLiteral("{ \"date\": /* \"c\" */ \"x\" }"), true,
         QStringLiteral("{ \"date\": /* \"c\" */ \"D\" }")},
        {"line comment before the value", QStringLiteral("{ \"date\": // c\r\n  \"x\" }"), true,
         QStringLiteral("{ \"date\": // c\r\n  \"D\" }")},
        {"comments around the colon", QStringLiteral("{ \"date\" /* c */ : // c\n\"x\" }"), true,
         QStringLiteral("{ \"date\" /* c */ : // c\n\"D\" }")},
        {"comment markers in the value", QStringLiteral("{ \"date\": \"1//2/*3\" }\n"), true,
         QStringLiteral("{ \"date\": \"D\" }\n")},
        {"comment marker in an earlier value",
         QStringLiteral("{ \"url\": \"https://x/*\", \"date\": \"x\" }"), true,
         QStringLiteral("{ \"url\": \"https://x/*\", \"date\": \"D\" }")},
        {"escaped quote in the value", QStringLiteral("{ \"date\": \"a\\\"b\" }"), true,
         QStringLiteral("{ \"date\": \"D\" }")},
        {"\"date\" as a value is no key", QStringLiteral("{ \"a\": \"date\", \"date\": \"x\" }"),
         true, QStringLiteral("{ \"a\": \"date\", \"date\": \"D\" }")},
        {"missing", QStringLiteral("{ \"configVersion\": \"6.1.0\" }"), false, {}},
        {"a number after a comment",
         QStringLiteral("{ \"date\": /* \"c\" */ 5, \"x\": \"y\" }"),
         false,
         {}},
        {"value open to the end", QStringLiteral("{ \"date\": \"x"), false, {}},
        {"a number leaves the next string alone",
         QStringLiteral("{ \"date\": 20200101, \"language\": \"ru\" }"),
         false,
         {}},
        {"null", QStringLiteral("{ \"date\": null, \"x\": \"y\" }"), false, {}},
        {"only in a comment", QStringLiteral("/* \"date\": \"c\" */ {}"), false, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QString text = row.text;
        // Unchanged rows expect their input text back.
        EXPECT_EQ(setDateInText(text, QStringLiteral("D")), row.changed);
        EXPECT_EQ(text, row.changed ? row.expected : row.text);
    }
}

// An at-sign name is preferred, matched in any case, even when the plain name comes first.
// Otherwise the plain name's index is returned, and -1 when neither is present.
TEST(FindModBootFile, PrefersTheNameWithTheAtSign)
{
    const QString other = QStringLiteral("/cfg/xvm.xc");
    EXPECT_EQ(findModBootFile({other, QStringLiteral("/cfg/@XVM.xc")}), 1);
    EXPECT_EQ(findModBootFile({QStringLiteral("/cfg/battle.xc"), other}), 1);
    EXPECT_EQ(findModBootFile({QStringLiteral("/cfg/battle.xc")}), -1);
}

} // namespace
