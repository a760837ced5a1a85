/*
 * Turns a file's bytes, or an open document's text, into a GameText that marks where XVM's
 * UTF-8-only reading would fail. Bytes with a UTF-16 byte-order mark are decoded as UTF-16 and
 * flagged at offset 0. Otherwise a UTF-8 mark is dropped and the first ill-formed sequence is
 * reported at its UTF-16 offset. Documents are judged by the encoding they are saved in.
 */
#include "gameload/GameText.h"

namespace {

const QString utf16Message = QStringLiteral("the file is saved as UTF-16; XVM reads UTF-8 only");

// Length of the well-formed UTF-8 sequence at `i`, 0 when the bytes there are not one.
qsizetype utf8SequenceLength(QByteArrayView bytes, qsizetype i)
{
    // Bytes past the end read as 0, which fails every continuation test, so a sequence cut short
    // by the end gives 0.
    const auto byte = [&](qsizetype k) { return k < bytes.size() ? uchar(bytes[k]) : 0u; };
    const uint b0 = byte(i);
    if (b0 < 0x80)
        return 1;
    const auto continuation = [&](qsizetype k) { return (byte(k) & 0xC0) == 0x80; };
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return continuation(i + 1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        const uint b1 = byte(i + 1);
        if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 > 0x9F))
            return 0; // overlong, or a surrogate
        return continuation(i + 1) && continuation(i + 2) ? 3 : 0;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        const uint b1 = byte(i + 1);
        // F0 followed by a byte below 90 is overlong; F4 followed by a byte above 8F goes past
        // U+10FFFF.
        if ((b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 > 0x8F))
            return 0;
        return continuation(i + 1) && continuation(i + 2) && continuation(i + 3) ? 4 : 0;
    }
    return 0;
}

} // namespace

GameText gameTextOfBytes(QByteArrayView bytes)
{
    GameText result;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        const QByteArrayView body = bytes.sliced(2);
        // An odd trailing byte is dropped by the halving: for example, 7 body bytes give 3
        // characters.
        QString text(body.size() / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const uchar a = uchar(body[2 * i]);
            const uchar b = uchar(body[2 * i + 1]);
            text[i] = QChar(little ? ushort(a | b << 8) : ushort(b | a << 8));
        }
        result.text = std::move(text);
        result.errors.push_back({0, utf16Message});
        return result;
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    for (qsizetype i = 0; i < bytes.size();) {
        // ASCII runs are the bulk of every configuration.
        if (uchar(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const qsizetype length = utf8SequenceLength(bytes, i);
        if (length == 0) {
            // The offset counts UTF-16 units of the prefix already checked: for example, "é" (two
            // bytes) followed by a bad byte at i = 2 gives offset 1.
            const qsizetype offset = QString::fromUtf8(bytes.first(i)).size();
            result.errors.push_back(
                {offset, QStringLiteral("byte 0x%1 is not UTF-8: the file is saved in another "
                                        "encoding, and XVM reads UTF-8 only")
                             .arg(QString::number(uchar(bytes[i]), 16).toUpper())});
            // Only the first bad byte is reported; the whole text is still decoded below.
            break;
        }
        i += length;
    }
    result.text = QString::fromUtf8(bytes);
    return result;
}

GameText gameTextOfDocument(const QString &text, TXCEncoding encoding, bool undecodable)
{
    GameText result{text, {}};
    if (encoding == xeUnicode) {
        result.errors.push_back({0, utf16Message});
    } else if (encoding == xeANSI) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Only the first non-ASCII character is flagged, since ASCII reads the same in the
            // code page and in UTF-8.
            if (text[i].unicode() >= 0x80) {
                result.errors.push_back(
                    {i, QStringLiteral("the file is saved in the ANSI code page, and XVM reads "
                                       "UTF-8 only: this character will not read")});
                break;
            }
        }
    } else if (undecodable) {
        // When no replacement character is found, indexOf gives -1, so qMax places the error at 0.
        const qsizetype at = text.indexOf(QChar::ReplacementCharacter);
        result.errors.push_back(
            {qMax<qsizetype>(at, 0),
             QStringLiteral("the file held bytes that are not UTF-8; XVM reads UTF-8 only")});
    }
    return result;
}
