/*
 * Splits a reference path into its keys in one pass: it trims blanks, dots and slashes from both
 * ends, then cuts at every dot or slash left between them.
 */
#include "references/ReferencePath.h"

namespace {

bool isEndTrim(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'.' || c == u'/';
}

} // namespace

QStringList splitReferencePath(QStringView path)
{
    qsizetype begin = 0;
    qsizetype end = path.size();
    while (begin < end && isEndTrim(path[begin]))
        ++begin;
    while (end > begin && isEndTrim(path[end - 1]))
        --end;
    QStringList keys;
    if (begin == end)
        return keys;
    qsizetype start = begin;
    // Running `i` up to `end` closes the last key, and two separators in a row give an empty key,
    // so "a..b" gives "a", "" and "b".
    for (qsizetype i = begin; i <= end; ++i) {
        if (i == end || path[i] == u'.' || path[i] == u'/') {
            keys.append(path.sliced(start, i - start).toString());
            start = i + 1;
        }
    }
    return keys;
}
