#include "search/SearchHistory.h"

#include <QRegularExpression>

namespace SearchHistory {

QStringList fromStored(const QString &stored)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return stored.split(lineBreak, Qt::SkipEmptyParts);
}

QString toStored(const QStringList &list, int limit)
{
    return list.mid(0, limit).join(QLatin1Char('\n'));
}

QStringList withNewest(QStringList list, const QString &text)
{
    if (text.isEmpty())
        return list;
    // Case matters: "Key" and "key" are different searches when case is on.
    list.removeAll(text);
    list.prepend(text);
    return list;
}

} // namespace SearchHistory
