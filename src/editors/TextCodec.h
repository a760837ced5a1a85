#pragma once

#include "config/TextEncoding.h"
#include "system/Result.h"

#include <QByteArray>
#include <QString>

// Reading and writing the bytes of a panel's file in one of the program's text encodings.
// The text in memory is always Unicode; only the bytes on disk carry the encoding.

// The encoding that the first bytes of a file announce by their byte-order mark; `fallback`
// when there is none. Big-endian UTF-16 is not one of ours and is taken as ANSI.
[[nodiscard]] TXCEncoding encodingFromMark(QByteArrayView head, TXCEncoding fallback);

// The encoding a panel uses for FileName: DefaultEncoding unless AutoDetect, the name's own
// encoding for JSON-like names, otherwise the file's byte-order mark.
[[nodiscard]] TXCEncoding DecideEncoding(const QString &FileName, TXCEncoding DefaultEncoding,
                                         bool AutoDetect);

// Decodes file bytes. UTF-16 and UTF-8 lose one leading byte-order mark of their own kind;
// ANSI keeps every byte as a character. Invalid sequences become replacement characters, and
// `lossy` (when given) tells whether that happened.
[[nodiscard]] Result<QString> decodeText(const QByteArray &bytes, TXCEncoding encoding,
                                         bool *lossy = nullptr);

// Encodes text with the encoding's byte-order mark in front. Fails, naming the first
// character, when ANSI cannot hold the text.
[[nodiscard]] Result<QByteArray> encodeText(const QString &text, TXCEncoding encoding);

// The line break a text uses first: "\r\n", "\n" or "\r"; empty when it has none.
[[nodiscard]] QString firstLineBreak(QStringView text);
