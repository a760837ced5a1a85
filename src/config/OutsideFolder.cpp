#include "config/OutsideFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QString folderPrefix(const QString &folder)
{
    QString prefix = QDir::cleanPath(folder);
    if (!prefix.endsWith(u'/'))
        prefix += u'/';
    return prefix;
}

bool startsWithFolder(const QString &fileName, const QString &prefix)
{
    // Names of a configuration are matched without regard to case, as the game does.
    return QDir::cleanPath(fileName).startsWith(prefix, Qt::CaseInsensitive);
}

bool isUnder(const QString &folder, const QString &fileName)
{
    return startsWithFolder(fileName, folderPrefix(folder));
}

} // namespace

bool liesOutsideFolder(const QString &bootFolder, const QString &fileName)
{
    if (bootFolder.isEmpty())
        return false;
    if (!isUnder(bootFolder, fileName))
        return true;
    const QString realFolder = QFileInfo(bootFolder).canonicalFilePath();
    const QString realFile = QFileInfo(fileName).canonicalFilePath();
    // A name that cannot be resolved (missing, a loop) is judged by its name alone.
    if (realFolder.isEmpty() || realFile.isEmpty())
        return false;
    return !isUnder(realFolder, realFile);
}

OutsideFolderCache::OutsideFolderCache(const QString &bootFolder) : m_bootFolder(bootFolder)
{
    if (bootFolder.isEmpty())
        return;
    m_namePrefix = folderPrefix(bootFolder);
    const QString realFolder = QFileInfo(bootFolder).canonicalFilePath();
    if (!realFolder.isEmpty())
        m_realPrefix = folderPrefix(realFolder);
}

QString OutsideFolderCache::canonicalFolder(const QString &folder)
{
    auto found = m_realFolders.constFind(folder);
    if (found == m_realFolders.cend())
        found = m_realFolders.insert(folder, QFileInfo(folder).canonicalFilePath());
    return *found;
}

bool OutsideFolderCache::liesOutside(const QString &fileName)
{
    if (m_bootFolder.isEmpty())
        return false;
    if (!startsWithFolder(fileName, m_namePrefix))
        return true;
    if (m_realPrefix.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    // A file that is no symbolic link is where its folder really is; only links are followed
    // to their end.
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const QStringView last = QStringView(fileName).sliced(slash + 1);
    struct stat status = {};
    if (slash > 0 && !last.isEmpty() && last != u"." && last != u".." &&
        ::lstat(QFile::encodeName(fileName).constData(), &status) == 0 &&
        !S_ISLNK(status.st_mode)) {
        const QString realFolder = canonicalFolder(fileName.left(slash));
        if (!realFolder.isEmpty()) {
            const QString realFile =
                realFolder == u"/" ? fileName.mid(slash) : realFolder + fileName.mid(slash);
            return !startsWithFolder(realFile, m_realPrefix);
        }
    }
#endif
    const QString realFile = QFileInfo(fileName).canonicalFilePath();
    // A name that cannot be resolved (missing, a loop) is judged by its name alone.
    if (realFile.isEmpty())
        return false;
    return !startsWithFolder(realFile, m_realPrefix);
}
