#pragma once

#include <QString>

// Whether two full names lead to the same file, as the file system sees it: "A.xc" and "a.xc"
// are one file on a file system that ignores case and two files on one that does not. A name
// that does not exist yet is the same file only when it is written the same way.
[[nodiscard]] bool isSameFile(const QString &first, const QString &second);
