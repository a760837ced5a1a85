#pragma once

#include "base/Result.h"

#include <QString>

// Puts a freshly written file in place of `fileName` and keeps the file it replaces under its
// backup name (fileName + ".backup"), replacing an older backup. The new text is already on
// disk in `newFile`, so nothing of the old file has been touched when writing it failed; a
// failure while moving puts every file back where it was. `newFile` is gone on success and
// removed on failure.
[[nodiscard]] Result<void> replaceKeepingBackup(const QString &fileName, const QString &newFile);

// A name in the file's folder that no file has yet, to write a new text to before it takes
// the file's place. Empty when the folder cannot hold one.
[[nodiscard]] QString freshSiblingName(const QString &fileName, const QString &suffix);
