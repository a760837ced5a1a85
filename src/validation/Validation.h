#pragma once

#include "base/FileKind.h"
#include "json/JsonReader.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The result of one check: the checker's error position, and the kind the text was checked as.
struct RValidate : RSOError
{
    TXCFileKind Kind = fkOther;
};

// The check state that every editor panel keeps of its text.
struct RValidInfo
{
    bool Enabled = false;   // the file's kind is checked
    bool HasResult = false; // Result holds a current check; false again when checking stops
    RValidate Result;
};

// Which kinds of file are checked, and the notation .xc files are read in.
struct RValidationOptions
{
    bool JSON = true;
    bool XML = true;
    bool INI = true;
    bool ExtendedJSON = true;

    // Whether a file of this kind is checked; only .xc, XML and INI files have a switch.
    [[nodiscard]] bool optionOf(TXCFileKind kind) const;
    // The kind a file's text is checked as: .xc files in the chosen notation.
    [[nodiscard]] TXCFileKind checkKind(TXCFileKind fileKind) const;
};

// Checks a text by its kind. A text of nothing but control characters and spaces is not
// examined (Kind fkEmpty). fkConfig and fkJSON are checked in the canonical notation and come
// back as fkJSON, fkJSONExtended in the extended one; fkXML and fkINI by their checkers; any
// other kind is not examined (Kind fkOther).
[[nodiscard]] RValidate ValidateText(QStringView text, TXCFileKind kind);

// The same check, with JSON kinds read from `utf8`: the UTF-8 bytes `text` was decoded from,
// read in place (the result is the same). XML and INI read the text.
[[nodiscard]] RValidate ValidateText(QStringView text, QByteArrayView utf8, TXCFileKind kind);

// Whether a text of this kind is read by the JSON reader.
[[nodiscard]] bool isJsonCheckKind(TXCFileKind kind);

// The check of a JSON kind's text given only as its UTF-8 bytes (after any byte-order mark),
// read in place and never decoded; the result is that of ValidateText on the decoded text.
[[nodiscard]] RValidate ValidateUtf8JSON(QByteArrayView utf8, TXCFileKind kind);
