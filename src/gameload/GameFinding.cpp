/*
 * Measures how much text a finding marks from its offset. A quoted string is marked through its
 * closing quote, a "$" reference through the first "}", and anything else as a run of characters
 * up to a blank or a JSON punctuation mark. The mark never runs past MaxLength characters from the
 * offset, and an offset outside the text gives 0.
 */
#include "gameload/GameFinding.h"

namespace {

// A marked place never runs on through a whole hostile line.
constexpr qsizetype MaxLength = 400;

bool endsWord(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'\r':
    case u'\n':
    case u',':
    case u':':
    case u'{':
    case u'}':
    case u'[':
    case u']':
    case u'"':
        return true;
    default:
        return false;
    }
}

} // namespace

qsizetype gameFindingLength(QStringView text, qsizetype offset)
{
    if (offset < 0 || offset >= text.size())
        return 0;
    const qsizetype limit = std::min(text.size(), offset + MaxLength);
    const QChar first = text[offset];
    if (first == u'"') {
        for (qsizetype i = offset + 1; i < limit; ++i) {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string. An unclosed string stops just before its line break.
            if (text[i] == u'\\')
                ++i;
            else if (text[i] == u'"')
                return i + 1 - offset;
            else if (text[i] == u'\n')
                return i - offset;
        }
        return limit - offset;
    }
    if (first == u'$') {
        const qsizetype close = text.first(limit).indexOf(u'}', offset);
        // If no "}" lies within the limit, only the "$" itself is marked.
        return close >= 0 ? close + 1 - offset : 1;
    }
    qsizetype end = offset + 1;
    while (end < limit && !endsWord(text[end]))
        ++end;
    return end - offset;
}
