#pragma once

#include "base/Result.h"
#include "settings/TextId.h"

#include <QString>

// The text of the language table that words a failure.
[[nodiscard]] TextId failureTextId(FailureCode code);

// Why something failed, in the current interface language: the failure's text with its detail.
[[nodiscard]] QString failureText(const Failure &failure);

// The same in the given language (0 or 1).
[[nodiscard]] QString failureText(const Failure &failure, int language);
