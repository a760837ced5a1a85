#include "config/DateUpdate.h"

#include "config/ConfigInformation.h"
#include "config/ConfigReferences.h"

namespace {

// Whether the first "date" key outside comments is followed by a colon and a string. The key
// scan alone would take the next quote wherever it stands, so `"date": 5, "x": "y"` would
// lose the value of "x".
bool firstDateKeyHoldsString(const QString &text)
{
    const QString key = QStringLiteral("\"date\"");
    const TCommentPosition comments(text);
    qsizetype p = text.indexOf(key, 0, Qt::CaseInsensitive);
    while (p >= 0 && comments.IsInComment(p + 1))
        p = text.indexOf(key, p + key.size(), Qt::CaseInsensitive);
    if (p < 0)
        return false;
    qsizetype i = p + key.size();
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i].isSpace())
            ++i;
    };
    skipBlanks();
    if (i >= text.size() || text[i] != u':')
        return false;
    ++i;
    skipBlanks();
    return i < text.size() && text[i] == u'"' && text.indexOf(u'"', i + 1) > i;
}

} // namespace

QString shortDateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

int findModBootFile(const TXCConfigInformation &information)
{
    const int withAt = information.FindFile(QStringLiteral("@xvm.xc"));
    return withAt >= 0 ? withAt : information.FindFile(QStringLiteral("xvm.xc"));
}

bool setDateInText(QString &text, const QString &date)
{
    return firstDateKeyHoldsString(text) && SetKeyValue(text, QStringLiteral("date"), date);
}
