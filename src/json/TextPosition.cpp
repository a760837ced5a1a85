#include "json/TextPosition.h"

#include <algorithm>

RSOError errorAt(QStringView text, qsizetype index)
{
    const qsizetype length = text.size();
    // The end mark and "after the end mark" share the end mark's line and column.
    const qsizetype counted = std::min(index, length);
    const char16_t *begin = text.utf16();
    const char16_t *stop = begin + counted;
    if (counted < length)
        ++stop; // the character itself: a line feed starts its new line at column 0
    const qsizetype lineFeeds = std::count(begin, stop, u'\n');
    const char16_t *lastFeed = stop;
    while (lastFeed != begin && lastFeed[-1] != u'\n')
        --lastFeed;
    // lastFeed points just after the last line feed up to and including the character.
    const qsizetype lineStart = lastFeed - begin; // index of the first column-1 character

    RSOError error;
    error.Failed = true;
    error.Line = qint32(1 + lineFeeds);
    error.Column = qint32(counted - lineStart + 1);
    if (counted < length && text[counted] == u'\n')
        error.Column = 0;
    error.Offset = qint32(index + 1);
    if (index < length)
        error.Str = text.mid(index, 1).toString();
    else if (length > 0)
        error.Str = text.mid(length - 1, 1).toString();
    return error;
}

RSOError errorWithoutPosition()
{
    RSOError error;
    error.Failed = true;
    return error;
}
