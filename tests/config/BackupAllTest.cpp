/*
 * Checks what happens when every file of a loaded configuration is backed up under a 1024-byte
 * file-size limit. The run stops at the large file and reports its name and reason. It also checks
 * that backupFileChecked rejects a missing path and a folder with distinct failure codes.
 */
#include "config/BackupFile.h"
#include "config/XCConfig.h"

#include "settings/FailureText.h"
#include "settings/Language.h"
#include "support/FileSizeLimit.h"
#include "support/TestFolders.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

// Backing up every file on a disk that fills up half way says which backup could not be made
// and why, instead of only that some could not.
TEST(BackupAll, AFullDiskNamesTheFileAndTheReason)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString boot = writeFile(folder.path(), QStringLiteral("@xvm.xc"),
                                   R"({ "a": ${"small.xc":"a"}, "b": ${"large.xc":"b"} })");
    writeFile(folder.path(), QStringLiteral("small.xc"), R"({ "a": 1 })");
    const QString large =
        writeFile(folder.path(), QStringLiteral("large.xc"),
                  "{ \"b\": \"" + QByteArray(4096, 'x') + "\" }");
    TXCConfig config;
    config.LoadConfig(boot, 0, true, {});
    // The count is the boot file plus the two files it includes.
    ASSERT_EQ(config.count(), 3);

    const std::optional<QString> report = runWithFileSizeLimit(1024, [&config] {
        const std::optional<RSaveFailure> failed = config.BackupAllFiles();
        // The name and the English reason are joined with | so that one comparison checks both.
        return failed ? failed->FileName + u'|' + failureText(failed->Reason, liEnglish)
                      : QString();
    });
    if (!report)
        GTEST_SKIP() << "this system cannot limit the size of a file";
    // The small boot file's backup fits under the limit, but the large file's does not, and its
    // failure carries EFBIG. No part of the failed backup may remain.
    EXPECT_EQ(*report, large + u'|' + qt_error_string(EFBIG));
    EXPECT_TRUE(QFile::exists(backupFileName(boot)));
    EXPECT_FALSE(QFile::exists(backupFileName(large)));

    const struct
    {
        const char *name;
        QString file;
        FailureCode reason;
    } rows[] = {
        {"missing", folder.filePath(QStringLiteral("none.xc")), FailureCode::NoSuchEntry},
        {"a folder", folder.path(), FailureCode::NotRegularFile},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const Result<void> kept = backupFileChecked(row.file, true);
        ASSERT_FALSE(kept.ok());
        EXPECT_EQ(kept.failure().code, row.reason);
    }
}
