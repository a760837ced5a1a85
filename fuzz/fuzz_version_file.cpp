#include "FuzzInput.h"

#include "update/UpdateFiles.h"

#include <QStringList>

// The version file of the update server, and the release notes split into lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    (void)parseVersionFile(text);
    (void)updateTextLines(text);
    return 0;
}
