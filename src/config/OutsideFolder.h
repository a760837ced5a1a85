#pragma once

#include <QHash>
#include <QString>

// Whether a file of a configuration lies outside the boot file's folder tree: by its name (a
// reference that climbs with "../" or names another place) or, when it exists, by where its
// symbolic links lead. Such files are still part of the configuration, as the game reads them,
// but the user is told before one is written. `bootFolder` ends with "/".
[[nodiscard]] bool liesOutsideFolder(const QString &bootFolder, const QString &fileName);

// The same judgement for many files of one configuration, as a listing of it asks: the real
// place of the boot folder and of each folder of the files is found once, and a file that is
// no symbolic link costs one look at the disk.
class OutsideFolderCache
{
public:
    explicit OutsideFolderCache(const QString &bootFolder);

    // What liesOutsideFolder(bootFolder, fileName) says.
    [[nodiscard]] bool liesOutside(const QString &fileName);

private:
    [[nodiscard]] QString canonicalFolder(const QString &folder);

    QString m_bootFolder;
    QString m_namePrefix; // the boot folder cleaned, with its trailing "/"
    QString m_realPrefix; // where it really is, with its trailing "/"; empty when unknown
    QHash<QString, QString> m_realFolders;
};
