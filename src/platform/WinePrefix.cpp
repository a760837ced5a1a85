/*
 * Discovers Wine prefixes on Linux and presents each one as a Windows computer. findWinePrefixes
 * gathers candidates from the given prefix variable, ~/.wine, Steam compatdata folders and Lutris
 * game files, and keeps those that hold a registry file. A WinePrefix reads user.reg and
 * system.reg into a WineRegistry, which serves the current-user and local-machine roots from them
 * and builds the classes root from Software\Classes in both. The constructor's initializers depend
 * on one another: reading the registry files needs m_root, and finding AppData needs both the
 * registry and nativePath.
 */
#include "platform/WinePrefix.h"

#include "platform/PathCaseResolver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString shellFoldersKey =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
const QString classesKey = QStringLiteral("Software\\Classes\\");

QString joinPath(const QString &base, const QString &name)
{
    // Avoids a doubled separator when base already ends in one: "/" joined with "x" gives "/x".
    return base.endsWith(u'/') ? base + name : base + u'/' + name;
}

bool isFolder(const QString &path)
{
    // An empty path, as nativePath gives for one it cannot reach, never counts as a folder.
    return !path.isEmpty() && QFileInfo(path).isDir();
}

void appendLinesMatching(const QString &fileName, const QRegularExpression &pattern,
                         QStringList &values)
{
    QFile file(fileName);
    // A file that cannot be opened adds nothing. Each line is matched on its own, and capture
    // group 1, trimmed, is appended.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(text).tokenize(u'\n')) {
        const QRegularExpressionMatch match = pattern.match(line.toString());
        if (match.hasMatch())
            values.append(match.captured(1).trimmed());
    }
}

QString withoutQuotes(QString text)
{
    // Only a matching pair of quotes is removed: "'x'" becomes "x", while "'x" or a lone quote
    // stays as written.
    if (text.size() >= 2 && (text.startsWith(u'"') || text.startsWith(u'\'')) &&
        text.endsWith(text.front()))
        text = text.mid(1, text.size() - 2);
    return text;
}

QStringList steamPrefixes(const QString &home)
{
    const QStringList steamRoots = {
        home + QStringLiteral("/.local/share/Steam"),
        home + QStringLiteral("/.steam/steam"),
        home + QStringLiteral("/.steam/root"),
        home + QStringLiteral("/.var/app/com.valvesoftware.Steam/.local/share/Steam"),
    };
    // Captures everything between the first quote after "path" and the last quote on the line.
    static const QRegularExpression libraryPath(QStringLiteral("^\\s*\"path\"\\s*\"(.*)\"\\s*$"));
    QStringList libraries;
    for (const QString &root : steamRoots) {
        libraries.append(root);
        QStringList paths;
        appendLinesMatching(root + QStringLiteral("/steamapps/libraryfolders.vdf"), libraryPath,
                            paths);
        for (const QString &path : paths)
            libraries.append(QString(path).replace(QStringLiteral("\\\\"), QStringLiteral("\\")));
    }
    QStringList prefixes;
    QSet<QString> seenLibraries;
    for (const QString &library : libraries) {
        // Steam roots and libraries may be links to one folder, so they are kept once by canonical
        // path. A missing library has an empty canonical path and is skipped.
        const QString canonical = QFileInfo(library).canonicalFilePath();
        if (canonical.isEmpty() || seenLibraries.contains(canonical))
            continue;
        seenLibraries.insert(canonical);
        const QString compatData = library + QStringLiteral("/steamapps/compatdata");
        const QStringList games =
            QDir(compatData).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &game : games)
            prefixes.append(compatData + u'/' + game + QStringLiteral("/pfx"));
    }
    return prefixes;
}

QStringList lutrisPrefixes(const QString &home)
{
    // Matches a line whose key is "prefix:", indented or not, and captures the rest of the line.
    static const QRegularExpression prefixLine(QStringLiteral("^\\s*prefix:\\s*(.+)$"));
    QStringList prefixes;
    for (const QString &folder : {home + QStringLiteral("/.config/lutris/games"),
                                  home + QStringLiteral("/.local/share/lutris/games")}) {
        const QDir games(folder);
        const QStringList files =
            games.entryList({QStringLiteral("*.yml")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &file : files)
            appendLinesMatching(games.filePath(file), prefixLine, prefixes);
    }
    for (QString &prefix : prefixes) {
        prefix = withoutQuotes(prefix);
        if (prefix.startsWith(QStringLiteral("~/")))
            prefix = home + prefix.mid(1);
    }
    return prefixes;
}

} // namespace

