#include "FuzzInput.h"

#include "json/JsonReader.h"
#include "references/ReferencePath.h"
#include "references/ReferenceSyntax.h"

namespace {

void visit(const TSuperObject &value, QStringView text, int depth)
{
    if (const std::optional<RReference> reference = referenceOf(value, text)) {
        (void)splitReferencePath(reference->path);
        (void)referenceDisplay(*reference);
    }
    if (depth > 64 || !(value.isObject() || value.isArray()))
        return;
    for (qsizetype i = 0; i < value.count(); ++i)
        visit(value.at(i), text, depth + 1);
}

} // namespace

// The reference syntax: every "${" of the text read as a substitution, and the values of the
// parsed text read as references.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    for (qsizetype at = text.indexOf(u'$'); at >= 0; at = text.indexOf(u'$', at + 1)) {
        if (const std::optional<RReference> reference = readSubstitution(text, at))
            (void)splitReferencePath(reference->path);
    }
    const RSOResult parsed = ParseJSON(text);
    if (parsed.Value)
        visit(*parsed.Value, text, 0);
    (void)splitReferencePath(text);
    return 0;
}
