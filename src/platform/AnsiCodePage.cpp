#include "platform/AnsiCodePage.h"

#include <QLocale>
#include <QStringDecoder>

const char *ansiCodePageName()
{
    return QLocale::system().language() == QLocale::Russian ? "windows-1251" : "windows-1252";
}

QString decodeAnsi(QByteArrayView bytes)
{
    QStringDecoder decoder(ansiCodePageName());
    // Without ICU only Latin-1 is at hand; it agrees with Windows-1252 on every letter.
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}
