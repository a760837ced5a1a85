#include "platform/AnsiCodePage.h"

#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>

QByteArray ansiCodePageName()
{
    return QLocale::system().language() == QLocale::Russian ? QByteArrayLiteral("windows-1251")
                                                            : QByteArrayLiteral("windows-1252");
}

QString decodeAnsi(QByteArrayView bytes)
{
    QStringDecoder decoder(ansiCodePageName().constData());
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

bool encodeAnsi(QStringView text, QByteArray &bytes, qsizetype *firstUnmappable)
{
    QStringEncoder encoder(ansiCodePageName().constData(), QStringEncoder::Flag::Stateless);
    bytes = encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toLatin1();
    // The encoder writes a substitute for what it cannot map and says nothing about where,
    // so the round trip tells which characters survived.
    const QString back = decodeAnsi(bytes);
    if (back == text)
        return true;
    if (firstUnmappable) {
        qsizetype i = 0;
        while (i < text.size() && i < back.size() && text[i] == back[i])
            ++i;
        *firstUnmappable = i;
    }
    return false;
}
