#include "json/JsonReader.h"

#include "json/TextPosition.h"

#include <array>
#include <bit>
#include <limits>
#include <new>
#include <type_traits>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TOLVANE_JSON_SSE2 1
#endif

namespace {
constexpr int MaxLevel = JsonMaxNesting;

// A code unit of UTF-8 text; unsigned, so that every byte of a multi-byte character is 0x80 or
// above, like the characters it stands for.
using Byte = unsigned char;

enum class Container : quint8
{
    Top,
    Array,
    Object
};

// What the whitespace skipper found: more to read, an error, or the end of a text that is
// acceptable as it stands (a comment ran to the end after the top-level value, or a text of
// comments only in the extended notation).
enum class Skip : quint8
{
    More,
    Failed,
    Finished
};

// Where whitespace is skipped: before the top-level value, inside it, or after it.
enum class Stage : quint8
{
    Leading,
    Inside,
    Trailing
};

constexpr bool isBlank(char16_t c)
{
    return c == 0x20 || c == 0x0A || c == 0x0D || c == 0x09 || c == 0x08 || c == 0x0C;
}

constexpr bool isNumberChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u'e' ||
           c == u'E';
}

constexpr int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The first unit from p on that equals a or b, or end. Strings and comments are the long runs
// of a configuration, so they are scanned sixteen bytes at a time where the processor allows.
inline const char16_t *findEither(const char16_t *p, const char16_t *end, char16_t a, char16_t b)
{
#ifdef TOLVANE_JSON_SSE2
    const __m128i wantA = _mm_set1_epi16(short(a));
    const __m128i wantB = _mm_set1_epi16(short(b));
    while (end - p >= 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i hits =
            _mm_or_si128(_mm_cmpeq_epi16(units, wantA), _mm_cmpeq_epi16(units, wantB));
        const unsigned mask = unsigned(_mm_movemask_epi8(hits));
        if (mask != 0)
            return p + std::countr_zero(mask) / 2;
        p += 8;
    }
#endif
    while (p != end && *p != a && *p != b)
        ++p;
    return p;
}

// The same over UTF-8 bytes; a and b are ASCII, so they never match inside a multi-byte
// character.
inline const Byte *findEither(const Byte *p, const Byte *end, char16_t a, char16_t b)
{
#ifdef TOLVANE_JSON_SSE2
    const __m128i wantA = _mm_set1_epi8(char(a));
    const __m128i wantB = _mm_set1_epi8(char(b));
    while (end - p >= 16) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i hits =
            _mm_or_si128(_mm_cmpeq_epi8(units, wantA), _mm_cmpeq_epi8(units, wantB));
        const unsigned mask = unsigned(_mm_movemask_epi8(hits));
        if (mask != 0)
            return p + std::countr_zero(mask);
        p += 16;
    }
#endif
    while (p != end && *p != a && *p != b)
        ++p;
    return p;
}

// The first unit from p on that is not a space, tab, CR or LF. Configurations are indented and
// align their values with runs of spaces, so the runs are skipped a block at a time; the rarer
// blanks (U+0008, U+000C) are left to the caller's own test.
inline const char16_t *skipCommonBlanks(const char16_t *p, const char16_t *end)
{
#ifdef TOLVANE_JSON_SSE2
    const __m128i space = _mm_set1_epi16(0x20);
    const __m128i lineFeed = _mm_set1_epi16(0x0A);
    const __m128i carriageReturn = _mm_set1_epi16(0x0D);
    const __m128i tab = _mm_set1_epi16(0x09);
    while (end - p >= 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i blanks = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(units, space), _mm_cmpeq_epi16(units, lineFeed)),
            _mm_or_si128(_mm_cmpeq_epi16(units, carriageReturn), _mm_cmpeq_epi16(units, tab)));
        const unsigned mask = unsigned(_mm_movemask_epi8(blanks));
        if (mask != 0xFFFF)
            return p + std::countr_one(mask) / 2;
        p += 8;
    }
