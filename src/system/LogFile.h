#pragma once

#include "base/Result.h"

#include <QString>

// Appends `text` to the log file in the encoding the file already has: the one its byte-order
// mark names, else UTF-8 when its bytes are UTF-8, else the system's ANSI code page. A new file
// is written in UTF-8. The folder is made when missing; the file is replaced only by a complete
// new copy.
[[nodiscard]] Result<void> appendToLogFile(const QString &fileName, const QString &text);
