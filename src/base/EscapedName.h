#pragma once

#include <QString>

// A name as one line of output can hold it: line breaks, tabs and every other control
// character are written as escapes ("\n", "\t", "\r", "\x1B", "\u2028"), so that a name cannot
// split a line or fake another entry of a list. Other characters stay as they are.
[[nodiscard]] QString escapedName(const QString &name);
