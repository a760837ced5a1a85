#include "json/TextPosition.h"

#include <QStringDecoder>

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

namespace {
bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// UTF-16 units of well-formed UTF-8: one per character, two for those beyond U+FFFF.
qsizetype utf16Units(const char *begin, const char *end)
{
    qsizetype units = 0;
    for (const char *p = begin; p != end; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        units += (byte & 0xC0) != 0x80;
        units += byte >= 0xF0;
    }
    return units;
}

// The first or the last UTF-16 unit of the character whose bytes begin at `begin`.
QString unitOf(QByteArrayView utf8, qsizetype begin, bool last)
{
    qsizetype end = begin + 1;
    while (end < utf8.size() && end - begin < 4 && isContinuation(utf8[end]))
        ++end;
    const QString character = decodeUtf8(utf8.sliced(begin, end - begin));
    if (character.isEmpty())
        return {};
    return last ? character.right(1) : character.left(1);
}
} // namespace

std::optional<RSOError> errorAtUtf8(QByteArrayView utf8, qsizetype index)
{
    const qsizetype length = utf8.size();
    const qsizetype counted = std::min(index, length);
    if (!utf8.first(counted).isValidUtf8())
        return std::nullopt;
    const char *begin = utf8.data();
    const char *stop = begin + counted;
    const bool atCharacter = counted < length;
    if (atCharacter)
        ++stop; // a line feed starts its new line at column 0
    const qsizetype lineFeeds = std::count(begin, stop, '\n');
    const char *lineStart = stop;
    while (lineStart != begin && lineStart[-1] != '\n')
        --lineStart;

    RSOError error;
    error.Failed = true;
    error.Line = qint32(1 + lineFeeds);
    const bool onLineFeed = atCharacter && begin[counted] == '\n';
    error.Column = onLineFeed ? 0 : qint32(utf16Units(lineStart, begin + counted) + 1);
    error.Offset = qint32(utf16Units(begin, begin + counted) + (index - counted) + 1);
    if (atCharacter) {
        error.Str = unitOf(utf8, counted, false);
    } else if (length > 0) {
        qsizetype last = length - 1;
        while (last > 0 && length - last < 4 && isContinuation(utf8[last]))
            --last;
        error.Str = unitOf(utf8, last, true);
    }
    return error;
}

QString decodeUtf8(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

RSOError errorWithoutPosition()
{
    RSOError error;
    error.Failed = true;
    return error;
}
