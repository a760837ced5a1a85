#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Finds the file a Windows user or program meant on a case-sensitive file system: when a path
// does not exist as written, each component is matched without regard to case. Folder listings
// are kept, and so are the names resolved, so resolving many names in the same folders, or one
// name many times, stays cheap: one resolver serves one look at the disk, such as one walk.
class PathCaseResolver
{
public:
    // `path` with each component that exists in some spelling written as on disk. From the
    // first component that matches nothing on, the rest stays as written, so a file still to be
    // created lands in the folders that already exist.
    [[nodiscard]] QString resolve(const QString &path);

private:
    [[nodiscard]] QString resolveOnDisk(const QString &path);
    [[nodiscard]] const QStringList &entriesOf(const QString &folder);

    QHash<QString, QStringList> m_listings;
    QHash<QString, QString> m_resolved;
};
