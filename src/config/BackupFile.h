#pragma once

#include "base/Result.h"

#include <QString>

// battle.xc -> battle.xc.backup, in the same folder.
[[nodiscard]] QString backupFileName(const QString &fileName);

// Copies (byCopy) or moves the file to its backup name, replacing an older backup. False when
// the file does not exist, the old backup cannot be removed, or the copy or move fails. A copy
// replaces the older backup only once it is complete, so a failed copy keeps the older backup;
// an old backup that cannot be removed before a move leaves everything as it was.
[[nodiscard]] bool BackupFile(const QString &fileName, bool byCopy);
// The same with the reason of a failure (the system's, for a full disk).
[[nodiscard]] Result<void> backupFileChecked(const QString &fileName, bool byCopy);