#endif
    while (p != end && (*p == 0x20 || *p == 0x0A || *p == 0x0D || *p == 0x09))
        ++p;
    return p;
}

inline const Byte *skipCommonBlanks(const Byte *p, const Byte *end)
{
#ifdef TOLVANE_JSON_SSE2
    const __m128i space = _mm_set1_epi8(0x20);
    const __m128i lineFeed = _mm_set1_epi8(0x0A);
    const __m128i carriageReturn = _mm_set1_epi8(0x0D);
    const __m128i tab = _mm_set1_epi8(0x09);
    while (end - p >= 16) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i blanks = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(units, space), _mm_cmpeq_epi8(units, lineFeed)),
            _mm_or_si128(_mm_cmpeq_epi8(units, carriageReturn), _mm_cmpeq_epi8(units, tab)));
        const unsigned mask = unsigned(_mm_movemask_epi8(blanks));
        if (mask != 0xFFFF)
            return p + std::countr_one(mask);
        p += 16;
    }
#endif
    while (p != end && (*p == 0x20 || *p == 0x0A || *p == 0x0D || *p == 0x09))
        ++p;
    return p;
}

// Characters after a whole word that make it part of a longer unquoted text (nullable, true_1).
constexpr bool continuesWord(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'.' ||
           c >= 0x100;
}

// The same for the UTF-8 character at p. Only U+0080..U+00FF (C2 or C3 and one continuation
// byte) end a word among the non-ASCII ones; a byte that does not start a well-formed character
// decodes to U+FFFD, which continues it like any other character from U+0100 upwards.
inline bool continuesWord(const Byte *p, const Byte *end)
{
    const Byte c = *p;
    if (c < 0x80)
        return continuesWord(char16_t(c));
    const bool latin1 = (c == 0xC2 || c == 0xC3) && p + 1 != end && (p[1] & 0xC0) == 0x80;
    return !latin1;
}

// The value of a number's text. Anything outside the usual shape (1-2, 1.2.3, a lone "-") keeps
// the value of its longest well-formed beginning, 0 when there is none.
TSuperObject numberValue(const char16_t *begin, const char16_t *end)
{
    const char16_t *p = begin;
    bool negative = false;
    if (p != end && *p == u'-') {
        negative = true;
        ++p;
    }
    const char16_t *digits = p;
    while (p != end && *p >= u'0' && *p <= u'9')
        ++p;
    if (p == digits)
        return TSuperObject::fromInteger(0);
    const char16_t *integerEnd = p;
    const char16_t *fraction = nullptr;
    if (p != end && *p == u'.' && p + 1 != end && p[1] >= u'0' && p[1] <= u'9') {
        fraction = ++p;
        while (p != end && *p >= u'0' && *p <= u'9')
            ++p;
    }
    const char16_t *fractionEnd = p;
    bool exponent = false;
    if (p != end && (*p == u'e' || *p == u'E')) {
        const char16_t *q = p + 1;
        if (q != end && (*q == u'+' || *q == u'-'))
            ++q;
        if (q != end && *q >= u'0' && *q <= u'9') {
            exponent = true;
            while (q != end && *q >= u'0' && *q <= u'9')
                ++q;
            p = q;
        }
    }
    const bool wellFormed = p == end;
    if (wellFormed && !exponent) {
        // Accumulate as a negative number so that the most negative integer fits.
        qint64 value = 0;
        bool overflow = false;
        auto addDigit = [&](char16_t c) {
            const qint64 digit = c - u'0';
            if (value < (std::numeric_limits<qint64>::min() + digit) / 10)
                overflow = true;
            else
                value = value * 10 - digit;
        };
        for (const char16_t *d = digits; d != integerEnd; ++d)
            addDigit(*d);
        if (!fraction) {
            if (!overflow && (negative || value != std::numeric_limits<qint64>::min()))
                return TSuperObject::fromInteger(negative ? value : -value);
        } else if (fractionEnd - fraction <= 4) {
            for (const char16_t *d = fraction; d != fractionEnd; ++d)
                addDigit(*d);
            for (qsizetype i = fractionEnd - fraction; i < 4; ++i)
                addDigit(u'0');
            if (!overflow && (negative || value != std::numeric_limits<qint64>::min()))
                return TSuperObject::fromCurrency(negative ? value : -value);
        }
        // Too large for an integer or a currency value: still a number, kept as a double.
    }
    return TSuperObject::fromDouble(QStringView(begin, p - begin).toDouble());
}

