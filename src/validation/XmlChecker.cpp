#include "validation/XmlChecker.h"

#include "json/TextPosition.h"

#include <QHashFunctions>

#include <new>
#include <unordered_set>
#include <vector>

namespace {
constexpr bool isSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

constexpr bool isNameStart(char16_t c)
{
    return c == u':' || (c >= u'A' && c <= u'Z') || c == u'_' || (c >= u'a' && c <= u'z') ||
           c >= 0xA1;
}

constexpr bool isNameChar(char16_t c)
{
    return isNameStart(c) || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9');
}

constexpr bool isDecimalDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

constexpr bool isHexDigit(char16_t c)
{
    return isDecimalDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

constexpr char32_t digitValue(char16_t c)
{
    if (isDecimalDigit(c))
        return c - u'0';
    return (c | 0x20) - u'a' + 10;
}

constexpr char32_t MaxCodePoint = 0x10FFFF;

// The characters a document may hold, and so the only ones a reference may name.
constexpr bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= MaxCodePoint);
}

// A character-driven reading that stops at the first error. Element names are kept as views
// into the text for matching end tags; nothing of the content is kept.
class TSuperXMLParser
{
public:
    explicit TSuperXMLParser(QStringView text)
        : m_begin(text.utf16()), m_p(m_begin), m_end(m_begin + text.size())
    {
        m_open.reserve(32);
        m_attributes.reserve(16);
    }

    // The 0-based index of the first error (the text's length for the end mark, length + 1
    // after the end mark was taken in), or -1.
    qsizetype check()
    {
        if (prolog() && rootElement())
            return -1;
        return m_error;
    }

private:
    bool failAt(const char16_t *at)
    {
        m_error = at - m_begin;
        return false;
    }
    bool fail() { return failAt(m_p); }
    bool failAfterEnd()
    {
        m_error = (m_end - m_begin) + 1;
        return false;
    }
    [[nodiscard]] bool atEnd() const { return m_p == m_end; }
    [[nodiscard]] bool is(char16_t c) const { return m_p != m_end && *m_p == c; }

    void skipSpace()
    {
        while (m_p != m_end && isSpace(*m_p))
            ++m_p;
    }

    // Requires the exact characters of word; fails at the first one that differs.
    bool expect(const char16_t *word)
    {
        for (; *word; ++word, ++m_p)
            if (m_p == m_end || *m_p != *word)
                return fail();
        return true;
    }

    // Items before the root element; returns with m_p after the "<" of the root element.
    bool prolog()
    {
        for (;;) {
            skipSpace();
            if (!is(u'<'))
                return fail();
            ++m_p;
            if (is(u'?')) {
                if (!processingInstruction())
                    return false;
            } else if (is(u'!')) {
                ++m_p;
                if (is(u'-')) {
                    if (!comment())
                        return false;
                } else if (is(u'D') && !m_hadDoctype) {
                    if (!doctype())
                        return false;
                } else {
                    // A CDATA section has no place outside the root element.
                    return fail();
                }
            } else if (!atEnd() && isNameStart(*m_p)) {
                return true;
            } else {
                return fail();
            }
        }
    }

    // m_p at the first character of a name; returns the name.
    QStringView name()
    {
        const char16_t *start = m_p;
        while (m_p != m_end && isNameChar(*m_p))
            ++m_p;
        return QStringView(start, m_p - start);
    }

    // False when the tag holds the name already. A few names are compared one by one; a tag
    // crowded with them moves them into a hash set, so that a crafted tag of many thousands of
    // attributes costs linear time, not quadratic.
    bool addAttribute(QStringView attribute)
    {
        if (m_attributes.size() < CrowdedTag) {
            for (const QStringView &earlier : m_attributes)
                if (earlier == attribute)
                    return false;
            m_attributes.push_back(attribute);
            return true;
        }
        if (m_attributeSet.empty())
            m_attributeSet.insert(m_attributes.begin(), m_attributes.end());
        return m_attributeSet.insert(attribute).second;
    }

