#pragma once

#include "config/FileKind.h"

#include <QString>
#include <QStringView>

// The result of one check: where it failed, and the kind the text was checked as.
struct RValidate
{
    bool Failed = false;
    TXCFileKind Kind = fkOther;
    qint32 Line = -1;
    qint32 Column = -1;
    qint32 Offset = -1;
    QString Str;
};

// Checks a text by its kind. A text of nothing but control characters and spaces is not
// examined (Kind fkEmpty). fkConfig and fkJSON are checked in the canonical notation and come
// back as fkJSON, fkJSONExtended in the extended one; fkXML and fkINI by their checkers; any
// other kind is not examined (Kind fkOther).
[[nodiscard]] RValidate ValidateText(QStringView text, TXCFileKind kind);

// The status text of a result in the given language (0 Russian, 1 English): on failure the
// short name of the kind with the character and its line and column ("JSON: <,> (12:5)"),
// empty for a failure without a position; otherwise the short name and "Verified".
[[nodiscard]] QString ValidationText(const RValidate &result, int languageIndex);

// The same in the current interface language.
[[nodiscard]] QString ValidationText(const RValidate &result);
