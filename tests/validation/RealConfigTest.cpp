#include "json/JsonReader.h"

#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {
QStringList defaultConfigFiles()
{
    return QDir(testDataPath(u"xvm-default"_qs)).entryList({u"*.xc"_qs}, QDir::Files, QDir::Name);
}

QString readConfig(const QString &name)
{
    QFile file(testDataPath(u"xvm-default/"_qs + name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8); // skips the byte-order mark
    return decoder(file.readAll());
}

// Replaces every comment outside strings by spaces, keeping line feeds, so positions stay.
QString blankComments(QString text)
{
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == u'\\')
                ++i;
            else if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'/' && i + 1 < text.size() &&
                   (text[i + 1] == u'/' || text[i + 1] == u'*')) {
            const bool block = text[i + 1] == u'*';
            qsizetype end = block ? text.indexOf(u"*/"_qs, i + 2) : text.indexOf(u'\n', i);
            end = end < 0 ? text.size() : end + (block ? 2 : 0);
            for (qsizetype j = i; j < end; ++j)
                if (text[j] != u'\n')
                    text[j] = u' ';
            i = end - 1;
        }
    }
    return text;
}

// The 1-based offset at which the canonical notation must first fail on a text without
// comments: the first reference object or unquoted key outside strings, 0 when there is none.
// A reference object in member position fails at its "$"; one that is a value is unquoted text
// to the canonical notation and fails where that text ends, at the first "," or closing
// bracket of its container outside its own braces.
qsizetype firstExtension(const QString &text)
{
    QChar quote;
    QChar previous;     // last character outside strings that is not whitespace
    QString containers; // open brackets outside strings
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == u'\\')
                ++i;
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c.isSpace())
            continue;
        const bool inArray = containers.endsWith(u'[');
        const bool memberStart = !inArray && (previous == u'{' || previous == u',');
        if (c == u'$') {
            if (memberStart)
                return i + 1;
            const QChar closer = inArray ? u']' : u'}';
            int depth = 0;
            for (qsizetype j = i; j < text.size(); ++j) {
                const QChar d = text[j];
                if (depth == 0 && (d == u',' || d == closer))
                    return j + 1;
                if (d == u'{' || d == u'[')
                    ++depth;
                else if (d == u'}' || d == u']')
                    --depth;
            }
            return text.size() + 1;
        }
        if (memberStart && c != u'"' && c != u'\'' && c != u'}')
            return i + 1;
        if (c == u'"' || c == u'\'')
            quote = c;
        else if (c == u'[' || c == u'{')
            containers += c;
        else if (c == u']' || c == u'}')
            containers.chop(1);
        previous = c;
    }
    return 0;
}
} // namespace

TEST(RealConfig, EveryDefaultFilePassesTheExtendedNotation)
{
    REQUIRE_TEST_DATA(u"xvm-default"_qs);
    const QStringList files = defaultConfigFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString text = readConfig(name);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_FALSE(ValidateJSON(text, false).Failed);
        const RSOResult parsed = ParseJSON(text);
        ASSERT_TRUE(parsed.Value.has_value());
        EXPECT_TRUE(parsed.Value->isObject());
    }
}

TEST(RealConfig, CanonicalNotationFailsAtTheFirstExtension)
{
    REQUIRE_TEST_DATA(u"xvm-default"_qs);
    const QStringList files = defaultConfigFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString text = readConfig(name);
        // Every default file opens with a comment.
        const RSOError withComments = ValidateJSON(text, true);
        EXPECT_TRUE(withComments.Failed);
        EXPECT_EQ(withComments.Offset, text.indexOf(u'/') + 1);

        const QString withoutComments = blankComments(text);
        ASSERT_FALSE(ValidateJSON(withoutComments, false).Failed);
        const qsizetype expected = firstExtension(withoutComments);
        const RSOError error = ValidateJSON(withoutComments, true);
        EXPECT_EQ(error.Failed, expected != 0);
        if (expected != 0) {
            EXPECT_EQ(error.Offset, expected)
                << "near: " << withoutComments.mid(expected - 30, 40).toStdString();
        }
    }
}

TEST(RealConfig, ReferencesOfTheBootFileAreReadAsValues)
{
    REQUIRE_TEST_DATA(u"xvm-default/@xvm.xc"_qs);
    const RSOResult parsed = ParseJSON(readConfig(u"@xvm.xc"_qs));
    ASSERT_TRUE(parsed.Value.has_value());
    // "battle": ${"battle.xc":"battle"} reads as an object holding that one member.
    const TSuperObject *battle = parsed.Value->find(u"battle");
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(battle->isObject());
    EXPECT_EQ(battle->member(u"battle.xc"_qs)->asString(), u"battle"_qs);
}
