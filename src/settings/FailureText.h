#pragma once

#include "system/Result.h"

#include <QString>

// Why something failed, in the current interface language: the failure's text with its detail.
[[nodiscard]] QString failureText(const Failure &failure);

// The same in the given language (0 or 1).
[[nodiscard]] QString failureText(const Failure &failure, int language);
