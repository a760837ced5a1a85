/*
 * Checks INI text in one forward pass without keeping anything. ValidateINI runs
 * TSuperINIParser::check, which skips blank space between lines and reads each line by its first
 * character as a comment, a section header or a key line. The offset where reading stopped is
 * turned into an RSOError by errorAt. Key lines are accepted only after the first section header,
 * which m_inSection records.
 */
#include "validation/IniChecker.h"

#include "json/TextPosition.h"

#include <new>

namespace {
constexpr bool isSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Whitespace that stays on the line: the line feed ends it.
constexpr bool isInlineSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r';
}

// Reads the text line by line; every method leaves m_p at the end of its line (a line feed or
// the end mark) or records the error and returns false.
class TSuperINIParser
{
public:
    // The parser walks the view's UTF-16 units by pointer, so the text must outlive it.
    explicit TSuperINIParser(QStringView text)
        : m_begin(text.utf16()), m_p(m_begin), m_end(m_begin + text.size())
    {
    }

    // The 0-based index of the first error, or -1.
    qsizetype check()
    {
        for (;;) {
            // Leading spaces and blank lines are skipped here, so indented lines are allowed.
            while (m_p != m_end && isSpace(*m_p))
                ++m_p;
            if (m_p == m_end)
                return -1;
            const char16_t c = *m_p;
            bool ok = true;
            if (c == u'#' || c == u';') {
                skipComment();
            } else if (c == u'[') {
                ok = section();
            } else if (c == u'=' || c == u']') {
                // A line starting with "=" or "]" has no key; the error points at that character.
                ok = fail();
            } else if (!m_inSection) {
                // A key before any section fails at its first character: "a=1\n[s]" fails at
                // offset 0.
                ok = fail();
            } else {
                ok = keyLine();
            }
            if (!ok)
                return m_p - m_begin;
        }
    }

private:
    bool fail() { return false; }
    [[nodiscard]] bool atLineEnd() const { return m_p == m_end || *m_p == u'\n'; }

    void skipComment()
    {
        while (!atLineEnd())
            ++m_p;
    }

    void skipInlineSpace()
    {
        while (m_p != m_end && isInlineSpace(*m_p))
            ++m_p;
    }

    bool section()
    {
        // The name runs to "]" and may hold no space, quote, "=" or "[": "[]" fails at the "]",
        // and "[a b]" fails at the space.
        ++m_p;
        const char16_t *name = m_p;
        for (;;) {
            if (m_p == m_end)
                return fail();
            const char16_t c = *m_p;
            if (c == u']')
                break;
            if (isSpace(c) || c == u'"' || c == u'\'' || c == u'=' || c == u'[')
                return fail();
            ++m_p;
        }
        if (m_p == name)
            return fail();
        ++m_p;
        // Only inline space may follow the header; "[s] ;x" fails at the ";".
        skipInlineSpace();
        if (!atLineEnd())
            return fail();
        m_inSection = true;
        return true;
    }

    bool keyLine()
    {
        // A quoted key runs to the same quote on the same line and must not be empty. A key with
        // no "=" after it is accepted.
        const char16_t quote = *m_p;
        if (quote == u'"' || quote == u'\'') {
            ++m_p;
            const char16_t *key = m_p;
            while (!atLineEnd() && *m_p != quote)
                ++m_p;
            if (atLineEnd() || m_p == key)
                return fail();
            ++m_p;
        } else {
            // An unquoted key ends only at inline space, "=" or the line end, so "a#b=1" reads
            // "a#b" as the key.
            while (!atLineEnd() && !isInlineSpace(*m_p) && *m_p != u'=')
                ++m_p;
        }
        skipInlineSpace();
        if (atLineEnd())
            return true;
        if (*m_p == u'#' || *m_p == u';') {
            skipComment();
            return true;
        }
        // Anything else after the key fails there: "a b=1" fails at "b".
        if (*m_p != u'=')
            return fail();
        ++m_p;
        return value();
    }

    bool value()
    {
        skipInlineSpace();
        // "a=" with nothing after it fails at the line feed, or at the text's length on the last
        // line.
        if (atLineEnd())
            return fail();
        const char16_t c = *m_p;
        // A value that is only a comment, as in "a= ;c", is accepted.
        if (c == u'#' || c == u';') {
            skipComment();
            return true;
        }
        if (c == u'=' || c == u']')
            return fail();
        // A quoted or bracketed value ends at its closer on the same line, and only spaces or a
        // comment may follow: "a=\"x\" y" fails at "y".
        if (c == u'"' || c == u'\'' || c == u'[') {
            const char16_t closer = c == u'[' ? u']' : c;
            ++m_p;
            while (!atLineEnd() && *m_p != closer)
                ++m_p;
            if (atLineEnd())
                return fail();
            ++m_p;
            skipInlineSpace();
            if (atLineEnd())
                return true;
            if (*m_p == u'#' || *m_p == u';') {
                skipComment();
                return true;
            }
            return fail();
        }
        // A plain value runs to a comment or the line end; after its first character it may hold
        // "=" and "]".
        while (!atLineEnd() && *m_p != u'#' && *m_p != u';')
            ++m_p;
        skipComment();
        return true;
    }

    const char16_t *const m_begin;
    const char16_t *m_p;
    const char16_t *const m_end;
    bool m_inSection = false;
};
} // namespace

RSOError ValidateINI(QStringView text)
{
    if (text.isEmpty())
        return {};
    try {
        TSuperINIParser parser(text);
        const qsizetype error = parser.check();
        return error < 0 ? RSOError{} : errorAt(text, error);
    } catch (const std::bad_alloc &) {
        return errorWithoutPosition();
    }
}
