#include "settings/SettingsText.h"

#include "platform/AnsiCodePage.h"

#include <QByteArray>
#include <QStringDecoder>

namespace {

std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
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
    return QString::fromLatin1(text.toUtf8().toBase64());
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
