/*
 * Walks a path one component at a time, keeping each that exists as written and otherwise taking
 * the first name in its folder's sorted listing that matches without regard to case; listings are
 * kept per folder string for the object's life.
 */
#include "config/PathCaseResolver.h"

#include <QDir>
#include <QFileInfo>

QString PathCaseResolver::resolve(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    const bool absolute = path.startsWith(u'/');
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    // Example: for "/data/Mods/XVM.xc" with only "/data/mods/xvm.xc" on disk, "/data" is kept,
    // then "Mods" and "XVM.xc" are taken from the listings as "mods" and "xvm.xc".
    for (const QString &part : parts) {
        const QString folder = current.isEmpty() ? QStringLiteral(".") : current;
        const QString exact = current.isEmpty() || current.endsWith(u'/')
                                  ? current + part
                                  : current + u'/' + part;
        if (part == u"." || part == u".." || QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        const QStringList &entries = entriesOf(folder);
        const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString &e) {
            return e.compare(part, Qt::CaseInsensitive) == 0;
        });
        // One unmatched component gives up on the whole path, returning it exactly as passed in.
        if (match == entries.end())
            return path;
        current = current.isEmpty() || current.endsWith(u'/') ? current + *match
                                                              : current + u'/' + *match;
    }
    return current;
}

const QStringList &PathCaseResolver::entriesOf(const QString &folder)
{
    // A folder that is missing or cannot be listed is kept as an empty list too, so it is not
    // listed again.
    auto it = m_listings.find(folder);
    if (it == m_listings.end()) {
        // Sorted, so that of two names differing only in case the same one always wins.
        it = m_listings.insert(folder, QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                                  QDir::System | QDir::NoDotAndDotDot,
                                                              QDir::Name));
    }
    return *it;
}
