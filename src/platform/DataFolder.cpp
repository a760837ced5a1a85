/*
 * Picks the folder for the program's own files, checking three places in order: an environment
 * variable, then a marker file beside the executable, then the user's configuration folder.
 */
#include "platform/DataFolder.h"

#include "platform/ExecutableFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString dataFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("TOLVANE_HOME");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(QDir(fromEnvironment).absolutePath());

    const QString programFolder = executableFolder();
    if (QFileInfo::exists(programFolder + QStringLiteral("/settings.tolvane")))
        return programFolder;

    QString perUser = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Falls back to ~/.config when Qt knows no configuration location.
    if (perUser.isEmpty())
        perUser = QDir::homePath() + QStringLiteral("/.config");
    return perUser + QStringLiteral("/Tolvane");
}

QString dataFilePath(const QString &fileName)
{
    return dataFolder() + u'/' + fileName;
}
