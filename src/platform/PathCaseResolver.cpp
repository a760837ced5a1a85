/*
 * Finds the real spelling on disk of a path whose letter case may be wrong. resolve caches whole
 * answers per path; resolveOnDisk rebuilds the path one component at a time, keeping each
 * component that exists as typed and otherwise taking the folder entry that matches it without
 * regard to case; entriesOf caches each folder listing. Both caches live as long as the resolver
 * does.
 */
#include "platform/PathCaseResolver.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

QString joined(const QString &folder, const QString &name)
{
    // Avoids a doubled separator after the root "/" and gives a bare name when there is no folder
    // yet.
    return folder.isEmpty() || folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

QString PathCaseResolver::resolve(const QString &path)
{
    // Empty input is returned as it is and never cached.
    if (path.isEmpty())
        return path;
    if (const auto known = m_resolved.constFind(path); known != m_resolved.cend())
        return *known;
    const QString resolved = resolveOnDisk(path);
    m_resolved.insert(path, resolved);
    return resolved;
}

QString PathCaseResolver::resolveOnDisk(const QString &path)
{
    if (QFileInfo::exists(path))
        return path;

    // Empty parts are skipped, so "a//b/" comes back as "a/b". For example, "/home/u/docs/A.txt"
    // with "Docs/a.txt" on disk becomes "/home/u/Docs/a.txt".
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString current = path.startsWith(u'/') ? QStringLiteral("/") : QString();
    bool matching = true;
    for (const QString &part : parts) {
        const QString exact = joined(current, part);
        // "." and ".." are kept as typed and never matched against a listing.
        if (!matching || part == u"." || part == u".." || QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        // A relative path with no components joined yet is looked up in the current folder.
        const QStringList &entries = entriesOf(current.isEmpty() ? QStringLiteral(".") : current);
        const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString &e) {
            return e.compare(part, Qt::CaseInsensitive) == 0;
        });
        // Past a component that matches nothing, nothing below it can exist either.
        matching = match != entries.end();
        current = matching ? joined(current, *match) : exact;
    }
    return current;
}

const QStringList &PathCaseResolver::entriesOf(const QString &folder)
{
    auto it = m_listings.find(folder);
    if (it == m_listings.end()) {
        // Sorted, so that of two names differing only in case the same one always wins.
        it = m_listings.insert(folder,
                               QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot,
                                                      QDir::Name));
    }
    return *it;
}
