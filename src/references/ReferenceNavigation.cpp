#include "references/ReferenceNavigation.h"

#include "config/ConfigInformation.h"
#include "references/ReferenceCheck.h"

#include <QDir>

#include <algorithm>

namespace {

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x20 || u == 0x0A || u == 0x0D || u == 0x09 || u == 0x08 || u == 0x0C;
}

// The tree keeps where each key and value starts but not where a value ends, so a member is
// taken to run up to the next member's key, less the blanks and the comma before it; a
// comment between two members falls to the first.
qsizetype memberEnd(QStringView text, qsizetype start, qsizetype limit)
{
    qsizetype end = limit;
    while (end > start && (isBlank(text[end - 1]) || text[end - 1] == u','))
        --end;
    return end;
}

// `end` is where the object's members stop: its closing brace.
void descend(const TSuperObject &object, QStringView text, qsizetype end, qsizetype offset,
             RKeyPath &path)
{
    std::vector<qsizetype> order;
    order.reserve(size_t(object.count()));
    for (qsizetype i = 0; i < object.count(); ++i)
        if (object.keyOffset(i) >= 0)
            order.push_back(i);
    // Members come in the order first set, which a repeated key can change.
    std::sort(order.begin(), order.end(), [&object](qsizetype a, qsizetype b) {
        return object.keyOffset(a) < object.keyOffset(b);
    });
    for (size_t k = 0; k < order.size(); ++k) {
        const qsizetype index = order[k];
        const qsizetype start = object.keyOffset(index);
        if (offset < start)
            return;
        const qsizetype limit = k + 1 < order.size() ? object.keyOffset(order[k + 1]) : end;
        const qsizetype stop = memberEnd(text, start, limit);
        if (offset > stop)
            continue;
        const QString &key = object.keys()[index];
        if (key.contains(u'.'))
            return;
        path.segments << key;
        path.keyOffset = start;
        const TSuperObject &value = object.at(index);
        // The members of a "${...}" are its parts, not keys a path could name.
        if (value.isObject() && !value.isReference() && offset > value.sourceOffset() && stop > 0 &&
            text[stop - 1] == u'}')
            descend(value, text, stop - 1, offset, path);
        return;
    }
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
    const QString &text = files.file(file).text;
    qsizetype end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    if (end > 0 && text[end - 1] == u'}')
        --end;
    else
        end = text.size();
    descend(*root, text, end, offset, path);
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
