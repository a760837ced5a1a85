#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// Where the thesaurus text stopped being readable. Same fields and meaning as the error record
// of the program's JSON reader.
struct ThReadError
{
    bool Failed = false;
    qint32 Line = -1;
    qint32 Column = -1;
    qint32 Offset = -1;
    QString Str;
};

struct ThJsonRead
{
    std::optional<QJsonValue> Value;
    ThReadError Error;
};

// Reads a thesaurus or settings text (without byte-order mark) into a value tree.
[[nodiscard]] ThJsonRead readThesaurusJson(const QString &text);

// The error as text, "%Str", "%Line" and "%Column" of the template filled in; empty when there
// is no error.
[[nodiscard]] QString thReadErrorToText(const ThReadError &error, const QString &templateText);

// The value at a dotted path such as "code.autosubstitution.symbolofcursorposition";
// undefined when any step is missing or not an object.
[[nodiscard]] QJsonValue valueAtPath(const QJsonValue &root, const QString &path);
