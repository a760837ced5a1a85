#pragma once

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// The readers of the thesaurus, the settings and other files take a file name, so each input is
// written into a file of its own folder, made once per fuzzing process; `name` may hold
// folders. Copies a reader keeps of a broken file ("name.broken", "name.broken.2"...) are
// removed first, so that every input meets the same folder.
inline QString writeFuzzFile(const QString &name, QByteArrayView bytes)
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tolvane-fuzz-XXXXXX"));
    const QString fileName = folder.filePath(name);
    const QFileInfo info(fileName);
    QDir place(info.absolutePath());
    if (!place.exists())
        QDir().mkpath(info.absolutePath());
    for (const QString &kept :
         place.entryList({info.fileName() + QStringLiteral(".broken*")}, QDir::Files))
        place.remove(kept);
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes.data(), bytes.size());
    return fileName;
}
