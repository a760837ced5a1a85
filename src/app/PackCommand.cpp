/*
 * Runs the pack subcommand. It reads options and exactly two names, a boot file and an archive,
 * then walks the configuration. planPacking decides what goes in, and everything left out is
 * reported first. TArchivePacker then works asynchronously while a local event loop waits for its
 * finished signal, whose handler sets the status and stops the loop. Usage errors give 2, packing
 * failures 1, and success 0.
 */
#include "app/CliCommand.h"
#include "config/ConfigInformation.h"
#include "packing/ArchivePacker.h"
#include "packing/PackFiles.h"
#include "packing/SevenZip.h"
#include "base/EscapedName.h"
#include "settings/FailureText.h"
#include "settings/Language.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <cstdio>

namespace {

int usageError(const QString &message)
{
    std::fprintf(stderr, "tolvane pack: %s\n%s\n", qPrintable(message),
                 qPrintable(cliCommandUsage("pack")));
    return 2;
}

// Status 1 separates a failure of packing from a bad command line (2).
int failure(const QString &message)
{
    std::fprintf(stderr, "tolvane pack: %s\n", qPrintable(message));
    return 1;
}

} // namespace

// Packs every file of a configuration into a ZIP archive, as the editor's command does.
int runPackCommand(const QStringList &arguments)
{
    bool follow = true;
    RPackChoices choices;
    int language = liEnglish;
    QStringList names;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Words without a leading dash, a lone "-", and everything after "--" are names, so "--"
        // lets a file name begin with a dash.
        if (optionsEnded || !argument.startsWith(u'-') || argument.size() == 1) {
            names << argument;
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"--no-follow") {
            follow = false;
        } else if (argument == u"--include-outside") {
            choices.IncludeOutside = true;
        } else if (argument == u"--lang") {
            const QString name = i + 1 < arguments.size() ? arguments[++i] : QString();
            if (name == u"en")
                language = liEnglish;
            else if (name == u"ru")
                language = liRussian;
            else
                return usageError(QStringLiteral("--lang takes en or ru"));
        } else {
            return usageError(QStringLiteral("unknown option ") + argument);
        }
    }
    if (names.size() != 2)
        return usageError(QStringLiteral("a boot file and an archive name are needed"));
    const QFileInfo bootInfo(names[0]);
    // Unlike the other commands, a path that exists but is no regular file is refused here as a
    // usage error.
    if (!bootInfo.isFile())
        return usageError(names[0] + QStringLiteral(": no such file"));

    TXCConfigInformation information(bootInfo.absoluteFilePath(), follow);
    information.BuildFileList(0);
    const QString archive = QFileInfo(names[1]).absoluteFilePath();
    // Refuses an archive path that is itself one of the files to be packed, so packing cannot
    // overwrite its own input.
    if (isPackedFile(archive, packSources(information)))
        return failure(localized(TextId::MsgPackArchiveIsConfigFile, language).arg(names[1]));
    const RPackPlan plan = planPacking(information, choices);
    if (plan.Status == RPackPlan::psFilesMissing)
        return failure(localized(TextId::MsgPackFilesMissing, language) + u' ' +
                       escapedName(plan.MissingFile));
    if (plan.Status == RPackPlan::psFileUnreadable)
        return failure(localized(TextId::MsgPackFileUnreadable, language)
                           .arg(escapedName(plan.MissingFile),
                                failureText(plan.UnreadableReason, language)));
    // What is left out is said, one file a line, before anything is written.
    for (const QString &file : plan.Outside)
        std::fprintf(stderr, "tolvane pack: %s: %s\n", qPrintable(escapedName(file)),
                     qPrintable(localized(TextId::MsgPackLeftOutside, language)));
    // The walk's reason for a file it could not read; a file over the limit now has none.
    QHash<QString, Failure> reasons;
    // Maps each unreadable file's full name to the walk's reason, for the report below.
    for (const TXCFileInformation &item : information.Items)
        if (item.Unreadable)
            reasons.insert(item.FileName, item.ReadError);
    for (const QString &file : plan.Unreadable) {
        QString text = localized(TextId::MsgPackLeftUnreadable, language);
        // Without a recorded reason, only the general text is printed.
        if (const auto reason = reasons.constFind(file); reason != reasons.cend())
            text += QStringLiteral(": ") + failureText(*reason, language);
        std::fprintf(stderr, "tolvane pack: %s: %s\n", qPrintable(escapedName(file)),
                     qPrintable(text));
    }
    // Tested after the notices, so the user sees why nothing was left to pack.
    if (plan.Status == RPackPlan::psNothingToPack)
        return failure(localized(TextId::MsgPackNothing, language));

    TArchivePacker packer(findSevenZip());
    QEventLoop loop;
    // Stays 1 for every outcome but Packed.
    int status = 1;
    QObject::connect(&packer, &TArchivePacker::finished, &loop,
                     [&](TPackOutcome outcome, const QString &detail) {
                         switch (outcome) {
                         case TPackOutcome::Packed:
                             status = 0;
                             break;
                         case TPackOutcome::EngineMissing:
                             failure(localized(TextId::MsgArchiverDownloadFailed, language));
                             break;
                         case TPackOutcome::FolderNotCreated:
                         case TPackOutcome::Cancelled:
                         case TPackOutcome::EngineFailed:
                             failure(detail);
                             break;
                         }
                         // Every outcome quits the loop, so exec below always returns once
                         // finished is emitted.
                         loop.quit();
                     });
    // The handler is connected before packing starts.
    packer.PackFiles(plan, archive);
    // Blocks here until the finished handler quits the loop; status is then final.
    loop.exec();
    return status;
}
