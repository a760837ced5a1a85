#pragma once

#include "system/Result.h"

#include <QByteArrayView>
#include <QString>

// Writes the bytes to a new file beside `fileName` and puts it in the old one's place only once
// every byte is on disk; a short or failed write leaves the old file whole.
[[nodiscard]] Result<void> writeFileAtomically(const QString &fileName, QByteArrayView bytes);