WineRegistry::WineRegistry(WineRegistryFile user, WineRegistryFile machine)
    : m_user(std::move(user)), m_machine(std::move(machine))
{
}

bool WineRegistry::openKey(RegistryRoot root, const QString &key) const
{
    switch (root) {
    case RegistryRoot::CurrentUser:
        return m_user.hasKey(key);
    case RegistryRoot::LocalMachine:
        return m_machine.hasKey(key);
    case RegistryRoot::ClassesRoot:
        // The classes root is served from the Software\Classes key of the user file or of the
        // machine file.
        return m_user.hasKey(classesKey + key) || m_machine.hasKey(classesKey + key);
    }
    return false;
}

std::optional<QString> WineRegistry::readString(RegistryRoot root, const QString &key,
                                                const QString &name) const
{
    switch (root) {
    case RegistryRoot::CurrentUser:
        return m_user.stringValue(key, name);
    case RegistryRoot::LocalMachine:
        return m_machine.stringValue(key, name);
    case RegistryRoot::ClassesRoot:
        // The user's key wins whole when it exists, even when the value is only in the machine's
        // key.
        if (m_user.hasKey(classesKey + key))
            return m_user.stringValue(classesKey + key, name);
        return m_machine.stringValue(classesKey + key, name);
    }
    return std::nullopt;
}

std::optional<QStringList> WineRegistry::subkeyNames(RegistryRoot root, const QString &key) const
{
    switch (root) {
    case RegistryRoot::CurrentUser:
        return m_user.subkeyNames(key);
    case RegistryRoot::LocalMachine:
        return m_machine.subkeyNames(key);
    case RegistryRoot::ClassesRoot: {
        // Names from both files are merged with the user's first. A machine name that differs from
        // a user name only in case is left out. Without a user key, the machine's result is
        // returned as it is.
        std::optional<QStringList> names = m_user.subkeyNames(classesKey + key);
        const std::optional<QStringList> machineNames = m_machine.subkeyNames(classesKey + key);
        if (!names)
            return machineNames;
        for (const QString &name : machineNames.value_or(QStringList())) {
            if (!names->contains(name, Qt::CaseInsensitive))
                names->append(name);
        }
        return names;
    }
    }
    return std::nullopt;
}

WinePrefix::WinePrefix(const QString &root, const QString &userName)
    : m_root(QDir::cleanPath(QDir(root).absolutePath())),
      m_registry(readRegistryFile(QStringLiteral("user.reg")),
                 readRegistryFile(QStringLiteral("system.reg"))),
      m_appData(findAppDataFolder(userName))
{
}

// A missing file gives an empty registry without complaint. One that exists but cannot be opened
// or read is recorded in m_problems and also gives an empty registry.
WineRegistryFile WinePrefix::readRegistryFile(const QString &fileName)
{
    QFile file(m_root + u'/' + fileName);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        m_problems.append({file.fileName(), file.errorString()});
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_problems.append({file.fileName(), file.errorString()});
        return {};
    }
    return WineRegistryFile::parse(bytes);
}

QString WinePrefix::driveFolder(QChar letter) const
{
    // The drive is looked up as dosdevices/<letter>: in lower case. A link gives its cleaned
    // target, and a real folder is used as it stands.
    const QString link = m_root + QStringLiteral("/dosdevices/") + letter.toLower() + u':';
    const QFileInfo info(link);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return QDir::cleanPath(target);
    } else if (info.isDir()) {
        return link;
    }
    // Without a usable entry, drive C falls back to drive_c in the prefix, and any other letter
    // cannot be reached.
    if (letter.toLower() == u'c')
        return m_root + QStringLiteral("/drive_c");
    return {};
}

