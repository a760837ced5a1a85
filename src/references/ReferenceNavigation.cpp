#include "references/ReferenceNavigation.h"

#include "config/ConfigInformation.h"
#include "references/ReferenceCheck.h"

#include <QDir>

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
        if (text[at] == u'\\')
            ++at;
        else if (text[at] == quote)
            return at + 1;
    }
    return text.size();
}

// The index after the comment that starts at `at`, or `at` when none does.
qsizetype skipComment(QStringView text, qsizetype at)
{
    if (at + 1 >= text.size() || text[at] != u'/')
        return at;
    if (text[at + 1] == u'/') {
        const qsizetype lineEnd = text.indexOf(u'\n', at);
        return lineEnd < 0 ? text.size() : lineEnd;
    }
    if (text[at + 1] == u'*') {
        const qsizetype close = text.indexOf(u"*/", at + 2);
        return close < 0 ? text.size() : close + 2;
    }
    return at;
}

// The tree keeps where each value starts but not where it ends: the index after its last
// character, found by reading it again.
qsizetype valueEnd(QStringView text, qsizetype start)
{
    if (start < 0 || start >= text.size())
        return start;
    const QChar first = text[start];
    if (first == u'"' || first == u'\'')
        return skipString(text, start);
    if (first == u'{' || first == u'[' ||
        (first == u'$' && start + 1 < text.size() && text[start + 1] == u'{')) {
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
        return text.size();
    }
    // A number, a word or an unquoted text of the extended notation.
    qsizetype at = start;
    while (at < text.size() && text[at] != u',' && text[at] != u'}' && text[at] != u']' &&
           text[at] != u'\n' && text[at] != u'\r' && skipComment(text, at) == at)
        ++at;
    while (at > start && isBlank(text[at - 1]))
        --at;
    return at;
}

void descend(const TSuperObject &object, QStringView text, qsizetype offset, RKeyPath &path)
{
    // Members do not overlap, so only the last one to start at or before the offset can hold
    // it.
    qsizetype index = -1;
    for (qsizetype i = 0; i < object.count(); ++i) {
        const qsizetype start = object.keyOffset(i);
        if (start >= 0 && start <= offset && (index < 0 || start > object.keyOffset(index)))
            index = i;
    }
    if (index < 0)
        return;
    const TSuperObject &value = object.at(index);
    // A caret just after the value still stands on it.
    if (offset > valueEnd(text, value.sourceOffset()))
        return;
    const QString &key = object.keys()[index];
    if (key.contains(u'.'))
        return;
    path.segments << key;
    path.keyOffset = object.keyOffset(index);
    // The members of a "${...}" are its parts, not keys a path could name.
    if (value.isObject() && !value.isReference() && offset > value.sourceOffset())
        descend(value, text, offset, path);
}

} // namespace

std::optional<RReference> referenceAt(TReferenceFiles &files, int file, qsizetype offset)
{
    std::optional<RReference> found;
    for (RReference &reference : referencesIn(files, file)) {
        if (reference.offset > offset)
            break;
        if (offset <= reference.offset + reference.length)
            found = std::move(reference);
    }
    return found;
}

std::optional<RKeyPath> keyPathAt(TReferenceFiles &files, int file, qsizetype offset)
{
    const TSuperObject *root = files.parsed(file);
    if (!root)
        return std::nullopt;
    RKeyPath path;
    if (!root->isObject())
        return path;
    descend(*root, files.file(file).text, offset, path);
    return path;
}

QString keyPathReference(const TReferenceFiles &files, int file, const QStringList &segments)
{
    RReference reference;
    reference.file = GetRelativeName(files.bootFolder(), files.file(file).fileName);
    reference.path = segments.join(u'.');
    return referenceDisplay(reference);
}

std::optional<RReferenceResult> resolveTypedPath(TReferenceFiles &files, int from,
                                                 const QString &typed)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const bool whole = trimmed.startsWith(u"${");
    const QString written = whole ? trimmed : QStringLiteral("${") + trimmed + u'}';
    std::optional<RReference> reference = readSubstitution(written, 0);
    if (!reference || reference->length != written.size())
        return std::nullopt;
    // Unquoted parts run up to the colon, blanks and all; nobody means those blanks.
    if (!whole && !trimmed.contains(u'"') && !trimmed.contains(u'\'')) {
        reference->file = reference->file.trimmed();
        reference->path = reference->path.trimmed();
    }
    QString &fileName = reference->file;
    fileName.replace(u'\\', u'/');
    if (!fileName.isEmpty() && !fileName.startsWith(u"./") && !fileName.startsWith(u"../") &&
        files.indexOf(QDir::cleanPath(files.bootFolder() + fileName)) >= 0)
        fileName.prepend(u"./");
    // Not a place in any file, so that it can never close a circle of written ones.
    reference->offset = -1;
    TReferenceResolver resolver(files);
    return resolver.resolve(from, *reference);
}

qsizetype landingOffset(const RReferenceResult &result)
{
    return result.keyOffset >= 0 ? result.keyOffset : result.valueOffset;
}

std::vector<RReferenceRow> referencesTo(TReferenceFiles &files, int file, qsizetype keyOffset)
{
    std::vector<RReferenceRow> rows;
    TReferenceResolver resolver(files);
    for (int from = 0; from < files.count(); ++from) {
        for (const RReference &reference : referencesIn(files, from)) {
            const RReferenceResult result = resolver.resolve(from, reference);
            if (!result.found() || result.file != file || result.keyOffset != keyOffset)
                continue;
            const TReferenceFiles::Position at = files.position(from, reference.offset);
            const QString &text = files.file(from).text;
            const qsizetype lineStart = reference.offset - (at.column - 1);
            qsizetype lineEnd = text.indexOf(u'\n', reference.offset);
            if (lineEnd < 0)
                lineEnd = text.size();
            rows.push_back({from, at.line, at.column, reference.offset, reference.length,
                            text.mid(lineStart, lineEnd - lineStart).trimmed()});
        }
    }
    return rows;
}
