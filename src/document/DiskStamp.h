#pragma once

#include "base/Result.h"
#include "platform/RegularFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What a file on disk was when a document last read its text from it or wrote its text to it:
// enough to tell, mostly without reading it again, whether another program has changed it since.
struct DiskStamp
{
    bool exists = false;
    // The file's identity: another file renamed into its place has another one.
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    // In nanoseconds since the epoch. The change time moves on every write, also one that puts
    // the modification time back (an archive unpacked over the file, `touch -r`).
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    // A hash of the bytes; empty when the file does not exist or its bytes are unknown.
    QByteArray hash;
    // The file was modified so shortly before the stamp was taken that a write after the bytes
    // were read could have left the times as they are (they tick in steps of milliseconds, of
    // seconds on some file systems): the times cannot vouch for the bytes, so the next check
    // compares the bytes themselves.
    bool racy = false;

    // The stamp of a file that holds `bytes`, just read or written. Its times are taken now, so
    // they may be later than the bytes; such a stamp comes out racy.
    [[nodiscard]] static DiskStamp ofBytes(const QString &fileName, QByteArrayView bytes);
    // The stamp of a file read as `bytes`, from what the system said of it just before the
    // read; without such facts, as ofBytes.
    [[nodiscard]] static DiskStamp ofRead(const QString &fileName, const FileFacts &facts,
                                          QByteArrayView bytes);
    // What the file is now, without its bytes: no hash.
    [[nodiscard]] static DiskStamp metadataOf(const QString &fileName);
    [[nodiscard]] static QByteArray hashOf(QByteArrayView bytes);

    // The same file with the same size and times: unless racy, nothing was written to it since.
    [[nodiscard]] bool sameMetadata(const DiskStamp &other) const;
};

// How a file differs from what its stamp says it held.
enum class DiskChange
{
    None,       // it holds the same bytes, or it was and still is absent
    Changed,    // other bytes, or it exists where there was nothing
    Gone,       // it existed and is now absent (deleted or renamed away)
    Unreadable, // it exists and cannot be read, so whether it changed is unknown
};

struct DiskCheck
{
    DiskChange change = DiskChange::None;
    // The file as it is now. With None, a stamp to take in the old one's place (the same bytes,
    // perhaps newer times); with Changed, the stamp of `bytes`.
    DiskStamp stamp;
    // The file's bytes, with Changed.
    QByteArray bytes;
    // Why it could not be read, with Unreadable.
    Failure failure;
};

// Compares the file with what `known` says it held. The times and identity settle it when they
// are unchanged and the stamp is not racy; otherwise the file is read (at most `maxSize` bytes)
// and its hash decides, so that a file touched or rewritten with the same bytes (our own save,
// an editor that saves unchanged text) is not taken for a change. The times are read before
// the bytes: a write that comes in between leaves newer times behind, which the next check
// catches.
[[nodiscard]] DiskCheck checkDisk(const QString &fileName, const DiskStamp &known, qint64 maxSize);

// Reads the file as checkDisk would for a change: its bytes and their stamp, the times taken
// before the bytes.
[[nodiscard]] Result<QByteArray> readWithStamp(const QString &fileName, qint64 maxSize,
                                               DiskStamp &stamp);
