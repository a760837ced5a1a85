/*
 * Finds the configuration file the mod loads for a client. bootConfigFile chooses between the boot
 * file and the shipped sample, and asks the caller's question only when the sample alone exists.
 * activeConfigFile reads that result and follows its references to the first one present on disk.
 */
#include "gameclients/ActiveConfig.h"

#include "config/ConfigReferences.h"
#include "platform/PathCaseResolver.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool isFile(const QString &fileName)
{
    return !fileName.isEmpty() && QFileInfo(fileName).isFile();
}

QString folderWithSlash(const QString &fileName)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    // absolutePath gives "/games" for "/games/xvm.xc", so the slash is added; a path that already
    // ends in one is kept.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

bool hasBootConfigFile(const RWOTInfo &client)
{
    return isFile(client.XvmBootFile) || isFile(client.XvmSampleFile);
}

QString bootConfigFile(const RWOTInfo &client, const TRenameQuestion &ask)
{
    if (isFile(client.XvmBootFile))
        return client.XvmBootFile;
    if (!isFile(client.XvmSampleFile))
        return {};
    // Reached only when there is no boot file and the sample is present; a failed rename gives
    // empty rather than the sample.
    switch (ask()) {
    case TRenameAnswer::Yes:
        return QFile::rename(client.XvmSampleFile, client.XvmBootFile) ? client.XvmBootFile
                                                                       : QString();
    case TRenameAnswer::No:
        return client.XvmSampleFile;
    case TRenameAnswer::Cancel:
        break;
    }
    return {};
}

QString activeConfigFile(const RWOTInfo &client, const TRenameQuestion &ask)
{
    const QString boot = bootConfigFile(client, ask);
    if (boot.isEmpty())
        return {};
    // An unreadable boot file refers to nothing; loading it shows the user why.
    const Result<QByteArray> bytes = readRegularFile(boot, defaultMaxFileSize);
    if (!bytes)
        return boot;
    const QStringList references = GetFileReferences(QString::fromUtf8(bytes.value()));
    const QString folder = folderWithSlash(boot);
    PathCaseResolver resolver;
    for (const QString &reference : references) {
        const QString resolved = ResolveReference(folder, folder, reference);
        // A reference that cannot be resolved is skipped, not treated as an error.
        if (resolved.isEmpty())
            continue;
        // The mod's users write references as Windows spells names, in any case.
        const QString onDisk = isFile(resolved) ? resolved : resolver.resolve(resolved);
        if (isFile(onDisk))
            return onDisk;
    }
    return boot;
}
