/*
 * Turns file bytes into Unicode text and back. readTextFile reads a regular file, decideEncoding
 * picks its encoding from byte-order mark, name and options, and decodeText strips one matching
 * mark, decodes, and records where UTF-8 text starts in the shared buffer. encodeText takes the
 * reverse path: it puts the mark in front for UTF-16 and UTF-8, and fails on the first character
 * the ANSI code page cannot hold.
 */
#include "document/TextCodec.h"

#include "base/FileKind.h"
#include "platform/AnsiCodePage.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr QByteArrayView utf16Mark("\xFF\xFE", 2);
constexpr QByteArrayView utf16BigEndianMark("\xFE\xFF", 2);
constexpr QByteArrayView utf8Mark("\xEF\xBB\xBF", 3);

} // namespace

// The order of tests matters. A mark beats the name, so a UTF-16 file with a UTF-8 name is still
// read as UTF-16. The empty-file test comes after the name, so an empty file with a UTF-8 name is
// UTF-8, while any other empty file is ANSI even when the default is not.
TXCEncoding decideEncoding(QByteArrayView bytes, QStringView fileName,
                           const TextReadOptions &options)
{
    if (!options.autoDetect)
        return options.defaultEncoding;
    if (bytes.startsWith(utf16Mark))
        return xeUnicode;
    if (bytes.startsWith(utf8Mark))
        return xeUTF8;
    if (bytes.startsWith(utf16BigEndianMark))
        return xeANSI;
    if (GetConfigEncoding(fileName) == xeUTF8)
        return xeUTF8;
    if (bytes.isEmpty())
        return xeANSI;
    return options.defaultEncoding;
}

// This is decideEncoding without the byte tests, so a missing file and an empty one can differ: an
// empty file without a UTF-8 name gets ANSI, a missing one gets the default.
TXCEncoding encodingByName(QStringView fileName, const TextReadOptions &options)
{
    return options.autoDetect && GetConfigEncoding(fileName) == xeUTF8 ? xeUTF8
                                                                       : options.defaultEncoding;
}

DecodedText decodeText(const QByteArray &bytes, TXCEncoding encoding)
{
    DecodedText decoded;
    decoded.bytes = bytes;
    // Any encoding other than the two Unicode ones is decoded as ANSI, and the result records ANSI
    // as its encoding.
    decoded.encoding = encoding == xeUnicode || encoding == xeUTF8 ? encoding : xeANSI;
    if (decoded.encoding == xeANSI) {
        decoded.text = decodeAnsi(bytes);
    } else {
        const QByteArrayView mark = encoding == xeUnicode ? utf16Mark : utf8Mark;
        // Only one leading mark is cut. With bytes mark, mark, text, the second mark stays as a
        // character because of ConvertInitialBom.
        const QByteArrayView body =
            QByteArrayView(bytes).sliced(bytes.startsWith(mark) ? mark.size() : 0);
        // Stateless: a character cut off at the end of the file is an error like any other
        // instead of staying behind in the decoder's state, unseen. A further byte-order mark
        // is text and stays.
        QStringDecoder decoder(
            encoding == xeUnicode ? QStringConverter::Utf16LE : QStringConverter::Utf8,
            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        decoded.text = decoder.decode(body);
        // The UTF-16 decoder turns an odd last byte into a replacement character without
        // calling it an error.
        decoded.undecodable = decoder.hasError() || (encoding == xeUnicode && body.size() % 2 != 0);
        // For example, 3 mark bytes followed by 10 text bytes give textStart 3, and without a mark
        // it is 0. The UTF-16 path leaves textStart at 0, since utf8() ignores it there.
        if (encoding == xeUTF8)
            decoded.textStart = bytes.size() - body.size();
    }
    // The break is looked for in the decoded text, so in a UTF-16 file it is found as characters,
    // not as bytes.
    decoded.lineBreak = firstLineBreak(decoded.text);
    return decoded;
}

Result<QByteArray> encodeText(QStringView text, TXCEncoding encoding)
{
    if (encoding == xeUnicode) {
        QStringEncoder encoder(QStringConverter::Utf16LE);
        // The mark is written even for empty text, so an empty Unicode file is 2 bytes long and
        // decideEncoding reads it back as Unicode.
        return utf16Mark.toByteArray() + QByteArray(encoder.encode(text));
    }
    if (encoding == xeUTF8)
        return utf8Mark.toByteArray() + text.toUtf8();
    QByteArray bytes;
    qsizetype position = -1;
    // encodeAnsi sets position to the first character it cannot hold. The failure names that
    // character and the code page, and carries the offset, which lineOfPosition can turn into a
    // line.
    if (!encodeAnsi(text, bytes, &position))
        return Failure{FailureCode::AnsiCannotHold,
                       text.mid(position, 1).toString() + QStringLiteral(" (") +
                           QString::fromLatin1(ansiCodePageName()) + QLatin1Char(')'),
                       position};
    return bytes;
}

Result<QByteArray> readFileBytes(const QString &fileName, qint64 maxSize)
{
    return readRegularFile(fileName, maxSize);
}

Result<DecodedText> readTextFile(const QString &fileName, const TextReadOptions &options)
{
    FileFacts facts;
    const Result<QByteArray> bytes = readRegularFile(fileName, options.maxFileSize, &facts);
    if (!bytes)
        return bytes.failure();
    const TXCEncoding encoding = decideEncoding(bytes.value(), fileName, options);
    DecodedText decoded;
    // Readers that asked for no UTF-8 decoding get only the buffer and the text's start after an
    // optional mark. Text, line break and undecodable stay at their defaults.
    if (encoding == xeUTF8 && !options.decodeUtf8) {
        decoded.encoding = xeUTF8;
        decoded.bytes = bytes.value();
        decoded.textStart = bytes.value().startsWith(utf8Mark) ? utf8Mark.size() : 0;
    } else {
        decoded = decodeText(bytes.value(), encoding);
    }
    // The facts come from readRegularFile and are copied onto every result, decoded or not.
    decoded.facts = facts;
    return decoded;
}

QString firstLineBreak(QStringView text)
{
    // The first break character decides. "a\r\nb" gives "\r\n", "a\rb\n" gives "\r", and a lone
    // "\r" as the last character gives "\r".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n'))
            return QStringLiteral("\n");
        if (text[i] == QLatin1Char('\r'))
            return i + 1 < text.size() && text[i + 1] == QLatin1Char('\n') ? QStringLiteral("\r\n")
                                                                           : QStringLiteral("\r");
    }
    return {};
}

QString encodingName(TXCEncoding encoding)
{
    switch (encoding) {
    case xeANSI:
        return QStringLiteral("ANSI");
    case xeUnicode:
        return QStringLiteral("Unicode");
    case xeUTF8:
        return QStringLiteral("UTF-8");
    default:
        return QStringLiteral("Unknown");
    }
}
