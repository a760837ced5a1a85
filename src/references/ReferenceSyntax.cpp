/*
 * Reads references out of configuration text in both their forms and writes them back in one line.
 * readSubstitution() parses a "${...}" written at an offset, reading each of its one or two parts
 * with readPart(). referenceOf() turns a parsed value into an RReference, either by rereading a
 * substitution's text or by reading the "file" and "path" members of a "$ref" object.
 * referenceDisplay() prints either form. Offsets and lengths are UTF-16 indexes into the text the
 * values were parsed from.
 */
#include "references/ReferenceSyntax.h"

#include "config/ConfigReferences.h"

#include <QStringList>

namespace {

// Space, line feed, carriage return, tab, backspace and form feed.
bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x20 || u == 0x0A || u == 0x0D || u == 0x09 || u == 0x08 || u == 0x0C;
}

// One part of a "${...}": a quoted string (escapes as the reader reads them, in their simple
// form) or an unquoted run up to ":" or "}". Advances `at`; none on a malformed part.
std::optional<QString> readPart(QStringView text, qsizetype &at)
{
    while (at < text.size() && isBlank(text[at]))
        ++at;
    if (at >= text.size())
        return std::nullopt;
    QString part;
    const QChar quote = text[at];
    if (quote == u'"' || quote == u'\'') {
        for (++at; at < text.size(); ++at) {
            const QChar c = text[at];
            if (c == quote) {
                ++at;
                return part;
            }
            // "\n" and "\t" become the control characters; any other escaped character stands for
            // itself, so \" gives a quote inside the part.
            if (c == u'\\' && at + 1 < text.size()) {
                ++at;
                const char16_t e = text[at].unicode();
                part += e == u'n' ? QChar(u'\n') : e == u't' ? QChar(u'\t') : text[at];
                continue;
            }
            part += c;
        }
        // No closing quote: the part is malformed.
        return std::nullopt;
    }
    // An unquoted part keeps inner and trailing blanks up to ":" or "}" and may be empty, so
    // "${:a}" gives an empty file, meaning the file that holds the reference.
    const qsizetype start = at;
    while (at < text.size() && text[at] != u':' && text[at] != u'}')
        ++at;
    return text.mid(start, at - start).toString();
}

void skipBlanks(QStringView text, qsizetype &at)
{
    while (at < text.size() && isBlank(text[at]))
        ++at;
}

} // namespace

std::optional<RReference> readSubstitution(QStringView text, qsizetype offset)
{
    // The offset must hold "$" directly followed by "{".
    if (offset < 0 || offset + 1 >= text.size() || text[offset] != u'$' || text[offset + 1] != u'{')
        return std::nullopt;
    qsizetype at = offset + 2;
    const std::optional<QString> first = readPart(text, at);
    if (!first)
        return std::nullopt;
    skipBlanks(text, at);
    if (at >= text.size())
        return std::nullopt;
    RReference reference;
    reference.offset = offset;
    // With one part, isOnePartFileName() decides whether it names a file or a path.
    if (text[at] == u'}') {
        reference.length = at + 1 - offset;
        if (isOnePartFileName(*first))
            reference.file = *first;
        else
            reference.path = *first;
        return reference;
    }
    // Anything but "}" or ":" after the first part means the text is not a reference.
    if (text[at] != u':')
        return std::nullopt;
    ++at;
    const std::optional<QString> second = readPart(text, at);
    if (!second)
        return std::nullopt;
    skipBlanks(text, at);
    // After two parts a closing "}" is taken when present; without one, the length ends after the
    // blanks that follow the second part.
    reference.length = (at < text.size() && text[at] == u'}' ? at + 1 : at) - offset;
    reference.file = *first;
    reference.path = *second;
    return reference;
}

std::optional<RReference> referenceOf(const TSuperObject &value, QStringView text)
{
    if (value.isReference())
        return readSubstitution(text, value.sourceOffset());
    if (!value.isObject())
        return std::nullopt;
    const TSuperObject *ref = value.member(QStringLiteral("$ref"));
    // A "$ref" member that is not an object makes the value no reference.
    if (!ref || !ref->isObject())
        return std::nullopt;
    const TSuperObject *file = ref->member(QStringLiteral("file"));
    const TSuperObject *path = ref->member(QStringLiteral("path"));
    // An absent "file" or "path" reads as empty: the file that holds the reference, or the whole
    // file.
    if ((file && !file->isString()) || (path && !path->isString()))
        return std::nullopt;
    RReference reference;
    reference.form = RReference::Form::RefObject;
    reference.file = file ? file->asString() : QString();
    reference.path = path ? path->asString() : QString();
    reference.offset = ref->keyOffset();
    const bool quotedKey = reference.offset >= 0 && reference.offset < text.size() &&
                           (text[reference.offset] == u'"' || text[reference.offset] == u'\'');
    // The length covers the key alone: 6 for "$ref" with its quotes, 4 for the bare $ref.
    reference.length = quotedKey ? 6 : 4;
    return reference;
}

QString referenceDisplay(const RReference &reference)
{
    auto quoted = [](const QString &s) { return u'"' + s + u'"'; };
    // The object form always shows "path", even when empty, and shows "file" only when one is
    // given.
    if (reference.form == RReference::Form::RefObject) {
        QString members;
        if (!reference.file.isEmpty())
            members = QStringLiteral("\"file\": ") + quoted(reference.file) + QStringLiteral(", ");
        return QStringLiteral("$ref {") + members + QStringLiteral("\"path\": ") +
               quoted(reference.path) + u'}';
    }
    // The substitution form is printed in its shortest shape: the path alone without a file, the
    // file alone without a path.
    if (reference.file.isEmpty())
        return QStringLiteral("${") + quoted(reference.path) + u'}';
    if (reference.path.isEmpty())
        return QStringLiteral("${") + quoted(reference.file) + u'}';
    return QStringLiteral("${") + quoted(reference.file) + u':' + quoted(reference.path) + u'}';
}
