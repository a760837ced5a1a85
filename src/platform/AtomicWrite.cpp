#include "platform/AtomicWrite.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

#include <optional>

namespace {

Failure failureOf(const QFileDevice &file)
{
    return Failure{FailureCode::SystemReason, file.errorString()};
}

Result<QByteArray> readSource(const QString &from, QFileDevice::Permissions &permissions)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return failureOf(source);
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return failureOf(source);
    permissions = source.permissions();
    return bytes;
}

} // namespace

#ifdef Q_OS_UNIX

namespace {

Failure systemFailure(int error)
{
    return Failure{FailureCode::SystemReason, qt_error_string(error)};
}

QByteArray nativeName(const QString &fileName)
{
    return QFile::encodeName(fileName);
}

// A symbolic link is written through: the file it leads to takes the text and the link stays.
QString finalName(const QString &fileName)
{
    QFileInfo info(fileName);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == 40)
            return fileName;
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

// 0 or the system's reason. A short write is repeated for the rest, because only a write that
// stores nothing at all says why.
int writeAt(int fd, QByteArrayView bytes, off_t offset)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(left), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        data += written;
        left -= written;
        offset += written;
    }
    return 0;
}

// A file system that allocates late (network shares, quotas) reports a full disk only here.
// EINVAL and EROFS only say that this kind of file cannot be synced.
int syncFile(int fd)
{
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

// Owner and group first: a change of owner clears the set-id bits that the mode then restores.
// Only the owner's own groups are open to a user who is not root, so the group is tried alone.
void giveOwnerAndMode(int fd, const struct stat &model)
{
    if (::fchown(fd, model.st_uid, model.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), model.st_gid);
    (void)::fchmod(fd, model.st_mode & 07777);
}

// The rename itself is on disk only once the folder is.
void syncFolder(const QString &folder)
{
    const int fd = ::open(nativeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

// A new file with a short name of its own in the folder: the file's own name with a suffix can
// be longer than the system allows.
int createTemporary(const QString &folder, QString &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + QStringLiteral("/.tolvane-") +
               QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
        const int fd =
            ::open(nativeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

Result<void> replaceThroughTemporary(const QString &target, QByteArrayView bytes,
                                     const std::optional<struct stat> &model,
                                     std::optional<QFileDevice::Permissions> permissions)
{
    const QString folder = QFileInfo(target).absolutePath();
    QString temporary;
    const int fd = createTemporary(folder, temporary);
    if (fd < 0)
        return systemFailure(errno);
    const auto fail = [&](int error) -> Result<void> {
        ::close(fd);
        ::unlink(nativeName(temporary).constData());
        return systemFailure(error);
    };
    if (const int error = writeAt(fd, bytes, 0))
        return fail(error);
    if (model)
        giveOwnerAndMode(fd, *model);
    if (const int error = syncFile(fd))
        return fail(error);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(nativeName(temporary).constData());
        return systemFailure(error);
    }
    if (permissions)
        QFile::setPermissions(temporary, *permissions);
    if (::rename(nativeName(temporary).constData(), nativeName(target).constData()) != 0) {
        const int error = errno;
        ::unlink(nativeName(temporary).constData());
        return systemFailure(error);
    }
    syncFolder(folder);
    return {};
}

// A file with other hard links is rewritten where it is: a new file renamed into its place
// would part it from its other names. Its new size is taken first, so a full disk fails before
// any byte changes, and the old bytes are put back if writing still fails.
Result<void> writeInPlace(const QString &target, QByteArrayView bytes)
{
    const int fd = ::open(nativeName(target).constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return systemFailure(errno);
    const auto fail = [fd](int error) -> Result<void> {
        ::close(fd);
        return systemFailure(error);
    };
    struct stat now = {};
    if (::fstat(fd, &now) != 0)
        return fail(errno);
    if (!S_ISREG(now.st_mode))
        return fail(EINVAL);
    QByteArray old(qsizetype(now.st_size), Qt::Uninitialized);
    for (qsizetype done = 0; done < old.size();) {
        const ssize_t got = ::pread(fd, old.data() + done, size_t(old.size() - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got < 0)
                return fail(errno);
            old.truncate(done);
            break;
        }
        done += got;
    }
    if (bytes.size() > old.size()) {
        // Where the file system cannot reserve space ahead, the write itself has to tell.
        const int reserved = ::posix_fallocate(fd, 0, off_t(bytes.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL && reserved != ENOSYS)
            return fail(reserved);
    }
    int error = writeAt(fd, bytes, 0);
    if (error == 0 && ::ftruncate(fd, off_t(bytes.size())) != 0)
        error = errno;
    if (error == 0)
        error = syncFile(fd);
    if (error != 0) {
        if (writeAt(fd, old, 0) == 0)
            (void)::ftruncate(fd, off_t(old.size()));
        return fail(error);
    }
    if (::close(fd) != 0)
        return systemFailure(errno);
    return {};
}

// `permissions`, when given, replace those of the file written over.
Result<void> writeReplacing(const QString &fileName, QByteArrayView bytes,
                            std::optional<QFileDevice::Permissions> permissions)
{
    // Never rename over a device, a FIFO or a folder that stands under the name.
    if (Result<void> regular = checkReplaceableFile(fileName); !regular)
        return regular;
    const QString target = finalName(fileName);
    struct stat old = {};
    if (::stat(nativeName(target).constData(), &old) != 0) {
        if (errno != ENOENT)
            return systemFailure(errno);
        return replaceThroughTemporary(target, bytes, std::nullopt, permissions);
    }
    if (!S_ISREG(old.st_mode))
        return Failure{FailureCode::NotRegularFile, {}};
    if (const Result<void> replaceable = checkReplaceable(target); !replaceable)
        return replaceable;
    if (old.st_nlink > 1) {
        if (const Result<void> written = writeInPlace(target, bytes); !written)
            return written;
        if (permissions)
            QFile::setPermissions(target, *permissions);
        return {};
    }
    return replaceThroughTemporary(target, bytes, old, permissions);
}

} // namespace

Result<void> checkReplaceable(const QString &fileName)
{
    struct stat info = {};
    const QByteArray name = nativeName(fileName);
    if (::stat(name.constData(), &info) != 0)
        return {};
    // A file nobody may write is write-protected even for root, who could write it anyway.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        ::access(name.constData(), W_OK) != 0)
        return Failure{FailureCode::PermissionDenied, fileName};
    return {};
}

void takeOwnership(const QString &model, const QString &fileName)
{
    struct stat info = {};
    if (::stat(nativeName(model).constData(), &info) != 0)
        return;
    const int fd = ::open(nativeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return;
    giveOwnerAndMode(fd, info);
    ::close(fd);
}

#else

namespace {

Result<void> writeWhole(QSaveFile &file, QByteArrayView bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const qint64 chunk = file.write(bytes.data() + written, bytes.size() - written);
        if (chunk <= 0)
            return failureOf(file);
        written += qsizetype(chunk);
    }
    return {};
}

// The device is opened unbuffered so that every write reaches the system here: a buffered
// QSaveFile meets a full disk only in the flush inside commit(), and commit() then renames the
// truncated file into place and returns true.
Result<void> writeReplacing(const QString &fileName, QByteArrayView bytes,
                            std::optional<QFileDevice::Permissions> permissions)
{
    if (Result<void> regular = checkReplaceableFile(fileName); !regular)
        return regular;
    if (const Result<void> replaceable = checkReplaceable(fileName); !replaceable)
        return replaceable;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureOf(file);
    if (permissions && !file.setPermissions(*permissions))
        return failureOf(file);
    if (Result<void> written = writeWhole(file, bytes); !written)
        return written;
    if (!file.commit())
        return failureOf(file);
    return {};
}

} // namespace

Result<void> checkReplaceable(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (info.exists() && !info.isWritable())
        return Failure{FailureCode::PermissionDenied, fileName};
    return {};
}

void takeOwnership(const QString &model, const QString &fileName)
{
    QFile::setPermissions(fileName, QFile::permissions(model));
}

#endif

Result<void> writeFileAtomically(const QString &fileName, QByteArrayView bytes)
{
    return writeReplacing(fileName, bytes, std::nullopt);
}

Result<void> copyFileChecked(const QString &from, const QString &to)
{
    QFileDevice::Permissions permissions;
    const Result<QByteArray> bytes = readSource(from, permissions);
    if (!bytes)
        return bytes.failure();
    return writeReplacing(to, bytes.value(), permissions);
}
