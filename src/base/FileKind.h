#pragma once

#include "base/TextEncoding.h"

#include <QString>
#include <QStringView>

// The format a file is checked in, decided by the extension of its name alone.
enum TXCFileKind : quint8
{
    fkConfig = 0,       // JSON-like; checked in the notation the settings choose
    fkJSON = 1,         // JSON, canonical notation
    fkJSONExtended = 2, // JSON, extended notation
    fkXML = 3,
    fkINI = 4,
    fkOther = 5, // not checked
    fkEmpty = 6, // no file name
};

// "JSON", "XML", "INI", "UNK" or "EMPT", as used in check messages.
[[nodiscard]] QString fileKindShortName(TXCFileKind kind);

// The extension of a file name with its dot, or empty. A dot inside a folder part does not
// start an extension.
[[nodiscard]] QStringView fileExtension(QStringView fileName);

[[nodiscard]] TXCFileKind GetFileKind(const QString &FileName);

// UTF-8 for the JSON-like extensions, whose encoding the name fixes; xeDetect otherwise.
[[nodiscard]] TXCEncoding GetConfigEncoding(QStringView FileName);
