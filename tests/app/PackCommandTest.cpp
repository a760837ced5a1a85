/*
 * Tests `pack`, which writes a zip of the configuration by running an external 7-Zip program. The
 * fixture writes configs/xvm/@xvm.xc with a reference to ../common/a b.xc, which lies outside the
 * boot folder and has a space in its name, and a reference to gone.xc, which does not exist. The
 * first test checks the archive's entries and compression method. The second checks that each
 * failure is reported on stderr and leaves no archive behind.
 */
#include "CliRunner.h"
#include "packing/ArchiveListing.h"
#include "settings/Language.h"
#include "support/TestFolders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PackCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        const QByteArray body =
            QByteArray("{ \"value\": 100, \"enabled\": true },\r\n").repeated(30);
        m_boot = writeFile(
            m_folder.path(), QStringLiteral("configs/xvm/@xvm.xc"),
            "{ \"a\": ${\"../common/a b.xc\":\"a\"}, \"m\": ${\"gone.xc\":\"m\"} }\r\n" + body);
        writeFile(m_folder.path(), QStringLiteral("configs/common/a b.xc"), body);
        // The out folder is not created here, so a successful pack has to create it.
        m_archive = m_folder.filePath(QStringLiteral("out/config.zip"));
    }

    QTemporaryDir m_folder;
    QString m_boot;
    QString m_archive;
};

} // namespace

TEST_F(PackCommandTest, PacksTheConfigurationAsTheEditorDoes)
{
    if (findSevenZip().isEmpty())
        GTEST_SKIP() << "no 7-Zip engine (7zz or 7z) on PATH";
    // The reference climbs out of the boot folder: only with the user's agreement does the
    // archive's root climb with it.
    const CliRun run = runTolvane(
        {QStringLiteral("pack"), QStringLiteral("--include-outside"), m_boot, m_archive});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QMap<QString, QString> listed = listArchive(m_archive);
    // QMap keys come out sorted. The missing gone.xc has no entry.
    EXPECT_EQ(listed.keys(),
              (QStringList{QStringLiteral("common/a b.xc"), QStringLiteral("xvm/@xvm.xc")}));
    // The map's values are the compression methods, and every entry must be Deflate64.
    for (const QString &method : listed)
        EXPECT_EQ(method, QStringLiteral("Deflate64"));
}

TEST_F(PackCommandTest, FailuresAreToldAndLeaveNoArchive)
{
    QTemporaryDir noEngine;
    ASSERT_TRUE(noEngine.isValid());
    // PATH points at an empty folder, so no engine is found. The program then reports the
    // download-failure message with status 1.
    QProcessEnvironment withoutEngine = QProcessEnvironment::systemEnvironment();
    withoutEngine.insert(QStringLiteral("PATH"), noEngine.path());
    const struct
    {
        const char *name;
        QStringList arguments;
        QProcessEnvironment environment;
        int exitCode;
        QString told;
    } cases[] = {
        {"no engine",
         {QStringLiteral("pack"), m_boot, m_archive},
         withoutEngine,
         1,
         localized(TextId::MsgArchiverDownloadFailed, liEnglish)},
        {"in Russian",
         {QStringLiteral("pack"), QStringLiteral("--lang"), QStringLiteral("ru"), m_boot,
          m_archive},
         withoutEngine,
         1,
         localized(TextId::MsgArchiverDownloadFailed, liRussian)},
        {"no boot file",
         {QStringLiteral("pack"), m_boot + QStringLiteral(".none"), m_archive},
         QProcessEnvironment::systemEnvironment(),
         2,
         QStringLiteral("no such file")},
        {"no archive name",
         {QStringLiteral("pack"), m_boot},
         QProcessEnvironment::systemEnvironment(),
         2,
         QStringLiteral("usage: tolvane pack")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = runTolvane(c.arguments, c.environment);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(c.told)) << run.err.toStdString();
        // No case may leave an archive at the target path.
        EXPECT_FALSE(QFileInfo::exists(m_archive));
    }
}
