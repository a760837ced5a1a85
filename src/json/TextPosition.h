#pragma once

#include "json/JsonReader.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Fills the position fields of a failed check from the 0-based index of the character at which
// the checker stopped: the text's length for the end mark, length + 1 after the end mark was
// taken in. Line and column are counted only here, once, so the checkers' loops stay lean.
[[nodiscard]] RSOError errorAt(QStringView text, qsizetype index);

// A failure that has no position (the checker ran out of memory).
[[nodiscard]] RSOError errorWithoutPosition();

// The same for a check of UTF-8 bytes that stopped at the byte `index`, in the UTF-16 positions
// the decoded text would have. None when the bytes before the error are not well-formed UTF-8:
// only the decoding itself knows how many replacement characters stand for them.
[[nodiscard]] std::optional<RSOError> errorAtUtf8(QByteArrayView utf8, qsizetype index);

// UTF-8 bytes as the file reading decodes them: each malformed sequence becomes a replacement
// character, a byte-order mark is text.
[[nodiscard]] QString decodeUtf8(QByteArrayView utf8);