QString WinePrefix::nativePath(const QString &windowsPath) const
{
    QString path = windowsPath.trimmed();
    path.replace(u'/', u'\\');
    // The long-path prefix "\\?\" is dropped, so "\\?\C:\x" is handled as "C:\x".
    if (path.startsWith(QStringLiteral("\\\\?\\")))
        path = path.mid(4);
    // Only absolute paths on a drive can be reached; "C:name" depends on a current folder.
    if (path.size() < 2 || path[1] != u':' || path[0].unicode() > 127 || !path[0].isLetter() ||
        (path.size() > 2 && path[2] != u'\\'))
        return {};
    // Upper and lower case letters reach the same drive, since driveFolder lowers the letter.
    const QString drive = driveFolder(path[0]);
    if (drive.isEmpty())
        return {};

    QStringList parts;
    // Empty parts are skipped, "." is dropped and ".." removes the last part, never climbing above
    // the drive root. So "C:\a\..\..\b" keeps only "b".
    for (QStringView part : QStringView(path).mid(2).tokenize(u'\\', Qt::SkipEmptyParts)) {
        if (part == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (part != u".") {
            parts.append(part.toString());
        }
    }
    // Windows names are not case-sensitive.
    QString result = PathCaseResolver().resolve(joinPath(drive, parts.join(u'/')));
    // A trailing separator in the input, or the drive root itself, keeps a trailing "/". For
    // example, "C:\" gives the drive folder followed by "/".
    if ((path.endsWith(u'\\') || parts.isEmpty()) && !result.endsWith(u'/'))
        result += u'/';
    return result;
}

bool WinePrefix::contains(const QString &nativePath) const
{
    const QString path = QDir::cleanPath(nativePath);
    // The "/" after the root stops "/x/pfx2" from counting as inside "/x/pfx".
    return path == m_root || path.startsWith(m_root + u'/');
}

QString WinePrefix::findAppDataFolder(const QString &userName) const
{
    // The AppData value under Shell Folders is tried first. A missing value gives an empty path
    // and so no folder.
    const QString named = nativePath(
        m_registry.readString(RegistryRoot::CurrentUser, shellFoldersKey, QStringLiteral("AppData"))
            .value_or(QString()));
    if (isFolder(named))
        return QDir::cleanPath(named);

    const QString users = m_root + QStringLiteral("/drive_c/users");
    QStringList profiles;
    // The given user's profile is tried first, then every other profile in name order. Public is
    // left out, and so is the given name, to avoid a second try.
    if (!userName.isEmpty())
        profiles.append(userName);
    for (const QString &profile :
         QDir(users).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (profile.compare(QStringLiteral("Public"), Qt::CaseInsensitive) != 0 &&
            profile != userName)
            profiles.append(profile);
    }
    for (const QString &profile : profiles) {
        // Both layouts are tried for each profile, and the first existing folder wins.
        for (const QString &relative :
             {QStringLiteral("/AppData/Roaming"), QStringLiteral("/Application Data")}) {
            const QString folder = users + u'/' + profile + relative;
            if (isFolder(folder))
                return folder;
        }
    }
    return {};
}

QStringList findWinePrefixes(const QString &winePrefixVariable, const QString &homeFolder)
{
    QStringList candidates;
    if (!winePrefixVariable.isEmpty())
        candidates.append(winePrefixVariable);
    if (!homeFolder.isEmpty()) {
        candidates.append(homeFolder + QStringLiteral("/.wine"));
        candidates.append(steamPrefixes(homeFolder));
        candidates.append(lutrisPrefixes(homeFolder));
    }

    QStringList prefixes;
    QSet<QString> seen;
    for (const QString &candidate : candidates) {
        const QDir folder(candidate);
        // A candidate counts only if it exists and holds system.reg or user.reg.
        if (!folder.exists() || (!folder.exists(QStringLiteral("system.reg")) &&
                                 !folder.exists(QStringLiteral("user.reg"))))
            continue;
        const QString canonical = QFileInfo(candidate).canonicalFilePath();
        // Links or other spellings of one prefix are kept once. The first candidate wins, so the
        // given variable comes before ~/.wine, Steam and Lutris.
        if (seen.contains(canonical))
            continue;
        seen.insert(canonical);
        // The kept path is absolute and cleaned but not canonical, so it keeps the candidate's own
        // spelling.
        prefixes.append(QDir::cleanPath(folder.absolutePath()));
    }
    return prefixes;
}
