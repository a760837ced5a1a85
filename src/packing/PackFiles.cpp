#include "packing/PackFiles.h"

#include "config/ConfigInformation.h"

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

RPackPlan planPacking(const TXCConfigInformation &information)
{
    RPackPlan plan;
    int rootDepth = 0;
    std::vector<const TXCFileInformation *> packed;
    for (const TXCFileInformation &entry : information.Items) {
        if (entry.Missing)
            continue;
        if (!QFileInfo(entry.FileName).isFile()) {
            plan.Status = RPackPlan::psFilesMissing;
            plan.MissingFile = entry.FileName;
            return plan;
        }
        rootDepth = std::max(rootDepth, upCount(entry.RelativeName));
        packed.push_back(&entry);
    }
    if (packed.empty())
        return plan;

    QString root = QDir::cleanPath(information.bootFolder());
    for (int level = 0; level < rootDepth; ++level)
        root = QFileInfo(root).absolutePath();
    // A boot file saved under another folder since loading still lies under the root.
    for (const TXCFileInformation *entry : packed)
        root = commonFolder(root, QFileInfo(QDir::cleanPath(entry->FileName)).absolutePath());

    const QDir rootFolder(root);
    for (const TXCFileInformation *entry : packed)
        plan.Entries.push_back(
            {entry->FileName, rootFolder.relativeFilePath(QDir::cleanPath(entry->FileName))});
    plan.Root = root;
    plan.Status = RPackPlan::psReady;
    return plan;
}
