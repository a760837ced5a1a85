#include "config/BackupFile.h"

#include "platform/AtomicWrite.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>

QString backupFileName(const QString &fileName)
{
    return fileName + QStringLiteral(".backup");
}

Result<void> backupFileChecked(const QString &fileName, bool byCopy)
{
    if (fileName.isEmpty() || isFileAbsent(fileName))
        return Failure{FailureCode::NoSuchEntry, {}};
    if (!QFileInfo(fileName).isFile())
        return Failure{FailureCode::NotRegularFile, {}};
    const QString backup = backupFileName(fileName);
    const QFileInfo old(backup);
    // The copy takes the file's permissions, so the backup of a write-protected file is
    // write-protected too, and a write-protected file is never replaced in one step.
    const bool removeFirst = old.exists() && (!byCopy || (old.isFile() && !checkReplaceable(backup).ok()));
    if (removeFirst) {
        QFile previous(backup);
        if (!previous.remove())
            return Failure{FailureCode::SystemReason, previous.errorString()};
    }
    if (byCopy)
        return copyFileChecked(fileName, backup);
    QFile file(fileName);
    if (!file.rename(backup))
        return Failure{FailureCode::SystemReason, file.errorString()};
    return {};
}

bool BackupFile(const QString &fileName, bool byCopy)
{
    return backupFileChecked(fileName, byCopy).ok();
}
