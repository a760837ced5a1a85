/*
 * Finds the system's 7-Zip command and builds its command line for writing a ZIP archive; the two
 * functions share no state and may be called in any order.
 */
#include "packing/SevenZip.h"

#include <QStandardPaths>

QString findSevenZip(const QStringList &searchPath)
{
    // "7zz" is tried before "7z", so the first name found wins when both are installed.
    for (const QString &name : {QStringLiteral("7zz"), QStringLiteral("7z")}) {
        // An empty list lets Qt search the folders of PATH, while a given list is the only place
        // searched.
        const QString found = searchPath.isEmpty()
                                  ? QStandardPaths::findExecutable(name)
                                  : QStandardPaths::findExecutable(name, searchPath);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QStringList sevenZipPackArguments(const QString &archive, const QStringList &files)
{
    // Archive and file names come only after "--", so none of them can be read as a switch.
    return QStringList{
               QStringLiteral("a"),     QStringLiteral("-tzip"),   QStringLiteral("-mm=Deflate64"),
               QStringLiteral("-mx=9"), QStringLiteral("-mcu=on"), QStringLiteral("-spd"),
               QStringLiteral("-bsp1"), QStringLiteral("-bso0"),   QStringLiteral("-bse2"),
               QStringLiteral("-y"),    QStringLiteral("--"),      archive} +
           files;
}
