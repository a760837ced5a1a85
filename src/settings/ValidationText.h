#pragma once

#include "validation/Validation.h"

#include <QString>

// The status text of a check result in the given language (0 Russian, 1 English): on failure
// the short name of the kind with the character and its line and column ("JSON: <,> (12:5)"),
// empty for a failure without a position; otherwise the short name and "Verified".
[[nodiscard]] QString ValidationText(const RValidate &result, int languageIndex);

// The same in the current interface language.
[[nodiscard]] QString ValidationText(const RValidate &result);
