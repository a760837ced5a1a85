#pragma once

#include "json/SuperObject.h"

#include <QString>
#include <QStringView>

#include <optional>

// What one reference of a configuration file names: a file (or the file that holds it) and a
// key path in it, as splitReferencePath() reads it ("" or "." for the whole file).
struct RReference
{
    enum class Form : quint8
    {
        Substitution, // ${"file.xc":"a.b"}, ${"file.xc"}, ${"a.b"}
        RefObject     // "$ref": {"file": "file.xc", "path": "a.b"}
    };

    Form form = Form::Substitution;
    QString file; // as written; empty: the file that holds the reference
    QString path;
    qsizetype offset = -1; // where it is written: its "$", or the "$ref" key's opening quote
    // How many UTF-16 units it takes from there: up to and with the closing "}", or the
    // "$ref" key with its quotes.
    qsizetype length = 0;
};

// The reference that a value of a parsed text stands for: a "${...}" value, whose text is read
// again from its offset since a one-part form keeps no member, or an object with a "$ref"
// member. None for any other value, and for a "$ref" whose file or path is not a string.
[[nodiscard]] std::optional<RReference> referenceOf(const TSuperObject &value, QStringView text);

// Reads the "${...}" written at `offset`. None when the text there is not of that shape.
[[nodiscard]] std::optional<RReference> readSubstitution(QStringView text, qsizetype offset);

// The reference in one line, in the substitution notation ${"file.xc":"a.b"} or
// $ref {"file": "file.xc", "path": "a.b"}.
[[nodiscard]] QString referenceDisplay(const RReference &reference);
