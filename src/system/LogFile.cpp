/*
 * Appends to the log by reading the whole existing file, adding the new text in that file's
 * encoding, and writing the result back as one complete new file through the atomic writer.
 */
#include "system/LogFile.h"

#include "platform/AnsiCodePage.h"
#include "platform/AtomicWrite.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr qint64 MaxLogSize = 64 * 1024 * 1024;

QByteArray encodedLike(const QByteArray &existing, const QString &text)
{
    if (const std::optional<QStringConverter::Encoding> marked =
            QStringConverter::encodingForData(existing)) {
        QStringEncoder encoder(*marked);
        return encoder(text);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8(existing);
    QByteArray bytes;
    // Empty data decodes as valid UTF-8, so a new file gets UTF-8. The ANSI code page is tried
    // only for bytes that are not UTF-8, and UTF-8 is used when that encoding fails.
    if (!utf8.hasError() || !encodeAnsi(text, bytes))
        return text.toUtf8();
    return bytes;
}

} // namespace

Result<void> appendToLogFile(const QString &fileName, const QString &text)
{
    const QFileInfo info(fileName);
    if (!QDir().mkpath(info.absolutePath()))
        return Failure{FailureCode::CannotCreateFolder,
                       QDir::toNativeSeparators(info.absolutePath())};
    QByteArray bytes;
    if (info.exists()) {
        Result<QByteArray> existing = readRegularFile(fileName, MaxLogSize);
        // A failed read returns before anything is written, leaving the old file as it was.
        if (!existing)
            return existing.failure();
        bytes = std::move(existing).value();
    }
    bytes += encodedLike(bytes, text);
    return writeFileAtomically(fileName, bytes);
}