    // Attributes up to the character that closes the tag (left at m_p).
    bool attributes(bool declaration)
    {
        m_attributes.clear();
        m_attributeSet.clear();
        for (;;) {
            skipSpace();
            if (atEnd())
                return fail();
            const char16_t c = *m_p;
            if (c == u'>' || c == u'/' || (declaration && c == u'?'))
                return true;
            if (!isNameStart(c))
                return fail();
            if (!addAttribute(name()))
                return fail();
            skipSpace();
            if (!is(u'='))
                return fail();
            ++m_p;
            skipSpace();
            if (!is(u'"') && !is(u'\''))
                return fail();
            const char16_t quote = *m_p++;
            for (;;) {
                if (atEnd())
                    return failAfterEnd();
                if (*m_p == quote)
                    break;
                if (*m_p == u'&') {
                    if (!reference())
                        return false;
                } else {
                    ++m_p;
                }
            }
            ++m_p;
        }
    }

    // m_p at "&".
    bool reference()
    {
        ++m_p;
        if (is(u'#')) {
            ++m_p;
            return characterReference();
        }
        if (atEnd())
            return fail();
        switch (*m_p) {
        case u'l':
            return expect(u"lt;");
        case u'g':
            return expect(u"gt;");
        case u'q':
            return expect(u"quot;");
        case u'a':
            ++m_p;
            if (is(u'm'))
                return expect(u"mp;");
            if (is(u'p'))
                return expect(u"pos;");
            return fail();
        default:
            return fail();
        }
    }

    // m_p after "&#". The number is stopped at the digit that takes it beyond U+10FFFF, so no
    // run of digits can overflow it; a value in range that names no XML character is only
    // known at the ";". "&#x;" has no number to judge and passes.
    bool characterReference()
    {
        const bool hexadecimal = is(u'x');
        if (hexadecimal) {
            ++m_p;
        } else if (atEnd() || !isDecimalDigit(*m_p)) {
            return fail();
        }
        const char32_t base = hexadecimal ? 16 : 10;
        const char16_t *const digits = m_p;
        char32_t value = 0;
        while (m_p != m_end && (hexadecimal ? isHexDigit(*m_p) : isDecimalDigit(*m_p))) {
            value = value * base + digitValue(*m_p);
            if (value > MaxCodePoint)
                return fail();
            ++m_p;
        }
        if (!is(u';'))
            return fail();
        if (m_p != digits && !isXmlCharacter(value))
            return fail();
        ++m_p;
        return true;
    }

    // m_p at "?" after "<".
    bool processingInstruction()
    {
        ++m_p;
        const QStringView target = name();
        if (target == u"xml") {
            if (!attributes(true))
                return false;
            if (!is(u'?'))
                return fail();
        } else {
            skipSpace();
            while (m_p != m_end && *m_p != u'?')
                ++m_p;
            if (atEnd())
                return failAfterEnd();
        }
        ++m_p;
        return expect(u">");
    }

    // m_p at "-" after "<!".
    bool comment()
    {
        ++m_p;
        if (!is(u'-'))
            return fail();
        ++m_p;
        for (;;) {
            while (m_p != m_end && *m_p != u'-')
                ++m_p;
            if (atEnd())
                return failAfterEnd();
            ++m_p;
            if (is(u'-')) {
                ++m_p;
                return expect(u">");
            }
        }
    }

    // m_p at "[" after "<!".
    bool cdata()
    {
        if (!expect(u"[CDATA["))
            return false;
        for (;;) {
            while (m_p != m_end && *m_p != u']')
                ++m_p;
            if (atEnd())
                return failAfterEnd();
            if (m_end - m_p >= 3 && m_p[1] == u']' && m_p[2] == u'>') {
                m_p += 3;
                return true;
            }
            ++m_p;
        }
    }

    bool quotedLiteral()
    {
        if (!is(u'"') && !is(u'\''))
            return fail();
        const char16_t quote = *m_p++;
        while (m_p != m_end && *m_p != quote)
            ++m_p;
        if (atEnd())
            return failAfterEnd();
        ++m_p;
        return true;
    }

    bool requireSpace()
    {
        if (atEnd() || !isSpace(*m_p))
            return fail();
        skipSpace();
        return true;
    }

