#include "settings/SettingsText.h"

#include "platform/AnsiCodePage.h"

#include <QByteArray>

namespace {

// UTF-8 extended, as WTF-8 is, to code the halves of a surrogate pair that stand alone: a text
// typed or pasted with one must come back unchanged, not as "?". A leading U+FEFF is an
// ordinary character here, not a byte order mark.
QByteArray encodeUtf8(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 3);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(char16_t(code), text[++i].unicode());
        if (code < 0x80) {
            bytes.append(char(code));
        } else if (code < 0x800) {
            bytes.append(char(0xC0 | (code >> 6)));
            bytes.append(char(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            bytes.append(char(0xE0 | (code >> 12)));
            bytes.append(char(0x80 | ((code >> 6) & 0x3F)));
            bytes.append(char(0x80 | (code & 0x3F)));
        } else {
            bytes.append(char(0xF0 | (code >> 18)));
            bytes.append(char(0x80 | ((code >> 12) & 0x3F)));
            bytes.append(char(0x80 | ((code >> 6) & 0x3F)));
            bytes.append(char(0x80 | (code & 0x3F)));
        }
    }
    return bytes;
}

// The inverse of encodeUtf8: strict UTF-8 (no overlong forms, nothing above U+10FFFF) that also
// accepts coded surrogates. Nothing when the bytes are not such text.
std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const quint8 lead = quint8(bytes[i]);
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            text.append(QChar(lead));
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + length > bytes.size())
            return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const quint8 next = quint8(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF)
            return std::nullopt;
        if (code >= 0x10000) {
            text.append(QChar(QChar::highSurrogate(code)));
            text.append(QChar(QChar::lowSurrogate(code)));
        } else {
            text.append(QChar(char16_t(code)));
        }
        i += length;
    }
    return text;
}

} // namespace

QString encodeSettingsText(QStringView text)
{
    QByteArray ansi;
    if (encodeAnsi(text, ansi)) {
        // A run of ANSI bytes may also be valid UTF-8 ("Ã©" in Windows-1252 reads as "é"), and
        // a reader cannot tell them apart; such texts go out as UTF-8 so they come back as typed.
        const std::optional<QString> asUtf8 = decodeUtf8(ansi);
        if (!asUtf8 || *asUtf8 == text)
            return QString::fromLatin1(ansi.toBase64());
    }
    return QString::fromLatin1(encodeUtf8(text).toBase64());
}

std::optional<QString> decodeSettingsText(QStringView base64)
{
    for (const QChar c : base64) {
        if (c.unicode() > 0x7F)
            return std::nullopt;
    }
    const QByteArray ascii = base64.toLatin1();
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        ascii, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    if (std::optional<QString> text = decodeUtf8(decoded.decoded))
        return text;
    return decodeAnsi(decoded.decoded);
}
