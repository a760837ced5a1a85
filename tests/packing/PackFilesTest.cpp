/*
 * Tests that planPacking turns a loaded configuration into archive paths, or into a status that
 * stops the packing. It also tests that TArchivePacker runs the 7-Zip engine over a plan and
 * reports its outcome through the finished signal. The helpers from ArchiveListing.h then check
 * the results: listArchive gives each packed file's method, and extractFromArchive gives its bytes
 * back. The tests that need the engine skip themselves when findSevenZip finds none. The exception
 * is the cancellation half, which simply returns.
 */
#include "packing/PackFiles.h"

#include "ArchiveListing.h"
#include "config/ConfigInformation.h"
#include "packing/ArchivePacker.h"
#include "packing/SevenZip.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Text that compresses, so that the engine keeps the chosen method instead of storing it.
QByteArray compressibleText(const QString &name)
{
    // The header names the file, so every file's content differs and extraction can be checked
    // file by file.
    return ("// " + name.toUtf8() + "\r\n") +
           QByteArray("{ \"enabled\": true, \"value\": 100 },\r\n").repeated(40);
}

// The reference text that makes a boot file refer to every name.
QByteArray referencesTo(const QStringList &names)
{
    QByteArray text = "{\r\n";
    for (qsizetype i = 0; i < names.size(); ++i)
        text += "  \"r" + QByteArray::number(i) + "\": ${\"" + names[i].toUtf8() + "\":\"a\"},\r\n";
    // The first 400 bytes of compressible text follow the closing brace, so the boot file
    // compresses as well.
    return text + "  \"end\": 0\r\n}\r\n" + compressibleText(QStringLiteral("boot")).mid(0, 400);
}

TXCConfigInformation loaded(const QString &boot)
{
    TXCConfigInformation information(boot, true);
    information.BuildFileList(0);
    return information;
}

struct RPackRun
{
    // An EngineFailed outcome with an empty detail is what pack() returns when no finished signal
    // arrives in time.
    TPackOutcome outcome = TPackOutcome::EngineFailed;
    QString detail;
};

RPackRun pack(const RPackPlan &plan, const QString &archive, const QString &engine)
{
    TArchivePacker packer(engine);
    QSignalSpy finished(&packer, &TArchivePacker::finished);
    packer.PackFiles(plan, archive);
    // The signal can already have been sent inside PackFiles, as when the engine is missing.
    // Otherwise the wait is at most 120 seconds.
    if (finished.isEmpty() && !finished.wait(120000))
        return {};
    // Argument 0 of finished is the outcome and argument 1 is the detail text.
    return {finished.first().at(0).value<TPackOutcome>(), finished.first().at(1).toString()};
}

// Skips the current test when no engine is found.
#define REQUIRE_ENGINE()                                                                           \
    do {                                                                                           \
        if (findSevenZip().isEmpty())                                                              \
            GTEST_SKIP() << "no 7-Zip engine (7zz or 7z) on PATH; scripts/install-deps adds it";   \
    } while (false)

} // namespace

