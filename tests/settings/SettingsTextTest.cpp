/*
 * Checks how settings text values go to base64 and back, and how a settings document is written
 * out. encodeSettingsText stores base64 of the ANSI code-page bytes when the code page holds the
 * text, and of UTF-8 otherwise. decodeSettingsText accepts either form and refuses anything that
 * is not base64. serializeSettingsDocument nests dotted keys into indented CRLF JSON after a
 * byte-order mark. quoteSettingsString escapes controls and everything from 0x80 up, leaving 0x7F
 * raw.
 */
#include "settings/SettingsText.h"
#include "settings/SettingsDocument.h"

#include "platform/AnsiCodePage.h"

#include <gtest/gtest.h>

TEST(SettingsText, EveryTextComesBackAsTyped)
{
    // Covers empty text, mojibake that is also valid UTF-8, byte-order marks at the start, and
    // lone or reversed surrogate halves, none of which may change on the way back.
    const QString texts[] = {
        QString(),
        QStringLiteral("Courier New"),
        QStringLiteral("Segoe UI"),
        QStringLiteral("C:\\Games\\World_of_Tanks\\"),
        QStringLiteral("\"quoted\" and 'single'"),
        QStringLiteral("Привет, мир"),
        QStringLiteral("line one\r\nline two\nthree\r"),
        QStringLiteral("café naïve"),
        QStringLiteral("Ã©"), // Windows-1252 bytes that are valid UTF-8 for "é"
        QStringLiteral("Рё"), // Windows-1251 bytes that are valid UTF-8 for "ё"
        QStringLiteral("€ 😀 日本 ☃"),
        QStringLiteral("tab\there\u0001nul-free control"),
        QStringLiteral("\uFEFFstarts with a byte order mark"),
        QStringLiteral("\uFEFF"),
        QStringLiteral("\uFEFF\uFEFFtwice"),
        QString(QChar(0xD83D)),                                    // high half alone
        QString(QChar(0xDE00)) + QStringLiteral("low half first"), // low half alone
        QStringLiteral("pair ") + QChar(0xDE00) + QChar(0xD83D) + QStringLiteral(" reversed"),
        QStringLiteral("ends in a high half ") + QChar(0xD800),
        QStringLiteral("\uFEFF") + QChar(0xDBFF) + QStringLiteral("😀"),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        QString stored = text;
        // Three cycles catch a value that changes a little on every save and load, not just on the
        // first one.
        for (int cycle = 0; cycle < 3; ++cycle) {
            const QString base64 = encodeSettingsText(stored);
            // The encoded form must be pure ASCII to fit in the ASCII-only settings file.
            for (const QChar c : base64)
                ASSERT_LT(c.unicode(), 128);
            const std::optional<QString> back = decodeSettingsText(base64);
            ASSERT_TRUE(back.has_value());
            stored = *back;
        }
        EXPECT_EQ(stored, text);
    }
}

TEST(SettingsText, WritesCodePageBytesWhenTheyHoldTheText)
{
    // Windows builds read these values as ANSI bytes, so the code page is used where it can be.
    const bool cyrillic = ansiCodePageName() == "windows-1251";
    // The sample must be one the current code page can hold: Cyrillic for windows-1251, accented
    // Latin otherwise.
    const QString fits = cyrillic ? QStringLiteral("Привет") : QStringLiteral("café");
    QByteArray ansi;
    ASSERT_TRUE(encodeAnsi(fits, ansi));
    EXPECT_EQ(encodeSettingsText(fits), QString::fromLatin1(ansi.toBase64()));

    // Cyrillic, accented Latin and an emoji together fit no single code page, so the value falls
    // back to UTF-8.
    const QString beyond = QStringLiteral("Привет café 😀");
    EXPECT_EQ(encodeSettingsText(beyond), QString::fromLatin1(beyond.toUtf8().toBase64()));
}

TEST(SettingsText, ReadsOldAnsiAndNewUtf8Values)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"ascii", QByteArrayLiteral("Courier New"), QStringLiteral("Courier New")},
        {"utf-8 cyrillic", QStringLiteral("Привет").toUtf8(), QStringLiteral("Привет")},
        {"utf-8 outside code pages", QStringLiteral("😀").toUtf8(), QStringLiteral("😀")},
        {"ansi bytes", QByteArray("\xC0\xE1", 2), decodeAnsi(QByteArray("\xC0\xE1", 2))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeSettingsText(QString::fromLatin1(c.bytes.toBase64())), c.expected);
    }
}

TEST(SettingsText, RejectsWhatIsNotBase64)
{
    for (const QString &value :
         {QStringLiteral("not base64!"), QStringLiteral("Привет"), QStringLiteral("QUJD=")}) {
        SCOPED_TRACE(value.toStdString());
        EXPECT_FALSE(decodeSettingsText(value).has_value());
    }
    // Empty input is valid and decodes to an empty text, not to no value.
    EXPECT_EQ(decodeSettingsText(u""), QString());
}

TEST(SettingsDocumentWriter, WritesIndentedEscapedUtf8WithByteOrderMark)
{
    TSettingsDocument document;
    // Dotted keys become nested objects with one space of indent per level and CRLF line ends; the
    // slash, quote, é and newline are escaped.
    document.set(QStringLiteral("a.b"), true);
    document.set(QStringLiteral("a.c"), qint64(-5));
    document.set(QStringLiteral("a.d.e"), qint64(9000000000));
    document.set(QStringLiteral("f"), QStringLiteral("x/y\"é\n"));
    const QByteArray expected = "\xEF\xBB\xBF"
                                "{\r\n"
                                " \"a\": {\r\n"
                                "  \"b\": true,\r\n"
                                "  \"c\": -5,\r\n"
                                "  \"d\": {\r\n"
                                "   \"e\": 9000000000\r\n"
                                "  }\r\n"
                                " },\r\n"
                                " \"f\": \"x\\/y\\\"\\u00e9\\n\"\r\n"
                                "}";
    EXPECT_EQ(serializeSettingsDocument(document), expected);
    // An empty document still gets the mark, and its empty object stays on one line.
    EXPECT_EQ(serializeSettingsDocument(TSettingsDocument{}), QByteArray("\xEF\xBB\xBF{}"));
}

TEST(SettingsDocumentWriter, EscapesStrings)
{
    // Slashes are escaped, and controls with short forms use them. Other controls and everything
    // from 0x80 up become lowercase u escapes, 0x7F stays raw, and a character beyond the BMP
    // becomes its two surrogate escapes.
    const struct
    {
        QString text;
        const char *expected;
    } cases[] = {
        {QStringLiteral("plain"), R"("plain")"},
        {QStringLiteral("a/b+c="), R"("a\/b+c=")"},
        {QStringLiteral("\\ \""), R"("\\ \"")"},
        {QStringLiteral("\b\t\n\f\r"), R"("\b\t\n\f\r")"},
        {QString(QChar(1)) + QChar(0x1F), R"("\u0001\u001f")"},
        {QStringLiteral("\u007F"), "\"\x7F\""},
        {QStringLiteral("\u0080\u00FF\uFEFF"), R"("\u0080\u00ff\ufeff")"},
        {QStringLiteral("😀"), R"("\ud83d\ude00")"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(quoteSettingsString(c.text), QString::fromLatin1(c.expected));
    }
}
