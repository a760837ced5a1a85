/*
 * Swaps a freshly written file into place and keeps the replaced file as its backup, undoing each
 * completed rename when a later one fails. freshSiblingName supplies unused names, here to park an
 * existing backup until the swap succeeds. The renames keep a fixed order: old backup aside,
 * current file to backup, new file to the name. Only after that is the parked backup deleted.
 */
#include "config/BackupSave.h"

#include "config/BackupFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

Failure moveFailure(const QString &from, const QString &to, const QFile &file)
{
    return Failure{FailureCode::CannotMove,
                   from + QStringLiteral(" -> ") + to + QStringLiteral(": ") + file.errorString()};
}

} // namespace

QString freshSiblingName(const QString &fileName, const QString &suffix)
{
    // Tries the suffix alone, then with 1 to 999 appended: "a.backup.previous",
    // "a.backup.previous1", and so on.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString candidate =
            fileName + suffix + (attempt == 0 ? QString() : QString::number(attempt));
        // exists is false for a dangling symbolic link, so that case is tested separately: its
        // name is still taken.
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
    return {};
}

Result<void> replaceKeepingBackup(const QString &fileName, const QString &newFile)
{
    const QString backup = backupFileName(fileName);
    if (!QFileInfo(fileName).isFile()) {
        // Nothing to keep: the new file simply takes the name.
        QFile fresh(newFile);
        if (!fresh.rename(fileName)) {
            const Failure failure = moveFailure(newFile, fileName, fresh);
            QFile::remove(newFile);
            return failure;
        }
        return {};
    }

    // A folder under the backup name cannot take the current file, so nothing is moved.
    if (QFileInfo(backup).isDir()) {
        QFile::remove(newFile);
        return Failure{FailureCode::BackupIsFolder, backup};
    }
    // An older backup steps aside first, so that it can come back if a later move fails.
    QString previousBackup;
    if (QFileInfo::exists(backup) || QFileInfo(backup).isSymLink()) {
        previousBackup = freshSiblingName(backup, QStringLiteral(".previous"));
        QFile old(backup);
        // An empty name means all 1000 candidates were taken.
        if (previousBackup.isEmpty() || !old.rename(previousBackup)) {
            const Failure failure = moveFailure(backup, previousBackup, old);
            QFile::remove(newFile);
            return failure;
        }
    }
    const auto restorePreviousBackup = [&] {
        if (!previousBackup.isEmpty())
            QFile::rename(previousBackup, backup);
    };

    QFile current(fileName);
    if (!current.rename(backup)) {
        const Failure failure = moveFailure(fileName, backup, current);
        restorePreviousBackup();
        QFile::remove(newFile);
        return failure;
    }
    QFile fresh(newFile);
    if (!fresh.rename(fileName)) {
        const Failure failure = moveFailure(newFile, fileName, fresh);
        // The current file returns to its name first, freeing the backup name for the older
        // backup.
        QFile::rename(backup, fileName);
        restorePreviousBackup();
        QFile::remove(newFile);
        return failure;
    }
    // The parked backup is removed last, so until the swap has succeeded it stays on disk.
    if (!previousBackup.isEmpty())
        QFile::remove(previousBackup);
    return {};
}
