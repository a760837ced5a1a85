/*
 * Exercises writeFileAtomically and copyFileChecked, the two ways a file is replaced, against real
 * folders. Success cases check the bytes, the permissions and that only the target remains.
 * Failure cases check the failure code, the system's error text and that the old file survives
 * whole. Replacement lets most failure tests run each case once per way, and expectOldFileWhole
 * holds the checks shared by every failed replacement. Limits come from runWithFileSizeLimit, a
 * mounted tmpfs, a hard link or locked folder rights; a case the system cannot set up is skipped
 * rather than failed.
 */
#include "platform/AtomicWrite.h"

#include "support/FileSizeLimit.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX
#include <cstring>
#include <sys/mount.h>
#endif

namespace {

// Name of the file every test replaces; expectOldFileWhole expects it to be the only entry left in
// its folder.
const QString TargetName = QStringLiteral("settings.tolvane");
// Sixteen bytes put in place before each replacement, so a failed replacement can be told apart
// from the new bytes, which are never equal to these.
const QByteArray OldText = "{ \"old\": true }\n";
// Owner-only read and write; Shared adds read for group and others, so a test can see whether
// rights were carried over rather than reset to a default.
constexpr QFileDevice::Permissions Private = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions Shared =
    Private | QFileDevice::ReadGroup | QFileDevice::ReadOther;

QStringList entries(const QString &folder)
{
    // Lists hidden and system entries as well, leaving out only . and .., so a temporary file left
    // beside the target shows up in a comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A file replaced either by writing bytes or by copying them from a file in another folder.
// The source is written at construction, before any limit applies to the replacement.
class Replacement
{
public:
    enum Way
    {
        Write,
        Copy
    };

    // Members are built in declaration order, so m_sourceFolder already exists when the body
    // writes the source into it; it lives as long as the Replacement, so the source is still there
    // when into() runs.
    Replacement(Way way, QByteArray bytes) : m_way(way), m_bytes(std::move(bytes))
    {
        if (m_way == Copy)
            m_source = writeFile(m_sourceFolder.path(), QStringLiteral("source"), m_bytes);
    }

    [[nodiscard]] const char *name() const { return m_way == Write ? "write" : "copy"; }
    [[nodiscard]] const QByteArray &bytes() const { return m_bytes; }

    // Returns whatever the chosen function returns, so callers check the code and detail the same
    // way for both.
    [[nodiscard]] Result<void> into(const QString &target) const
    {
        return m_way == Write ? writeFileAtomically(target, m_bytes)
                              : copyFileChecked(m_source, target);
    }

private:
    Way m_way;
    QByteArray m_bytes;
    // A folder of its own, so the copy source never appears in the listings that tests compare for
    // the target's folder.
    QTemporaryDir m_sourceFolder;
    QString m_source;
};

// The old file is still there byte for byte with its rights, and nothing was left beside it.
void expectOldFileWhole(const QString &target, QFileDevice::Permissions permissions)
{
    EXPECT_EQ(readAll(target), OldText);
    // Callers pass permissions read back after setting them, so both sides of this comparison come
    // from QFile::permissions.
    EXPECT_EQ(QFile::permissions(target), permissions);
    EXPECT_EQ(entries(QFileInfo(target).absolutePath()), QStringList{TargetName})
        << "no temporary file is left behind";
}

} // namespace

TEST(AtomicWrite, ReplacesTheWholeFileAndKeepsItsPermissions)
{
    struct Row
    {
        const char *name;
        std::optional<QFileDevice::Permissions> previous; // empty: no file yet
        QByteArray bytes;
    };
    // The rows cover creation, growth over a private file, shrinking over a shared one, an empty
    // result over a file with the owner's execute bit, and six raw bytes whose explicit length
    // keeps the ones after the zero byte.
    const Row rows[] = {
        {"new file", std::nullopt, "{ \"new\": 1 }"},
        {"longer text over a private file", Private, OldText + OldText},
        {"shorter text over a shared file", Shared, "{}"},
        {"empty text", Shared | QFileDevice::ExeOwner, ""},
        {"bytes that are not text", Private, QByteArray("\xFF\xFE\0\r\n\x1A", 6)},
    };
    // Each row gets a fresh folder, so no row sees the file left by the one before.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString target = folder.filePath(TargetName);
        // Read back after setting rather than taken from the row, since the reported set can hold
        // more flags than were set.
        std::optional<QFileDevice::Permissions> before;
        if (row.previous) {
            writeFile(folder.path(), TargetName, OldText);
            ASSERT_TRUE(QFile::setPermissions(target, *row.previous));
            before = QFile::permissions(target);
        }

        const Result<void> written = writeFileAtomically(target, row.bytes);
        // ASSERT ends the whole test on failure, printing the failure detail, before any read of a
        // target that may not have been written.
        ASSERT_TRUE(written.ok()) << written.failure().detail.toStdString();
        EXPECT_EQ(readAll(target), row.bytes);
        if (before) {
            EXPECT_EQ(QFile::permissions(target), *before);
        }
        // Only the target remains, so whatever was made beside it during the write is gone.
        EXPECT_EQ(entries(folder.path()), QStringList{TargetName});
    }
}

