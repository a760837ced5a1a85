/*
 * Exercises the configuration walk: a TXCConfigInformation is built on a boot file, BuildFileList
 * follows its references breadth first, and the resulting Items are checked for order,
 * case-insensitive deduplication, missing and unreadable entries, sorting and lookups. The
 * ConfigWalk fixture writes files into a fresh temporary folder, and its walk helper builds the
 * list before returning, so each test only writes its files and then inspects Items. Free
 * functions for backups, relative names and path shortening are checked with tables. One test
 * walks a bundled default configuration when that test data is present.
 */
#include "config/ConfigInformation.h"
#include "config/BackupFile.h"
#include "settings/FailureText.h"
#include "settings/Language.h"
#include "support/HostileEntries.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Keeps list order, so a single EXPECT_EQ checks both which files were found and the order the
// walk left them in.
QStringList relativeNames(const TXCConfigInformation &information)
{
    QStringList names;
    for (const TXCFileInformation &entry : information.Items)
        names.append(entry.RelativeName);
    return names;
}

class ConfigWalk : public testing::Test
{
protected:
    // Returns what writeFile returns; the unreadable-file test passes that path to
    // QFile::setPermissions.
    QString write(const QString &relative, const QByteArray &text)
    {
        return writeFile(m_folder.path(), relative, text);
    }
    // The boot name is taken relative to the temporary folder. Sort type 0 and following
    // references are the defaults most tests rely on, and Items are inspected only after
    // BuildFileList has run.
    TXCConfigInformation walk(const QString &boot = QStringLiteral("@xvm.xc"), int sortType = 0,
                              bool follow = true)
    {
        TXCConfigInformation information(m_folder.path() + u'/' + boot, follow);
        information.BuildFileList(sortType);
        return information;
    }
    // Each test gets its own empty folder, which QTemporaryDir removes when the fixture is
    // destroyed.
    QTemporaryDir m_folder;
};

// common.xc is referenced three times, and battle.xc points back at the boot file, yet each file
// is listed once in first-reached order. battle.xc's two references are common.xc and the boot
// file.
TEST_F(ConfigWalk, CyclesAndRepeatsGiveEachFileOnce)
{
    write("@xvm.xc",
          R"({ "a": ${"common.xc":"a"}, "b": ${"common.xc":"b"}, "c": ${"battle.xc":"c"} })");
    write("common.xc", "{}");
    write("battle.xc", R"({ "x": ${"common.xc":"x"}, "boot": ${"@xvm.xc":"y"} })");
    const TXCConfigInformation information = walk();
    EXPECT_EQ(relativeNames(information), (QStringList{"@xvm.xc", "common.xc", "battle.xc"}));
    EXPECT_EQ(information.Items[0].References.size(), 2); // distinct, first reference first
    EXPECT_EQ(information.Items[2].References.size(), 2);
}

// The boot file's two references come before anything found inside them. A reference resolves
// against the folder of the file that holds it, while RelativeName is measured from the boot
// folder, which gives "../other/o.xc" for a file outside it. The $ref object in b.xc is followed
// as well.
TEST_F(ConfigWalk, BreadthFirstWithFoldersAndRelativeNames)
{
    write("cfg/@xvm.xc", R"({ "a": ${"sub/a.xc":"a"}, "b": ${"b.xc"} })");
    write("cfg/sub/a.xc",
          R"({ "c": ${"c.xc":"c"}, "d": ${"./d.xc":"d"}, "o": ${"../../other/o.xc":"o"} })");
    write("cfg/b.xc", R"({ "$ref": { "file": "sub/deep/e.xc", "path": "e" } })");
    for (const char *name : {"cfg/sub/c.xc", "cfg/d.xc", "other/o.xc", "cfg/sub/deep/e.xc"})
        write(name, "{}");
    const TXCConfigInformation information = walk("cfg/@xvm.xc");
    EXPECT_EQ(relativeNames(information), (QStringList{"@xvm.xc", "sub/a.xc", "b.xc", "sub/c.xc",
                                                       "d.xc", "../other/o.xc", "sub/deep/e.xc"}));
    // Although every reference was written as a relative name, each FileName must be an absolute
    // path.
    for (const TXCFileInformation &entry : information.Items) {
        SCOPED_TRACE(qPrintable(entry.RelativeName));
        EXPECT_FALSE(entry.Missing);
        EXPECT_TRUE(QFileInfo(entry.FileName).isAbsolute());
    }
}

