#pragma once

#include <QStringView>

// The length in UTF-16 units of the longest line of `text`; CR, LF and CR LF all end a line.
[[nodiscard]] qsizetype longestLineLength(QStringView text);