TEST(CopyFileChecked, CopiesEveryByteAndTheSourcePermissions)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Starts with a UTF-8 byte-order mark and holds CR LF and a zero byte, which any text
    // conversion or C-string handling would alter; the explicit length keeps the bytes past the
    // zero.
    const QByteArray bytes("\xEF\xBB\xBF{ \"a\": 1 }\r\n\0tail", 19);
    const QString source = writeFile(folder.path(), QStringLiteral("battle.xc"), bytes);
    // The owner's execute bit and group read make the source's rights differ from both the default
    // and Shared, so the check below shows they were copied.
    ASSERT_TRUE(
        QFile::setPermissions(source, Private | QFileDevice::ExeOwner | QFileDevice::ReadGroup));
    // The fresh copy runs first; the second pass writes over a target twice as long as OldText
    // with Shared rights, so the copy must both shorten the file and replace its rights.
    for (const bool olderCopy : {false, true}) {
        SCOPED_TRACE(olderCopy ? "over an older copy with other permissions" : "new copy");
        const QString target = folder.filePath(QStringLiteral("battle.xc.backup"));
        // Clears the previous pass's copy, so the first pass starts with no target and the second
        // builds its own older copy.
        QFile::remove(target);
        if (olderCopy) {
            writeFile(folder.path(), QStringLiteral("battle.xc.backup"), OldText + OldText);
            ASSERT_TRUE(QFile::setPermissions(target, Shared));
        }

        const Result<void> copied = copyFileChecked(source, target);
        ASSERT_TRUE(copied.ok()) << copied.failure().detail.toStdString();
        EXPECT_EQ(readAll(target), bytes);
        EXPECT_EQ(QFile::permissions(target), QFile::permissions(source));
        // The source still holds its bytes, so the copy only read it.
        EXPECT_EQ(readAll(source), bytes);
        // Exactly the source and the copy remain, with no temporary file beside them.
        EXPECT_EQ(entries(folder.path()),
                  (QStringList{QStringLiteral("battle.xc"), QStringLiteral("battle.xc.backup")}));
    }
}

#ifdef Q_OS_UNIX

