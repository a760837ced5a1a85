/*
 * Finds where a value ends by rereading the text from where it starts. valueEnd() chooses by the
 * first character: a quoted string ends after its closing quote, a "{", "[" or "${" ends at the
 * bracket that brings nesting back to zero, and anything else runs up to a separator. skipString()
 * and skipComment() step over text whose brackets and separators must not count.
 */
#include "references/ValueText.h"

namespace {

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x20 || u == 0x0A || u == 0x0D || u == 0x09 || u == 0x08 || u == 0x0C;
}

// The index after the string whose opening quote is at `at`.
qsizetype skipString(QStringView text, qsizetype at)
{
    const QChar quote = text[at];
    for (++at; at < text.size(); ++at) {
        // A backslash skips the next character, so an escaped quote does not close the string.
        if (text[at] == u'\\')
            ++at;
        else if (text[at] == quote)
            return at + 1;
    }
    // An unterminated string runs to the end of the text.
    return text.size();
}

// The index after the comment that starts at `at`, or `at` when none does.
qsizetype skipComment(QStringView text, qsizetype at)
{
    if (at + 1 >= text.size() || text[at] != u'/')
        return at;
    if (text[at + 1] == u'/') {
        const qsizetype lineEnd = text.indexOf(u'\n', at);
        // The line comment ends before its line feed, which is not part of it.
        return lineEnd < 0 ? text.size() : lineEnd;
    }
    if (text[at + 1] == u'*') {
        const qsizetype close = text.indexOf(u"*/", at + 2);
        return close < 0 ? text.size() : close + 2;
    }
    return at;
}

} // namespace

qsizetype valueEnd(QStringView text, qsizetype start)
{
    // A start outside the text is returned as it is.
    if (start < 0 || start >= text.size())
        return start;
    const QChar first = text[start];
    if (first == u'"' || first == u'\'')
        return skipString(text, start);
    if (first == u'{' || first == u'[' ||
        (first == u'$' && start + 1 < text.size() && text[start + 1] == u'{')) {
        // Any closing bracket lowers the depth, whichever opened it; for "${a}" the "$" is passed,
        // "{" brings the depth to 1 and "}" back to 0, giving the start plus 4.
        int depth = 0;
        for (qsizetype at = start; at < text.size();) {
            const QChar c = text[at];
            if (c == u'"' || c == u'\'') {
                at = skipString(text, at);
                continue;
            }
            if (const qsizetype after = skipComment(text, at); after != at) {
                at = after;
                continue;
            }
            if (c == u'{' || c == u'[')
                ++depth;
            else if ((c == u'}' || c == u']') && --depth == 0)
                return at + 1;
            ++at;
        }
        // Unbalanced brackets: the value runs to the end of the text.
        return text.size();
    }
    // A number, a word or an unquoted text of the extended notation.
    qsizetype at = start;
    while (at < text.size() && text[at] != u',' && text[at] != u'}' && text[at] != u']' &&
           text[at] != u'\n' && text[at] != u'\r' && skipComment(text, at) == at)
        ++at;
    // Trailing blanks are dropped, so "12  ," ends right after "12".
    while (at > start && isBlank(text[at - 1]))
        --at;
    return at;
}
