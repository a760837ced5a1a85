/*
 * Reads one client folder into an RWOTInfo record. GetWOTInfo resets the record, locates both Game
 * Centers on the installation holding the path, then calls fillClient. fillClient resolves the
 * client folder and fills, in order, paths, executables, publisher, mod folders, version and
 * packages. Any descriptor file that exists but cannot be read stops the fill and sets HasError;
 * fields filled so far are kept. A path that holds no client leaves the record empty, without an
 * error. cutVersionText splits the version tag of version.xml into raw text, title, version and
 * build.
 */
#include "gameclients/GetWOTInfo.h"

#include "gameclients/ClientFiles.h"
#include "gameclients/GameCenter.h"
#include "platform/AnsiCodePage.h"
#include "platform/FileVersion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Sets the executable's fields; false when its size does not fit the record.
bool fillExecutable(const QString &gamePath, const QString &subfolder, QString &folder,
                    QString &exe, QString &version, qint32 &size)
{
    folder = gamePath + subfolder + u'/';
    exe = folder + QStringLiteral("WorldOfTanks.exe");
    // A missing executable leaves version and size untouched and is not an error; callers test for
    // the file again.
    if (!fileExists(exe))
        return true;
    version = GetFileVersionStr(exe);
    QFile file(exe);
    if (!file.open(QIODevice::ReadOnly)) {
        // An executable that exists but cannot be opened gets size -1, which keeps it apart from a
        // missing one.
        size = -1;
        return true;
    }
    // Sizes above 2147483647 bytes do not fit the qint32 field, so they make the whole record an
    // error.
    if (file.size() > std::numeric_limits<qint32>::max())
        return false;
    size = qint32(file.size());
    return true;
}

// The version folder that "paths.xml" names after `marker`, as "Dir" (no trailing "/") and
// "Path" (with it); the bare `folder` when the marker is missing.
void fillModFolder(const QByteArray &pathsXml, QByteArrayView marker, const QString &folder,
                   QString &dir, QString &path)
{
    const std::optional<QByteArray> part = textBetween(pathsXml, marker, "<");
    const QString version = part ? decodeAnsi(trimmedText(*part)) : QString();
    dir = version.isEmpty() ? folder : folder + u'/' + version;
    path = dir + u'/';
}