TEST(AtomicWrite, FailsWithTheSystemReasonWhereTheFileCannotBeMade)
{
    struct Row
    {
        const char *name;
        const char *target;
        int error;
    };
    // plain is made as a regular file below, so a path through it fails with ENOTDIR, while
    // missing is never made and gives ENOENT.
    const Row rows[] = {
        {"folder missing", "missing/settings.tolvane", ENOENT},
        {"a file in place of the folder", "plain/settings.tolvane", ENOTDIR},
    };
    for (const Row &row : rows) {
        for (const Replacement::Way way : {Replacement::Write, Replacement::Copy}) {
            const Replacement replacement(way, "{}");
            SCOPED_TRACE(std::string(row.name) + ", " + replacement.name());
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            writeFile(folder.path(), QStringLiteral("plain"), OldText);

            const Result<void> written =
                replacement.into(folder.filePath(QString::fromUtf8(row.target)));
            ASSERT_FALSE(written.ok());
            EXPECT_EQ(written.failure().code, FailureCode::SystemReason);
            // The detail must be the system's text for that errno, as qt_error_string gives it,
            // not a generic message.
            EXPECT_EQ(written.failure().detail, qt_error_string(row.error));
            // Only plain remains: nothing was created along the failed path and no temporary file
            // was left.
            EXPECT_EQ(entries(folder.path()), QStringList{QStringLiteral("plain")});
            EXPECT_EQ(readAll(folder.filePath(QStringLiteral("plain"))), OldText);
        }
    }
}

TEST(CopyFileChecked, AMissingSourceFailsAndLeavesTheTargetAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = writeFile(folder.path(), TargetName, OldText);
    const QFileDevice::Permissions before = QFile::permissions(target);

    // gone.xc is never written, so opening the source fails with ENOENT.
    const Result<void> copied = copyFileChecked(folder.filePath(QStringLiteral("gone.xc")), target);
    ASSERT_FALSE(copied.ok());
    EXPECT_EQ(copied.failure().detail, qt_error_string(ENOENT));
    // The target keeps its bytes and rights, so the copy must fail before touching it.
    expectOldFileWhole(target, before);
}

TEST(AtomicWrite, AFolderWithoutWriteRightsFailsAndKeepsTheOldFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString locked = folder.filePath(QStringLiteral("locked"));
    const QString target = writeFile(locked, TargetName, OldText);
    const QFileDevice::Permissions before = QFile::permissions(target);
    // Kept to restore the folder afterwards; QTemporaryDir can only delete the folder's contents
    // once it is writable again.
    const QFileDevice::Permissions open = QFile::permissions(locked);
    // Read and search only; the target file itself stays writable, so the expected EACCES shows
    // the replacement needs to create an entry in the folder.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(locked + QStringLiteral("/probe"));
    // If a file can still be made, the lock does not hold for this user and EACCES could never
    // occur, so the probe is removed, the rights restored and the test skipped.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(locked, open);
        GTEST_SKIP() << "this user writes into folders without write rights (root?)";
    }

    for (const Replacement::Way way : {Replacement::Write, Replacement::Copy}) {
        const Replacement replacement(way, "{}");
        SCOPED_TRACE(replacement.name());
        const Result<void> written = replacement.into(target);
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.failure().detail, qt_error_string(EACCES));
        expectOldFileWhole(target, before);
    }
    // Restores write rights so the temporary folder can be deleted.
    QFile::setPermissions(locked, open);
}

