#pragma once

#include "base/TextEncoding.h"
#include "gameload/GameTree.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// A file's text as XVM sees it, with what is wrong with its encoding: XVM reads UTF-8 only,
// skips a leading byte-order mark and gives up on bytes that are not UTF-8.
struct GameText
{
    QString text;
    std::vector<GameTextError> errors;
};

// The bytes of a file on disk.
[[nodiscard]] GameText gameTextOfBytes(QByteArrayView bytes);

// The text of an open document, which is written in `encoding` when saved; `undecodable` when
// bytes it was read from did not decode (they stand as replacement characters).
[[nodiscard]] GameText gameTextOfDocument(const QString &text, TXCEncoding encoding,
                                          bool undecodable);
