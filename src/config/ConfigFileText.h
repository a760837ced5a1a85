#pragma once

#include "system/Result.h"

#include <QString>

// A configuration file's text as the reference walk reads it: UTF-8 (a byte-order mark is
// skipped), or UTF-16 when the file starts with a UTF-16 byte-order mark, as the editor writes
// files saved in Unicode.
[[nodiscard]] Result<QString> readConfigFileText(const QString &fileName);
