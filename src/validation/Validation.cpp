/*
 * Sends a text to the checker for its kind and wraps the checker's RSOError in an RValidate that
 * also records the kind checked. Blank texts never reach a checker. RValidationOptions maps a file
 * kind to its switch and turns the .xc kind into the JSON notation it is checked in.
 */
#include "validation/Validation.h"

#include "validation/IniChecker.h"
#include "validation/XmlChecker.h"
#include "json/JsonReader.h"

#include <algorithm>

namespace {
bool isBlankText(QStringView text)
{
    // "\t \r\n" is blank; any character above U+0020, such as U+00A0, is not.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0x20; });
}
// Bytes of 0x20 and below are those characters themselves, and every other byte belongs to a
// character above them (or one that decodes to U+FFFD), so the bytes are blank when the text is.
bool isBlankUtf8(QByteArrayView utf8)
{
    return std::all_of(utf8.begin(), utf8.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}
} // namespace

bool RValidationOptions::optionOf(TXCFileKind kind) const
{
    switch (kind) {
    case fkConfig:
        return JSON;
    case fkXML:
        return XML;
    case fkINI:
        return INI;
    default:
        // Every other kind has no switch and reads as not checked.
        return false;
    }
}

TXCFileKind RValidationOptions::checkKind(TXCFileKind fileKind) const
{
    // fkConfig becomes fkJSONExtended or fkJSON by ExtendedJSON; every other kind passes through
    // unchanged.
    if (fileKind == fkConfig)
        return ExtendedJSON ? fkJSONExtended : fkJSON;
    return fileKind;
}

RValidate ValidateText(QStringView text, TXCFileKind kind)
{
    // A null byte view sends JSON kinds to the reader of the text.
    return ValidateText(text, QByteArrayView(), kind);
}

RValidate ValidateText(QStringView text, QByteArrayView utf8, TXCFileKind kind)
{
    RValidate result;
    if (isBlankText(text)) {
        result.Kind = fkEmpty;
        return result;
    }
    RSOError error;
    switch (kind) {
    case fkConfig:
    case fkJSON:
    case fkJSONExtended:
        // The flag is true for fkConfig and fkJSON and false only for fkJSONExtended.
        error = utf8.isNull() ? ValidateJSON(text, kind != fkJSONExtended)
                              : ValidateJSON(utf8, kind != fkJSONExtended);
        result.Kind = kind == fkConfig ? fkJSON : kind;
        break;
    case fkXML:
        error = ValidateXML(text);
        result.Kind = kind;
        break;
    case fkINI:
        error = ValidateINI(text);
        result.Kind = kind;
        break;
    default:
        // Unhandled kinds return Kind fkOther with a default error.
        return result;
    }
    // Assigning through the base keeps the Kind set above.
    static_cast<RSOError &>(result) = std::move(error);
    return result;
}

bool isJsonCheckKind(TXCFileKind kind)
{
    return kind == fkConfig || kind == fkJSON || kind == fkJSONExtended;
}

RValidate ValidateUtf8JSON(QByteArrayView utf8, TXCFileKind kind)
{
    RValidate result;
    if (isBlankUtf8(utf8)) {
        result.Kind = fkEmpty;
        return result;
    }
    // No kind is examined here: every kind but fkJSONExtended is read in the canonical notation.
    static_cast<RSOError &>(result) = ValidateJSON(utf8, kind != fkJSONExtended);
    result.Kind = kind == fkConfig ? fkJSON : kind;
    return result;
}
