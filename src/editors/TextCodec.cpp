/*
 * Converts a panel's file bytes to and from Unicode text. DecideEncoding picks the encoding from
 * the settings, from the name's configured encoding, or from the file's byte-order mark via
 * encodingFromMark. decodeText strips a leading mark of its own kind and decodes the rest.
 * encodeText puts the mark back in front, or fails while naming the first character that ANSI
 * cannot hold.
 */
#include "editors/TextCodec.h"

#include "config/FileKind.h"
#include "platform/AnsiCodePage.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const QByteArray utf16Mark("\xFF\xFE", 2);
const QByteArray utf16BigEndianMark("\xFE\xFF", 2);
const QByteArray utf8Mark("\xEF\xBB\xBF", 3);

Failure codecFailure(TextId text, const QString &detail, qint64 position = -1)
{
    return Failure{text, detail, position};
}

} // namespace

TXCEncoding encodingFromMark(QByteArrayView head, TXCEncoding fallback)
{
    // An empty head, as from an empty file, is ANSI whatever the fallback.
    if (head.isEmpty())
        return xeANSI;
    if (head.startsWith(utf16Mark))
        return xeUnicode;
    if (head.startsWith(utf16BigEndianMark))
        return xeANSI;
    if (head.startsWith(utf8Mark))
        return xeUTF8;
    return fallback;
}

TXCEncoding DecideEncoding(const QString &FileName, TXCEncoding DefaultEncoding, bool AutoDetect)
{
    if (!AutoDetect)
        return DefaultEncoding;
    if (GetConfigEncoding(FileName) == xeUTF8)
        return xeUTF8;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return DefaultEncoding;
    // Only the first 4096 bytes are read; a mark needs just the first few.
    return encodingFromMark(file.read(4096), DefaultEncoding);
}

Result<QString> decodeText(const QByteArray &bytes, TXCEncoding encoding, bool *lossy)
{
    if (lossy)
        *lossy = false;
    if (encoding == xeUnicode || encoding == xeUTF8) {
        const QByteArray &mark = encoding == xeUnicode ? utf16Mark : utf8Mark;
        // Only the encoding's own mark is skipped; UTF-8 bytes without a mark are decoded from the
        // first byte on.
        const QByteArrayView body =
            QByteArrayView(bytes).sliced(bytes.startsWith(mark) ? mark.size() : 0);
        // The mark is removed above; any further one is text and must stay.
        QStringDecoder decoder(encoding == xeUnicode ? QStringConverter::Utf16LE
                                                     : QStringConverter::Utf8,
                               QStringConverter::Flag::ConvertInitialBom);
        // Bytes that are not valid in the encoding show as replacement characters rather than
        // leaving the panel empty: an empty panel saved back would wipe the file.
        QString text = decoder.decode(body);
        if (lossy)
            *lossy = decoder.hasError();
        return text;
    }
    // Any other encoding value is decoded through the ANSI code page.
    return decodeAnsi(bytes);
}

Result<QByteArray> encodeText(const QString &text, TXCEncoding encoding)
{
    if (encoding == xeUnicode) {
        QStringEncoder encoder(QStringConverter::Utf16LE);
        return utf16Mark + QByteArray(encoder.encode(text));
    }
    if (encoding == xeUTF8)
        return utf8Mark + text.toUtf8();
    QByteArray bytes;
    qsizetype position = -1;
    // position is where ANSI failed. A failure at index 5, for example, names text.mid(5, 1)
    // followed by the code page name in parentheses.
    if (!encodeAnsi(text, bytes, &position))
        return codecFailure(TextId::MsgAnsiCannotHold,
                            QString(text.mid(position, 1)) + QStringLiteral(" (") +
                                QString::fromLatin1(ansiCodePageName()) + QLatin1Char(')'),
                            position);
    return bytes;
}

QString firstLineBreak(QStringView text)
{
    // The first CR or LF decides: a CR directly followed by LF gives "\r\n", a lone CR gives "\r".
    // For example, "a\rb\nc" gives "\r".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n'))
            return QStringLiteral("\n");
        if (text[i] == QLatin1Char('\r'))
            return i + 1 < text.size() && text[i + 1] == QLatin1Char('\n') ? QStringLiteral("\r\n")
                                                                           : QStringLiteral("\r");
    }
    return {};
}
