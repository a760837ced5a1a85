// What saving does to the files around the text: other programs' changes, deleted files,
// write protection, owners, hard links and long names.
#include "config/XCConfig.h"

#include "document/FileDocument.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// a.xc as first written, without the UTF-8 mark; every save in these tests puts utf8Mark in front,
// so saved and unsaved bytes can be told apart.
const QByteArray AText = "{ \"a\": 1 }\r\n";

// @xvm.xc refers to a.xc and b.xc.
class SavedConfig
{
public:
    // Writes the three files into a fresh temporary folder; nothing is read until load().
    SavedConfig()
    {
        writeFile(m_folder.path(), QStringLiteral("a.xc"), AText);
        writeFile(m_folder.path(), QStringLiteral("b.xc"), "{ \"b\": 2 }\r\n");
        writeFile(m_folder.path(), QStringLiteral("@xvm.xc"),
                  "{ \"a\": ${\"a.xc\":\"a\"}, \"b\": ${\"b.xc\":\"b\"} }\r\n");
    }

    // As the tests index them, document 0 is @xvm.xc, 1 is a.xc and 2 is b.xc.
    void load() { m_config.LoadConfig(path(QStringLiteral("@xvm.xc")), 0, true, {}); }
    [[nodiscard]] QString path(const QString &name) const { return m_folder.filePath(name); }
    [[nodiscard]] FileDocument *a() const { return m_config.documentAt(1); }
    TXCConfig &config() { return m_config; }

private:
    // Declared before m_config, so it is built first and removed last, after the configuration is
    // gone.
    QTemporaryDir m_folder;
    TXCConfig m_config;
};

} // namespace

