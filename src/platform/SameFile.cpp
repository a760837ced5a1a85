#include "platform/SameFile.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
bool isSameFile(const QString &first, const QString &second)
{
    return QDir::cleanPath(first).compare(QDir::cleanPath(second), Qt::CaseInsensitive) == 0;
}
#else
#include <sys/stat.h>

bool isSameFile(const QString &first, const QString &second)
{
    if (QDir::cleanPath(first) == QDir::cleanPath(second))
        return true;
    struct stat a = {};
    struct stat b = {};
    if (::stat(QFile::encodeName(first).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(second).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
#endif
