#include "packing/ArchivePacker.h"
#include "packing/PackFiles.h"

#include "config/ConfigInformation.h"
#include "support/HostileEntries.h"
#include "support/TestFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TXCConfigInformation loaded(const QString &boot)
{
    TXCConfigInformation information(boot, true);
    information.BuildFileList(0);
    return information;
}

QByteArray referencesTo(const QStringList &names)
{
    QByteArray text = "{\n";
    for (qsizetype i = 0; i < names.size(); ++i)
        text += "  \"r" + QByteArray::number(i) + "\": ${\"" + names[i].toUtf8() + "\":\"a\"},\n";
    return text + "  \"end\": 0\n}\n";
}

QStringList archivePaths(const RPackPlan &plan)
{
    QStringList paths;
    for (const RPackEntry &entry : plan.Entries)
        paths << entry.ArchivePath;
    return paths;
}

} // namespace

// A reference that leads out of the configuration's folder must not make the system's files
// part of an archive the user hands to others, nor move the archive's root up to "/".
TEST(PackBounds, FilesOutsideTheBootFolderGoInOnlyWhenAgreed)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString boot = writeFile(
        folder.path(), QStringLiteral("game/configs/xvm/@xvm.xc"),
        referencesTo({QStringLiteral("a.xc"), QStringLiteral("../../secret.xc"),
                      QStringLiteral("sub/../b.xc")}));
    const QString bootFolder = QFileInfo(boot).absolutePath();
    writeFile(bootFolder, QStringLiteral("a.xc"), "{}");
    writeFile(bootFolder, QStringLiteral("b.xc"), "{}");
    const QString secret = writeFile(folder.path(), QStringLiteral("game/secret.xc"), "{}");
    const TXCConfigInformation information = loaded(boot);

    const struct
    {
        const char *name;
        bool includeOutside;
        QString root;
        QStringList paths;
        QStringList outside;
    } rows[] = {
        {"not agreed", false, bootFolder,
         {QStringLiteral("@xvm.xc"), QStringLiteral("a.xc"), QStringLiteral("b.xc")},
         {secret}},
        {"agreed", true, folder.filePath(QStringLiteral("game")),
         {QStringLiteral("configs/xvm/@xvm.xc"), QStringLiteral("configs/xvm/a.xc"),
          QStringLiteral("secret.xc"), QStringLiteral("configs/xvm/b.xc")},
         {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RPackChoices choices;
        choices.IncludeOutside = row.includeOutside;
        const RPackPlan plan = planPacking(information, choices);
        ASSERT_EQ(plan.Status, RPackPlan::psReady);
        EXPECT_EQ(plan.Root, row.root);
        EXPECT_EQ(archivePaths(plan), row.paths);
        EXPECT_EQ(plan.Outside, row.outside);
    }
}

// What the walk could not read (a FIFO, a device, a 10 GB file) is left out and named, and so
// is a file that has grown over the limit since the configuration was read.
TEST(PackBounds, UnreadableAndOversizedFilesAreLeftOut)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const HostileConfiguration hostile(folder.path());
    const TXCConfigInformation information = loaded(hostile.bootFile());
    // after.xc grows past the limit once the configuration has been read.
    const QString grown = folder.filePath(QStringLiteral("after.xc"));
    QFile growing(grown);
    ASSERT_TRUE(growing.open(QIODevice::Append));
    ASSERT_EQ(growing.write(QByteArray(1024 * 1024, ' ')), 1024 * 1024);
    growing.close();

    RPackChoices choices;
    choices.MaxFileSize = 512 * 1024;
    const RPackPlan plan = planPacking(information, choices);
    ASSERT_EQ(plan.Status, RPackPlan::psReady);
    QStringList packed{QStringLiteral("@xvm.xc")};
    QStringList leftOut;
    for (const HostileConfiguration::Entry &entry : hostile.entries()) {
        if (entry.skip.isEmpty())
            leftOut << folder.filePath(entry.relativeName);
        else if (QFileInfo(folder.filePath(entry.relativeName)).isFile())
            packed << entry.relativeName; // a row this system cannot make unreadable
    }
    leftOut << grown;
    packed << QStringLiteral("behind.xc");
    EXPECT_EQ(archivePaths(plan), packed);
    EXPECT_EQ(plan.Unreadable, leftOut);
}

TEST(PackBounds, AnArchiveNameThatIsAFileOfTheConfigurationIsRefused)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString boot = writeFile(folder.path(), QStringLiteral("@xvm.xc"),
                                   referencesTo({QStringLiteral("hangar.xc")}));
    const QString hangar = writeFile(folder.path(), QStringLiteral("hangar.xc"), "{}");
    ASSERT_TRUE(QFile::link(hangar, folder.filePath(QStringLiteral("link.zip"))));
    ASSERT_EQ(::link(QFile::encodeName(hangar).constData(),
                     QFile::encodeName(folder.filePath(QStringLiteral("hard.zip"))).constData()),
              0);
    const std::vector<RPackSource> sources = packSources(loaded(boot));
    const struct
    {
        const char *archive;
        bool refused;
    } rows[] = {
        {"hangar.xc", true}, {"HANGAR.XC", true},  {"sub/../@xvm.xc", true},
        {"link.zip", true},  {"hard.zip", true},   {"hangar.zip", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.archive);
        EXPECT_EQ(isPackedFile(folder.filePath(QLatin1String(row.archive)), sources), row.refused);
    }
}

// A run killed while packing leaves its hidden unfinished archive; the next packing into that
// folder removes it, but never the one a living run is writing.
TEST(PackBounds, UnfinishedArchivesOfKilledRunsAreRemoved)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Above the largest process id Linux hands out (2^22), so no process has it.
    const QString dead = QStringLiteral(".config.zip.tolvane-partial-999999999-AbC123");
    const QString living = QStringLiteral(".config.zip.tolvane-partial-%1-XyZ789")
                               .arg(QCoreApplication::applicationPid());
    const QString unrelated = QStringLiteral(".config.zip.keep");
    for (const QString &name : {dead, living, unrelated})
        writeFile(folder.path(), name, "partial");

    EXPECT_EQ(removeAbandonedArchives(folder.path()), QStringList{folder.filePath(dead)});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{unrelated, living}));
}