// In the second case, ../common reaches configs/xvm and ../../readme.xc reaches configs. The
// highest folder is configs, so the boot file becomes xvm/default/@xvm.xc.
TEST(PackFilesTest, WithOutsideFilesIncludedPathsAreRelativeToTheHighestFolderAnyFileReaches)
{
    struct Case
    {
        const char *name;
        QString boot;              // relative to the temporary folder
        QStringList references;    // as written in the boot file
        QStringList expectedPaths; // boot file first
    };
    const Case cases[] = {
        {"everything below the boot folder",
         QStringLiteral("configs/xvm/@xvm.xc"),
         {QStringLiteral("a.xc"), QStringLiteral("sub/b.xc")},
         {QStringLiteral("@xvm.xc"), QStringLiteral("a.xc"), QStringLiteral("sub/b.xc")}},
        {"files one and two levels up",
         QStringLiteral("Games/res_mods/configs/xvm/default/@xvm.xc"),
         {QStringLiteral("../common/hotkeys.xc"), QStringLiteral("../../readme.xc")},
         {QStringLiteral("xvm/default/@xvm.xc"), QStringLiteral("xvm/common/hotkeys.xc"),
          QStringLiteral("readme.xc")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString boot = writeFile(folder.path(), c.boot, referencesTo(c.references));
        const QString bootFolder = QFileInfo(boot).absolutePath();
        for (const QString &reference : c.references)
            writeFile(bootFolder, reference, compressibleText(reference));

        RPackChoices choices;
        choices.IncludeOutside = true; // as the user agreed
        const RPackPlan plan = planPacking(loaded(boot), choices);
        ASSERT_EQ(plan.Status, RPackPlan::psReady);
        QStringList paths;
        for (const RPackEntry &entry : plan.Entries) {
            paths << entry.ArchivePath;
            // Joining Root and ArchivePath must give back the source file, so the root and the
            // paths agree.
            EXPECT_EQ(QDir(plan.Root).filePath(entry.ArchivePath), entry.FileName);
        }
        EXPECT_EQ(paths, c.expectedPaths);
    }
}

// A single loaded configuration is planned four times, and the files on disk change between the
// plans.
TEST(PackFilesTest, MissingFilesAreLeftOutAtLoadingButStopThePackingWhenGoneOrUnreadableSince)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString boot =
        writeFile(folder.path(), QStringLiteral("@xvm.xc"),
                  referencesTo({QStringLiteral("a.xc"), QStringLiteral("never-there.xc")}));
    const QString a = writeFile(folder.path(), QStringLiteral("a.xc"), "{}");
    const TXCConfigInformation information = loaded(boot);

    const RPackPlan plan = planPacking(information);
    ASSERT_EQ(plan.Status, RPackPlan::psReady);
    // There are two entries: the boot file and a.xc. never-there.xc was already left out when the
    // configuration was loaded.
    ASSERT_EQ(plan.Entries.size(), 2u);
    EXPECT_EQ(plan.Entries[1].ArchivePath, QStringLiteral("a.xc"));

    ASSERT_TRUE(QFile::remove(a));
    // The loaded list still names a.xc, so this status comes from checking the disk again at
    // planning time.
    const RPackPlan gone = planPacking(information);
    EXPECT_EQ(gone.Status, RPackPlan::psFilesMissing);
    EXPECT_EQ(gone.MissingFile, a);
    EXPECT_TRUE(gone.Entries.empty());

    // A folder in its place since is there, but cannot be read: that is what is said.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("a.xc")));
    const RPackPlan folderNow = planPacking(information);
    EXPECT_EQ(folderNow.Status, RPackPlan::psFileUnreadable);
    EXPECT_EQ(folderNow.MissingFile, a);
    EXPECT_EQ(folderNow.UnreadableReason.code, FailureCode::NotRegularFile);

    // no-boot.xc is never written, so the loaded configuration has no files.
    const TXCConfigInformation nothing = loaded(folder.filePath(QStringLiteral("no-boot.xc")));
    EXPECT_EQ(planPacking(nothing).Status, RPackPlan::psNothingToPack);
}

TEST(PackFilesTest, TheRealDefaultConfigurationIsPackedWholeWithDeflate64)
{
    REQUIRE_TEST_DATA(QStringLiteral("xvm-default/@xvm.xc"));
    REQUIRE_ENGINE();
    const RPackPlan plan = planPacking(loaded(testDataPath(QStringLiteral("xvm-default/@xvm.xc"))));
    ASSERT_EQ(plan.Status, RPackPlan::psReady);
    ASSERT_GT(plan.Entries.size(), 10u);
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // The packed folder does not exist beforehand, and the packing must create it.
    const QString archive = out.filePath(QStringLiteral("packed/default.zip"));

    const RPackRun run = pack(plan, archive, findSevenZip());
    ASSERT_EQ(run.outcome, TPackOutcome::Packed) << run.detail.toStdString();

    const QMap<QString, QString> listed = listArchive(archive);
    // Equal counts together with the contains checks mean the archive holds the planned files and
    // nothing else.
    ASSERT_EQ(listed.size(), qsizetype(plan.Entries.size()));
    for (const RPackEntry &entry : plan.Entries) {
        SCOPED_TRACE(entry.ArchivePath.toStdString());
        ASSERT_TRUE(listed.contains(entry.ArchivePath));
        EXPECT_EQ(listed.value(entry.ArchivePath), QStringLiteral("Deflate64"));
    }
    // Only the finished archive is left: no hidden unfinished file remains beside it.
    EXPECT_EQ(QDir(out.filePath(QStringLiteral("packed"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("default.zip")});
}

TEST(PackFilesTest, AwkwardNamesArePackedAsTheyAre)
{
    REQUIRE_ENGINE();
    const QStringList names = {
        QStringLiteral("with space.xc"),      QStringLiteral("-leading-dash.xc"),
        QStringLiteral("it's \"quoted\".xc"), QStringLiteral("Кириллица/файл.xc"),
        QStringLiteral("*star?.xc"),          QStringLiteral("-dir/@at.xc"),
        QStringLiteral(" leading space.xc"),
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString boot = writeFile(folder.path(), QStringLiteral("@xvm.xc"),
                                   compressibleText(QStringLiteral("boot")));
    // A reference cannot name a file with a double quote, so the entries are added directly.
    TXCConfigInformation information = loaded(boot);
    for (const QString &name : names) {
        const QString file = writeFile(folder.path(), name, compressibleText(name));
        const int index = information.AddFile(file);
        // Taken from the boot folder, each relative name is the name as written, such as
        // Кириллица/файл.xc, and the listing must show it unchanged.
        information.Items[index].RelativeName = GetRelativeName(information.bootFolder(), file);
    }
    const RPackPlan plan = planPacking(information);
    ASSERT_EQ(plan.Status, RPackPlan::psReady);
    // The count is every awkward name plus the boot file.
    ASSERT_EQ(plan.Entries.size(), size_t(names.size() + 1));
    // An older archive of the same name is replaced, not added to.
    const QString archive = writeFile(folder.path(), QStringLiteral("out/config.zip"), "old");

    const RPackRun run = pack(plan, archive, findSevenZip());
    ASSERT_EQ(run.outcome, TPackOutcome::Packed) << run.detail.toStdString();

    const QMap<QString, QString> listed = listArchive(archive);
    QStringList expected = names;
    expected << QStringLiteral("@xvm.xc");
    // QMap keys come out sorted, so the expected names are sorted to compare.
    expected.sort();
    EXPECT_EQ(listed.keys(), expected);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(listed.value(name), QStringLiteral("Deflate64"));
        // Each extracted file must equal the bytes that were written, byte for byte.
        EXPECT_EQ(extractFromArchive(archive, name), compressibleText(name));
    }
}

TEST(PackFilesTest, WithoutAnEngineOrWhenCancelledNoArchiveIsLeft)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString boot =
        writeFile(folder.path(), QStringLiteral("@xvm.xc"), compressibleText(QStringLiteral("b")));
    const RPackPlan plan = planPacking(loaded(boot));
    ASSERT_EQ(plan.Status, RPackPlan::psReady);
    const QString archive = folder.filePath(QStringLiteral("out/config.zip"));

    QTemporaryDir emptyPath;
    ASSERT_TRUE(emptyPath.isValid());
    // Searching only an empty folder finds no engine. A packer given that empty engine reports
    // EngineMissing and creates no archive.
    EXPECT_TRUE(findSevenZip({emptyPath.path()}).isEmpty());
    EXPECT_EQ(pack(plan, archive, findSevenZip({emptyPath.path()})).outcome,
              TPackOutcome::EngineMissing);
    EXPECT_FALSE(QFileInfo::exists(archive));

    const QString engine = findSevenZip();
    // Without a real engine the cancellation half is left out, and the test passes on the first
    // half alone.
    if (engine.isEmpty())
        return;
    TArchivePacker packer(engine);
    QSignalSpy finished(&packer, &TArchivePacker::finished);
    packer.PackFiles(plan, archive);
    // Cancelling right after the start must give Cancelled and leave no file in out, hidden ones
    // included.
    packer.cancel();
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(finished.first().at(0).value<TPackOutcome>(), TPackOutcome::Cancelled);
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
              QStringList());
}