bool scanPackages(RWOTInfo &info)
{
    const DescriptorFile paths = readDescriptorFile(info.PathsXml);
    if (paths.status == DescriptorFile::Failed)
        return false;
    // A missing paths.xml is no error: no packages are scanned, and PackagesFound stays false.
    if (paths.status == DescriptorFile::Missing)
        return true;
    const QString listed = decodeAnsi(paths.bytes);
    const QString folder = info.GamePath + QStringLiteral("res/packages/");
    const QStringList files = QDir(folder).entryList(
        {QStringLiteral("*.pkg")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString &name : files) {
        // Only the packages that "paths.xml" names belong to the client.
        if (!listed.isEmpty() && !listed.contains(QStringLiteral("res/packages/") + name))
            continue;
        const QString lower = name.toLower();
        const QString full = folder + name;
        // A name starting with a digit marks a numbered package; names from entryList are never
        // empty, so front() is defined.
        const bool numbered = isDigit(name.front());
        if (lower.contains(QStringLiteral("_hd.pkg")) ||
            lower.contains(QStringLiteral("_hd-part"))) {
            // HD packages are only flagged and kept out of Packages, but a numbered HD package
            // still reaches ContentPackages below.
            info.HasHDPackages = true;
        } else {
            info.Packages.append(full);
            if (numbered)
                info.NumberedPackages.append(full);
        }
        if (numbered || lower.contains(QStringLiteral("shared_content")))
            info.ContentPackages.append(full);
    }
    // Set from the folder listing before the paths.xml filter, so it is true even when no listed
    // package matched.
    info.PackagesFound = !files.isEmpty();
    return true;
}

QString preferencesFile(const RWOTInfo &info, const WindowsComputer *computer)
{
    const QString appData = computer ? computer->appDataFolder() : QString();
    // With no installation, or no application data folder, there is no preferences file.
    if (appData.isEmpty())
        return {};
    // For example, a Lesta test client looks for "<appData>/Lesta/MirTankov/preferences_ct.xml";
    // when that file is missing, the result is empty.
    const QString name =
        appData +
        (info.IsLesta ? QStringLiteral("/Lesta/MirTankov/")
                      : QStringLiteral("/Wargaming.net/WorldOfTanks/")) +
        (info.IsTest ? QStringLiteral("preferences_ct.xml") : QStringLiteral("preferences.xml"));
    return fileExists(name) ? name : QString();
}

QString clientFolderOfPath(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    // A last component with a dot is taken as a file: ".../WoT/WorldOfTanks.exe" gives ".../WoT/".
    // Otherwise the path itself is the folder.
    const QString folder = name.contains(u'.') ? folderOf(path) : withTrailingSlash(path);
    return liftOutOfWinFolders(folder);
}

// Steps after the Game Centers; false on an error.
bool fillClient(const QString &path, RWOTInfo &info, const WindowsComputer *computer)
{
    if (path.isEmpty())
        return true;
    const QString folder = clientFolderOfPath(path);
    // Anything other than an existing folder holding WorldOfTanks.exe returns true with an empty
    // record: not a client, but not an error.
    if (folder.isEmpty() || !QFileInfo(folder).isDir() ||
        !fileExists(folder + QStringLiteral("WorldOfTanks.exe")))
        return true;

    info.GamePath = folder;
    // GamePath always ends in "/", so chopping one character gives the folder without it.
    info.GameDir = folder.chopped(1);
    info.GameExe = folder + QStringLiteral("WorldOfTanks.exe");
    info.LauncherExe = folder + QStringLiteral("WoTLauncher.exe");
    info.LauncherCfg = folder + QStringLiteral("WoTLauncher.cfg");
    info.HasLauncher = fileExists(info.LauncherExe);
    // The win32 fill runs first; if it fails, win64 is never looked at.
    if (!fillExecutable(folder, QStringLiteral("win32"), info.Win32Path, info.Win32Exe,
                        info.Win32Version, info.Win32Size) ||
        !fillExecutable(folder, QStringLiteral("win64"), info.Win64Path, info.Win64Exe,
                        info.Win64Version, info.Win64Size))
        return false;

    const bool has64 = fileExists(info.Win64Exe);
    if (!has64 && !fileExists(info.Win32Exe))
        return true; // the older layout: no descriptor files to read
    // The 64-bit executable is preferred when both exist.
    info.RunExe = has64 ? info.Win64Exe : info.Win32Exe;
    info.PathsXml = folder + QStringLiteral("paths.xml");
    info.VersionXml = folder + QStringLiteral("version.xml");
    info.GameInfoXml = folder + QStringLiteral("game_info.xml");
    info.AppTypeXml = folder + QStringLiteral("app_type.xml");
    info.PythonLog = folder + QStringLiteral("python.log");
    info.ReplaysPath = folder + QStringLiteral("replays/");

    const DescriptorFile gameInfo = readDescriptorFile(info.GameInfoXml);
    if (gameInfo.status == DescriptorFile::Failed)
        return false;
    const std::optional<QByteArray> publisher =
        textBetween(gameInfo.bytes, "wgc_publisher_id=\"", "\"");
    // Only a publisher id equal to "lesta" (any case) marks Lesta; a missing game_info.xml or
    // attribute makes the client Wargaming.
    info.IsLesta = publisher &&
                   decodeAnsi(trimmedText(*publisher)).compare(u"lesta", Qt::CaseInsensitive) == 0;
    info.IsWargaming = !info.IsLesta;

    const DescriptorFile paths = readDescriptorFile(info.PathsXml);
    if (paths.status == DescriptorFile::Failed)
        return false;
    // Without paths.xml content, the mod folder fields stay empty.
    if (!paths.bytes.isEmpty()) {
        fillModFolder(paths.bytes, "./res_mods/", folder + QStringLiteral("res_mods"),
                      info.ResModsDir, info.ResModsPath);
        fillModFolder(paths.bytes, "./mods/", folder + QStringLiteral("mods"), info.ModsDir,
                      info.ModsPath);
    }

    const DescriptorFile versionXml = readDescriptorFile(info.VersionXml);
    if (versionXml.status == DescriptorFile::Failed)
        return false;
    const WOTVersionText version = cutVersionText(versionXml.bytes);
    info.VersionRaw = version.raw;
    if (version.found) {
        info.VersionTitle = version.title;
        info.Version = version.version;
        info.Build = version.build;
        const std::optional<QByteArray> realm =
            textBetween(versionXml.bytes, "<realm>", "</realm>");
        const QByteArray realmName = realm ? trimmedText(*realm).toUpper() : QByteArray();
        // Only the CT and RPT realms mark a test client. IsTest and IsLesta must both be set
        // before preferencesFile, which picks the file name from them.
        info.IsTest = realmName == "CT" || realmName == "RPT";
        info.PreferencesXml = preferencesFile(info, computer);
        // Packages are scanned only when a version was found.
        if (!scanPackages(info))
            return false;
    }

    // Set whether or not a version was found; whether these files exist is not checked.
    info.XvmBootFile = folder + QStringLiteral("res_mods/configs/xvm/xvm.xc");
    info.XvmSampleFile = folder + QStringLiteral("res_mods/configs/xvm/xvm.xc.sample");
    return true;
}

} // namespace