// Case variants and a backslash separator reach the same file. The listed RelativeName uses the
// spelling found on disk, "sub/b.xc", not the "Sub/B.xc" that was written.
TEST_F(ConfigWalk, CaseVariantsResolveToTheFileOnDisk)
{
    write("@xvm.xc",
          R"({ "a": ${"sub/a.xc":"a"}, "b": ${"SUB\\A.XC":"b"}, "c": ${"Sub/B.xc":"c"} })");
    write("sub/a.xc", "{}");
    write("sub/b.xc", "{}");
    const TXCConfigInformation information = walk();
    EXPECT_EQ(relativeNames(information), (QStringList{"@xvm.xc", "sub/a.xc", "sub/b.xc"}));
    EXPECT_FALSE(information.Items[2].Missing);
}

// A file is looked for in other cases only when its name as written is not found; every
// reference to it, whichever spelling came first and whether it was read yet, names it as on disk.
TEST_F(ConfigWalk, ReferencesNameTheFileAsOnDiskWhicheverSpellingCameFirst)
{
    write("@xvm.xc", R"({ "a": ${"SUB/A.xc":"a"}, "b": ${"b.xc":"b"}, "n": ${"SUB/New.xc":"n"} })");
    write("sub/a.xc", R"({ "c": ${"../b.xc":"c"} })");
    write("b.xc",
          R"({ "a": ${"sub/a.xc":"a"}, "A": ${"Sub/a.XC":"A"}, "n": ${"sub/New.xc":"n"} })");
    const TXCConfigInformation information = walk();
    // Expected references are full paths in their on-disk spelling, built from the temporary
    // folder.
    const auto full = [this](const char *relative) { return m_folder.filePath(relative); };
    EXPECT_EQ(relativeNames(information),
              (QStringList{"@xvm.xc", "sub/a.xc", "b.xc", "sub/New.xc"}));
    // The boot file's "SUB/A.xc" is stored as sub/a.xc. b.xc's two spellings of sub/a.xc collapse
    // into one reference, and "SUB/New.xc" and "sub/New.xc" count as a single file.
    const struct
    {
        int entry;
        QStringList references;
    } cases[] = {
        {0, {full("sub/a.xc"), full("b.xc"), full("sub/New.xc")}},
        {1, {full("b.xc")}},
        {2, {full("sub/a.xc"), full("sub/New.xc")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(information.Items[size_t(c.entry)].References, c.references);
    }
    // indexOf takes a full path and finds the entry that was first reached through "SUB/A.xc".
    EXPECT_EQ(information.indexOf(full("sub/a.xc")), 1);
    EXPECT_EQ(information.Items[1].ShortName, "a.xc");
    EXPECT_FALSE(information.Items[1].Missing);
    // New.xc does not exist, but its entry still takes the existing "sub" folder.
    EXPECT_TRUE(information.Items[3].Missing);
}

// "a.xc", "sub/../a.xc" and "./a.xc" count as one file, as do the three spellings of sub/y.xc.
// This leaves the boot file with exactly two distinct references.
TEST_F(ConfigWalk, NamesAreCleanedBeforeTheyAreCompared)
{
    // "sub\\y.xc" in a file is an escaped backslash: the name "sub//y.xc".
    write("@xvm.xc", R"({ "a": ${"a.xc":"a"}, "b": ${"sub/../a.xc":"b"}, "c": ${"./a.xc":"c"},
                        "d": ${"sub/y.xc":"d"}, "e": ${"sub//y.xc":"e"}, "f": ${"sub/./y.xc":"f"} })");
    write("a.xc", "{}");
    write("sub/y.xc", R"({ "g": ${"../a.xc":"g"}, "h": ${"..//sub/y.xc":"h"} })");
    const TXCConfigInformation information = walk();
    EXPECT_EQ(relativeNames(information), (QStringList{"@xvm.xc", "a.xc", "sub/y.xc"}));
    EXPECT_EQ(information.Items[0].References.size(), 2);
    // Every stored FileName must already be in QDir::cleanPath form.
    for (const TXCFileInformation &entry : information.Items)
        EXPECT_EQ(entry.FileName, QDir::cleanPath(entry.FileName));
}

TEST_F(ConfigWalk, MissingFileKeepsTheFoldersThatExist)
{
    // Saving the file later must create it in the existing folder, not in a new "SUB".
    write("@xvm.xc", R"({ "a": ${"SUB/New.xc":"a"}, "b": ${"sub/a.xc":"b"} })");
    write("sub/a.xc", "{}");
    const TXCConfigInformation information = walk();
    // The three entries are the boot file, the missing file and sub/a.xc. The missing entry keeps
    // its written file name under the on-disk folder name.
    ASSERT_EQ(information.Count(), 3);
    EXPECT_TRUE(information.Items[1].Missing);
    EXPECT_EQ(information.Items[1].RelativeName, "sub/New.xc");
}

// References inside a line comment or a block comment are not followed, so only gone.xc is added.
// It stays listed as a Missing fkConfig entry, and ExistingCount leaves it out.
TEST_F(ConfigWalk, MissingFilesStayListedAndReferencesInCommentsAreIgnored)
{
    write("@xvm.xc", "// ${\"commented.xc\":\"x\"}\n/* ${\"blocked.xc\":\"y\"} */\n"
                     "{ \"a\": ${\"gone.xc\":\"a\"} }");
    const TXCConfigInformation information = walk();
    ASSERT_EQ(information.Count(), 2);
    EXPECT_TRUE(information.Items[1].Missing);
    EXPECT_EQ(information.Items[1].RelativeName, "gone.xc");
    EXPECT_EQ(information.Items[1].Kind, fkConfig);
    EXPECT_EQ(information.ExistingCount(), 1);
}

// A file that cannot be opened stays listed as Unreadable with a PermissionDenied code, and the
// walk still reaches b.xc and c.xc. behind.xc never appears, because its only reference is inside
// the locked file.
TEST_F(ConfigWalk, UnreadableFileDoesNotHideLaterFiles)
{
    write("@xvm.xc", R"({ "a": ${"locked.xc":"a"}, "b": ${"b.xc":"b"} })");
    const QString locked = write("locked.xc", R"({ "x": ${"behind.xc":"x"} })");
    write("b.xc", R"({ "c": ${"c.xc":"c"} })");
    write("c.xc", "{}");
    write("behind.xc", "{}");
    // With an empty permission set, a user who can still open the file (for example one with
    // elevated rights) would defeat the test, so it is skipped instead.
    QFile::setPermissions(locked, QFileDevice::Permissions());
    if (QFile probe(locked); probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "permissions do not stop this user from reading";
    const TXCConfigInformation information = walk();
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(relativeNames(information), (QStringList{"@xvm.xc", "locked.xc", "b.xc", "c.xc"}));
    EXPECT_TRUE(information.Items[1].Unreadable);
    EXPECT_EQ(information.Items[1].ReadError.code, FailureCode::PermissionDenied);
    EXPECT_FALSE(information.Items[2].Unreadable);
}

TEST_F(ConfigWalk, UnreadableEntryIsMarkedEvenAsRoot)
{
    // A folder in place of a file cannot be read by anyone.
    write("@xvm.xc", R"({ "a": ${"dir.xc":"a"}, "b": ${"b.xc":"b"} })");
    QDir(m_folder.path()).mkdir("dir.xc");
    write("b.xc", R"({ "c": ${"c.xc":"c"} })");
    write("c.xc", "{}");
    // A folder stands where a file was expected, so dir.xc is marked Unreadable rather than
    // Missing. The walk still goes on to b.xc and c.xc.
    const TXCConfigInformation information = walk();
    EXPECT_EQ(relativeNames(information), (QStringList{"@xvm.xc", "dir.xc", "b.xc", "c.xc"}));
    EXPECT_TRUE(information.Items[1].Unreadable);
}

// HostileConfiguration lays out its entries and supplies the order the walk must produce. Each
// checked entry must be present, not Missing, and Unreadable, with the expected FailureCode and,
// where one is given, its detail text. A plain after.xc must still read, which shows that none of
// these entries stopped the walk.
TEST_F(ConfigWalk, HostileEntriesAreUnreadableWithTheirReasonAndTheWalkGoesOn)
{
    const HostileConfiguration hostile(m_folder.path());
    const TXCConfigInformation information = walk();
    EXPECT_EQ(relativeNames(information), hostile.walkOrder());
    for (const HostileConfiguration::Entry &row : hostile.entries()) {
        SCOPED_TRACE(row.relativeName.toStdString());
        // Rows that carry a skip reason are handed to noteSkipped and not checked.
        if (!row.skip.isEmpty()) {
            HostileConfiguration::noteSkipped(row);
            continue;
        }
        const int index = information.indexOf(m_folder.path() + u'/' + row.relativeName);
        ASSERT_GE(index, 0);
        const TXCFileInformation &entry = information.Items[size_t(index)];
        EXPECT_FALSE(entry.Missing);
        EXPECT_TRUE(entry.Unreadable);
        EXPECT_EQ(entry.ReadError.code, row.reason);
        if (!row.detail.isEmpty()) {
            EXPECT_EQ(entry.ReadError.detail, row.detail);
        }
    }
    const int after = information.indexOf(m_folder.path() + QStringLiteral("/after.xc"));
    ASSERT_GE(after, 0);
    EXPECT_FALSE(information.Items[size_t(after)].Unreadable);
}

// The size limit is inclusive. With the 10-byte text, a limit of 9 refuses the boot file, while
// limits of 10 and defaultMaxFileSize read it.
TEST_F(ConfigWalk, LargerLimitReadsWhatTheDefaultRefuses)
{
    const QByteArray text = "{ \"a\": 1 }";
    write("@xvm.xc", text);
    const struct
    {
        qint64 limit;
        bool read;
    } cases[] = {{text.size() - 1, false}, {text.size(), true}, {defaultMaxFileSize, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.limit);
        TXCConfigInformation information(m_folder.path() + QStringLiteral("/@xvm.xc"), true);
        TextReadOptions options;
        options.maxFileSize = c.limit;
        // The options are set before BuildFileList, because the boot file is read during the walk.
        information.setReadOptions(options);
        information.BuildFileList(0);
        EXPECT_EQ(information.BootFileUnreadable, !c.read);
        if (!c.read) {
            // The refusal renders as English text that quotes the file's size in bytes.
            EXPECT_EQ(failureText(information.Items[0].ReadError, liEnglish),
                      QStringLiteral("the file is too large (%1 bytes)").arg(text.size()));
        }
    }
}

// When the boot path is a folder, BootFileUnreadable is set and the list holds only the boot
// entry.
TEST_F(ConfigWalk, UnreadableBootFileEndsTheWalk)
{
    QDir(m_folder.path()).mkdir("@xvm.xc");
    const TXCConfigInformation information = walk();
    EXPECT_TRUE(information.BootFileUnreadable);
    EXPECT_EQ(information.Count(), 1);
}

// When follow is false, the reference to a.xc is not followed.
TEST_F(ConfigWalk, WithoutFollowingOnlyTheBootFile)
{
    write("@xvm.xc", R"({ "a": ${"a.xc":"a"} })");
    write("a.xc", "{}");
    EXPECT_EQ(walk("@xvm.xc", 0, false).Count(), 1);
}

// The boot file is written as UTF-16 little endian with a byte order mark, built from the
// QString's code units. The walk must still find the reference inside it.
TEST_F(ConfigWalk, Utf16BootFileIsFollowed)
{
    const QString text = QStringLiteral("{ \"a\": ${\"a.xc\":\"a\"}, \"имя\": 1 }");
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    write("@xvm.xc", bytes);
    write("a.xc", "{}");
    EXPECT_EQ(relativeNames(walk()), (QStringList{"@xvm.xc", "a.xc"}));
}

// The boot file stays first under every sort type. Type 0 keeps walk order. Type 2 orders by
// relative name. The unknown type 7 behaves like 0.
TEST_F(ConfigWalk, SortOrdersKeepTheBootFileFirst)
{
    write("@xvm.xc", R"({ "1": ${"b.xc"}, "2": ${"A.xc"}, "3": ${"sub/a.xc"} })");
    for (const char *name : {"b.xc", "A.xc", "sub/a.xc"})
        write(name, "{}");
    const struct
    {
        int sortType;
        QStringList expected;
    } cases[] = {
        {0, {"@xvm.xc", "b.xc", "A.xc", "sub/a.xc"}},
        {1, {"@xvm.xc", "A.xc", "sub/a.xc", "b.xc"}}, // by short name, upper case first
        {2, {"@xvm.xc", "A.xc", "b.xc", "sub/a.xc"}},
        {7, {"@xvm.xc", "b.xc", "A.xc", "sub/a.xc"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sortType);
        // walk builds a fresh list for each sort type, so one case cannot affect another.
        const TXCConfigInformation information = walk("@xvm.xc", c.sortType);
        EXPECT_EQ(relativeNames(information), c.expected);
        for (int i = 0; i < information.Count(); ++i) // lookups follow the new order
            EXPECT_EQ(information.FindFile(information.Items[i].FileName), i);
    }
}

// HasFile matches a full path regardless of case. FindFile also accepts part of a name: "xvm.xc"
// finds the boot file and "BATTLE" finds battle.xc.
TEST_F(ConfigWalk, LookupsIgnoreCase)
{
    write("@xvm.xc", R"({ "a": ${"battle.xc"} })");
    write("battle.xc", "{}");
    const TXCConfigInformation information = walk();
    EXPECT_TRUE(information.HasFile(m_folder.path() + "/BATTLE.XC"));
    EXPECT_EQ(information.FindFile("xvm.xc"), 0);
    EXPECT_EQ(information.FindFile("BATTLE"), 1);
    EXPECT_EQ(information.FindFile("nothing"), -1);
}

TEST(RealConfiguration, EveryFileOfTheDefaultConfigurationOnce)
{
    REQUIRE_TEST_DATA("xvm-default/@xvm.xc");
    const QString boot = testDataPath("xvm-default/@xvm.xc");
    ASSERT_TRUE(QFileInfo::exists(boot));
    TXCConfigInformation information(boot, true);
    information.BuildFileList(0);

    QSet<QString> listed;
    for (const TXCFileInformation &entry : information.Items) {
        SCOPED_TRACE(qPrintable(entry.RelativeName));
        EXPECT_FALSE(entry.Missing);
        EXPECT_FALSE(entry.Unreadable);
        EXPECT_FALSE(listed.contains(entry.FileName.toCaseFolded()));
        listed.insert(entry.FileName.toCaseFolded());
        for (const QString &reference : entry.References)
            EXPECT_TRUE(information.HasFile(reference));
    }
    // Every configuration file of the folder is reached from the boot file.
    const QStringList onDisk =
        QDir(QFileInfo(boot).absolutePath()).entryList({"*.xc"}, QDir::Files);
    EXPECT_EQ(information.Count(), onDisk.size());
}

// backupFileName appends ".backup" to the path. With true, BackupFile copies the file over the
// older backup and keeps the original. With false, it moves the file, and a later backup then
// fails because the source is gone.
TEST(BackupFile, CopyMoveAndReplace)
{
    QTemporaryDir folder;
    const QString file = writeFile(folder.path(), "battle.xc", "new");
    writeFile(folder.path(), "battle.xc.backup", "old backup");
    EXPECT_EQ(backupFileName(file), folder.path() + "/battle.xc.backup");

    ASSERT_TRUE(BackupFile(file, true));
    QFile backup(backupFileName(file));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), "new");
    backup.close();
    EXPECT_TRUE(QFileInfo::exists(file));

    ASSERT_TRUE(BackupFile(file, false));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(BackupFile(file, true)); // nothing left to back up
}

// When a move's old backup cannot be removed, BackupFile returns false and the original file stays
// where it is.
TEST(BackupFile, OldBackupThatCannotBeRemovedStopsEverything)
{
    QTemporaryDir folder;
    const QString file = writeFile(folder.path(), "a.xc", "text");
    // A non-empty folder under the backup's name cannot be removed as a file.
    writeFile(folder.path(), "a.xc.backup/keep", "x");
    EXPECT_FALSE(BackupFile(file, false));
    EXPECT_TRUE(QFileInfo::exists(file));
}

// Boot folders end in a slash. A file under the boot folder, by a case-sensitive prefix test,
// loses that prefix. Any other file climbs with ".." to the shared ancestor: "/a/b/c/" and
// "/a/x/f.xc" share "/a/", which leaves two folders to climb and gives "../../x/f.xc". A relative
// file, an empty boot folder or an empty file comes back unchanged.
TEST(RelativeNames, AgainstTheBootFolder)
{
    const struct
    {
        const char *boot;
        const char *file;
        const char *expected;
    } cases[] = {
        {"/cfg/", "/cfg/sub/file.xc", "sub/file.xc"},
        {"/cfg/", "/other/file.xc", "../other/file.xc"},
        {"/a/b/c/", "/a/x/f.xc", "../../x/f.xc"},
        {"/a/b/", "/z.xc", "../../z.xc"},
        {"/cfg/", "/CFG/a.xc", "../CFG/a.xc"}, // case-sensitive prefix test
        {"/cfg/", "relative.xc", "relative.xc"},
        {"", "/cfg/a.xc", "/cfg/a.xc"},
        {"/cfg/", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(GetRelativeName(c.boot, c.file), QString(c.expected));
    }
}

// Paths of at most 50 characters stay as they are, as does any path whose folder part cannot be
// cut (a long bare file name, or only ".." steps). In the fourth case, 53 characters lose "ourth/"
// in the middle of the folder part, and adding "..." makes 53 - 6 + 3 = 50. The file name stays
// whole.
TEST(ShortenPath, ElidesTheMiddleOfTheFolderPart)
{
    const struct
    {
        const char *path;
        const char *expected;
    } cases[] = {
        {"sub/file.xc", "sub/file.xc"},
        {"a-very-long-file-name-that-exceeds-fifty-characters.xc",
         "a-very-long-file-name-that-exceeds-fifty-characters.xc"},
        {"../../../../../../../../../../../../../../../../../../x.xc",
         "../../../../../../../../../../../../../../../../../../x.xc"},
        {"first/second/third/fourth/fifth/sixth/seventh/file.xc",
         "first/second/third/f...fifth/sixth/seventh/file.xc"},
        {"../../alpha/beta/gamma/delta/epsilon/zeta/eta/theta/f.xc",
         "../../alpha/beta/gamma/d...lon/zeta/eta/theta/f.xc"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const QString shortened = ShortenPath(c.path, 50, 3, "...");
        EXPECT_EQ(shortened, QString(c.expected));
        // The result may exceed 50 characters only when the input already did.
        EXPECT_LE(shortened.size(), std::max<qsizetype>(50, QString(c.path).size()));
    }
}

} // namespace
