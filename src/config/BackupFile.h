#pragma once

#include <QString>

// battle.xc -> battle.xc.backup, in the same folder.
[[nodiscard]] QString backupFileName(const QString &fileName);

// Copies (byCopy) or moves the file to its backup name, replacing an older backup. False when
// the file does not exist, the old backup cannot be removed, or the copy or move fails; an
// old backup that cannot be removed leaves everything as it was.
[[nodiscard]] bool BackupFile(const QString &fileName, bool byCopy);
