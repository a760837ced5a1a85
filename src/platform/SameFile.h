#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

// Whether two full names lead to the same file, as the file system sees it: "A.xc" and "a.xc"
// are one file on a file system that ignores case and two files on one that does not. A name
// that does not exist yet is the same file only when it is written the same way.
[[nodiscard]] bool isSameFile(const QString &first, const QString &second);

// What makes a file itself whatever name leads to it: the device and the node on it.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

[[nodiscard]] inline size_t qHash(const FileIdentity &identity, size_t seed = 0)
{
    return qHashMulti(seed, identity.device, identity.inode);
}

// The identity of the file a name leads to (through symbolic links); none when it cannot be
// looked up, or where the system has no such identity.
[[nodiscard]] std::optional<FileIdentity> fileIdentity(const QString &fileName);

// Whether the file has other names (hard links) besides this one: a save that puts a new file
// in its place would part them.
[[nodiscard]] bool hasOtherLinks(const QString &fileName);