// One pass over the text, UTF-16 units or UTF-8 bytes. Every character the notation gives a
// meaning is ASCII, so a byte reader and a UTF-16 reader take the same path through a text and
// stop at the same character; only the index of that character differs, and it is turned into
// UTF-16 positions after the reading. Build chooses between checking only (no values, no
// allocation) and reading into values, which is done from UTF-16 text only. Nesting is bounded
// by MaxLevel, so the recursion stays shallow.
template <typename Unit, bool Canonical, bool Build> class Reader
{
    static_assert(!Build || std::is_same_v<Unit, char16_t>, "values are read from UTF-16 text");

public:
    Reader(const Unit *begin, qsizetype size) : m_begin(begin), m_p(begin), m_end(begin + size) {}

    // Returns the 0-based index of the error (length: the end mark; length + 1: after the end
    // mark was taken in), or -1 on success.
    qsizetype read(TSuperObject *root)
    {
        const Skip leading = skipBlanks(Stage::Leading);
        if (leading == Skip::Failed)
            return m_error;
        if (leading == Skip::Finished) {
            if constexpr (Build)
                *root = TSuperObject::fromString(QString());
            return -1;
        }
        const Unit *start = m_p;
        if (!value(1, Container::Top, root))
            return m_error;
        if constexpr (Build)
            root->setSourceOffset(start - m_begin);
        if (skipBlanks(Stage::Trailing) == Skip::Failed)
            return m_error;
        return -1;
    }

private:
    bool failAt(const Unit *at)
    {
        m_error = at - m_begin;
        return false;
    }
    bool failTooDeep(const Unit *at)
    {
        m_tooDeep = true;
        return failAt(at);
    }
    bool failAfterEnd()
    {
        m_error = (m_end - m_begin) + 1;
        return false;
    }
    [[nodiscard]] bool atEnd() const { return m_p == m_end; }
    [[nodiscard]] Unit current() const { return m_p == m_end ? Unit(0) : *m_p; }

    // Whitespace and, in the extended notation, comments.
    Skip skipBlanks(Stage stage)
    {
        for (;;) {
            // Indentation is short; only a run that is still going after a few characters
            // (aligned values) is worth loading blocks for.
            for (int run = 0; m_p != m_end && isBlank(*m_p);) {
                ++m_p;
                if (++run == 3)
                    m_p = skipCommonBlanks(m_p, m_end);
            }
            if (m_p == m_end || *m_p != u'/')
                return Skip::More;
            if constexpr (Canonical) {
                failAt(m_p);
                return Skip::Failed;
            } else {
                const Unit *next = m_p + 1;
                if (next != m_end && *next == u'*') {
                    const Unit *q = next + 1;
                    for (;;) {
                        q = findEither(q, m_end, u'*', u'*');
                        if (q == m_end || q + 1 == m_end)
                            return endInsideComment(stage, false);
                        if (q[1] == u'/')
                            break;
                        ++q;
                    }
                    m_p = q + 2;
                } else if (next != m_end && *next == u'/') {
                    const Unit *q = findEither(next + 1, m_end, u'\n', u'\n');
                    if (q == m_end)
                        return endInsideComment(stage, true);
                    m_p = q;
                } else {
                    failAt(next);
                    return Skip::Failed;
                }
            }
        }
    }

    // A comment that runs to the end takes the end mark in. That is acceptable after the
    // top-level value, and for a text of nothing but whitespace and comments that ends inside
    // a line comment.
    Skip endInsideComment(Stage stage, bool lineComment)
    {
        m_p = m_end;
        if (stage == Stage::Trailing || (stage == Stage::Leading && lineComment))
            return Skip::Finished;
        failAfterEnd();
        return Skip::Failed;
    }

    // An escape after a backslash at m_p, in a string, an unquoted text or an unquoted key.
    bool escape()
    {
        ++m_p;
        if (m_p == m_end)
            return failAfterEnd();
        const char16_t c = *m_p++;
        char16_t produced = c;
        switch (c) {
        case u'b':
            produced = 0x08;
            break;
        case u'f':
            produced = 0x0C;
            break;
        case u'n':
            produced = 0x0A;
            break;
        case u'r':
            produced = 0x0D;
            break;
        case u't':
            produced = 0x09;
            break;
        case u'u':
        case u'x': {
            const int digits = c == u'u' ? 4 : 2;
            int unit = 0;
            for (int i = 0; i < digits; ++i) {
                const int digit = m_p == m_end ? -1 : hexValue(*m_p);
                if (digit < 0)
                    return failAt(m_p);
                unit = unit * 16 + digit;
                ++m_p;
            }
            produced = char16_t(unit);
            break;
        }
        default:
            break;
        }
        if constexpr (Build)
            m_token.append(QChar(produced));
        return true;
    }

    // A quoted string or key; m_p is at the opening quote. The text goes to m_token.
    bool quoted()
    {
        const Unit quote = *m_p++;
        if constexpr (Build)
            m_token.resize(0);
        for (;;) {
            const Unit *run = m_p;
            m_p = findEither(m_p, m_end, quote, u'\\');
            if constexpr (Build)
                m_token.append(reinterpret_cast<const QChar *>(run), m_p - run);
            if (m_p == m_end)
                return failAfterEnd();
            if (*m_p == quote) {
                ++m_p;
                return true;
            }
            if (!escape())
                return false;
        }
    }

    // Unquoted text from m_p up to a character that may follow the value in its container
    // while every "[" and "{" taken so far is closed. A closing bracket without an opening
    // one is simply taken (it closes nothing), so it cannot unbalance what follows.
    bool unquoted(Container container, TSuperObject *out)
    {
        if constexpr (Build)
            m_token.resize(0);
        int brackets = 0;
        int braces = 0;
        const Unit *run = m_p;
        for (;;) {
            if (m_p == m_end) {
                if (brackets != 0 || braces != 0)
                    return failAfterEnd();
                break;
            }
            const char16_t c = *m_p;
            if (c < 0x100) {
                if (brackets == 0 && braces == 0) {
                    if (container == Container::Array && (c == u',' || c == u']'))
                        break;
                    if (container == Container::Object && (c == u',' || c == u'}'))
                        break;
                }
                if (c == u'[') {
                    ++brackets;
                } else if (c == u']') {
                    if (brackets > 0)
                        --brackets;
                } else if (c == u'{') {
                    ++braces;
                } else if (c == u'}') {
                    if (braces > 0)
                        --braces;
                } else if (c == u'\\') {
                    if constexpr (Build)
                        m_token.append(reinterpret_cast<const QChar *>(run), m_p - run);
                    if (!escape())
                        return false;
                    run = m_p;
                    continue;
                }
            }
            ++m_p;
        }
        if constexpr (Canonical) {
            return failAt(m_p);
        } else {
            if constexpr (Build) {
                m_token.append(reinterpret_cast<const QChar *>(run), m_p - run);
                qsizetype length = m_token.size();
                while (length > 0) {
                    const char16_t last = m_token.at(length - 1).unicode();
                    if (last != u'\n' && last != u'\r' && last != u' ')
                        break;
                    --length;
                }
                *out = TSuperObject::fromString(QString(m_token.constData(), length));
            }
            return true;
        }
    }

    bool word(Container container, TSuperObject *out)
    {
        const Unit *start = m_p;
        const char16_t first = *m_p;
        const char16_t *expected = first == u'n' ? u"null" : first == u't' ? u"true" : u"false";
        if (first == u'N' || first == u'T' || first == u'F')
            return unquoted(container, out);
        const Unit *q = m_p + 1;
        for (const char16_t *e = expected + 1; *e; ++e, ++q) {
            if (q == m_end || *q != *e) {
                m_p = start;
                return unquoted(container, out);
            }
        }
        if (q != m_end && continuesWordAt(q)) {
            m_p = start;
            return unquoted(container, out);
        }
        m_p = q;
        if constexpr (Build) {
            if (first == u'n')
                *out = TSuperObject();
            else
                *out = TSuperObject::fromBoolean(first == u't');
        }
        return true;
    }

    bool number(TSuperObject *out)
    {
        const Unit *start = m_p;
        while (m_p != m_end && isNumberChar(*m_p))
            ++m_p;
        if constexpr (Build)
            *out = numberValue(start, m_p);
        else
            (void)start;
        return true;
    }

    // A value whose leading whitespace has been skipped.
    bool value(int level, Container container, TSuperObject *out)
    {
        if (level > MaxLevel)
            return failTooDeep(m_p);
        for (;;) {
            const char16_t c = current();
            switch (c) {
            case u'"':
            case u'\'':
                if (!quoted())
                    return false;
                if constexpr (Build)
                    *out = TSuperObject::fromString(QString(m_token.constData(), m_token.size()));
                return true;
            case u'-':
            case u'0':
            case u'1':
            case u'2':
            case u'3':
            case u'4':
            case u'5':
            case u'6':
            case u'7':
            case u'8':
            case u'9':
                return number(out);
            case u'n':
            case u'N':
            case u't':
            case u'T':
            case u'f':
            case u'F':
                return word(container, out);
            case u'[':
                return array(level, out);
            case u'{':
                return object(level, false, out);
            case u']':
            case u'}':
            case u')':
                return failAt(m_p);
            case u'(':
                // Skipped; what follows is the value, without skipping whitespace first.
                if (!atEnd()) {
                    ++m_p;
                    continue;
                }
                break;
            case u'$':
                if constexpr (!Canonical) {
                    if (!atEnd()) {
                        // The "$" itself takes a level, so at the deepest level no reference
                        // object fits.
                        if (level >= MaxLevel)
                            return failTooDeep(m_p);
                        return reference(level, out);
                    }
                }
                break;
            default:
                break;
            }
            return unquoted(container, out);
        }
    }

    bool array(int level, TSuperObject *out)
    {
        ++m_p;
        if constexpr (Build)
            *out = TSuperObject::makeArray();
        if (skipBlanks(Stage::Inside) == Skip::Failed)
            return false;
        if (!atEnd() && *m_p == u']') {
            ++m_p;
            return true;
        }
        for (;;) {
            if constexpr (Build) {
                TSuperObject element;
                const Unit *start = m_p;
                if (!value(level + 1, Container::Array, &element))
                    return false;
                element.setSourceOffset(start - m_begin);
                out->append(std::move(element));
            } else if (!value(level + 1, Container::Array, nullptr)) {
                return false;
            }
            if (skipBlanks(Stage::Inside) == Skip::Failed)
                return false;
            if (atEnd())
                return failAt(m_p);
            if (*m_p == u']') {
                ++m_p;
                return true;
            }
            if (*m_p != u',')
                return failAt(m_p);
            ++m_p;
            if (skipBlanks(Stage::Inside) == Skip::Failed)
                return false;
            if (!atEnd() && *m_p == u']')
                return failAt(m_p);
        }
    }

    // An unquoted key up to ":" or the end mark; a "}" ends it inside a reference object.
    bool unquotedKey(bool inReference)
    {
        if constexpr (Build)
            m_token.resize(0);
        const Unit *run = m_p;
        for (;;) {
            if (m_p == m_end)
                break;
            const char16_t c = *m_p;
            if (c == u':')
                break;
            if (c == u'}') {
                if (inReference)
                    break;
                return failAt(m_p);
            }
            if (c == u'"' || c == u'(' || c == u')' || c == u',' || c == u'.' || c == u'[' ||
                c == u']' || c == u'{')
                return failAt(m_p);
            if (c == u'\\') {
                if constexpr (Build)
                    m_token.append(reinterpret_cast<const QChar *>(run), m_p - run);
                if (!escape())
                    return false;
                run = m_p;
                continue;
            }
            ++m_p;
        }
        if constexpr (Build)
            m_token.append(reinterpret_cast<const QChar *>(run), m_p - run);
        return true;
    }

    bool reference(int level, TSuperObject *out)
    {
        ++m_p;
        if (atEnd() || *m_p != u'{')
            return failAt(m_p);
        if (!object(level, true, out))
            return false;
        if constexpr (Build)
            out->setReference(true);
        return true;
    }

    // m_p is at the "{". A reference object may end right after a key.
    bool object(int level, bool isReference, TSuperObject *out)
    {
        ++m_p;
        if constexpr (Build)
            *out = TSuperObject::makeObject();
        bool first = true;
        for (;;) {
            if (skipBlanks(Stage::Inside) == Skip::Failed)
                return false;
            if (atEnd())
                return failAt(m_p);
            const char16_t c = *m_p;
            if (c == u'}') {
                if (!first)
                    return failAt(m_p);
                ++m_p;
                return true;
            }
            first = false;
            bool memberDone = false;
            const Unit *keyStart = m_p;
            if (c == u'"' || c == u'\'') {
                if (!quoted())
                    return false;
            } else if (c == u'$') {
                if constexpr (Canonical) {
                    return failAt(m_p);
                } else {
                    // Read one level deeper and dropped: it adds nothing to this object.
                    if (level + 1 > MaxLevel)
                        return failTooDeep(m_p);
                    TSuperObject dropped;
                    if (!reference(level + 1, Build ? &dropped : nullptr))
                        return false;
                    memberDone = true;
                }
            } else if (c == u'(' || c == u')' || c == u',' || c == u'.' || c == u':' || c == u'[' ||
                       c == u']' || c == u'{') {
                return failAt(m_p);
            } else {
                if constexpr (Canonical)
                    return failAt(m_p);
                if (!unquotedKey(isReference))
                    return false;
            }

            if (!memberDone) {
                QString key;
                if constexpr (Build)
                    key = keyText();
                if (skipBlanks(Stage::Inside) == Skip::Failed)
                    return false;
                if (atEnd())
                    return failAt(m_p);
                if (*m_p == u'}' && isReference) {
                    ++m_p; // a key without a value is not stored
                    return true;
                }
                if (*m_p != u':')
                    return failAt(m_p);
                ++m_p;
                if (skipBlanks(Stage::Inside) == Skip::Failed)
                    return false;
                if constexpr (Build) {
                    TSuperObject memberValue;
                    const Unit *start = m_p;
                    if (!value(level + 1, Container::Object, &memberValue))
                        return false;
                    memberValue.setSourceOffset(start - m_begin);
                    memberValue.setKeyOffset(keyStart - m_begin);
                    out->setMember(std::move(key), std::move(memberValue));
                } else if (!value(level + 1, Container::Object, nullptr)) {
                    return false;
                }
            }

            if (skipBlanks(Stage::Inside) == Skip::Failed)
                return false;
            if (atEnd())
                return failAt(m_p);
            if (*m_p == u'}') {
                ++m_p;
                return true;
            }
            if (*m_p != u',')
                return failAt(m_p);
            ++m_p;
        }
    }

    // The text of the key in m_token. Objects of one shape repeat their keys, so a short key
    // seen lately gives its text to the next equal one: shared texts cost no allocation and
    // keep a tree of many small objects smaller.
    QString keyText()
    {
        const qsizetype length = m_token.size();
        if (length > MaxSharedKeyLength)
            return QString(m_token.constData(), length);
        const char16_t *units = reinterpret_cast<const char16_t *>(m_token.constData());
        quint32 hash = quint32(length);
        for (qsizetype i = 0; i < length; ++i)
            hash = (hash ^ units[i]) * 0x01000193u;
        QString &recent = m_recentKeys[(hash ^ (hash >> 16)) % SharedKeys];
        if (QStringView(recent) != QStringView(m_token))
            recent = QString(m_token.constData(), length);
        return recent;
    }

    bool continuesWordAt(const Unit *q) const
    {
        if constexpr (std::is_same_v<Unit, char16_t>)
            return continuesWord(*q);
        else
            return continuesWord(q, m_end);
    }

    const Unit *const m_begin;
    const Unit *m_p;
    const Unit *const m_end;
    qsizetype m_error = -1;

public:
    bool m_tooDeep = false; // the error is that the nesting limit was reached
    QString m_token; // the one token buffer, reused from token to token
    static constexpr qsizetype MaxSharedKeyLength = 40;
    static constexpr size_t SharedKeys = 256;
    std::array<QString, Build ? SharedKeys : 0> m_recentKeys;
};

