#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

Failure tooLarge(qint64 size)
{
    return Failure{FailureCode::FileTooLarge, QString::number(size)};
}

#ifdef Q_OS_UNIX

Failure openFailure(int error)
{
    switch (error) {
    case ELOOP:
        return Failure{FailureCode::SymlinkLoop, {}};
    case EACCES:
    case EPERM:
        return Failure{FailureCode::PermissionDenied, {}};
    case ENXIO: // a socket, or a device without a driver
    case ENODEV:
    case EISDIR:
        return Failure{FailureCode::NotRegularFile, {}};
    default:
        return Failure{FailureCode::SystemReason, qt_error_string(error)};
    }
}

class FileHandle
{
public:
    explicit FileHandle(int fd) : m_fd(fd) {}
    ~FileHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;
    [[nodiscard]] int fd() const { return m_fd; }

private:
    int m_fd;
};

#endif

} // namespace

#ifdef Q_OS_UNIX

Result<QByteArray> readRegularFile(const QString &fileName, qint64 maxSize, FileFacts *facts)
{
    // Opening is itself an act for some devices (a tape rewinds, a modem line is taken) and for
    // a FIFO (a waiting writer is let through), so the type is looked up by name first and
    // anything but a regular file is never opened. Without O_NONBLOCK, opening a FIFO put at
    // the name after that look-up would wait for a writer that may never come; the type is
    // checked again on the open handle, so a name swapped in between cannot slip through.
    const QByteArray name = QFile::encodeName(fileName);
    struct stat named = {};
    if (::stat(name.constData(), &named) != 0)
        return openFailure(errno);
    if (!S_ISREG(named.st_mode))
        return Failure{FailureCode::NotRegularFile, {}};
    FileHandle file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0)
        return openFailure(errno);
    struct stat status = {};
    if (::fstat(file.fd(), &status) != 0)
        return Failure{FailureCode::SystemReason, qt_error_string(errno)};
    if (!S_ISREG(status.st_mode))
        return Failure{FailureCode::NotRegularFile, {}};
    if (status.st_size > maxSize)
        return tooLarge(status.st_size);
    if (facts) {
        facts->known = true;
        facts->device = quint64(status.st_dev);
        facts->inode = quint64(status.st_ino);
        facts->size = qint64(status.st_size);
        facts->modifiedNs = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
        facts->changedNs = qint64(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
    }

    QByteArray bytes;
    // One byte more than the size: a read that comes back short has met the end of the file,
    // so a file read whole takes one read instead of a second one that finds nothing. Files
    // that give no size (those of /proc) are read until a read finds nothing.
    const bool sized = status.st_size > 0;
    bytes.resize(qsizetype(status.st_size) + (sized ? 1 : 0));
    qint64 done = 0;
    // A file that grows while it is read is read up to one byte past the limit, never more.
    for (;;) {
        if (done == bytes.size()) {
            if (done > maxSize)
                return tooLarge(done);
            bytes.resize(qsizetype(std::min<qint64>(done + 65536, maxSize + 1)));
        }
        const ssize_t got = ::read(file.fd(), bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Failure{FailureCode::SystemReason, qt_error_string(errno)};
        }
        if (got == 0)
            break;
        done += got;
        if (sized && done < bytes.size())
            break;
    }
    if (done > maxSize)
        return tooLarge(done);
    bytes.resize(qsizetype(done));
    return bytes;
}

Result<void> checkReplaceableFile(const QString &fileName)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0) {
        // Nothing there, or a dangling link: the rename puts the first file in its place.
        if (errno == ENOENT)
            return {};
        return openFailure(errno);
    }
    if (!S_ISREG(status.st_mode))
        return Failure{FailureCode::NotRegularFile, {}};
    return {};
}

bool isFileAbsent(const QString &fileName)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) == 0)
        return false;
    return errno == ENOENT || errno == ENOTDIR;
}

#else

// Elsewhere only what Qt tells: the type and size by name, then the capped read.
Result<QByteArray> readRegularFile(const QString &fileName, qint64 maxSize, FileFacts *)
{
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        return Failure{FailureCode::NotRegularFile, {}};
    if (info.size() > maxSize)
        return tooLarge(info.size());
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{FailureCode::SystemReason, file.errorString()};
    QByteArray bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError)
        return Failure{FailureCode::SystemReason, file.errorString()};
    if (bytes.size() > maxSize)
        return tooLarge(bytes.size());
    return bytes;
}

Result<void> checkReplaceableFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        return Failure{FailureCode::NotRegularFile, {}};
    return {};
}

bool isFileAbsent(const QString &fileName)
{
    return !QFileInfo::exists(fileName);
}

#endif
