#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Finds the file a Windows user meant on a case-sensitive file system: when a path does not
// exist as written, each component is matched without regard to case. Folder listings are
// kept, so resolving many names in the same folders stays cheap.
class PathCaseResolver
{
public:
    // The existing path that matches `path` (itself when it exists as written), or `path`
    // unchanged when nothing matches.
    [[nodiscard]] QString resolve(const QString &path);

private:
    [[nodiscard]] const QStringList &entriesOf(const QString &folder);

    QHash<QString, QStringList> m_listings;
};
