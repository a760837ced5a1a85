#include "references/ReferencePath.h"

namespace {

// The blanks of XVM's own reader; other spaces are part of a key.
bool isPathBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n';
}

bool isSeparator(QChar c)
{
    return c == u'.' || c == u'/';
}

} // namespace

QStringList splitReferencePath(QStringView path)
{
    qsizetype start = 0;
    qsizetype end = path.size();
    while (start < end && (isPathBlank(path[start]) || isSeparator(path[start])))
        ++start;
    while (end > start && (isPathBlank(path[end - 1]) || isSeparator(path[end - 1])))
        --end;
    QStringList keys;
    if (start == end)
        return keys;
    qsizetype from = start;
    for (qsizetype i = start; i < end; ++i) {
        if (isSeparator(path[i])) {
            keys << path.mid(from, i - from).toString();
            from = i + 1;
        }
    }
    keys << path.mid(from, end - from).toString();
    return keys;
}

QString foldedReferenceKey(QStringView key)
{
    QString folded;
    folded.reserve(key.size());
    for (const QChar c : key)
        if (!c.isSpace())
            folded += c;
    return folded.toCaseFolded();
}