TEST(AtomicWrite, AWriteBeyondTheFileSizeLimitFailsAndKeepsTheOldFile)
{
    // 4096 bytes; the rows are 2048, 8192 and 262144 bytes, so only the first fits.
    constexpr qint64 Limit = 4 * 1024;
    struct Row
    {
        const char *name;
        qint64 size;
        bool fits;
    };
    // A write smaller than Qt's write buffer meets the limit only when the buffer is flushed.
    const Row rows[] = {
        {"within the limit", Limit / 2, true},
        {"beyond the limit, within one write buffer", 2 * Limit, false},
        {"far beyond the limit", 64 * Limit, false},
    };
    for (const Row &row : rows) {
        for (const Replacement::Way way : {Replacement::Write, Replacement::Copy}) {
            const Replacement replacement(way, QByteArray(row.size, 'x'));
            SCOPED_TRACE(std::string(row.name) + ", " + replacement.name());
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            const QString target = writeFile(folder.path(), TargetName, OldText);
            ASSERT_TRUE(QFile::setPermissions(target, Shared));
            const QFileDevice::Permissions before = QFile::permissions(target);

            // Only the replacement runs under the limit; an empty optional means this system could
            // not set one.
            const std::optional<Result<void>> written =
                runWithFileSizeLimit(Limit, [&] { return replacement.into(target); });
            // GTEST_SKIP returns from the test, so the remaining rows and ways are skipped too.
            if (!written)
                GTEST_SKIP() << "this system cannot limit the size of a file";
            // The 2 KiB row must succeed, showing the limit alone does not break a write that
            // fits.
            if (row.fits) {
                EXPECT_TRUE(written->ok());
                EXPECT_EQ(readAll(target), replacement.bytes());
                continue;
            }
            ASSERT_FALSE(written->ok());
            // A refused write surfaces as SystemReason with EFBIG's text, and the old file must
            // keep its Shared rights.
            EXPECT_EQ(written->failure().code, FailureCode::SystemReason);
            EXPECT_EQ(written->failure().detail, qt_error_string(EFBIG));
            expectOldFileWhole(target, before);
        }
    }
}

#endif

#ifdef Q_OS_LINUX

namespace {

// A 64 KiB tmpfs, the smallest disk that can really run full. Mounting needs root.
class TinyDisk
{
public:
    // Mounts over the temporary folder; on failure keeps the system's text for errno so the test
    // can say why it skipped.
    TinyDisk()
    {
        if (::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs",
                    MS_NOSUID | MS_NODEV, "size=64k") == 0)
            m_mounted = true;
        else
            m_reason = std::strerror(errno);
    }
    ~TinyDisk()
    {
        // The destructor body runs before m_folder is destroyed, so the tmpfs is detached first
        // and QTemporaryDir then removes the bare folder; MNT_DETACH detaches even while the mount
        // is still in use.
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    // Not copyable, since two copies would unmount the same folder twice.
    TinyDisk(const TinyDisk &) = delete;
    TinyDisk &operator=(const TinyDisk &) = delete;

    [[nodiscard]] bool mounted() const { return m_mounted; }
    [[nodiscard]] const char *reason() const { return m_reason; }
    [[nodiscard]] QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    const char *m_reason = nullptr;
};

} // namespace

TEST(AtomicWrite, AFullDiskFailsAndKeepsTheOldFile)
{
    struct Row
    {
        const char *name;
        qint64 filler; // bytes already on the disk
        qint64 size;
    };
    // A write smaller than Qt's write buffer meets the full disk only when the buffer is flushed.
    const Row rows[] = {
        {"larger than the disk", 0, 128 * 1024},
        {"larger than the space left, within one write buffer", 56 * 1024, 12 * 1024},
    };
    // On the 64 KiB disk, the first row writes 128 KiB, twice the disk; the second leaves at most
    // 8 KiB after 56 KiB of filler and wants 12 KiB.
    for (const Row &row : rows) {
        for (const Replacement::Way way : {Replacement::Write, Replacement::Copy}) {
            // Built before the disk, so a copy's source sits in an ordinary temporary folder and
            // only the target side meets the full disk.
            const Replacement replacement(way, QByteArray(row.size, 'x'));
            SCOPED_TRACE(std::string(row.name) + ", " + replacement.name());
            // A fresh disk per case, since each is unmounted at the end of its iteration and its
            // files go with it.
            const TinyDisk disk;
            if (!disk.mounted())
                GTEST_SKIP() << "cannot mount a small tmpfs: " << disk.reason();
            // The filler goes first and the old target after it, so the small old file still fits
            // and only the replacement runs out of space.
            writeFile(disk.path(), QStringLiteral("filler"), QByteArray(row.filler, 'f'));
            const QString target =
                writeFile(disk.path(), QStringLiteral("config/") + TargetName, OldText);
            const QFileDevice::Permissions before = QFile::permissions(target);

            const Result<void> written = replacement.into(target);
            ASSERT_FALSE(written.ok());
            // ENOSPC's text is expected for both sizes, whether the disk fills during a write call
            // or at the flush.
            EXPECT_EQ(written.failure().detail, qt_error_string(ENOSPC));
            expectOldFileWhole(target, before);
        }
    }
}

