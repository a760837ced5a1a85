#include "FuzzInput.h"

#include "references/ReferenceFiles.h"
#include "references/ReferenceNavigation.h"

// The parser of a path typed into "Go to path": "a.b", "b.xc:a.b", quoted parts, a whole
// reference, read against a small configuration that holds some of the keys it may name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString typed = fuzzText(data, size);
    TReferenceFiles files(QStringLiteral("/config/"));
    files.addFile(QStringLiteral("/config/@xvm.xc"),
                  QStringLiteral(R"({ "a": { "b": ${"sub/b.xc":"x.y"} }, "c.d": 1 })"));
    files.addFile(QStringLiteral("/config/sub/b.xc"),
                  QStringLiteral(R"({ "x": { "y": [1, 2], "z": ${"a"} } })"));
    for (int from = 0; from < 2; ++from) {
        if (const std::optional<RReferenceResult> found = resolveTypedPath(files, from, typed))
            (void)landingOffset(*found);
    }
    return 0;
}
