#pragma once

#include <QStringView>

// The value tree keeps where each value starts but not where it ends: the index after the last
// character of the value that starts at `start`, found by reading the text again (strings,
// comments and nesting skipped; a scalar of the extended notation ends before a separator, a
// line end or a comment, without trailing blanks).
[[nodiscard]] qsizetype valueEnd(QStringView text, qsizetype start);
