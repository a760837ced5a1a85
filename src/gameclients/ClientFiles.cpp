/*
 * Helpers for reading the game's descriptor files, cutting values out of their bytes, and stepping
 * through slash-separated folder paths.
 */
#include "gameclients/ClientFiles.h"

#include <QFile>
#include <QFileInfo>

DescriptorFile readDescriptorFile(const QString &fileName)
{
    DescriptorFile result;
    QFile file(fileName);
    // Anything else of that name (a folder, say) exists but cannot be read.
    if (!QFileInfo::exists(fileName))
        return result;
    // From here on a failure is reported as Failed with the device's error text; bytes are cleared
    // after a read error so that part of a file is never taken as its content.
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = DescriptorFile::Failed;
        result.reason = file.errorString();
        return result;
    }
    result.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = DescriptorFile::Failed;
        result.reason = file.errorString();
        result.bytes.clear();
        return result;
    }
    result.status = DescriptorFile::Read;
    return result;
}

QByteArray trimmedText(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && quint8(text[begin]) <= ' ')
        ++begin;
    while (end > begin && quint8(text[end - 1]) <= ' ')
        --end;
    return text.sliced(begin, end - begin).toByteArray();
}

std::optional<QByteArray> textBetween(QByteArrayView text, QByteArrayView open,
                                      QByteArrayView close, qsizetype from, qsizetype *end)
{
    const qsizetype at = text.indexOf(open, from);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + open.size();
    // The close tag is searched from the end of the open tag: with "<v>" and "</v>" in "<v>1</v>",
    // start is 3, stop is 4, the result is "1" and *end is 8.
    const qsizetype stop = text.indexOf(close, start);
    if (stop < 0)
        return std::nullopt;
    if (end)
        *end = stop + close.size();
    return text.sliced(start, stop - start).toByteArray();
}

QString withTrailingSlash(const QString &path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

QString folderOf(const QString &path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString liftOutOfWinFolders(QString path)
{
    while (path.contains(QStringLiteral("/win32/")) || path.contains(QStringLiteral("/win64/"))) {
        // Chopping one character first makes folderOf step a level up even from a trailing slash:
        // "/g/win64/x.exe" becomes "/g/win64/", then "/g/".
        path.chop(1);
        path = folderOf(path);
    }
    return path;
}

bool fileExists(const QString &fileName)
{
    return QFileInfo(fileName).isFile();
}