    bool internalSubset()
    {
        ++m_p;
        while (m_p != m_end && *m_p != u']')
            ++m_p;
        if (atEnd())
            return failAfterEnd();
        ++m_p;
        skipSpace();
        return expect(u">");
    }

    // m_p at "D" after "<!".
    bool doctype()
    {
        m_hadDoctype = true;
        if (!expect(u"DOCTYPE") || !requireSpace())
            return false;
        if (is(u'>')) {
            ++m_p;
            return true;
        }
        if (atEnd() || !isNameStart(*m_p))
            return fail();
        (void)name();
        skipSpace();
        if (atEnd())
            return fail();
        switch (*m_p) {
        case u'>':
            ++m_p;
            return true;
        case u'[':
            return internalSubset();
        case u'P':
            if (!expect(u"PUBLIC") || !requireSpace() || !quotedLiteral())
                return false;
            skipSpace();
            if (!quotedLiteral())
                return false;
            break;
        case u'S':
            if (!expect(u"SYSTEM") || !requireSpace() || !quotedLiteral())
                return false;
            break;
        default:
            return fail();
        }
        // After the system identifier anything up to ">" or the internal subset is skipped.
        while (m_p != m_end && *m_p != u'>' && *m_p != u'[')
            ++m_p;
        if (atEnd())
            return failAfterEnd();
        if (*m_p == u'[')
            return internalSubset();
        ++m_p;
        return true;
    }

    // m_p at the first character of an element's name, after "<". Reads the whole element
    // with its descendants, keeping the open names on a stack rather than recursing.
    bool rootElement()
    {
        if (!startTag())
            return false;
        while (!m_open.empty()) {
            // Content: text up to "<", with references.
            while (m_p != m_end && *m_p != u'<') {
                if (*m_p == u'&') {
                    if (!reference())
                        return false;
                } else {
                    ++m_p;
                }
            }
            if (atEnd())
                return failAfterEnd();
            ++m_p;
            if (atEnd())
                return fail();
            const char16_t c = *m_p;
            if (c == u'/') {
                if (!endTag())
                    return false;
            } else if (c == u'!') {
                ++m_p;
                if (is(u'-')) {
                    if (!comment())
                        return false;
                } else if (is(u'[')) {
                    if (!cdata())
                        return false;
                } else {
                    return fail(); // a document type declaration included
                }
            } else if (c == u'?') {
                if (!processingInstruction())
                    return false;
            } else if (isNameStart(c)) {
                if (!startTag())
                    return false;
            } else {
                return fail();
            }
        }
        skipSpace();
        return true;
    }

    bool startTag()
    {
        const QStringView element = name();
        if (!attributes(false))
            return false;
        if (*m_p == u'/') {
            ++m_p;
            return expect(u">");
        }
        ++m_p; // ">"
        m_open.push_back(element);
        return true;
    }

    // m_p at "/" after "<".
    bool endTag()
    {
        ++m_p;
        const QStringView expected = m_open.back();
        for (const QChar c : expected) {
            if (atEnd() || *m_p != c.unicode())
                return fail();
            ++m_p;
        }
        if (atEnd() || (!isSpace(*m_p) && *m_p != u'>'))
            return fail();
        skipSpace();
        if (!expect(u">"))
            return false;
        m_open.pop_back();
        return true;
    }

    const char16_t *const m_begin;
    const char16_t *m_p;
    const char16_t *const m_end;
    qsizetype m_error = -1;
    bool m_hadDoctype = false;
    std::vector<QStringView> m_open; // names of the open elements
    static constexpr std::size_t CrowdedTag = 32;
    std::vector<QStringView> m_attributes; // names in the current tag
    struct RViewHash
    {
        std::size_t operator()(QStringView view) const noexcept { return qHash(view); }
    };
    std::unordered_set<QStringView, RViewHash> m_attributeSet; // all of them, in a crowded tag
};
} // namespace

RSOError ValidateXML(QStringView text)
{
    if (text.isEmpty())
        return {};
    try {
        TSuperXMLParser parser(text);
        const qsizetype error = parser.check();
        return error < 0 ? RSOError{} : errorAt(text, error);
    } catch (const std::bad_alloc &) {
        return errorWithoutPosition();
    }
}
