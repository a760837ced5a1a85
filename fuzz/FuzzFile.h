#pragma once

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The readers of the thesaurus and the settings take a file name, so each input is written
// into a file of its own folder, made once per fuzzing process.
inline QString writeFuzzFile(const QString &name, QByteArrayView bytes)
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tolvane-fuzz-XXXXXX"));
    const QString fileName = folder.filePath(name);
    QFile::remove(fileName + QStringLiteral(".broken"));
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes.data(), bytes.size());
    return fileName;
}
