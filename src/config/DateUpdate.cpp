#include "config/DateUpdate.h"

#include <optional>

namespace {

// Whitespace and comments from `i` on; the index of the next other character, or the text's
// length.
qsizetype skipBlanksAndComments(QStringView text, qsizetype i)
{
    while (i < text.size()) {
        if (text[i].isSpace()) {
            ++i;
        } else if (text.sliced(i).startsWith(u"/*")) {
            const qsizetype close = text.indexOf(u"*/", i + 2);
            i = close < 0 ? text.size() : close + 2;
        } else if (text.sliced(i).startsWith(u"//")) {
            const qsizetype lineEnd = text.indexOf(u'\n', i + 2);
            i = lineEnd < 0 ? text.size() : lineEnd + 1;
        } else {
            break;
        }
    }
    return i;
}

// `open` at a double quote; the index of the quote that closes the string, or -1.
qsizetype stringEnd(QStringView text, qsizetype open)
{
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        if (text[i] == u'\\')
            ++i;
        else if (text[i] == u'"')
            return i;
    }
    return -1;
}

struct Span
{
    qsizetype start;
    qsizetype length;
};

// The characters between the quotes of the first "date" key's value, when that value is a
// string. Strings and comments are read as the mod's JSON reads them: the reference scanner's
// comment spans would take "https://" in an earlier value for a comment and hide a key after it
// on the same line, and would not see a comment between the key and its value at all.
std::optional<Span> dateValue(QStringView text)
{
    qsizetype i = skipBlanksAndComments(text, 0);
    while (i < text.size()) {
        if (text[i] != u'"') {
            i = skipBlanksAndComments(text, i + 1);
            continue;
        }
        const qsizetype close = stringEnd(text, i);
        if (close < 0)
            return std::nullopt;
        const QStringView content = text.sliced(i + 1, close - i - 1);
        i = skipBlanksAndComments(text, close + 1);
        if (i == text.size() || text[i] != u':' ||
            content.compare(u"date", Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype value = skipBlanksAndComments(text, i + 1);
        if (value == text.size() || text[value] != u'"')
            return std::nullopt;
        const qsizetype valueEnd = stringEnd(text, value);
        if (valueEnd < 0)
            return std::nullopt;
        return Span{value + 1, valueEnd - value - 1};
    }
    return std::nullopt;
}

} // namespace

QString shortDateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

int findModBootFile(const QStringList &fileNames)
{
    const auto find = [&fileNames](const QString &part) {
        for (qsizetype i = 0; i < fileNames.size(); ++i)
            if (fileNames[i].contains(part, Qt::CaseInsensitive))
                return int(i);
        return -1;
    };
    const int withAt = find(QStringLiteral("@xvm.xc"));
    return withAt >= 0 ? withAt : find(QStringLiteral("xvm.xc"));
}

bool setDateInText(QString &text, const QString &date)
{
    const std::optional<Span> value = dateValue(text);
    if (!value)
        return false;
    text.replace(value->start, value->length, date);
    return true;
}
