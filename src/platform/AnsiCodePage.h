#pragma once

#include <QByteArrayView>
#include <QString>

// The system's legacy single-byte code page: Windows-1251 when the system language is Russian,
// Windows-1252 otherwise. Files written by Windows programs in "ANSI" use it.
[[nodiscard]] const char *ansiCodePageName();

// Decodes 8-bit text in the ANSI code page.
[[nodiscard]] QString decodeAnsi(QByteArrayView bytes);
