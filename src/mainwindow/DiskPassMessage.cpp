/*
 * Builds the status-bar line for one disk pass. Each non-empty list of file names in the report
 * becomes one localized phrase, in a fixed order of conflicts, deletions, reloads and creations,
 * and the phrases are joined with semicolons.
 */
#include "mainwindow/DiskPassMessage.h"

#include "settings/Language.h"

#include <QFileInfo>

namespace {

// A game patch may rewrite hundreds of files: the line names a few and counts the rest.
constexpr int namedFiles = 3;

QString fileList(const QStringList &fileNames)
{
    QStringList shown;
    for (qsizetype i = 0; i < fileNames.size() && i < namedFiles; ++i)
        shown << QFileInfo(fileNames[i]).fileName();
    const QString named = shown.join(QStringLiteral(", "));
    if (fileNames.size() <= namedFiles)
        return named;
    // With five names, the first three short names are joined by commas, and the localized text
    // receives them along with the count 2 for the rest.
    return localized(TextId::StatusDiskMoreFiles).arg(named).arg(fileNames.size() - namedFiles);
}

} // namespace

QString diskPassMessage(const DiskPassReport &report)
{
    QStringList parts;
    const std::pair<TextId, const QStringList *> kinds[] = {
        {TextId::StatusDiskConflicts, &report.conflicts},
        {TextId::StatusDiskDeleted, &report.deleted},
        {TextId::StatusDiskReloaded, &report.reloaded},
        {TextId::StatusDiskCreated, &report.created},
    };
    for (const auto &[text, fileNames] : kinds)
        if (!fileNames->isEmpty())
            parts << localized(text).arg(fileList(*fileNames));
    return parts.join(QStringLiteral("; "));
}
