/*
 * Fills a folder with entries that a configuration reader must refuse, each paired with the
 * failure it should give, plus a boot file that refers to all of them and then to two plain files.
 * Every entry is recorded even when it cannot be made; its skip text says why, so a test can leave
 * that row out. walkOrder lists the names in the order the boot file uses them. The destructor
 * gives the locked folder its permission back so the folder can be removed.
 */
#include "support/HostileEntries.h"

#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <iostream>

namespace {

// A socket file at `path`; false when the system cannot bind one there.
bool makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address = {};
    // The name plus its terminating zero must fit in sun_path, so a name as long as the array is
    // refused.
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
    return bound;
}

// This is 10,737,418,240 bytes. The file reaches that size through truncate, without its bytes
// being written.
const qint64 sparseSize = 10LL * 1024 * 1024 * 1024;

} // namespace

HostileConfiguration::HostileConfiguration(const QString &folder) : m_folder(folder)
{
    const auto at = [&folder](const char *name) {
        return QFile::encodeName(folder + u'/' + QLatin1String(name));
    };
    const auto add = [this](const char *name, FailureCode reason, bool made, const char *why,
                            const QString &detail = {}) {
        m_entries.push_back({QString::fromLatin1(name), reason, detail,
                             made ? QString() : QString::fromLatin1(why)});
    };

    add("fifo.xc", FailureCode::NotRegularFile, ::mkfifo(at("fifo.xc").constData(), 0600) == 0,
        "mkfifo failed");
    add("socket.xc", FailureCode::NotRegularFile, makeSocket(folder + QStringLiteral("/socket.xc")),
        "no socket can be bound in the temporary folder");
    add("zero.xc", FailureCode::NotRegularFile,
        QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/zero.xc")),
        "no symbolic link to /dev/zero");
    add("dir.xc", FailureCode::NotRegularFile, QDir(folder).mkdir(QStringLiteral("dir.xc")),
        "cannot make a folder");
    add("loop.xc", FailureCode::SymlinkLoop,
        QFile::link(folder + QStringLiteral("/loop.xc"), folder + QStringLiteral("/loop.xc")),
        "no symbolic link loop");
    add("huge.xc", FailureCode::FileTooLarge,
        ::truncate(writeFile(folder, QStringLiteral("huge.xc"), "{}").toLocal8Bit().constData(),
                   sparseSize) == 0,
        "no sparse file of 10 GB", QString::number(sparseSize));
    writeFile(folder, QStringLiteral("locked/inside.xc"), "{}");
    const bool locked = ::chmod(at("locked").constData(), 0) == 0;
    // The file is written before its folder loses permission. Root can still read through such a
    // folder, so under root this row is skipped.
    add("locked/inside.xc", FailureCode::PermissionDenied, locked && ::geteuid() != 0,
        ::geteuid() == 0 ? "root reads a file in a folder without permission"
                         : "cannot take the folder's permission away");

    QByteArray boot = "{\n";
    // Each entry adds one line that names itself, such as "fifo.xc": ${"fifo.xc":"a"}, so the walk
    // meets the entries in the order they were added.
    for (const Entry &entry : m_entries)
        boot += "  \"" + entry.relativeName.toUtf8() + "\": ${\"" + entry.relativeName.toUtf8() +
                "\":\"a\"},\n";
    boot += "  \"after\": ${\"after.xc\":\"a\"}\n}\n";
    writeFile(folder, QStringLiteral("@xvm.xc"), boot);
    writeFile(folder, QStringLiteral("after.xc"), R"({ "a": ${"behind.xc":"b"} })");
    writeFile(folder, QStringLiteral("behind.xc"), R"({ "b": 1 })");
}

HostileConfiguration::~HostileConfiguration()
{
    // The temporary folder can only be removed once its inner folder is open again.
    ::chmod(QFile::encodeName(m_folder + QStringLiteral("/locked")).constData(), 0700);
}

void HostileConfiguration::noteSkipped(const Entry &entry)
{
    std::cout << "row left out: " << entry.relativeName.toStdString() << ": "
              << entry.skip.toStdString() << '\n';
}

QString HostileConfiguration::bootFile() const
{
    return m_folder + QStringLiteral("/@xvm.xc");
}

QStringList HostileConfiguration::walkOrder() const
{
    QStringList names{QStringLiteral("@xvm.xc")};
    for (const Entry &entry : m_entries)
        names << entry.relativeName;
    names << QStringLiteral("after.xc") << QStringLiteral("behind.xc");
    return names;
}
