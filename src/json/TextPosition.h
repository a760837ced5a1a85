#pragma once

#include "json/JsonReader.h"

#include <QStringView>

// Fills the position fields of a failed check from the 0-based index of the character at which
// the checker stopped: the text's length for the end mark, length + 1 after the end mark was
// taken in. Line and column are counted only here, once, so the checkers' loops stay lean.
[[nodiscard]] RSOError errorAt(QStringView text, qsizetype index);

// A failure that has no position (the checker ran out of memory).
[[nodiscard]] RSOError errorWithoutPosition();
