#pragma once

#include <QByteArray>
#include <QString>

// The system's legacy 8-bit code page: Windows-1251 when the system language is Russian,
// Windows-1252 otherwise. Files written by Windows editors in "ANSI" use it.
[[nodiscard]] QByteArray ansiCodePageName();

[[nodiscard]] QString decodeAnsi(QByteArrayView bytes);

// Encodes text in the code page. Returns false, leaving `bytes` unspecified, when some
// character has no place in it; `firstUnmappable` then holds its UTF-16 offset.
[[nodiscard]] bool encodeAnsi(QStringView text, QByteArray &bytes,
                              qsizetype *firstUnmappable = nullptr);
