#include "FuzzFile.h"
#include "FuzzInput.h"

#include "document/RecoveryStore.h"

#include <QFileInfo>

// The reader of the recovery copies found at start-up: any bytes in a copy's place are taken
// or passed over, never trusted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString copy = writeFuzzFile(QStringLiteral("0123456789abcdef.recovery"),
                                       fuzzBytes(data, size));
    (void)TRecoveryStore::recovered(QFileInfo(copy).absolutePath());
    return 0;
}