TEST(SaveSafety, SaveAllWritesOnlyWhatWasChangedHere)
{
    // What happens to a.xc on disk between the load and the save.
    enum class Disk
    {
        Untouched,
        Rewritten,      // another program wrote other bytes
        Deleted,        // deleted, and the program has not looked yet
        DeletedNoticed, // deleted, and the program has seen it go
    };
    struct Row
    {
        const char *name;
        bool typed;
        Disk disk;
        std::optional<QByteArray> expected; // a.xc afterwards; none: absent
        bool reportedChanged;
    };
    // A save writes the UTF-8 mark.
    const QByteArray typed = utf8Mark + "// typed\r\n" + AText;
    const QByteArray other = "{ \"written by another program\": 1 }\r\n";
    // Only a document typed into is written: an untyped one is left to whatever happened on disk,
    // a typed one whose deletion was seen is written again, and a typed one whose file another
    // program rewrote is refused as ChangedOnDisk.
    const Row rows[] = {
        {"never modified, untouched", false, Disk::Untouched, AText, false},
        {"never modified, rewritten elsewhere", false, Disk::Rewritten, other, false},
        {"never modified, deleted unseen", false, Disk::Deleted, std::nullopt, false},
        {"never modified, deleted and seen", false, Disk::DeletedNoticed, std::nullopt, false},
        {"typed into", true, Disk::Untouched, typed, false},
        {"typed into, then deleted", true, Disk::DeletedNoticed, typed, false},
        {"typed into, rewritten elsewhere", true, Disk::Rewritten, other, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SavedConfig sample;
        sample.load();
        const QString a = sample.path(QStringLiteral("a.xc"));
        // Another file is modified in every row, so that saving all has something to do.
        sample.config().documentAt(2)->replace(0, 0, u" ");
        if (row.typed)
            sample.a()->replace(0, 0, u"// typed\r\n");
        switch (row.disk) {
        case Disk::Untouched:
            break;
        case Disk::Rewritten:
            writeFile(QFileInfo(a).absolutePath(), QStringLiteral("a.xc"), other);
            break;
        case Disk::Deleted:
        case Disk::DeletedNoticed:
            ASSERT_TRUE(QFile::remove(a));
            // Only the noticed case tells the document; the unseen case saves while the document
            // still takes the file to be there.
            if (row.disk == Disk::DeletedNoticed)
                sample.a()->setGoneFromDisk();
            break;
        }

        const std::vector<RSaveFailure> failures = sample.config().SaveAllFiles(false);
        if (row.expected) {
            EXPECT_EQ(readAll(a), *row.expected);
        } else {
            EXPECT_FALSE(QFileInfo::exists(a)) << "a deleted file is not made again";
        }
        ASSERT_EQ(failures.size(), row.reportedChanged ? 1u : 0u);
        if (row.reportedChanged) {
            EXPECT_EQ(failures[0].Document, sample.a());
            EXPECT_EQ(failures[0].Reason.code, FailureCode::ChangedOnDisk);
            EXPECT_TRUE(sample.a()->isModified()) << "the text stays to be saved";
        }
        EXPECT_FALSE(sample.config().documentAt(2)->isModified());
    }
}

// Marking the file gone leaves the document gone and unedited until its first edit; after that,
// saving all writes it back with the mark.
TEST(SaveSafety, AGoneFileTypedIntoIsWrittenBySaveAll)
{
    SavedConfig sample;
    sample.load();
    const QString a = sample.path(QStringLiteral("a.xc"));
    ASSERT_TRUE(QFile::remove(a));
    sample.a()->setGoneFromDisk();
    EXPECT_TRUE(sample.a()->isGoneUnedited());
    sample.a()->replace(0, 0, u" ");
    EXPECT_FALSE(sample.a()->isGoneUnedited());
    EXPECT_TRUE(sample.config().SaveAllFiles(false).empty());
    EXPECT_EQ(readAll(a), utf8Mark + " " + AText);
}

#ifdef Q_OS_UNIX

// The file is made read-only for everyone before the edit; both ways of saving must fail with
// PermissionDenied and leave the bytes, the modified flag and the folder as they were.
TEST(SaveSafety, AWriteProtectedFileIsRefusedWithOrWithoutBackup)
{
    for (const bool withBackup : {false, true}) {
        SCOPED_TRACE(withBackup ? "with backup" : "plain");
        SavedConfig sample;
        sample.load();
        const QString a = sample.path(QStringLiteral("a.xc"));
        ASSERT_TRUE(QFile::setPermissions(a, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                 QFileDevice::ReadOther));
        sample.a()->replace(0, 0, u" ");

        const Result<void> saved = sample.config().SaveFile(sample.a(), {}, false, withBackup);
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.failure().code, FailureCode::PermissionDenied);
        EXPECT_EQ(readAll(a), AText);
        EXPECT_FALSE(QFileInfo::exists(a + QStringLiteral(".backup")));
        // The 3 are @xvm.xc, a.xc and b.xc; Hidden makes dot-named temporary files count too.
        EXPECT_EQ(QDir(QFileInfo(a).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 3)
            << "nothing is left beside the file";
        EXPECT_TRUE(sample.a()->isModified());
    }
}

// Runs all four mixes of backup and a second hard link, each on a fresh sample.
TEST(SaveSafety, HardLinksStayOneFileAndOwnerAndModeAreKept)
{
    for (const bool withBackup : {false, true}) {
        for (const bool linked : {false, true}) {
            SCOPED_TRACE(std::string(withBackup ? "with backup" : "plain") +
                         (linked ? ", hard-linked" : ", one name"));
            SavedConfig sample;
            sample.load();
            const QString a = sample.path(QStringLiteral("a.xc"));
            const QString link = sample.path(QStringLiteral("elsewhere.xc"));
            if (linked) {
                ASSERT_EQ(
                    ::link(QFile::encodeName(a).constData(), QFile::encodeName(link).constData()),
                    0);
            }
            // Mode 0640 is set beforehand so the check after the save, masked with 07777 to drop
            // the file type bits, shows it kept.
            ASSERT_EQ(::chmod(QFile::encodeName(a).constData(), 0640), 0);
            // Only root can give a file away; a user keeps the test of the mode and the links.
            const bool givenAway =
                ::geteuid() == 0 && ::chown(QFile::encodeName(a).constData(), 65534, 65534) == 0;
            struct stat before = {};
            ASSERT_EQ(::stat(QFile::encodeName(a).constData(), &before), 0);
            sample.a()->replace(0, 0, u"// new\r\n");

            const Result<void> saved = sample.config().SaveFile(sample.a(), {}, false, withBackup);
            ASSERT_TRUE(saved.ok()) << saved.failure().detail.toStdString();
            struct stat after = {};
            ASSERT_EQ(::stat(QFile::encodeName(a).constData(), &after), 0);
            EXPECT_EQ(after.st_mode & 07777, 0640u);
            if (givenAway) {
                EXPECT_EQ(after.st_uid, 65534u);
                EXPECT_EQ(after.st_gid, 65534u);
            }
            EXPECT_EQ(readAll(a), utf8Mark + "// new\r\n" + AText);
            if (linked) {
                // The same inode means the bytes went into the existing file rather than a new one
                // put in its place, which is what lets the other hard link show the new text.
                EXPECT_EQ(after.st_ino, before.st_ino) << "written in place";
                EXPECT_EQ(readAll(link), readAll(a)) << "the other name sees the new text";
            }
            if (withBackup) {
                // The backup holds the bytes from before the save, without a mark.
                EXPECT_EQ(readAll(a + QStringLiteral(".backup")), AText);
            }
        }
    }
}

// Each name is length minus 3 letters plus .xc, so exactly length bytes: the 255 row has 252
// letters.
TEST(SaveSafety, ANameNearTheSystemLimitIsSavedOrRefusedWithTheReason)
{
    struct Row
    {
        const char *name;
        int length; // bytes of the file's own name
        bool fits;
    };
    const Row rows[] = {
        {"249 bytes", 249, true},
        {"255 bytes, the limit", 255, true},
        {"256 bytes", 256, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SavedConfig sample;
        sample.load();
        const QString longName =
            sample.path(QString(row.length - 3, QLatin1Char('n')) + QStringLiteral(".xc"));
        const Result<void> saved = sample.config().SaveFile(sample.a(), longName, true, false);
        if (row.fits) {
            ASSERT_TRUE(saved.ok()) << saved.failure().detail.toStdString();
            EXPECT_EQ(readAll(longName), utf8Mark + AText);
        } else {
            ASSERT_FALSE(saved.ok());
            EXPECT_EQ(saved.failure().code, FailureCode::SystemReason);
            // The detail must be the system's own message for ENAMETOOLONG.
            EXPECT_EQ(saved.failure().detail, qt_error_string(ENAMETOOLONG));
        }
        // 4 on success, the sample's three files and the long one; 3 on refusal, with nothing half
        // written.
        const QStringList left =
            QDir(QFileInfo(longName).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left.size(), row.fits ? 4 : 3) << "no temporary file is left behind";
    }

    // A long name that is the document's own is saved again, with and without a backup (whose
    // own name is then too long, which is said).
    SavedConfig sample;
    // 246 letters plus .xc is 249 bytes, which fits; the backup name adds .backup, 7 more, giving
    // 256, one past the 255 row above.
    const QString own = sample.path(QString(246, QLatin1Char('o')) + QStringLiteral(".xc"));
    ASSERT_TRUE(QFile::rename(sample.path(QStringLiteral("a.xc")), own));
    // The boot file is rewritten to name only the long file, so that file becomes document 1 on
    // load.
    writeFile(QFileInfo(own).absolutePath(), QStringLiteral("@xvm.xc"),
              "{ \"a\": ${\"" + QFileInfo(own).fileName().toUtf8() + "\":\"a\"} }\r\n");
    sample.load();
    ASSERT_EQ(sample.a()->fileName(), own);
    sample.a()->replace(0, 0, u" ");
    const Result<void> plain = sample.config().SaveFile(sample.a(), {}, false, false);
    ASSERT_TRUE(plain.ok()) << plain.failure().detail.toStdString();
    EXPECT_EQ(readAll(own), utf8Mark + " " + AText);
    sample.a()->replace(0, 0, u" ");
    const Result<void> backedUp = sample.config().SaveFile(sample.a(), {}, false, true);
    // With a backup the save is refused as a whole, and the detail carries the long-name message.
    ASSERT_FALSE(backedUp.ok());
    EXPECT_TRUE(backedUp.failure().detail.contains(qt_error_string(ENAMETOOLONG)))
        << backedUp.failure().detail.toStdString();
    EXPECT_EQ(readAll(own), utf8Mark + " " + AText) << "the file stays as it was";
}

#endif
