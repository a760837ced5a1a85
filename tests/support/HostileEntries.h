#pragma once

#include "base/Result.h"

#include <QString>

#include <vector>

// A configuration whose boot file refers to one entry of every kind that must not be read as a
// file - a FIFO, a socket, /dev/zero through a symbolic link, a folder, a symbolic link loop, a
// sparse file over the size limit, a file in a folder without permission - and then to a
// plain file, after.xc, which refers to behind.xc. The entries are made in the order listed.
class HostileConfiguration
{
public:
    struct Entry
    {
        QString relativeName;
        FailureCode reason;
        QString detail; // the failure's detail, when it has one
        // Why this entry cannot be made or cannot fail here; empty when it can.
        QString skip;
    };

    explicit HostileConfiguration(const QString &folder);
    ~HostileConfiguration();
    HostileConfiguration(const HostileConfiguration &) = delete;
    HostileConfiguration &operator=(const HostileConfiguration &) = delete;

    // Says in the test's output that a row was left out, and why. (Not in GoogleTest's own
    // words for a skip, which would make CTest count the whole test as skipped.)
    static void noteSkipped(const Entry &entry);

    [[nodiscard]] QString bootFile() const;
    [[nodiscard]] const std::vector<Entry> &entries() const { return m_entries; }
    // Every relative name in the order of the walk: the boot file, the entries, after.xc and
    // behind.xc.
    [[nodiscard]] QStringList walkOrder() const;

private:
    QString m_folder;
    std::vector<Entry> m_entries;
};
