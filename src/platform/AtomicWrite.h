#pragma once

#include "base/Result.h"

#include <QByteArrayView>
#include <QString>

// Writes bytes to a new file beside fileName and renames it over fileName only when every byte
// reached the disk, so a full disk or a lost write never leaves a truncated or emptied file: on
// any failure the old file stays as it was and no temporary file is left behind. The new file
// has a short name of its own, so a name close to the system's limit can still be written. An
// existing file keeps its permissions, and its owner and group where the system lets this user
// give them; a file with several hard links is written in place instead (its space taken before
// a byte of it changes), so that the links stay one file. A symbolic link is followed. A name
// that holds anything but a regular file (a device, a FIFO, a folder, also through a symbolic
// link) is refused as not a regular file and left alone. The folder must exist. The failure
// carries the system's reason.
[[nodiscard]] Result<void> writeFileAtomically(const QString &fileName, QByteArrayView bytes);

// Copies from to to, written as writeFileAtomically writes, so that an existing to is replaced
// only by a complete copy. The copy takes the permissions of from.
[[nodiscard]] Result<void> copyFileChecked(const QString &from, const QString &to);

// Whether a save may replace the file at fileName: not when it is write-protected (no write
// permission at all, or none for this user), which is PermissionDenied naming the file. A file
// that does not exist may be written.
[[nodiscard]] Result<void> checkReplaceable(const QString &fileName);

// Gives fileName the permissions of model, and its owner and group where the system lets this
// user: a new file that takes model's place.
void takeOwnership(const QString &model, const QString &fileName);
