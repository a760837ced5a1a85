#include "document/DiskStamp.h"

#include "document/TextCodec.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>

#include <algorithm>
#include <array>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

namespace {

// Times within this much of the moment a stamp is taken make it racy. It covers the two-second
// steps of FAT and the one-second steps of older file systems, with room for the moment
// between reading the bytes and reading the times.
constexpr qint64 racyWindowNs = 3'000'000'000;

qint64 nowNs()
{
    return QDateTime::currentMSecsSinceEpoch() * 1'000'000;
}

void markRacy(DiskStamp &stamp)
{
    stamp.racy =
        stamp.exists && std::max(stamp.modifiedNs, stamp.changedNs) >= nowNs() - racyWindowNs;
}

} // namespace

#ifdef Q_OS_UNIX

DiskStamp DiskStamp::metadataOf(const QString &fileName)
{
    DiskStamp stamp;
    struct stat status = {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = quint64(status.st_dev);
    stamp.inode = quint64(status.st_ino);
    stamp.size = qint64(status.st_size);
    stamp.modifiedNs = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    stamp.changedNs = qint64(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
    markRacy(stamp);
    return stamp;
}

#else

// Elsewhere only what Qt tells: no identity, times in milliseconds.
DiskStamp DiskStamp::metadataOf(const QString &fileName)
{
    DiskStamp stamp;
    const QFileInfo info(fileName);
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
    stamp.changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000;
    markRacy(stamp);
    return stamp;
}

#endif

QByteArray DiskStamp::hashOf(QByteArrayView bytes)
{
    // Not a defence against anyone: only a way to hold "these bytes" in 16 of them, taken for
    // every file a configuration reads, so it must cost a small part of reading it (a
    // cryptographic hash made loading a large configuration a tenth slower). Two runs of Qt's
    // own hash with different seeds make the chance that other bytes match negligible.
    const std::array<size_t, 2> seeds{0x9e3779b97f4a7c15u, 0xc2b2ae3d27d4eb4fu};
    QByteArray hash;
    for (const size_t seed : seeds) {
        const quint64 value = qHashBits(bytes.data(), size_t(bytes.size()), seed);
        hash.append(reinterpret_cast<const char *>(&value), sizeof value);
    }
    return hash;
}

DiskStamp DiskStamp::ofBytes(const QString &fileName, QByteArrayView bytes)
{
    // The bytes may be older than the times read now; a write in between is what makes a
    // stamp racy.
    DiskStamp stamp = metadataOf(fileName);
    if (stamp.exists)
        stamp.hash = hashOf(bytes);
    return stamp;
}

DiskStamp DiskStamp::ofRead(const QString &fileName, const FileFacts &facts, QByteArrayView bytes)
{
    if (!facts.known)
        return ofBytes(fileName, bytes);
    DiskStamp stamp;
    stamp.exists = true;
    stamp.device = facts.device;
    stamp.inode = facts.inode;
    stamp.size = facts.size;
    stamp.modifiedNs = facts.modifiedNs;
    stamp.changedNs = facts.changedNs;
    markRacy(stamp);
    stamp.hash = hashOf(bytes);
    return stamp;
}

bool DiskStamp::sameMetadata(const DiskStamp &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
}

Result<QByteArray> readWithStamp(const QString &fileName, qint64 maxSize, DiskStamp &stamp)
{
    stamp = DiskStamp::metadataOf(fileName);
    Result<QByteArray> bytes = readFileBytes(fileName, maxSize);
    if (bytes)
        stamp.hash = DiskStamp::hashOf(bytes.value());
    return bytes;
}

DiskCheck checkDisk(const QString &fileName, const DiskStamp &known, qint64 maxSize)
{
    DiskCheck check;
    check.stamp = DiskStamp::metadataOf(fileName);
    if (!check.stamp.exists) {
        check.change = known.exists ? DiskChange::Gone : DiskChange::None;
        return check;
    }
    if (known.exists && !known.racy && !known.hash.isEmpty() && check.stamp.sameMetadata(known)) {
        check.stamp.hash = known.hash;
        return check;
    }
    Result<QByteArray> bytes = readFileBytes(fileName, maxSize);
    if (!bytes) {
        // Gone between the two looks, or never readable.
        if (isFileAbsent(fileName)) {
            check.change = known.exists ? DiskChange::Gone : DiskChange::None;
            check.stamp = {};
            return check;
        }
        check.change = DiskChange::Unreadable;
        check.failure = bytes.failure();
        return check;
    }
    check.stamp.hash = DiskStamp::hashOf(bytes.value());
    if (known.exists && check.stamp.hash == known.hash)
        return check;
    check.change = DiskChange::Changed;
    check.bytes = std::move(bytes.value());
    return check;
}
