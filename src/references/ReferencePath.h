#pragma once

#include <QStringList>
#include <QStringView>

// The keys of a reference's path as XVM reads them: blanks, dots and slashes are stripped from
// both ends, then both "." and "/" separate keys. An empty list stands for the whole file.
// Keys keep their letter case and inner blanks: XVM compares them exactly.
[[nodiscard]] QStringList splitReferencePath(QStringView path);
