#pragma once

#include "json/SuperObject.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// How deep arrays, objects and references may nest; deeper text is an error.
inline constexpr int JsonMaxNesting = 32;

// Where a check found the first error. Line counts from 1; Column is the 1-based index of the
// character within its line (lines split at line feeds only, a line feed being column 0 of the
// line it starts); Offset is the 1-based index of the character in the text. The end mark that
// follows the text counts as a character at Offset length + 1; an error found after the end
// mark was taken in (an unterminated string or comment) has Offset length + 2. Str is the
// character at Offset, or the last character of the text when Offset lies beyond it.
// A failure without a position (Line -1) comes only from exhausted memory.
struct RSOError
{
    bool Failed = false;
    qint32 Line = -1;
    qint32 Column = -1;
    qint32 Offset = -1;
    QString Str;
    bool NestingLimit = false; // the text nests deeper than JsonMaxNesting where it failed
};

struct RSOResult
{
    std::optional<TSuperObject> Value;
    RSOError Error;
};

// Checks a text in the canonical notation (close to standard JSON) or the extended one
// (comments, unquoted keys and values, reference objects "${...}"). Builds no values. An empty
// text is not read and passes.
[[nodiscard]] RSOError ValidateJSON(QStringView text, bool canonical);

// The same check of UTF-8 bytes (without the file's byte-order mark) read in place: verdict and
// positions are those of the check of the decoded text, positions in UTF-16 units as above.
[[nodiscard]] RSOError ValidateJSON(QByteArrayView utf8, bool canonical);

// Reads a text in the extended notation into values. An empty text yields an empty string.
[[nodiscard]] RSOResult ParseJSON(QStringView text);

// The template with "%Str", "%Line" and "%Column" replaced, in that order; empty when the
// template is empty, the error did not fail or has no position.
[[nodiscard]] QString ErrorToText(const RSOError &error, const QString &textTemplate);
