/*
 * Reads the registry and the Game Center files of one Windows installation to find client folders.
 * Registry values and icon locations come in Windows form; each is turned into a native path
 * through the computer before any file is tested. Only folders holding WorldOfTanks.exe are
 * returned. preferences.xml and version.xml are scanned with plain text search: the current game
 * first, then every working folder after the games manager tag. Test clients are told apart by the
 * realm in version.xml, or, for enumerated uninstall entries, by publisher and display name.
 */
#include "gameclients/GameCenter.h"

#include "gameclients/ClientFiles.h"
#include "platform/AnsiCodePage.h"

#include <QRegularExpression>

namespace {

const QString uninstallKey =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
const QString gameExe = QStringLiteral("WorldOfTanks.exe");

QString readUninstallValue(const WindowsComputer &computer, const QString &entry,
                           const QString &name)
{
    return computer.registry()
        .readString(RegistryRoot::CurrentUser, uninstallKey + u'\\' + entry, name)
        .value_or(QString());
}

QString executableOfIcon(const WindowsComputer &computer, const std::optional<QString> &icon)
{
    // An absent or empty value gives an empty result without touching the file system.
    if (!icon || icon->isEmpty())
        return {};
    const QString file = computer.nativePath(iconLocationFile(*icon));
    // An icon that names a missing file counts as no icon, so callers fall back or skip.
    return fileExists(file) ? file : QString();
}

QString withTrailingBackslash(const QString &windowsPath)
{
    // For example, "C:\Games\WoT" becomes "C:\Games\WoT\", so that after nativePath, gameExe can
    // be appended by concatenation.
    return windowsPath.endsWith(u'\\') ? windowsPath : windowsPath + u'\\';
}

// A Windows folder written in a Game Center's file, when it holds a client of the wanted kind.
QString acceptedGameFolder(const WindowsComputer &computer, const QByteArray &text,
                           bool includeTests, QList<FileProblem> &problems)
{
    // The raw bytes are trimmed and decoded from the ANSI code page before the path is converted.
    const QString folder =
        computer.nativePath(withTrailingBackslash(decodeAnsi(trimmedText(text))));
    if (folder.isEmpty() || !fileExists(folder + gameExe))
        return {};
    // An unreadable version.xml counts as not a release client: value_or(false) drops the folder,
    // and the reason stays in problems.
    if (!includeTests && !isReleaseClient(folder, problems).value_or(false))
        return {};
    return folder;
}

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString clientOfInstallLocation(const WindowsComputer &computer, const QString &location)
{
    // Whitespace-only locations are rejected here, because withTrailingBackslash would otherwise
    // make them a non-empty path.
    if (location.trimmed().isEmpty())
        return {};
    const QString folder = computer.nativePath(withTrailingBackslash(location));
    if (folder.isEmpty() || !fileExists(folder + gameExe))
        return {};
    return liftOutOfWinFolders(folder);
}

} // namespace

QString iconLocationFile(const QString &iconLocation)
{
    const QString text = iconLocation.trimmed();
    // A quoted location ends at its closing quote; for example, "\"C:\x\wot.exe\",1" gives
    // C:\x\wot.exe. With no closing quote, everything after the opening quote is kept.
    if (text.startsWith(u'"')) {
        const qsizetype close = text.indexOf(u'"', 1);
        return close < 0 ? text.mid(1) : text.mid(1, close - 1);
    }
    // Otherwise a trailing comma and index are cut, negative ones included: "C:\x\lgc.exe,0" and
    // "C:\x\lgc.exe, -3" both give C:\x\lgc.exe. A path without an index is returned unchanged.
    static const QRegularExpression iconIndex(QStringLiteral(",\\s*-?\\d+$"));
    return QString(text).remove(iconIndex);
}

QString locateGameCenter(const WindowsComputer &computer, GameCenterKind kind)
{
    const bool lesta = kind == GameCenterKind::Lesta;
    const QString entry =
        lesta ? QStringLiteral("Lesta Game Center") : QStringLiteral("Wargaming.net Game Center");
    QString exe =
        executableOfIcon(computer, computer.registry().readString(RegistryRoot::CurrentUser,
                                                                  uninstallKey + u'\\' + entry,
                                                                  QStringLiteral("DisplayIcon")));
    // Used when the uninstall entry gives no existing file: the protocol key's default icon, read
    // from the key's default value.
    if (exe.isEmpty())
        exe = executableOfIcon(
            computer, computer.registry().readString(RegistryRoot::ClassesRoot,
                                                     lesta ? QStringLiteral("lgc\\DefaultIcon")
                                                           : QStringLiteral("wgc\\DefaultIcon"),
                                                     QString()));
    return exe;
}

