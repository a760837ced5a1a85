/*
 * Reads a whole file and decodes it as UTF-16 when it starts with a UTF-16 byte-order mark, or
 * else as UTF-8 with any UTF-8 mark dropped; open or read errors return a Failure carrying the
 * system's reason.
 */
#include "config/ConfigFileText.h"

#include <QFile>
#include <QStringDecoder>

Result<QString> readConfigFileText(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{TextId::MsgSystemReason, file.errorString()};
    const QByteArray bytes = file.readAll();
    // readAll does not report errors itself, so the device's error state is checked after it.
    if (file.error() != QFileDevice::NoError)
        return Failure{TextId::MsgSystemReason, file.errorString()};

    const QByteArrayView view(bytes);
    if (view.startsWith("\xFF\xFE") || view.startsWith("\xFE\xFF")) {
        // FF FE selects little-endian and FE FF big-endian; the two mark bytes are not decoded.
        QStringDecoder decoder(view.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                           : QStringDecoder::Utf16BE);
        return QString(decoder.decode(view.sliced(2)));
    }
    if (view.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(view.sliced(3));
    return QString::fromUtf8(view);
}
