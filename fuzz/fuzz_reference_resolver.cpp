#include "FuzzInput.h"

#include "references/ReferenceCheck.h"
#include "references/ReferenceFiles.h"
#include "references/ReferenceNavigation.h"

// The resolver over a configuration of two files whose texts are the input, cut at its first
// U+0001 (the boot file, then b.xc, which the boot file may name as "b.xc" or "./b.xc"); then
// the navigation that the editor runs at a caret: the reference and the key path there, and
// the references that lead to that key.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    const qsizetype cut = text.indexOf(QChar(1));
    TReferenceFiles files(QStringLiteral("/config/"));
    files.addFile(QStringLiteral("/config/@xvm.xc"), cut < 0 ? text : text.first(cut));
    files.addFile(QStringLiteral("/config/b.xc"), cut < 0 ? QString() : text.sliced(cut + 1));
    files.addMissingFile(QStringLiteral("/config/gone.xc"));
    (void)checkReferences(files);
    for (int file = 0; file < 2; ++file) {
        const qsizetype length = files.file(file).text.size();
        for (const qsizetype offset : {qsizetype(0), length / 3, length / 2, length}) {
            (void)referenceAt(files, file, offset);
            if (const std::optional<RKeyPath> path = keyPathAt(files, file, offset)) {
                (void)keyPathReference(files, file, path->segments);
                if (path->keyOffset >= 0)
                    (void)referencesTo(files, file, path->keyOffset);
            }
        }
    }
    return 0;
}
