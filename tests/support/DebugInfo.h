#pragma once

#include <QString>

// Whether an ELF binary carries the line tables of its own debug information (a section
// ".debug_line"); a Release build has none, and what needs them cannot be tested there.
[[nodiscard]] bool hasDebugLines(const QString &binary);
