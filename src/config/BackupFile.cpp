#include "config/BackupFile.h"

#include "platform/AtomicWrite.h"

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
    const QFileInfo old(backup);
    // The copy takes the file's permissions, so the backup of a write-protected file is
    // write-protected too, and a write-protected file is never replaced in one step.
    const bool removeFirst =
        old.exists() && (!byCopy || (old.isFile() && !checkReplaceable(backup).ok()));
    if (removeFirst && !QFile::remove(backup))
        return false;
    return byCopy ? copyFileChecked(fileName, backup).ok() : QFile::rename(fileName, backup);
}
