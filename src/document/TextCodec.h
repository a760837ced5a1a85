#pragma once

#include "base/Result.h"
#include "base/TextEncoding.h"
#include "platform/RegularFile.h"

#include <QByteArray>
#include <QString>

// The one place where the bytes of a configuration file become text and back. The reference
// walk, `tolvane check` and the editor all read through here, so they always agree on what a
// file holds. The text in memory is always Unicode; only the bytes on disk carry the encoding.

// How the encoding of a file that is read is chosen.
struct TextReadOptions
{
    TXCEncoding defaultEncoding = xeANSI;
    bool autoDetect = true;
    // A larger file is not read.
    qint64 maxFileSize = defaultMaxFileSize;
    // False: a UTF-8 file is not decoded; it keeps only the bytes that were read (utf8()), for
    // readers that look at nothing else. Its text, line break and undecodable flag stay empty.
    bool decodeUtf8 = true;
};

// A file's bytes as text.
struct DecodedText
{
    QString text;
    TXCEncoding encoding = xeANSI;
    // Some bytes were not valid in the encoding (a cut-off last character included); they show
    // as replacement characters.
    bool undecodable = false;
    // The first line break of the text: "\r\n", "\n" or "\r"; empty when it has none.
    QString lineBreak;
    // The buffer that was read, shared (what a file's stamp hashes), and for UTF-8 files where
    // the text's bytes begin in it (after the byte-order mark): checks and scans read them in
    // place.
    QByteArray bytes;
    qsizetype textStart = 0;
    // What the system said of the file just before it was read, when it was read from one.
    FileFacts facts;

    // The bytes the text was decoded from when they are UTF-8; null otherwise.
    [[nodiscard]] QByteArrayView utf8() const
    {
        return encoding == xeUTF8 && !bytes.isNull() ? QByteArrayView(bytes).sliced(textStart)
                                                     : QByteArrayView();
    }
};

// The encoding of a file with these bytes. Without detection it is the default. With it, a
// byte-order mark decides first (FF FE Unicode, EF BB BF UTF-8; big-endian UTF-16, not one of
// ours, is taken as ANSI); then a JSON-like name means UTF-8; an empty file is ANSI; anything
// else takes the default.
[[nodiscard]] TXCEncoding decideEncoding(QByteArrayView bytes, QStringView fileName,
                                         const TextReadOptions &options);

// The encoding of a file whose bytes are unknown (it is missing or cannot be read): with
// detection, the name's own; otherwise the default.
[[nodiscard]] TXCEncoding encodingByName(QStringView fileName, const TextReadOptions &options);

// Decodes file bytes. UTF-16 and UTF-8 lose one leading byte-order mark of their own kind; ANSI
// keeps every byte as a character.
[[nodiscard]] DecodedText decodeText(const QByteArray &bytes, TXCEncoding encoding);

// Encodes text with the encoding's byte-order mark in front. Fails, naming the first character,
// when ANSI cannot hold the text.
[[nodiscard]] Result<QByteArray> encodeText(QStringView text, TXCEncoding encoding);

// The whole file, or why it could not be read. Only a regular file of at most `maxSize` bytes
// is read; opening never waits (a FIFO without a writer is refused at once).
[[nodiscard]] Result<QByteArray> readFileBytes(const QString &fileName,
                                               qint64 maxSize = defaultMaxFileSize);

// Reads and decodes a file, its encoding decided from its bytes and name.
[[nodiscard]] Result<DecodedText> readTextFile(const QString &fileName,
                                               const TextReadOptions &options);

// The line break a text uses first: "\r\n", "\n" or "\r"; empty when it has none.
[[nodiscard]] QString firstLineBreak(QStringView text);

// "ANSI", "Unicode", "UTF-8"; "Unknown" for anything else.
[[nodiscard]] QString encodingName(TXCEncoding encoding);
