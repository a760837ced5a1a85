/*
 * Checks the file operations behind saving with a backup. replaceKeepingBackup moves the old file
 * to name.backup and puts the freshly written sibling in its place. BackupFile copies a file to
 * its backup, and freshSiblingName picks an unused name for the temporary file. Each test works in
 * its own temporary folder and counts the entries afterwards, so no temporary file may be left
 * behind on success or on failure.
 */
#include "config/BackupSave.h"

#include "config/BackupFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ReplaceKeepingBackup, TheOldFileBecomesTheBackupAndTheNewTakesItsName)
{
    struct Row
    {
        const char *name;
        bool fileExists;
        bool olderBackup;
        QByteArray expectedBackup; // empty: no backup afterwards
    };
    const Row rows[] = {
        {"first backup", true, false, "old"},
        {"an older backup is replaced", true, true, "old"},
        {"no file: nothing to keep", false, false, ""},
        {"no file: the older backup stays", false, true, "older"},
    };
    // Each row gets a fresh folder, so one row's files cannot affect the next.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("battle.xc"));
        if (row.fileExists)
            writeFile(folder.path(), QStringLiteral("battle.xc"), "old");
        if (row.olderBackup)
            writeFile(folder.path(), QStringLiteral("battle.xc.backup"), "older");
        const QString fresh = writeFile(folder.path(), QStringLiteral("battle.xc.saving"), "new");

        ASSERT_TRUE(replaceKeepingBackup(file, fresh).ok());
        EXPECT_EQ(readAll(file), "new");
        // With no file to keep, an older backup is left alone rather than removed.
        EXPECT_EQ(readAll(file + QStringLiteral(".backup")), row.expectedBackup);
        // The fresh file is moved rather than copied, so its name is gone afterwards.
        EXPECT_FALSE(QFileInfo::exists(fresh));
        EXPECT_EQ(
            QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(),
            row.expectedBackup.isEmpty() ? 1 : 2)
            << "nothing else is left behind";
    }
}

TEST(ReplaceKeepingBackup, AFailedMoveLeavesEverythingAsItWas)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = writeFile(folder.path(), QStringLiteral("battle.xc"), "old");
    // A folder where the backup belongs cannot be replaced.
    writeFile(folder.path(), QStringLiteral("battle.xc.backup/keep"), "kept");
    const QString fresh = writeFile(folder.path(), QStringLiteral("battle.xc.saving"), "new");

    // On failure the old file keeps its text and the blocking folder keeps its content, yet the
    // fresh file is still removed. The failure detail names the backup path.
    const Result<void> replaced = replaceKeepingBackup(file, fresh);
    ASSERT_FALSE(replaced.ok());
    EXPECT_TRUE(replaced.failure().detail.contains(QStringLiteral("battle.xc.backup")));
    EXPECT_EQ(readAll(file), "old");
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("battle.xc.backup/keep"))), "kept");
    EXPECT_FALSE(QFileInfo::exists(fresh));

    // A non-empty folder in the file's own place cannot be replaced either.
    const QString blocked = folder.filePath(QStringLiteral("hangar.xc"));
    writeFile(folder.path(), QStringLiteral("hangar.xc/keep"), "kept");
    const QString fresh2 = writeFile(folder.path(), QStringLiteral("hangar.xc.saving"), "new");
    // Whichever step fails here, the folder stays, the fresh file is removed, and the detail
    // carries the system's reason.
    const Result<void> second = replaceKeepingBackup(blocked, fresh2);
    ASSERT_FALSE(second.ok());
    EXPECT_FALSE(second.failure().detail.isEmpty()) << "the system's reason";
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    EXPECT_FALSE(QFileInfo::exists(fresh2));
}

TEST(BackupFile, ACopyReplacesTheOlderBackupOnlyWhenItIsComplete)
{
    constexpr qint64 Limit = 1024;
    // The text is more than twice the limit, so a copy under the 1024-byte limit must fail part
    // way through.
    const QByteArray text = "{ \"battle\": 1 }" + QByteArray(2 * Limit, ' ');
    constexpr QFileDevice::Permissions WriteProtected =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup;
    struct Row
    {
        const char *name;
        QByteArray older; // empty: no older backup
        QFileDevice::Permissions olderPermissions;
        std::optional<qint64> limit; // the most any file may grow to
        bool copied;
    };
    // A write-protected older backup is still replaced by a complete copy.
    const Row rows[] = {
        {"no older backup", {}, {}, std::nullopt, true},
        {"an older backup", "older", QFileDevice::ReadOwner | QFileDevice::WriteOwner, std::nullopt,
         true},
        {"a write-protected older backup", "older", WriteProtected, std::nullopt, true},
        {"the disk fills up", "older", QFileDevice::ReadOwner | QFileDevice::WriteOwner, Limit,
         false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString file = writeFile(folder.path(), QStringLiteral("battle.xc"), text);
        // The file gets a known mix of permissions, so the permissions copied to the backup can be
        // compared.
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup));
        const QString backup = file + QStringLiteral(".backup");
        if (!row.older.isEmpty()) {
            writeFile(folder.path(), QStringLiteral("battle.xc.backup"), row.older);
            ASSERT_TRUE(QFile::setPermissions(backup, row.olderPermissions));
        }

        const auto backUp = [&] { return BackupFile(file, true); };
        const std::optional<bool> done =
            row.limit ? runWithFileSizeLimit(*row.limit, backUp) : backUp();
        if (!done)
            GTEST_SKIP() << "this system cannot limit the size of a file";
        EXPECT_EQ(*done, row.copied);
        // A failed copy leaves the older backup as it was, so a backup replaces it only when
        // complete.
        EXPECT_EQ(readAll(backup), row.copied ? text : row.older);
        if (row.copied) {
            EXPECT_EQ(QFile::permissions(backup), QFile::permissions(file));
        }
        EXPECT_EQ(readAll(file), text);
        // Hidden entries are counted too, so a leftover hidden temporary file would also fail this
        // check.
        EXPECT_EQ(QDir(folder.path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                      .size(),
                  row.older.isEmpty() && !row.copied ? 1 : 2)
            << "no temporary file is left behind";
    }
}

TEST(FreshSiblingName, NeverNamesAnExistingFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("a.xc"));
    EXPECT_EQ(freshSiblingName(file, QStringLiteral(".saving")), file + QStringLiteral(".saving"));
    writeFile(folder.path(), QStringLiteral("a.xc.saving"), "x");
    writeFile(folder.path(), QStringLiteral("a.xc.saving1"), "x");
    // With .saving and .saving1 taken, the numbering continues to .saving2.
    EXPECT_EQ(freshSiblingName(file, QStringLiteral(".saving")), file + QStringLiteral(".saving2"));
}

} // namespace
