/*
 * Decides, before anything is written, which configuration files go into an archive and under what
 * paths. packSources turns a walked file list or a loaded configuration into RPackSource records.
 * planPacking then filters them: files missing at loading are dropped silently; unreadable,
 * oversize and, unless chosen, outside ones are listed; and a file that is no longer a regular
 * file stops the plan. It then picks a root folder that holds every packed file and makes each
 * entry's path relative to it. isPackedFile tells whether a proposed archive name is one of the
 * files.
 */
#include "packing/PackFiles.h"

#include "config/ConfigInformation.h"
#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "platform/RegularFile.h"
#include "platform/SameFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Counts only leading "../" steps: "../../a/x.xml" gives 2, while "a/../x.xml" gives 0.
int upCount(const QString &relativeName)
{
    int count = 0;
    while (QStringView(relativeName).mid(3 * count).startsWith(u"../"))
        ++count;
    return count;
}

// The deepest folder that holds both (clean absolute paths).
QString commonFolder(const QString &a, const QString &b)
{
    QString folder = a;
    // For a = "/p/q/r" and b = "/p/s", the loop climbs to "/p/q" and then "/p", which b lies
    // below. The walk ends at "/" at the latest.
    while (folder != u'/' && !(b == folder || b.startsWith(folder + u'/')))
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

// Whether a clean absolute name lies in the folder or below it.
bool isInsideFolder(const QString &name, const QString &folder)
{
    // The added slash keeps "/pq/x" out of "/p"; the folder's own name does not count as inside
    // it.
    return name.startsWith(folder == u'/' ? folder : folder + u'/');
}

} // namespace

RPackPlan planPacking(const QString &bootFolder, const std::vector<RPackSource> &files,
                      const RPackChoices &choices)
{
    RPackPlan plan;
    // Cleaning drops the trailing slash, which isInsideFolder then adds back itself.
    const QString boot = QDir::cleanPath(bootFolder);
    int rootDepth = 0;
    std::vector<const RPackSource *> packed;
    for (const RPackSource &file : files) {
        if (file.Missing)
            continue;
        if (file.Unreadable) {
            plan.Unreadable << file.FileName;
            continue;
        }
        const QString clean = QDir::cleanPath(file.FileName);
        if (!choices.IncludeOutside && !isInsideFolder(clean, boot)) {
            plan.Outside << file.FileName;
            continue;
        }
        // Asked without opening: a FIFO put there since loading is no file to pack.
        const QFileInfo info(clean);
        // isFileAbsent decides between a vanished file and one that is no longer a regular file.
        if (!info.isFile()) {
            const bool absent = isFileAbsent(file.FileName);
            plan.Status = absent ? RPackPlan::psFilesMissing : RPackPlan::psFileUnreadable;
            plan.MissingFile = file.FileName;
            if (!absent)
                plan.UnreadableReason = Failure{FailureCode::NotRegularFile, {}};
            // Entries is emptied, but files already put in Outside or Unreadable stay listed.
            plan.Entries.clear();
            return plan;
        }
        // The size limit is checked only for regular files, after the test above.
        if (info.size() > choices.MaxFileSize) {
            plan.Unreadable << file.FileName;
            continue;
        }
        rootDepth = std::max(rootDepth, upCount(file.RelativeName));
        packed.push_back(&file);
    }
    // With no file packed, the status stays psNothingToPack and Root stays empty.
    if (packed.empty())
        return plan;

    QString root = boot;
    if (choices.IncludeOutside) {
        // For the boot folder "/p/q/boot" and a depth of 2, the root climbs to "/p".
        for (int level = 0; level < rootDepth; ++level)
            root = QFileInfo(root).absolutePath();
        // A boot file saved under another folder since loading still lies under the root.
        for (const RPackSource *file : packed)
            root = commonFolder(root, QFileInfo(QDir::cleanPath(file->FileName)).absolutePath());
    }

    const QDir rootFolder(root);
    for (const RPackSource *file : packed)
        plan.Entries.push_back(
            {file->FileName, rootFolder.relativeFilePath(QDir::cleanPath(file->FileName))});
    plan.Root = root;
    plan.Status = RPackPlan::psReady;
    return plan;
}

std::vector<RPackSource> packSources(const TXCConfigInformation &information)
{
    std::vector<RPackSource> files;
    files.reserve(information.Items.size());
    for (const TXCFileInformation &entry : information.Items)
        files.push_back(
            {entry.FileName, entry.RelativeName, entry.Missing,
             entry.Unreadable ? std::optional<Failure>(entry.ReadError) : std::nullopt});
    return files;
}

std::vector<RPackSource> packSources(const TXCConfig &config)
{
    std::vector<RPackSource> files;
    files.reserve(config.documents().size());
    for (const FileDocument *document : config.documents())
        files.push_back({document->fileName(), document->relativeName(),
                         document->state() == FileDocument::State::Missing,
                         document->state() == FileDocument::State::Unreadable
                             ? std::optional<Failure>(document->readFailure())
                             : std::nullopt});
    return files;
}

RPackPlan planPacking(const TXCConfigInformation &information, const RPackChoices &choices)
{
    return planPacking(information.bootFolder(), packSources(information), choices);
}

RPackPlan planPacking(const TXCConfig &config, const RPackChoices &choices)
{
    return planPacking(config.bootFolder(), packSources(config), choices);
}

bool isPackedFile(const QString &archiveName, const std::vector<RPackSource> &files)
{
    // The archive name is made absolute and clean, while the file names are only cleaned.
    const QString archive = QDir::cleanPath(QFileInfo(archiveName).absoluteFilePath());
    for (const RPackSource &file : files) {
        const QString name = QDir::cleanPath(file.FileName);
        // Names are matched without regard to case, as the configuration's own are.
        if (archive.compare(name, Qt::CaseInsensitive) == 0 || isSameFile(archive, name))
            return true;
    }
    return false;
}
