#include "FuzzFile.h"
#include "FuzzInput.h"

#include "gameclients/ClientFiles.h"
#include "gameclients/GetWOTInfo.h"

#include <QDir>
#include <QFileInfo>

// The descriptor files of a game client, cut from the input at its first two zero bytes:
// game_info.xml, paths.xml and version.xml of a client folder that has the game's executables.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes = fuzzBytes(data, size);
    QList<QByteArrayView> parts;
    qsizetype start = 0;
    for (int part = 0; part < 2; ++part) {
        const qsizetype zero = bytes.indexOf('\0', start);
        if (zero < 0)
            break;
        parts << bytes.sliced(start, zero - start);
        start = zero + 1;
    }
    parts << bytes.sliced(start);
    while (parts.size() < 3)
        parts.prepend(QByteArrayView());

    const QString folder =
        QFileInfo(writeFuzzFile(QStringLiteral("game/WorldOfTanks.exe"), "MZ")).absolutePath();
    writeFuzzFile(QStringLiteral("game/win64/WorldOfTanks.exe"), "MZ");
    writeFuzzFile(QStringLiteral("game/game_info.xml"), parts[0]);
    writeFuzzFile(QStringLiteral("game/paths.xml"), parts[1]);
    writeFuzzFile(QStringLiteral("game/version.xml"), parts[2]);

    (void)cutVersionText(parts[2]);
    (void)textBetween(bytes, "<version>", "</version>");
    (void)trimmedText(parts[0]);
    RWOTInfo info;
    GetWOTInfo(folder + u'/', info, GameClientEnvironment{});
    return 0;
}
