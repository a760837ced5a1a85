/*
 * Finds the update folder's address and reads the update texts. updateBaseUrl picks the folder,
 * updateTextLines splits a downloaded text into lines, and parseVersionFile fills an RVersionFile
 * from the first three of them.
 */
#include "update/UpdateFiles.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr char ProgramUpdateUrl[] = "https://tolvane.org/pub/TVN/";

} // namespace

QString updateBaseUrl()
{
    QString url = qEnvironmentVariable("TOLVANE_UPDATE_URL");
    if (url.isEmpty())
        return QString::fromLatin1(ProgramUpdateUrl);
    // The trailing slash lets callers append file names directly.
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}

QStringList updateTextLines(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // Only one trailing empty line is dropped: "a\n" gives {"a"}, while "a\n\n" gives {"a", ""}.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

RVersionFile parseVersionFile(const QString &text)
{
    const QStringList lines = updateTextLines(text);
    RVersionFile file;
    if (lines.isEmpty())
        return file;
    bool ok = false;
    const qint64 build = lines.at(0).toLongLong(&ok);
    file.build = ok ? build : 0;
    if (lines.size() > 1)
        file.name = lines.at(1);
    if (lines.size() > 2) {
        file.downloadPath = lines.at(2).trimmed();
        // A present but blank third line still counts as a download, with an empty path.
        file.hasDownload = true;
    }
    return file;
}
