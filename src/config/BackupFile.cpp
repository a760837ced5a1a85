#include "config/BackupFile.h"

#include <QFile>
#include <QFileInfo>

QString backupFileName(const QString &fileName)
{
    return fileName + QStringLiteral(".backup");
}

bool BackupFile(const QString &fileName, bool byCopy)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return false;
    const QString backup = backupFileName(fileName);
    if (QFileInfo::exists(backup) && !QFile::remove(backup))
        return false;
    return byCopy ? QFile::copy(fileName, backup) : QFile::rename(fileName, backup);
}