#endif

#ifdef Q_OS_UNIX

// A file with a second name elsewhere is written in place, so that both names keep showing one
// file; a write that cannot complete leaves both with the old bytes.
TEST(AtomicWrite, AHardLinkedFileIsWrittenInPlace)
{
    constexpr qint64 Limit = 4 * 1024;
    struct Row
    {
        const char *name;
        qint64 size;
        bool fits;
    };
    // OldText is 16 bytes, so the 3-byte row must shorten the file in place, the 2 KiB row grow
    // it, and the 16 KiB row crosses the 4 KiB limit.
    const Row rows[] = {
        {"shorter text", 3, true},
        {"longer text", Limit / 2, true},
        {"beyond the file size limit", 4 * Limit, false},
    };
    for (const Row &row : rows) {
        for (const Replacement::Way way : {Replacement::Write, Replacement::Copy}) {
            const Replacement replacement(way, QByteArray(row.size, 'x'));
            SCOPED_TRACE(std::string(row.name) + ", " + replacement.name());
            QTemporaryDir folder;
            // The second name lives in another folder, so the target's folder still holds only the
            // target for expectOldFileWhole.
            QTemporaryDir elsewhere;
            ASSERT_TRUE(folder.isValid() && elsewhere.isValid());
            const QString target = writeFile(folder.path(), TargetName, OldText);
            ASSERT_TRUE(QFile::setPermissions(target, Shared));
            const QString link = elsewhere.filePath(QStringLiteral("link"));
            ASSERT_EQ(
                ::link(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
                0);
            // A file renamed over the target would get a new inode and a link count of 1, leaving
            // the link on the old inode.
            struct stat before = {};
            ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &before), 0);

            const std::optional<Result<void>> written =
                runWithFileSizeLimit(Limit, [&] { return replacement.into(target); });
            if (!written)
                GTEST_SKIP() << "this system cannot limit the size of a file";
            struct stat after = {};
            ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &after), 0);
            // Same inode and still two names, for success and failure alike, show the write
            // happened in place.
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_nlink, 2u);
            if (row.fits) {
                ASSERT_TRUE(written->ok()) << written->failure().detail.toStdString();
                EXPECT_EQ(readAll(link), replacement.bytes());
                continue;
            }
            ASSERT_FALSE(written->ok());
            EXPECT_EQ(written->failure().detail, qt_error_string(EFBIG));
            EXPECT_EQ(readAll(link), OldText);
            // Both names are one inode, so the rights passed are the target's own; the bytes and
            // the folder listing are what this call checks.
            expectOldFileWhole(target, QFile::permissions(link));
        }
    }
}

TEST(AtomicWrite, AWriteProtectedFileIsRefusedEvenForRoot)
{
    for (const Replacement::Way way : {Replacement::Write, Replacement::Copy}) {
        const Replacement replacement(way, "{}");
        SCOPED_TRACE(replacement.name());
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString target = writeFile(folder.path(), TargetName, OldText);
        // No one holds write permission, yet root could still open the file for writing, so the
        // expected refusal must come from the file's mode.
        const QFileDevice::Permissions readOnly =
            QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        ASSERT_TRUE(QFile::setPermissions(target, readOnly));
        const QFileDevice::Permissions before = QFile::permissions(target);

        const Result<void> written = replacement.into(target);
        ASSERT_FALSE(written.ok());
        // Its own PermissionDenied code, where the other failures here report SystemReason.
        EXPECT_EQ(written.failure().code, FailureCode::PermissionDenied);
        expectOldFileWhole(target, before);
    }
}

#endif