template <bool Canonical, bool Build>
qsizetype readText(QStringView text, TSuperObject *root, bool &tooDeep)
{
    Reader<char16_t, Canonical, Build> reader(text.utf16(), text.size());
    const qsizetype error = reader.read(root);
    tooDeep = reader.m_tooDeep;
    return error;
}

template <bool Canonical> qsizetype checkBytes(QByteArrayView utf8, bool &tooDeep)
{
    Reader<Byte, Canonical, false> reader(reinterpret_cast<const Byte *>(utf8.data()), utf8.size());
    const qsizetype error = reader.read(nullptr);
    tooDeep = reader.m_tooDeep;
    return error;
}

RSOError withNesting(RSOError error, bool tooDeep)
{
    error.NestingLimit = tooDeep;
    return error;
}
} // namespace

RSOError ValidateJSON(QStringView text, bool canonical)
{
    if (text.isEmpty())
        return {};
    try {
        bool tooDeep = false;
        const qsizetype error = canonical ? readText<true, false>(text, nullptr, tooDeep)
                                          : readText<false, false>(text, nullptr, tooDeep);
        return error < 0 ? RSOError{} : withNesting(errorAt(text, error), tooDeep);
    } catch (const std::bad_alloc &) {
        return errorWithoutPosition();
    }
}