SArray readGameCenterGames(const WindowsComputer &computer, const QString &preferencesXml,
                           bool includeTests, QList<FileProblem> &problems)
{
    SArray games;
    const DescriptorFile file = readDescriptorFile(preferencesXml);
    // Only a Failed read is reported; a missing file yields no games and no problem.
    if (file.status == DescriptorFile::Failed)
        problems.append({preferencesXml, file.reason});
    if (file.status != DescriptorFile::Read)
        return games;
    const QByteArray &text = file.bytes;

    if (const std::optional<QByteArray> current =
            textBetween(text, "<current_game>", "</current_game>")) {
        const QString folder = acceptedGameFolder(computer, *current, includeTests, problems);
        // The current game may also appear as a working folder; duplicates are left to the caller.
        if (!folder.isEmpty())
            games.append(folder);
    }

    const qsizetype manager = text.indexOf("<games_manager>");
    // With no games manager tag, only the current game is returned.
    if (manager < 0)
        return games;
    qsizetype from = manager;
    // Each call moves from past the match, so the loop visits the working_dir pairs after the
    // games manager tag in file order, and stops at the first one missing.
    while (const std::optional<QByteArray> workingDir =
               textBetween(text, "<working_dir>", "</working_dir>", from, &from)) {
        const QString folder = acceptedGameFolder(computer, *workingDir, includeTests, problems);
        if (!folder.isEmpty())
            games.append(folder);
    }
    return games;
}

std::optional<bool> isReleaseClient(const QString &clientFolder, QList<FileProblem> &problems)
{
    const QString fileName = clientFolder + QStringLiteral("version.xml");
    const DescriptorFile file = readDescriptorFile(fileName);
    if (file.status == DescriptorFile::Failed) {
        problems.append({fileName, file.reason});
        return std::nullopt;
    }
    const std::optional<QByteArray> realm = textBetween(file.bytes, "<realm>", "</realm>");
    // A readable or missing file with no realm tag counts as a release client.
    if (!realm)
        return true;
    const QByteArray name = trimmedText(*realm).toUpper();
    // Compared after trimming and upper-casing, so " ct " counts as CT.
    return name != "CT" && name != "RPT";
}

const QStringList &releaseUninstallEntries()
{
    static const QStringList entries = {
        QStringLiteral("LGC-WOT.RU.PRODUCTION"),
        QStringLiteral("WOT.RU.PRODUCTION"),
        QStringLiteral("WOT.EU.PRODUCTION"),
        QStringLiteral("WOT.NA.PRODUCTION"),
        QStringLiteral("WOT.ASIA.PRODUCTION"),
        QStringLiteral("{1EAC1D02-C6AC-4FA6-9A44-96258C37C812ru}_is1"),
        QStringLiteral("{1EAC1D02-C6AC-4FA6-9A44-96258C37C812eu}_is1"),
        QStringLiteral("{1EAC1D02-C6AC-4FA6-9A44-96258C37C812na}_is1"),
    };
    return entries;
}

const QStringList &testUninstallEntries()
{
    static const QStringList entries = {
        QStringLiteral("WOT.CT.PRODUCTION"),
        QStringLiteral("{1EAC1D02-C6AC-4FA6-9A44-96258C37C812ct}_is1"),
    };
    return entries;
}

QString uninstallEntryClient(const WindowsComputer &computer, const QString &entry,
                             bool includeTests)
{
    const QString displayName = readUninstallValue(computer, entry, QStringLiteral("DisplayName"));
    const QString publisher = readUninstallValue(computer, entry, QStringLiteral("Publisher"));
    // Lesta needs an exact display name (case ignored), and the test name only with includeTests.
    // Wargaming needs the display name to contain "World of Tanks" and, without includeTests, not
    // to contain "Common Test"; these contains checks are case-sensitive.
    const bool lesta = sameText(publisher, QStringLiteral("Lesta Games")) &&
                       ((includeTests && sameText(displayName, QStringLiteral("Общий тест"))) ||
                        sameText(displayName, QStringLiteral("Мир танков")));
    const bool wargaming = sameText(publisher, QStringLiteral("Wargaming.net")) &&
                           displayName.contains(QStringLiteral("World of Tanks")) &&
                           (includeTests || !displayName.contains(QStringLiteral("Common Test")));
    if (!lesta && !wargaming)
        return {};
    return clientOfInstallLocation(
        computer, readUninstallValue(computer, entry, QStringLiteral("InstallLocation")));
}

QString knownUninstallEntryClient(const WindowsComputer &computer, const QString &entry)
{
    return clientOfInstallLocation(
        computer, readUninstallValue(computer, entry, QStringLiteral("InstallLocation")));
}

QString replayAssociationClient(const WindowsComputer &computer)
{
    const QString exe = executableOfIcon(
        computer,
        computer.registry().readString(RegistryRoot::ClassesRoot,
                                       QStringLiteral(".wotreplay\\DefaultIcon"), QString()));
    // The folder of the registered executable, not the executable itself, is passed on.
    return exe.isEmpty() ? QString() : liftOutOfWinFolders(folderOf(exe));
}
