/*
 * Gathers the references written in each file's value tree and checks them with one shared
 * resolver. referencesIn walks a parsed tree depth-first through collect, then sorts what it found
 * by text offset. checkReferences does that for each file in index order, resolves every
 * reference, and keeps only the failures, each with the line and column that the file set
 * computes.
 */
#include "references/ReferenceCheck.h"

#include <algorithm>

namespace {

void collect(const TSuperObject &value, QStringView text, std::vector<RReference> &out)
{
    if (std::optional<RReference> reference = referenceOf(value, text)) {
        out.push_back(std::move(*reference));
        // The members of a "${...}" are its own parts; those of a "$ref" object may hold
        // further references.
        if (value.isReference())
            return;
    }
    // Reached for a plain value, an array or object, or a "$ref" object; strings and numbers end
    // the walk here.
    if (value.isArray() || value.isObject())
        for (const TSuperObject &item : value.items())
            collect(item, text, out);
}

} // namespace

std::vector<RReference> referencesIn(TReferenceFiles &files, int file)
{
    std::vector<RReference> references;
    if (const TSuperObject *root = files.parsed(file))
        collect(*root, files.file(file).text, references);
    // Members of an object come in the order first set, which a repeated key can change.
    std::sort(references.begin(), references.end(),
              [](const RReference &a, const RReference &b) { return a.offset < b.offset; });
    return references;
}

std::vector<RReferenceFinding> checkReferences(TReferenceFiles &files, qsizetype *referenceCount)
{
    std::vector<RReferenceFinding> findings;
    TReferenceResolver resolver(files);
    qsizetype count = 0;
    for (int file = 0; file < files.count(); ++file) {
        const std::vector<RReference> references = referencesIn(files, file);
        // Counts every reference written in a file that parses, whether it resolves or not.
        count += qsizetype(references.size());
        for (const RReference &reference : references) {
            RReferenceResult result = resolver.resolve(file, reference);
            if (result.status == ReferenceStatus::Resolved)
                continue;
            // Positions are computed only for failures; the first one fills that file's line-start
            // table.
            const TReferenceFiles::Position at = files.position(file, reference.offset);
            findings.push_back({file, at.line, at.column, reference, std::move(result)});
        }
    }
    if (referenceCount)
        *referenceCount = count;
    return findings;
}