WOTVersionText cutVersionText(QByteArrayView versionXml)
{
    WOTVersionText result;
    const QByteArrayView open = "<version>";
    const qsizetype at = versionXml.indexOf(open);
    if (at < 0)
        return result;
    // The text runs to the next "<", but always takes at least one character.
    const qsizetype start = at + open.size();
    // When the tag ends the text, or no later "<" follows, no version is found.
    const qsizetype stop = start < versionXml.size() ? versionXml.indexOf('<', start + 1) : -1;
    if (stop < 0)
        return result;
    const QByteArrayView raw = versionXml.sliced(start, stop - start);
    result.raw = decodeAnsi(raw);
    QByteArray text = trimmedText(raw);
    if (text.isEmpty())
        return result;
    result.found = true;

    qsizetype pos = 2; // the first two characters are the "v." of "v.1.2.0.1"
    QByteArray version;
    while (pos < text.size() && (isDigit(text[pos]) || text[pos] == '.'))
        version.append(text[pos++]);
    QByteArray build;
    for (; pos < text.size(); ++pos) {
        if (isDigit(text[pos]))
            build.append(text[pos]);
    }
    result.version = decodeAnsi(version);
    result.build = decodeAnsi(build);
    const qsizetype hash = text.indexOf('#');
    // Only the first "#" is replaced.
    if (hash >= 0)
        text.replace(hash, 1, "build ");
    result.title = decodeAnsi(text);
    return result;
}

void GetWOTInfo(const QString &path, RWOTInfo &info, const GameClientEnvironment &environment)
{
    // Reset first, so no field of an earlier client survives.
    info = RWOTInfo();
    // The path is converted to "/" form both for matching the installation and for fillClient.
    const WindowsComputer *computer = environment.computerFor(QDir::fromNativeSeparators(path));
    if (computer) {
        // The Game Centers are looked up even when the path holds no client.
        info.WGCExe = locateGameCenter(*computer, GameCenterKind::Wargaming);
        info.LGCExe = locateGameCenter(*computer, GameCenterKind::Lesta);
    }
    // On failure, the fields set before the error remain alongside HasError.
    if (!fillClient(QDir::fromNativeSeparators(path), info, computer))
        info.HasError = true;
}
