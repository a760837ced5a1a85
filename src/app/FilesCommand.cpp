/*
 * Runs the files subcommand: reads its options and one boot file, walks the configuration in the
 * chosen order, and prints each file with its kind and state, followed by the files it references,
 * indented. describe builds each file's line, asking a cache whether a path lies outside the boot
 * folder. An absent or unreadable boot file gives status 2 on standard error.
 */
#include "app/CliCommand.h"
#include "base/EscapedName.h"
#include "config/ConfigInformation.h"
#include "config/OutsideFolder.h"
#include "platform/RegularFile.h"
#include "settings/FailureText.h"
#include "settings/Language.h"

#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

int usageError(const QString &message)
{
    std::fprintf(stderr, "tolvane files: %s\n%s\n", qPrintable(message),
                 qPrintable(cliCommandUsage("files")));
    return 2;
}

// Missing takes precedence over unreadable; "outside" is independent and may follow either.
// Reasons are always in English.
QString describe(const TXCFileInformation &entry, OutsideFolderCache &outside)
{
    QString line = escapedName(entry.RelativeName) + u' ' + fileKindShortName(entry.Kind);
    if (entry.Missing)
        line += QStringLiteral(" missing");
    else if (entry.Unreadable)
        line += QStringLiteral(" unreadable (") + failureText(entry.ReadError, liEnglish) + u')';
    if (outside.liesOutside(entry.FileName))
        line += QStringLiteral(" outside");
    return line;
}

} // namespace

// Lists the files of a configuration in the order the editor shows them.
int runFilesCommand(const QStringList &arguments)
{
    bool follow = true;
    // 0 keeps the walk's order, 1 sorts by name, 2 by path; the value goes to BuildFileList
    // unchanged.
    int sortType = 0;
    QString bootFile;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--no-follow") {
            follow = false;
        } else if (argument == u"--sort") {
            // --sort as the last argument reads as an empty order and is refused.
            const QString order = i + 1 < arguments.size() ? arguments[++i] : QString();
            if (order == u"name")
                sortType = 1;
            else if (order == u"path")
                sortType = 2;
            else
                return usageError(QStringLiteral("--sort takes name or path"));
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            return usageError(QStringLiteral("unknown option ") + argument);
        } else if (bootFile.isEmpty()) {
            bootFile = argument;
        } else {
            return usageError(QStringLiteral("only one boot file can be listed"));
        }
    }
    if (bootFile.isEmpty())
        return usageError(QStringLiteral("no boot file given"));

    const QFileInfo bootInfo(bootFile);
    // Anything that is there but is no readable file is read by the walk, which names why.
    if (isFileAbsent(bootInfo.absoluteFilePath())) {
        std::fprintf(stderr, "tolvane files: %s: no such file\n",
                     qPrintable(escapedName(bootFile)));
        return 2;
    }
    TXCConfigInformation information(bootInfo.absoluteFilePath(), follow);
    information.BuildFileList(sortType);
    // Tested only after the list is built; the first item is the boot file's entry and carries the
    // reason.
    if (information.BootFileUnreadable) {
        std::fprintf(stderr, "tolvane files: %s: cannot read: %s\n",
                     qPrintable(escapedName(bootFile)),
                     qPrintable(failureText(information.Items.front().ReadError, liEnglish)));
        return 2;
    }

    // One conversion and one write for the whole listing.
    QString out;
    const QString bootFolder = information.bootFolder();
    // Built once for the boot folder and reused for every entry.
    OutsideFolderCache outside(bootFolder);
    for (const TXCFileInformation &entry : information.Items) {
        out += describe(entry, outside);
        out += u'\n';
        for (const QString &reference : entry.References) {
            out += QLatin1StringView("    ");
            // References are printed relative to the boot folder, four spaces in, under the file
            // that holds them.
            out += escapedName(GetRelativeName(bootFolder, reference));
            out += u'\n';
        }
    }
    const QByteArray bytes = out.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}
