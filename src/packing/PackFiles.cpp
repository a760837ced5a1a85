#include "packing/PackFiles.h"

#include "config/ConfigInformation.h"
#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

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
    while (folder != u'/' && !(b == folder || b.startsWith(folder + u'/')))
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

} // namespace

RPackPlan planPacking(const QString &bootFolder, const std::vector<RPackSource> &files)
{
    RPackPlan plan;
    int rootDepth = 0;
    std::vector<const RPackSource *> packed;
    for (const RPackSource &file : files) {
        if (file.Missing)
            continue;
        if (file.Unreadable) {
            plan.Status = RPackPlan::psFileUnreadable;
            plan.MissingFile = file.FileName;
            plan.UnreadableReason = *file.Unreadable;
            return plan;
        }
        if (!QFileInfo(file.FileName).isFile()) {
            const bool absent = isFileAbsent(file.FileName);
            plan.Status = absent ? RPackPlan::psFilesMissing : RPackPlan::psFileUnreadable;
            plan.MissingFile = file.FileName;
            if (!absent)
                plan.UnreadableReason = Failure{FailureCode::NotRegularFile, {}};
            return plan;
        }
        rootDepth = std::max(rootDepth, upCount(file.RelativeName));
        packed.push_back(&file);
    }
    if (packed.empty())
        return plan;

    QString root = QDir::cleanPath(bootFolder);
    for (int level = 0; level < rootDepth; ++level)
        root = QFileInfo(root).absolutePath();
    // A boot file saved under another folder since loading still lies under the root.
    for (const RPackSource *file : packed)
        root = commonFolder(root, QFileInfo(QDir::cleanPath(file->FileName)).absolutePath());

    const QDir rootFolder(root);
    for (const RPackSource *file : packed)
        plan.Entries.push_back(
            {file->FileName, rootFolder.relativeFilePath(QDir::cleanPath(file->FileName))});
    plan.Root = root;
    plan.Status = RPackPlan::psReady;
    return plan;
}

RPackPlan planPacking(const TXCConfigInformation &information)
{
    std::vector<RPackSource> files;
    files.reserve(information.Items.size());
    for (const TXCFileInformation &entry : information.Items)
        files.push_back(
            {entry.FileName, entry.RelativeName, entry.Missing,
             entry.Unreadable ? std::optional<Failure>(entry.ReadError) : std::nullopt});
    return planPacking(information.bootFolder(), files);
}

RPackPlan planPacking(const TXCConfig &config)
{
    std::vector<RPackSource> files;
    files.reserve(config.documents().size());
    for (const FileDocument *document : config.documents())
        files.push_back({document->fileName(), document->relativeName(),
                         document->state() == FileDocument::State::Missing,
                         document->state() == FileDocument::State::Unreadable
                             ? std::optional<Failure>(document->readFailure())
                             : std::nullopt});
    return planPacking(config.bootFolder(), files);
}
