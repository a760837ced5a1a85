/*
 * Decides whether two names reach one file, and reads a file's device and node. On Windows the
 * cleaned names are only compared without case, and no identity or extra links are reported.
 * Elsewhere stat follows symbolic links to compare device and inode.
 */
#include "platform/SameFile.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
bool isSameFile(const QString &first, const QString &second)
{
    return QDir::cleanPath(first).compare(QDir::cleanPath(second), Qt::CaseInsensitive) == 0;
}

bool hasOtherLinks(const QString &)
{
    return false;
}

std::optional<FileIdentity> fileIdentity(const QString &)
{
    return std::nullopt;
}
#else
#include <sys/stat.h>

bool isSameFile(const QString &first, const QString &second)
{
    // Equal cleaned names match even when nothing exists yet. Otherwise both names must stat.
    if (QDir::cleanPath(first) == QDir::cleanPath(second))
        return true;
    struct stat a = {};
    struct stat b = {};
    if (::stat(QFile::encodeName(first).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(second).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool hasOtherLinks(const QString &fileName)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(fileName).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_nlink > 1;
}

std::optional<FileIdentity> fileIdentity(const QString &fileName)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{quint64(info.st_dev), quint64(info.st_ino)};
}
#endif
