/*
 * Checks that writeFileAtomically and copyFileChecked refuse targets that are not regular files
 * and follow a symbolic link to a regular file. makeSocket and typeAt make and inspect the special
 * entries. Each row makes one kind of entry, runs both ways against it and expects the same
 * failure code, an unchanged file type and an unchanged folder listing. Rows the system will not
 * let the test make are printed and left out.
 */
#include "platform/AtomicWrite.h"
#include "platform/RegularFile.h"

#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>

namespace {

bool makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address = {};
    // The >= test leaves room for the terminating zero that the zero-initialised address already
    // holds.
    if (size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    // Closing the descriptor leaves the socket's entry in the folder, which is all the test needs.
    return bound;
}

// The type bits of what stands at the name itself (a link is not followed); 0 when nothing.
mode_t typeAt(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & S_IFMT;
}

} // namespace

// Neither a write nor a copy renames a new file over anything but a regular file: a device node
// replaced that way would be gone for every program of the system.
TEST(ReplaceTarget, AWriteOrCopyRefusesEverythingButARegularFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString source = writeFile(folder.path(), QStringLiteral("source"), "new bytes");
    const auto at = [&folder](const char *name) { return folder.filePath(QLatin1String(name)); };
    const struct
    {
        const char *name;
        std::function<bool(const QString &)> make;
        FailureCode reason;
    } rows[] = {
        {"fifo", [](const QString &p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         FailureCode::NotRegularFile},
        {"socket", makeSocket, FailureCode::NotRegularFile},
        {"folder", [](const QString &p) { return QDir().mkdir(p); }, FailureCode::NotRegularFile},
        {"device",
         [](const QString &p) {
             // the null device, made in the temporary folder only
             return ::mknod(QFile::encodeName(p).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         },
         FailureCode::NotRegularFile},
        {"link to a fifo",
         [&at](const QString &p) {
             // The fifo is made under another name in the same folder, so it is already in the
             // listing taken before the writes.
             return ::mkfifo(QFile::encodeName(at("linked-fifo")).constData(), 0600) == 0 &&
                    QFile::link(at("linked-fifo"), p);
         },
         FailureCode::NotRegularFile},
        {"link loop", [](const QString &p) { return QFile::link(p, p); }, FailureCode::SymlinkLoop},
    };
    // A link to itself cannot be resolved, so it has its own SymlinkLoop code instead of
    // NotRegularFile.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString target = at(row.name);
        // Making a device needs privileges and a socket path can be too long; such rows are
        // reported and skipped rather than failed.
        if (!row.make(target)) {
            std::printf("row left out: %s cannot be made here\n", row.name);
            continue;
        }
        // Taken with lstat, so a link row must still be the link afterwards, not whatever it
        // points to.
        const mode_t before = typeAt(target);
        const QStringList entriesBefore = QDir(folder.path()).entryList(QDir::AllEntries |
                                                                        QDir::System | QDir::Hidden |
                                                                        QDir::NoDotAndDotDot);
        for (const bool copy : {false, true}) {
            SCOPED_TRACE(copy ? "copy" : "write");
            const Result<void> done =
                copy ? copyFileChecked(source, target) : writeFileAtomically(target, "new bytes");
            ASSERT_FALSE(done.ok());
            EXPECT_EQ(done.failure().code, row.reason);
            EXPECT_EQ(typeAt(target), before);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System |
                                                    QDir::Hidden | QDir::NoDotAndDotDot),
                      entriesBefore)
                << "no temporary file is left behind";
        }
    }
}

TEST(ReplaceTarget, ALinkToARegularFileReplacesTheFileAndStaysALink)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString real = writeFile(folder.path(), QStringLiteral("real"), "old");
    const QString link = folder.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(real, link));
    const QString absent = folder.filePath(QStringLiteral("absent"));

    // The write goes through the link to the real file; typeAt then confirms the link itself was
    // not replaced by a regular file.
    ASSERT_TRUE(writeFileAtomically(link, "new").ok());
    EXPECT_EQ(readAll(real), QByteArray("new"));
    EXPECT_EQ(typeAt(link), mode_t(S_IFLNK));
    // A name where nothing exists yet is simply created.
    ASSERT_TRUE(writeFileAtomically(absent, "first").ok());
    EXPECT_EQ(readAll(absent), QByteArray("first"));
}
