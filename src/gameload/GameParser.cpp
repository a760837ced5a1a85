/*
 * Turns one configuration text into a GameParse: a flat tree of nodes, members, list items,
 * strings and references, plus errors with offsets. A tokenizer keeps one current token, with its
 * first character in m_start and the position after it in m_pos. The recursive parseValue,
 * parseObject, parseArray and parseReference read from that token and append each node after its
 * children's nodes. An error never stops the parse: it is recorded, the list capped at MaxErrors,
 * and reading resumes at the next separator or closing bracket. parseGameText runs a Parser once;
 * GameTree::member looks keys up so that the last duplicate wins.
 */
#include "gameload/GameTree.h"

#include <QHash>

namespace {

// One error list of a text stays readable and its size bounded whatever the text holds.
constexpr int MaxErrors = 1000;

// End is also what advance returns for good once m_pos reaches the end of the text, so every loop
// that waits for a closing token tests for it too.
enum class Token : quint8
{
    End,
    OpenBrace,
    CloseBrace,
    OpenBracket,
    CloseBracket,
    Dollar,
    Colon,
    Comma,
    Number,
    True,
    False,
    Null,
    String,
    Illegal, // a run of characters that start no token; reported when it is read
};

// Only these four count as blanks: a form feed or U+00A0 reaches readNumber, fails there and
// starts an illegal run.
bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Lets readWord refuse a keyword glued to letters or digits on either side.
bool isWordCharacter(char16_t c)
{
    return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

// The value 0 to 15 of one hex digit in either case, e.g. 'b' and 'B' give 11; -1 for anything
// else.
int hexValue(char16_t c)
{
    if (isDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Printable ASCII other than space is shown in quotes, e.g. "#"; anything else as U+ and at least
// four upper-case hex digits, e.g. a tab as U+0009 and 0x1F600 as U+1F600.
QString characterName(char32_t c)
{
    if (c > 0x20 && c < 0x7F)
        return u'"' + QString(QChar(c)) + QStringLiteral("\"");
    return QStringLiteral("U+") + QStringLiteral("%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper();
}

// The string between the quotes with XVM's escapes decoded; an escape XVM does not know stays
// as written.
QString decodeString(QStringView body)
{
    QString out;
    out.reserve(body.size());
    const qsizetype size = body.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = body[i].unicode();
        // A backslash that is the last character has nothing to escape and is copied as it is.
        if (c != u'\\' || i + 1 == size) {
            out += QChar(c);
            continue;
        }
        const char16_t e = body[i + 1].unicode();
        // Reads exactly `digits` hex digits after the escape letter. On success i lands on the
        // last digit and the loop's ++i passes it: for "\x41" with i on the backslash, 0x41 gives
        // 'A' and i grows by 3. On failure (text too short, a digit not hex, value above 0x10FFFF)
        // i is unchanged.
        const auto hexRun = [&](qsizetype digits) -> bool {
            if (i + 1 + digits >= size)
                return false;
            char32_t value = 0;
            for (qsizetype k = 0; k < digits; ++k) {
                const int h = hexValue(body[i + 2 + k].unicode());
                if (h < 0)
                    return false;
                value = value * 16 + char32_t(h);
            }
            if (value > 0x10FFFF)
                return false;
            out += QString::fromUcs4(&value, 1);
            i += 1 + digits;
            return true;
        };
        // A known escape takes two characters: the ++i here plus the loop's own.
        switch (e) {
        case u'n':
            out += u'\n';
            ++i;
            continue;
        case u'r':
            out += u'\r';
            ++i;
            continue;
        case u't':
            out += u'\t';
            ++i;
            continue;
        case u'b':
            out += u'\b';
            ++i;
            continue;
        case u'f':
            out += u'\f';
            ++i;
            continue;
        case u'v':
            out += u'\v';
            ++i;
            continue;
        case u'"':
        case u'\'':
        case u'\\':
        case u'/':
            out += QChar(e);
            ++i;
            continue;
        case u'x':
            if (hexRun(2))
                continue;
            // Leaving the switch copies only the backslash; the letter and digits follow as plain
            // characters on later turns, so "\xZZ" stays "\xZZ".
            break;
        case u'u':
            if (hexRun(4))
                continue;
            break;
        case u'U':
            if (hexRun(8))
                continue;
            break;
        default:
            // One to three octal digits: "\101" gives 'A' (octal 101 is 65), and "\08" gives
            // U+0000 followed by a plain '8'; i ends on the last digit read.
            if (e >= u'0' && e <= u'7') {
                char32_t value = 0;
                qsizetype k = i + 1;
                while (k < size && k < i + 4 && body[k] >= u'0' && body[k] <= u'7')
                    value = value * 8 + char32_t(body[k++].unicode() - u'0');
                out += QString::fromUcs4(&value, 1);
                i = k - 1;
                continue;
            }
        }
        // Reached for an escape letter XVM does not know: only the backslash is copied here and
        // the letter comes next, so the escape stays as written.
        out += QChar(c);
    }
    return out;
}

// Holds the whole state of one parse. run() moves its result out, so each Parser is used once.
class Parser
{
public:
    // Only a view is kept: the text must outlive the Parser.
    explicit Parser(QStringView text) : m_text(text), m_size(text.size()) {}

    // Text that is empty or holds only comments gets one error and an empty tree. After the value,
    // Illegal tokens are passed over because each was reported when read; only a real token left
    // over adds "text after the end of the value".
    GameParse run()
    {
        advance();
        if (m_token == Token::End) {
            error(0, QStringLiteral("the file holds no value"));
            return std::move(m_result);
        }
        parseValue(0);
        while (m_token == Token::Illegal)
            advance();
        if (m_token != Token::End)
            error(m_start, QStringLiteral("text after the end of the value"));
        return std::move(m_result);
    }

private:
    // Token reading --------------------------------------------------------------------------

    char16_t at(qsizetype i) const { return i < m_size ? m_text[i].unicode() : u'\0'; }

    // Leaves m_start on the new token's first character and m_pos just after it. Each failure to
    // read a token is reported here, once, and yields an Illegal token.
    void advance()
    {
        for (;;) {
            skipBlanksAndComments();
            m_start = m_pos;
            if (m_pos >= m_size) {
                m_token = Token::End;
                return;
            }
            if (readToken())
                return;
            // A string or comment that is never closed runs to the end of the text: what
            // follows is its content, not more errors.
            if (at(m_pos) == u'"' || (at(m_pos) == u'/' && at(m_pos + 1) == u'*')) {
                error(m_pos, at(m_pos) == u'"'
                                 ? QStringLiteral("this string is not closed with a quote")
                                 : QStringLiteral("this comment is not closed with \"*/\""));
                // m_restSwallowed silences the unclosed-object and unclosed-list errors that would
                // otherwise pile up at the end of the text.
                m_pos = m_size;
                m_restSwallowed = true;
                m_token = Token::Illegal;
                return;
            }
            // Characters that start no token: one error for the whole run.
            const char32_t first =
                QChar::isHighSurrogate(at(m_pos)) && QChar::isLowSurrogate(at(m_pos + 1))
                    ? QChar::surrogateToUcs4(at(m_pos), at(m_pos + 1))
                    : char32_t(at(m_pos));
            // A surrogate pair is named as one code point, so a character outside the BMP appears
            // as one U+ value rather than two halves.
            error(m_pos, QStringLiteral("illegal character %1").arg(characterName(first)));
            ++m_pos;
            // Letters and digits do not end the run, so "@abc 1" gives one error and then a
            // Number.
            while (m_pos < m_size && !startsToken(at(m_pos)))
                ++m_pos;
            m_token = Token::Illegal;
            return;
        }
    }

    // The characters at which a run of illegal characters ends: they may start a token.
    static bool startsToken(char16_t c)
    {
        switch (c) {
        case u'{':
        case u'}':
        case u'[':
        case u']':
        case u'$':
        case u':':
        case u',':
        case u'"':
        case u'/':
            return true;
        default:
            return isBlank(c);
        }
    }

    void skipBlanksAndComments()
    {
        for (;;) {
            while (m_pos < m_size && isBlank(at(m_pos)))
                ++m_pos;
            if (at(m_pos) != u'/' || m_pos + 1 >= m_size)
                return;
            if (at(m_pos + 1) == u'/') {
                m_pos += 2;
                while (m_pos < m_size && at(m_pos) != u'\n')
                    ++m_pos;
                continue;
            }
            if (at(m_pos + 1) == u'*') {
                const qsizetype end = m_text.indexOf(u"*/", m_pos + 2);
                if (end >= 0) {
                    m_pos = end + 2;
                    continue;
                }
            }
            return;
        }
    }

    // Every character not matched above is tried as a number; readNumber fails on anything but a
    // sign or a digit, and that is where illegal characters are found.
    bool readToken()
    {
        const char16_t c = at(m_pos);
        switch (c) {
        case u'{':
            return single(Token::OpenBrace);
        case u'}':
            return single(Token::CloseBrace);
        case u'[':
            return single(Token::OpenBracket);
        case u']':
            return single(Token::CloseBracket);
        case u'$':
            return single(Token::Dollar);
        case u':':
            return single(Token::Colon);
        case u',':
            return single(Token::Comma);
        case u'"':
            return readString();
        case u't':
            return readWord(u"true", Token::True);
        case u'f':
            return readWord(u"false", Token::False);
        case u'n':
            return readWord(u"null", Token::Null);
        default:
            return readNumber();
        }
    }

    bool single(Token token)
    {
        m_token = token;
        ++m_pos;
        return true;
    }

    // Fails when glued to a word character on either side: in "123true" readNumber takes "123",
    // then 't' follows '3' and "true" becomes an illegal run.
    bool readWord(QStringView word, Token token)
    {
        if (m_pos > 0 && isWordCharacter(at(m_pos - 1)))
            return false;
        if (m_text.sliced(m_pos).startsWith(word) && !isWordCharacter(at(m_pos + word.size()))) {
            m_pos += word.size();
            m_token = token;
            return true;
        }
        return false;
    }

    // A sign, then a single 0 or digits not starting with 0, then "." with any number of digits,
    // then an exponent only if digits follow it. "-1.e5" is one number; "1e" reads "1" and leaves
    // "e" for an illegal run; "007" reads as three numbers "0", "0", "7"; a lone sign fails with
    // m_pos unchanged.
    bool readNumber()
    {
        qsizetype p = m_pos;
        if (at(p) == u'+' || at(p) == u'-')
            ++p;
        if (at(p) == u'0')
            ++p;
        else if (at(p) >= u'1' && at(p) <= u'9')
            while (isDigit(at(p)))
                ++p;
        else
            return false;
        if (at(p) == u'.') {
            ++p;
            while (isDigit(at(p)))
                ++p;
        }
        if ((at(p) == u'e' || at(p) == u'E')) {
            qsizetype q = p + 1;
            if (at(q) == u'+' || at(q) == u'-')
                ++q;
            if (isDigit(at(q))) {
                while (isDigit(at(q)))
                    ++q;
                p = q;
            }
        }
        m_pos = p;
        m_token = Token::Number;
        return true;
    }

    // A backslash hides the next character, so \" does not close the string. Newlines do not end a
    // string; only the end of the text does, with false.
    bool readString()
    {
        for (qsizetype p = m_pos + 1; p < m_size; ++p) {
            const char16_t c = at(p);
            if (c == u'\\') {
                ++p;
            } else if (c == u'"') {
                m_pos = p + 1;
                m_token = Token::String;
                return true;
            }
        }
        return false;
    }

    // Valid only while the current token is the String, i.e. before the next advance, since it
    // reads between m_start and m_pos.
    QString stringValue() const
    {
        return decodeString(m_text.sliced(m_start + 1, m_pos - m_start - 2));
    }

    // Values -----------------------------------------------------------------------------------

    void error(qsizetype offset, const QString &message)
    {
        // The first MaxErrors errors are kept, the next one is replaced by a note, and the rest
        // are dropped, so the list never holds more than MaxErrors + 1 entries.
        std::vector<GameTextError> &errors = m_result.errors;
        if (int(errors.size()) < MaxErrors)
            errors.push_back({offset, message});
        else if (int(errors.size()) == MaxErrors)
            errors.push_back({offset, QStringLiteral("more errors follow; not shown")});
    }

    // Returns the new node's index; a container's node is added only after all nodes inside it.
    int addNode(GameKind kind, qsizetype offset, int first = 0, int count = 0)
    {
        m_result.tree.nodes.push_back({kind, offset, first, count});
        return int(m_result.tree.nodes.size()) - 1;
    }

    // Tokens that parseValue consumes as a value. Illegal is left out, although parseValue
    // consumes that too.
    static bool startsValue(Token token)
    {
        switch (token) {
        case Token::OpenBrace:
        case Token::OpenBracket:
        case Token::Dollar:
        case Token::Number:
        case Token::True:
        case Token::False:
        case Token::Null:
        case Token::String:
            return true;
        default:
            return false;
        }
    }

    // depth counts containers open around this value and grows only for objects and lists. Every
    // case but the last consumes at least one token; the last consumes none and leaves tokens such
    // as ":" or "]" to the caller.
    int parseValue(int depth)
    {
        const qsizetype offset = m_start;
        switch (m_token) {
        case Token::OpenBrace:
            return parseObject(depth + 1);
        case Token::OpenBracket:
            return parseArray(depth + 1);
        case Token::Dollar:
            return parseReference();
        case Token::String: {
            m_result.tree.strings.push_back(stringValue());
            advance();
            return addNode(GameKind::String, offset, int(m_result.tree.strings.size()) - 1);
        }
        case Token::Number:
        case Token::True:
        case Token::False:
        case Token::Null: {
            const GameKind kind = m_token == Token::Number  ? GameKind::Number
                                  : m_token == Token::True  ? GameKind::True
                                  : m_token == Token::False ? GameKind::False
                                                            : GameKind::Null;
            advance();
            return addNode(kind, offset);
        }
        case Token::Illegal:
            advance();
            return addNode(GameKind::Invalid, offset);
        default:
            error(offset, m_token == Token::End ? QStringLiteral("a value is missing at the end")
                                                : QStringLiteral("a value is missing here"));
            return addNode(GameKind::Invalid, offset);
        }
    }

    // Passes over a container too deep to read, counting brackets only.
    void skipContainer()
    {
        // Starts on the opening token and stops after its match or at End. Strings are read as
        // whole tokens, so brackets inside them are not counted; either closer closes either
        // opener.
        int open = 0;
        do {
            if (m_token == Token::OpenBrace || m_token == Token::OpenBracket)
                ++open;
            else if (m_token == Token::CloseBrace || m_token == Token::CloseBracket)
                --open;
            advance();
        } while (open > 0 && m_token != Token::End);
    }

    // The outermost container has depth 1. A container past GameMaxNesting is reported once,
    // skipped whole and stands as one Invalid node.
    bool tooDeep(int depth, qsizetype offset)
    {
        if (depth <= GameMaxNesting)
            return false;
        error(offset,
              QStringLiteral("nested deeper than %1 levels; not read further").arg(GameMaxNesting));
        skipContainer();
        return true;
    }

    QString openedAt(qsizetype offset) const
    {
        // Line and column counted from 1, the column in UTF-16 units: for "x\n  {" and offset 4
        // there is one newline before it and the line starts at 2, giving "2:3".
        const qsizetype line = m_text.first(offset).count(u'\n') + 1;
        const qsizetype lineStart = m_text.first(offset).lastIndexOf(u'\n') + 1;
        return QStringLiteral("%1:%2").arg(line).arg(offset - lineStart + 1);
    }

    void unclosedObject(qsizetype offset)
    {
        // m_start is the end of the text here, so the error stands at the end and names where the
        // object opened.
        if (!m_restSwallowed)
            error(m_start, QStringLiteral("the object opened at %1 is not closed with \"}\"")
                               .arg(openedAt(offset)));
    }

    // A member is kept only when its key was read in quotes and a value was parsed for it;
    // everything else is reported and skipped so that reading goes on.
    int parseObject(int depth)
    {
        const qsizetype offset = m_start;
        if (tooDeep(depth, offset))
            return addNode(GameKind::Invalid, offset);
        advance();
        std::vector<GameMember> members;
        if (m_token == Token::CloseBrace) {
            advance();
            return finishObject(offset, members);
        }
        // The offset of the last comma read, so that a "}" after it can be reported at the comma;
        // -1 when none applies.
        qsizetype comma = -1;
        for (;;) {
            // A member.
            bool keyRead = false;
            GameMember member;
            member.keyOffset = m_start;
            switch (m_token) {
            case Token::String:
                member.key = stringValue();
                keyRead = true;
                advance();
                break;
            case Token::Illegal:
                advance();
                break;
            // The reference is parsed and dropped; if ":" and a value follow, they are parsed
            // below and dropped as well, since no key was read.
            case Token::Dollar:
                error(m_start, QStringLiteral("a reference cannot stand in the place of a member"));
                parseReference();
                break;
            case Token::CloseBrace:
                if (comma >= 0)
                    error(comma, QStringLiteral("a comma before \"}\""));
                advance();
                return finishObject(offset, members);
            case Token::Comma:
                error(m_start, QStringLiteral("an empty member"));
                comma = m_start;
                advance();
                continue;
            case Token::End:
                unclosedObject(offset);
                return finishObject(offset, members);
            // E.g. a key without quotes as in 1: 2: the 1 is parsed as a value and dropped, then
            // the ":" branch parses 2, which is dropped too for want of a key.
            default:
                error(m_start, QStringLiteral("a key in quotes is expected here"));
                if (startsValue(m_token))
                    parseValue(depth);
                else
                    advance();
                break;
            }
            if (m_token == Token::Colon) {
                advance();
                member.value = parseValue(depth);
            } else if (keyRead) {
                error(m_start, QStringLiteral("\":\" is expected after the key"));
                if (startsValue(m_token))
                    member.value = parseValue(depth);
            } else if (startsValue(m_token) && m_token != Token::String) {
                parseValue(depth);
            }
            if (keyRead && member.value >= 0)
                members.push_back(std::move(member));
            // The separator.
            for (;;) {
                if (m_token == Token::Illegal) {
                    advance();
                    continue;
                }
                if (m_token == Token::Comma) {
                    comma = m_start;
                    advance();
                    break;
                }
                if (m_token == Token::CloseBrace) {
                    advance();
                    return finishObject(offset, members);
                }
                if (m_token == Token::End) {
                    unclosedObject(offset);
                    return finishObject(offset, members);
                }
                error(m_start, QStringLiteral("\",\" or \"}\" is expected here"));
                // A String after a member is taken as the next key; comma is reset so that a
                // following "}" raises no error about a comma.
                if (m_token == Token::String) {
                    comma = -1;
                    break; // a comma left out between members
                }
                advance();
            }
        }
    }

    // Marks as shadowed every member with a later member of the same key, so exactly one member of
    // each key stays unshadowed: keys a, b, a shadow the first a. Up to 8 members are compared in
    // pairs, more go through a hash of each key's latest index.
    int finishObject(qsizetype offset, std::vector<GameMember> &members)
    {
        if (members.size() > 1) {
            if (members.size() <= 8) {
                for (size_t i = 0; i + 1 < members.size(); ++i)
                    for (size_t j = i + 1; j < members.size(); ++j)
                        if (members[i].key == members[j].key)
                            members[i].shadowed = true;
            } else {
                QHash<QString, size_t> last;
                last.reserve(qsizetype(members.size()));
                for (size_t i = 0; i < members.size(); ++i) {
                    auto found = last.find(members[i].key);
                    if (found != last.end()) {
                        members[found.value()].shadowed = true;
                        found.value() = i;
                    } else {
                        last.insert(members[i].key, i);
                    }
                }
            }
        }
        // Nested objects have already appended their members, so this object's members, gathered
        // apart, are copied in one block that first and count describe. The vector's members are
        // moved from.
        GameTree &tree = m_result.tree;
        const int first = int(tree.members.size());
        for (GameMember &member : members)
            tree.members.push_back(std::move(member));
        return addNode(GameKind::Object, offset, first, int(members.size()));
    }

    // Works like parseObject, with the items gathered apart and copied in one block after every
    // node inside them.
    int parseArray(int depth)
    {
        const qsizetype offset = m_start;
        if (tooDeep(depth, offset))
            return addNode(GameKind::Invalid, offset);
        advance();
        std::vector<int> items;
        const auto finish = [&] {
            GameTree &tree = m_result.tree;
            const int first = int(tree.items.size());
            tree.items.insert(tree.items.end(), items.begin(), items.end());
            return addNode(GameKind::Array, offset, first, int(items.size()));
        };
        const auto unclosed = [&] {
            if (!m_restSwallowed)
                error(m_start, QStringLiteral("the list opened at %1 is not closed with \"]\"")
                                   .arg(openedAt(offset)));
        };
        if (m_token == Token::CloseBracket) {
            advance();
            return finish();
        }
        qsizetype comma = -1;
        for (;;) {
            if (m_token == Token::CloseBracket) {
                error(comma, QStringLiteral("a comma before \"]\""));
                advance();
                return finish();
            }
            if (m_token == Token::Comma) {
                error(m_start, QStringLiteral("an empty element"));
                comma = m_start;
                advance();
                continue;
            }
            if (m_token == Token::End) {
                unclosed();
                return finish();
            }
            // parseValue reads no token for ":" or "}" here, so one is skipped to keep the loop
            // moving; the Invalid node stays an item, e.g. "[:]" ends with one item.
            const bool consumes = startsValue(m_token) || m_token == Token::Illegal;
            items.push_back(parseValue(depth));
            if (!consumes)
                advance();
            for (;;) {
                if (m_token == Token::Illegal) {
                    advance();
                    continue;
                }
                if (m_token == Token::Comma) {
                    comma = m_start;
                    advance();
                    break;
                }
                if (m_token == Token::CloseBracket) {
                    advance();
                    return finish();
                }
                if (m_token == Token::End) {
                    unclosed();
                    return finish();
                }
                error(m_start, QStringLiteral("\",\" or \"]\" is expected here"));
                if (startsValue(m_token))
                    break; // a comma left out between elements
                advance();
            }
        }
    }

    // $ { "file" : "path" } or $ { "path" }
    int parseReference()
    {
        // A good reference gets a Reference node whose first is its index in tree.references.
        const qsizetype offset = m_start;
        bool opened = false;
        // Inside the braces, skips to the "}" and past it, but stops without consuming at ",", "]"
        // or End so that the enclosing container sees them. Always yields an Invalid node.
        const auto fail = [&](const QString &message) {
            error(m_start, message);
            // The rest of the reference up to its "}", so that what follows is read as usual.
            if (opened) {
                while (m_token != Token::CloseBrace && m_token != Token::End &&
                       m_token != Token::Comma && m_token != Token::CloseBracket)
                    advance();
                if (m_token == Token::CloseBrace)
                    advance();
            } else if (m_token == Token::String) {
                advance(); // ${"p"} without its braces
            }
            return addNode(GameKind::Invalid, offset);
        };
        advance();
        if (m_token != Token::OpenBrace)
            return fail(QStringLiteral("\"{\" is expected after \"$\""));
        opened = true;
        advance();
        if (m_token != Token::String)
            return fail(QStringLiteral("a reference needs a path in quotes"));
        GameReference reference;
        reference.path = stringValue();
        advance();
        if (m_token == Token::Colon) {
            advance();
            if (m_token != Token::String)
                return fail(QStringLiteral("a reference needs a path in quotes after \":\""));
            reference.hasFile = true;
            // With two strings, the first becomes the file and the second the path:
            // ${"a.xc":"b.c"} gives file "a.xc" and path "b.c".
            reference.file = std::move(reference.path);
            reference.path = stringValue();
            advance();
        }
        if (m_token != Token::CloseBrace)
            return fail(QStringLiteral("\"}\" is expected to close the reference"));
        advance();
        m_result.tree.references.push_back(std::move(reference));
        return addNode(GameKind::Reference, offset, int(m_result.tree.references.size()) - 1);
    }

    QStringView m_text;
    qsizetype m_size;
    qsizetype m_pos = 0;
    qsizetype m_start = 0;
    Token m_token = Token::End;
    bool m_restSwallowed = false;
    GameParse m_result;
};

} // namespace

// Searches from the last member back, so with duplicate keys the last written wins, in line with
// the shadowed marks; nullptr when the node is not an object or lacks the key.
const GameMember *GameTree::member(int object, QStringView key) const
{
    const GameNode &n = node(object);
    if (n.kind != GameKind::Object)
        return nullptr;
    for (int i = n.first + n.count - 1; i >= n.first; --i)
        if (members[size_t(i)].key == key)
            return &members[size_t(i)];
    return nullptr;
}

// The Parser lives only within this call, so the text view it holds is in use only while the
// caller's text is alive.
GameParse parseGameText(QStringView text)
{
    return Parser(text).run();
}
