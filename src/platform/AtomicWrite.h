#pragma once

#include "base/Result.h"

#include <QByteArrayView>
#include <QString>

// Writes bytes to a new file beside fileName and renames it over fileName only when every byte
// reached the disk, so a full disk or a lost write never leaves a truncated or emptied file: on
// any failure the old file stays as it was and no temporary file is left behind. An existing
// file's permissions carry over to the new one. The folder must exist. A name that holds anything but a regular file (a
// device, a FIFO, a folder, also through a symbolic link) is refused as not a regular file and
// left alone. The failure carries the system's reason.
[[nodiscard]] Result<void> writeFileAtomically(const QString &fileName, QByteArrayView bytes);

// Copies from to to, written as writeFileAtomically writes, so that an existing to is replaced
// only by a complete copy. The copy takes the permissions of from.
[[nodiscard]] Result<void> copyFileChecked(const QString &from, const QString &to);
