#include "FuzzInput.h"

#include "config/ConfigReferences.h"

// The comment finder and the reference scan that every file of a configuration goes through,
// and the comment removal of the date update.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    const TCommentPosition comments(text);
    (void)comments.IsInComment(text.size() / 2 + 1);
    const QStringList references = GetFileReferences(text);
    for (const QString &reference : references)
        (void)ResolveReference(QStringLiteral("/config/"), QStringLiteral("/config/sub/"),
                               reference);
    QString stripped = text;
    removeComments(stripped);
    return 0;
}
