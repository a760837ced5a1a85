#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Free texts of the settings file (paths, font names, search texts) are stored as the Base64
// of their bytes, which keeps the file pure ASCII. Files written on Windows hold the bytes in
// the ANSI code page; files that needed more than that code page hold UTF-8.

// Base64 of the text: its ANSI bytes when every character fits the code page and those bytes
// cannot be mistaken for UTF-8, else its UTF-8 bytes. decodeSettingsText gives the text back
// unchanged in every case.
[[nodiscard]] QString encodeSettingsText(QStringView text);

// The text of a Base64 value: UTF-8 when its bytes are valid UTF-8, else the ANSI code page.
// Empty when the value is not Base64.
[[nodiscard]] std::optional<QString> decodeSettingsText(QStringView base64);
