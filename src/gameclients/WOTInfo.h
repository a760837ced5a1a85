#pragma once

#include <QString>
#include <QStringList>

// A list of strings: found client folders, package files.
using SArray = QStringList;

// Where FindWOTClients looks, as bits of one set.
enum WOTSearchSource : int
{
    wsLocal = 1,       // the program's own folder and its immediate subfolders
    wsLestaGC = 2,     // the game list of the Lesta Game Center
    wsWargamingGC = 4, // the game list of the Wargaming.net Game Center
    wsReplays = 8,     // the program registered for ".wotreplay" files
    wsUninstall = 16,  // the uninstall entries of the current user
};

// One game client folder. Every path is native with "/" between names; folder paths end in
// "/". Texts cut out of the client's descriptor files are decoded from the ANSI code page.
struct RWOTInfo
{
    QString Version;
    QString Build;
    QString VersionTitle;
    QString VersionRaw;
    QString PathsXml;
    QString VersionXml;
    QString GameInfoXml;
    QString AppTypeXml;
    QString PreferencesXml;
    bool IsTest = false;
    bool IsWargaming = false;
    QString WGCExe;
    bool IsLesta = false;
    QString LGCExe;
    bool HasLauncher = false;
    QString LauncherExe;
    QString LauncherCfg;
    QString GamePath;
    QString GameDir;
    QString GameExe;
    QString RunExe;
    QString Win32Path;
    QString Win32Exe;
    QString Win32Version;
    qint32 Win32Size = 0;
    QString Win64Path;
    QString Win64Exe;
    QString Win64Version;
    qint32 Win64Size = 0;
    bool HasHDPackages = false;
    SArray Packages;
    SArray NumberedPackages;
    SArray ContentPackages;
    QString ResModsPath;
    QString ResModsDir;
    QString ModsPath;
    QString ModsDir;
    QString PythonLog;
    QString ReplaysPath;
    QString XvmBootFile;
    QString XvmSampleFile;
    bool PackagesFound = false;
    bool HasError = false;
};

// A source that yielded nothing because a file it needed exists but could not be read.
struct ClientSearchProblem
{
    int source = 0; // the WOTSearchSource bit, or 0 for a registry file of a Wine prefix
    QString fileName;
    QString reason;
};
