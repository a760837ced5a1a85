#include "config/BackupSave.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
        EXPECT_EQ(readAll(file + QStringLiteral(".backup")), row.expectedBackup);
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
    const Result<void> second = replaceKeepingBackup(blocked, fresh2);
    ASSERT_FALSE(second.ok());
    EXPECT_FALSE(second.failure().detail.isEmpty()) << "the system's reason";
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    EXPECT_FALSE(QFileInfo::exists(fresh2));
}

TEST(FreshSiblingName, NeverNamesAnExistingFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("a.xc"));
    EXPECT_EQ(freshSiblingName(file, QStringLiteral(".saving")), file + QStringLiteral(".saving"));
    writeFile(folder.path(), QStringLiteral("a.xc.saving"), "x");
    writeFile(folder.path(), QStringLiteral("a.xc.saving1"), "x");
    EXPECT_EQ(freshSiblingName(file, QStringLiteral(".saving")), file + QStringLiteral(".saving2"));
}

} // namespace
