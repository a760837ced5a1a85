#pragma once

#include "system/Result.h"

#include <QString>

class TEditor;

// Saves a panel's text to its file and keeps the previous file as its backup. The text is
// written beside the file first; only once it is wholly on disk does the old file become the
// backup and the new one take its name. A failure at any step leaves the file, its backup and
// the panel's modified mark as they were.
[[nodiscard]] Result<void> SaveWithBackup(TEditor &editor, const QString &fileName);

// The offset of a failure position as a 1-based line of the text.
[[nodiscard]] int lineOfPosition(const QString &text, qint64 position);
