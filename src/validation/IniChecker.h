#pragma once

#include "json/JsonReader.h"

#include <QStringView>

// Checks that a text is acceptable INI: section headers, key lines with optional values and
// comments ("#" or ";"). Positions follow the rules of ValidateJSON. An empty text is not read
// and passes.
[[nodiscard]] RSOError ValidateINI(QStringView text);
