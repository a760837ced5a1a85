#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QString>

// The largest configuration file read unless asked otherwise; the largest real one is tens of
// kilobytes, so anything near this is a mistake or a trap.
inline constexpr qint64 defaultMaxFileSize = 64LL * 1024 * 1024;

// What the system said of an open file just before its bytes were read.
struct FileFacts
{
    bool known = false; // only where the system tells it for an open file
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0; // since the epoch
    qint64 changedNs = 0;
};

// The whole content of a regular file (a symbolic link is followed). Anything else - a FIFO,
// a socket, a device, a folder - is refused without waiting on it, and so is a file larger than
// `maxSize`, without reading it. The type is looked up before anything is opened, so a
// device or a FIFO is never opened at all. Failures name their reason: not a regular file, too many
// levels of symbolic links, permission denied, the size, or the system's own text. `facts`,
// when given, takes what the system said of the file before it was read.
[[nodiscard]] Result<QByteArray> readRegularFile(const QString &fileName, qint64 maxSize,
                                                 FileFacts *facts = nullptr);

// Whether a finished file may be renamed over fileName: nothing is there yet, or a regular file
// is (a symbolic link is followed). A folder, a device, a FIFO or a socket is refused as not a
// regular file, and a symbolic link loop as such, so that a save never replaces a device node.
[[nodiscard]] Result<void> checkReplaceableFile(const QString &fileName);

// True only when nothing at all is at that name (a dangling symbolic link included). A name that
// cannot be looked up for another reason - a link loop, a folder without permission - exists,
// so that it is reported as unreadable with that reason instead of as missing.
[[nodiscard]] bool isFileAbsent(const QString &fileName);
