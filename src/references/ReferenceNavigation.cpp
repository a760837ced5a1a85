#include "references/ReferenceNavigation.h"

#include "config/ConfigInformation.h"
#include "references/ReferenceCheck.h"
#include "references/ValueText.h"

#include <QDir>

namespace {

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
    if (key.contains(u'.') || key.contains(u'/'))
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
            // A near miss further down a chain is the near miss of the reference there, which
            // is listed in its own right.
            const bool nearMiss = result.status == ReferenceStatus::NearMiss &&
                                  result.failedIn == from &&
                                  result.failedReference.offset == reference.offset;
            if ((!result.found() && !nearMiss) || result.file != file ||
                result.keyOffset != keyOffset)
                continue;
            const TReferenceFiles::Position at = files.position(from, reference.offset);
            const QString &text = files.file(from).text;
            const qsizetype lineStart = reference.offset - (at.column - 1);
            qsizetype lineEnd = text.indexOf(u'\n', reference.offset);
            if (lineEnd < 0)
                lineEnd = text.size();
            rows.push_back({from, at.line, at.column, reference.offset, reference.length,
                            text.mid(lineStart, lineEnd - lineStart).trimmed(), nearMiss});
        }
    }
    return rows;
}