RSOError ValidateJSON(QByteArrayView utf8, bool canonical)
{
    if (utf8.isEmpty())
        return {};
    try {
        bool tooDeep = false;
        const qsizetype error =
            canonical ? checkBytes<true>(utf8, tooDeep) : checkBytes<false>(utf8, tooDeep);
        if (error < 0)
            return {};
        if (const std::optional<RSOError> found = errorAtUtf8(utf8, error))
            return withNesting(*found, tooDeep);
        // Malformed UTF-8 before the error: the position is that of the decoded text, replacement
        // characters and all, so the check is made again on exactly that text.
        return ValidateJSON(QStringView(decodeUtf8(utf8)), canonical);
    } catch (const std::bad_alloc &) {
        return errorWithoutPosition();
    }
}

RSOResult ParseJSON(QStringView text)
{
    RSOResult result;
    try {
        TSuperObject root;
        bool tooDeep = false;
        const qsizetype error = readText<false, true>(text, &root, tooDeep);
        if (error < 0)
            result.Value = std::move(root);
        else
            result.Error = withNesting(errorAt(text, error), tooDeep);
    } catch (const std::bad_alloc &) {
        result.Error = errorWithoutPosition();
    }
    return result;
}

QString ErrorToText(const RSOError &error, const QString &textTemplate)
{
    if (textTemplate.isEmpty() || !error.Failed || error.Line < 0)
        return {};
    QString text = textTemplate;
    text.replace(QStringLiteral("%Str"), error.Str, Qt::CaseSensitive);
    text.replace(QStringLiteral("%Line"), QString::number(error.Line), Qt::CaseSensitive);
    text.replace(QStringLiteral("%Column"), QString::number(error.Column), Qt::CaseSensitive);
    return text;
}
