#include "config/OutsideFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isUnder(const QString &folder, const QString &fileName)
{
    QString prefix = QDir::cleanPath(folder);
    if (!prefix.endsWith(u'/'))
        prefix += u'/';
    // Names of a configuration are matched without regard to case, as the game does.
    return QDir::cleanPath(fileName).startsWith(prefix, Qt::CaseInsensitive);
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
