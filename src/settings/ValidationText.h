#pragma once

#include "validation/Validation.h"

#include <QString>

// The status text of a check result in the given language (0 Russian, 1 English): on failure
// the short name of the kind with the character and its line and column ("JSON: <,> (12:5)"),
// empty for a failure without a position; otherwise the short name and "Verified". A control
// character at the error (a line break, a tab) is written as its escape, as oneLineText does.
[[nodiscard]] QString ValidationText(const RValidate &result, int languageIndex);

// The same in the current interface language.
[[nodiscard]] QString ValidationText(const RValidate &result);

// A message on one line: line breaks, tabs and other control characters written as escapes
// (backslash and n, backslash and t, backslash, u and four hex digits), so that a status panel
// or an output line never breaks.
[[nodiscard]] QString oneLineText(const QString &message);
