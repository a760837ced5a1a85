/*
 * Text helpers for the editor's marks: the bracket at the caret and its partner, keys and
 * positions of a repeated selection, colour codes in a line, and style ranges in a visible window.
 * Positions are UTF-16 indexes into the view passed in, and no state is kept. Case-insensitive
 * matching uses copies made by lowered, which keep their input's length, so positions found in a
 * copy hold for the original.
 */
#include "textmarks/TextMarks.h"

#include <algorithm>

namespace TextMarks {

namespace {

// Each opening bracket stands at an even index with its partner right after it; findPartnerBracket
// takes direction and partner from that.
constexpr QStringView bracketTable = u"()[]{}<>";

// The brackets that can stand at the caret; the angle brackets of the table pair only.
bool isCaretBracket(QChar c)
{
    return QStringView(u"()[]{}").contains(c);
}

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

} // namespace

std::optional<RBracketAtCaret> bracketAtCaret(QStringView line, qsizetype caretColumn,
                                              bool freeCaret)
{
    if (caretColumn < 0)
        return std::nullopt;
    // A free caret at or past the line's end reports nothing, not even a bracket just before it.
    if (freeCaret && line.size() <= caretColumn)
        return std::nullopt;
    // The character before the caret wins. In "a)(b" with caret 2, the ')' at 1 is returned with
    // 1; the '(' at 2 would come with 0.
    if (caretColumn >= 1 && caretColumn <= line.size() && isCaretBracket(line[caretColumn - 1]))
        return RBracketAtCaret{caretColumn - 1, 1};
    if (caretColumn < line.size() && isCaretBracket(line[caretColumn]))
        return RBracketAtCaret{caretColumn, 0};
    return std::nullopt;
}

std::optional<qsizetype> findPartnerBracket(QStringView text, qsizetype position,
                                            const TIgnoredAt &ignored, qsizetype limit)
{
    if (position < 0 || position >= text.size())
        return std::nullopt;
    const qsizetype kind = bracketTable.indexOf(text[position]);
    if (kind < 0)
        return std::nullopt;
    const bool forward = kind % 2 == 0;
    const QChar same = text[position];
    const QChar partner = bracketTable[forward ? kind + 1 : kind - 1];
    const qsizetype step = forward ? 1 : -1;
    int depth = 1;
    qsizetype examined = 0;
    // Depth counts unmatched brackets of the same kind. In "(a(b)c)" from 0, the '(' at 2 raises
    // it to 2, the ')' at 4 lowers it to 1, and the ')' at 6 ends the search there.
    for (qsizetype at = position + step; at >= 0 && at < text.size(); at += step) {
        // A positive limit caps the characters examined: 3 examines three and fails at the fourth.
        // Zero or less means no cap.
        if (limit > 0 && examined++ >= limit)
            return std::nullopt;
        const QChar c = text[at];
        if (c != same && c != partner)
            continue;
        // The callback is asked only about brackets of this pair; those it marks change no depth.
        if (ignored && ignored(at))
            continue;
        if (c == same)
            ++depth;
        else if (--depth == 0)
            return at;
    }
    return std::nullopt;
}

QString lowered(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data();
    for (const QChar c : text)
        *out++ = c.isSurrogate() ? c : c.toLower();
    return result;
}

QString repeatedWordKey(QStringView selection, bool caseSensitive)
{
    if (selection.size() < MinKeyLength || selection.size() > MaxKeyLength)
        return {};
    for (const QChar c : selection) {
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n')
            return {};
    }
    return caseSensitive ? selection.toString() : lowered(selection);
}

std::vector<qsizetype> occurrences(QStringView text, QStringView key, bool caseSensitive)
{
    std::vector<qsizetype> found;
    if (key.isEmpty())
        return found;
    const QString lowerText = caseSensitive ? QString() : lowered(text);
    const QStringView haystack = caseSensitive ? text : QStringView(lowerText);
    // The search resumes after each match, so matches don't overlap: "aa" in "aaaa" is found at 0
    // and 2.
    for (qsizetype at = haystack.indexOf(key); at >= 0; at = haystack.indexOf(key, at + key.size()))
        found.push_back(at);
    return found;
}

std::optional<qsizetype> repeatsCount(QStringView text, QStringView selection)
{
    // A one-character selection, or a text shorter than two copies of it, gives nothing. One is
    // subtracted for the selection itself, so three matches give 2.
    if (selection.size() <= 1 || text.size() < 2 * selection.size())
        return std::nullopt;
    const auto count = qsizetype(occurrences(text, lowered(selection), false).size());
    return std::max<qsizetype>(count - 1, 0);
}

const QStringList &defaultColorBarsList()
{
    static const QStringList list = {QStringLiteral("#RRGGBB"), QStringLiteral("0xRRGGBB"),
                                     QStringLiteral("$BBGGRR")};
    return list;
}

std::vector<RColorPattern> colorPatterns(const QStringList &list)
{
    constexpr qsizetype digits = 6;
    std::vector<RColorPattern> patterns;
    for (const QString &entry : list) {
        // The last six characters are the digit placeholders and the rest is the prefix:
        // "0xRRGGBB" gives "0x", and "$BBGGRR" is marked blue-first.
        if (entry.size() < digits + 1)
            continue;
        const QString lower = entry.toLower();
        patterns.push_back({lower.chopped(digits), lower.contains(QLatin1String("bbggrr"))});
    }
    return patterns;
}

std::vector<RColorCode> colorCodes(QStringView line, const std::vector<RColorPattern> &patterns)
{
    constexpr qsizetype digits = 6;
    std::vector<RColorCode> codes;
    const QString lower = lowered(line);
    for (const RColorPattern &pattern : patterns) {
        const qsizetype prefixLength = pattern.prefix.size();
        for (qsizetype at = lower.indexOf(pattern.prefix); at >= 0;
             at = lower.indexOf(pattern.prefix, at + prefixLength)) {
            if (lower.size() - at < prefixLength + digits)
                break;
            const qsizetype first = at + prefixLength;
            quint32 value = 0;
            qsizetype taken = 0;
            for (; taken < digits; ++taken) {
                const int digit = hexValue(lower[first + taken]);
                if (digit < 0)
                    break;
                // Digits accumulate most significant first: "1a2b3c" gives 0x1A2B3C.
                value = value << 4 | quint32(digit);
            }
            if (taken != digits)
                continue;
            // Blue-first codes swap their outer bytes, so "0000ff" after "$" becomes 0xFF0000 and
            // every code ends up in RRGGBB order.
            if (pattern.blueFirst)
                value = (value & 0xFF) << 16 | (value & 0xFF00) | value >> 16;
            codes.push_back({first, value});
        }
    }
    return codes;
}

std::vector<RStyleRange> styleRanges(QStringView window, const TStyleTexts &texts,
                                     bool caseSensitive)
{
    std::vector<RStyleRange> ranges;
    if (std::all_of(texts.begin(), texts.end(), [](const QString &t) { return t.isEmpty(); }))
        return ranges;
    const QString lowerWindow = caseSensitive ? QString() : lowered(window);
    const QStringView haystack = caseSensitive ? window : QStringView(lowerWindow);
    // The slot each character is painted with; a later slot paints over an earlier one.
    std::vector<signed char> slotAt(size_t(window.size()), -1);
    for (int slot = 0; slot < StyleSlotCount; ++slot) {
        const QString &text = texts[size_t(slot)];
        if (text.isEmpty())
            continue;
        const QString key = caseSensitive ? text : lowered(text);
        // When case is ignored both sides are already lowered, so the search itself is
        // case-sensitive.
        for (const qsizetype at : occurrences(haystack, key, true))
            std::fill_n(slotAt.begin() + at, key.size(), static_cast<signed char>(slot));
    }
    // Equal slots are merged into runs with exclusive ends: slots 0,0,1,1,-1 give (0,2,0) and
    // (2,4,1).
    for (qsizetype at = 0; at < window.size();) {
        const signed char slot = slotAt[size_t(at)];
        qsizetype end = at + 1;
        while (end < window.size() && slotAt[size_t(end)] == slot)
            ++end;
        if (slot >= 0)
            ranges.push_back({at, end, slot});
        at = end;
    }
    return ranges;
}

} // namespace TextMarks
