#include "platform/AtomicWrite.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <QSaveFile>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace {

Failure failureOf(const QFileDevice &file)
{
    return Failure{FailureCode::SystemReason, file.errorString()};
}

// The device is opened unbuffered so that every write reaches the system here: a buffered
// QSaveFile meets a full disk only in the flush inside commit(), and commit() then renames the
// truncated file into place and returns true. A short write is repeated for the rest, because
// only a write that stores nothing at all sets the system's reason.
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

// commit() syncs as well but ignores the answer, and a file system that allocates late (network
// shares, quotas) reports a full disk only here.
Result<void> syncToDisk(const QSaveFile &file)
{
#ifdef Q_OS_UNIX
    // EINVAL and EROFS only say that this kind of file cannot be synced.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return Failure{FailureCode::SystemReason, qt_error_string(errno)};
#else
    Q_UNUSED(file);
#endif
    return {};
}

Result<void> writeReplacing(const QString &fileName, QByteArrayView bytes,
                            std::optional<QFileDevice::Permissions> permissions)
{
    if (Result<void> replaceable = checkReplaceableFile(fileName); !replaceable)
        return replaceable;
    // Until commit() the bytes live in a temporary file that the destructor removes.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureOf(file);
    if (permissions && !file.setPermissions(*permissions))
        return failureOf(file);
    if (Result<void> written = writeWhole(file, bytes); !written)
        return written;
    if (Result<void> synced = syncToDisk(file); !synced)
        return synced;
    if (!file.commit())
        return failureOf(file);
    return {};
}

} // namespace

Result<void> writeFileAtomically(const QString &fileName, QByteArrayView bytes)
{
    // QSaveFile gives the new file the permissions of the file it replaces.
    return writeReplacing(fileName, bytes, std::nullopt);
}

Result<void> copyFileChecked(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return failureOf(source);
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return failureOf(source);
    return writeReplacing(to, bytes, source.permissions());
}
