/*
 * Builds fake game client folders and Wine prefixes on disk for tests. writeFakeClient writes the
 * files a FakeClient asks for. FakeWinePrefix maps drive C paths into its root, places clients and
 * Game Centers there, and gathers registry keys as text that write() turns into user.reg and
 * system.reg. Keys added after write() reach disk only through another call to write().
 * ScopedEnvironment sets or unsets one variable and puts back the previous state when it ends.
 */
#include "support/FakeClients.h"

#include "platform/PeImageBuilder.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>

QString writeFakeClient(const QString &folder, const FakeClient &client)
{
    QDir().mkpath(folder);
    if (client.rootExe)
        writeFile(folder, "WorldOfTanks.exe", "launcher stub");
    if (client.win32)
        writeFile(folder, "win32/WorldOfTanks.exe", buildPeImage(1, 24, 1, 32, false));
    if (client.win64)
        writeFile(folder, "win64/WorldOfTanks.exe", buildPeImage(1, 24, 1, 64));
    if (!client.versionText.isNull()) {
        // versionText goes in exactly as given, leading space included. The realm goes in a meta
        // block only when realm is not null.
        QByteArray xml = "<version.xml>\n\t<version>" + client.versionText + "</version>\n";
        if (!client.realm.isNull())
            xml += "\t<meta>\n\t\t<realm>" + client.realm + "</realm>\n\t</meta>\n";
        writeFile(folder, "version.xml", xml + "</version.xml>\n");
    }
    if (!client.publisher.isNull())
        writeFile(folder, "game_info.xml",
                  "<game_info>\n\t<protocol name=\"wgc_api\" wgc_publisher_id=\"" +
                      client.publisher + "\" />\n</game_info>\n");
    if (client.pathsXml) {
        QByteArray xml = "<root>\n\t<Paths>\n";
        if (!client.resModsVersion.isNull())
            xml += "\t\t<Path>./res_mods/" + client.resModsVersion + "</Path>\n\t\t<Path>./mods/" +
                   client.resModsVersion + "</Path>\n";
        xml += "\t\t<Path>./res</Path>\n";
        // Package files are written further down whether or not they are listed here, so a test
        // can have packages that paths.xml does not name.
        if (client.listPackagesInPathsXml) {
            for (const QString &package : client.packages)
                xml += "\t\t<Package>./res/packages/" + package.toUtf8() + "</Package>\n";
        }
        writeFile(folder, "paths.xml", xml + "\t</Paths>\n</root>\n");
    }
    for (const QString &package : client.packages)
        writeFile(folder, "res/packages/" + package, "PK");
    return folder.endsWith('/') ? folder : folder + '/';
}

// Quotes the text and puts a backslash before each backslash and double quote. A character below
// 32 or above 127 becomes \x with four lowercase hex digits, so U+00E9 gives \x00e9, while 127
// itself passes through unchanged.
QByteArray wineString(const QString &text)
{
    QByteArray out = "\"";
    for (QChar c : text) {
        if (c == u'\\' || c == u'"') {
            out += '\\';
            out += char(c.unicode());
        } else if (c.unicode() < 32 || c.unicode() > 127) {
            out += "\\x" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
        } else {
            out += char(c.unicode());
        }
    }
    return out + "\"";
}

namespace {

// Produces one key block. Backslashes in the key name are doubled, a fixed timestamp and a #time
// line follow the bracketed name, and a value with an empty name is written as @.
QByteArray section(const QString &key, const FakeWinePrefix::Values &values)
{
    QByteArray name = key.toUtf8();
    name.replace("\\", "\\\\");
    QByteArray text = "\n[" + name + "] 1700000000\n#time=1da0000000000000\n";
    for (const auto &[valueName, value] : values)
        text += (valueName.isEmpty() ? QByteArray("@") : wineString(valueName)) + "=" +
                wineString(value) + "\n";
    return text;
}

} // namespace

FakeWinePrefix::FakeWinePrefix(const QString &root) : m_root(root)
{
    QDir().mkpath(root + "/drive_c/users/tester/AppData/Roaming");
    QDir().mkpath(root + "/dosdevices");
    // The link target is relative, so c: resolves to the prefix's own drive_c wherever the root
    // lies.
    QFile::link("../drive_c", root + "/dosdevices/c:");
}

QString FakeWinePrefix::native(const QString &windowsPath) const
{
    // Drops the first two characters, expected to be a drive letter and colon, then turns
    // backslashes into slashes: "C:\Games\WoT" gives root + "/drive_c/Games/WoT".
    QString path = windowsPath.mid(2);
    path.replace('\\', '/');
    return m_root + "/drive_c" + path;
}

QString FakeWinePrefix::addClient(const QString &windowsFolder, const FakeClient &client)
{
    return writeFakeClient(native(windowsFolder), client);
}

void FakeWinePrefix::addUserKey(const QString &key, const Values &values)
{
    m_user += section(key, values);
}

void FakeWinePrefix::addMachineKey(const QString &key, const Values &values)
{
    m_machine += section(key, values);
}

void FakeWinePrefix::addUninstallEntry(const QString &name, const Values &values)
{
    addUserKey("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + name, values);
}

QString FakeWinePrefix::addGameCenter(const QString &uninstallName, const QString &windowsFolder,
                                      const QString &exeName, const QByteArray &preferencesXml)
{
    const QString folder = native(windowsFolder);
    writeFile(folder, exeName, "game center");
    if (!preferencesXml.isNull())
        writeFile(folder, "preferences.xml", preferencesXml);
    addUninstallEntry(uninstallName, {{"DisplayIcon", windowsFolder + "\\" + exeName + ",0"}});
    return folder;
}

void FakeWinePrefix::write() const
{
    const QByteArray header =
        "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21\n";
    writeFile(m_root, "user.reg", header + "\n#arch=win64\n" + m_user);
    writeFile(m_root, "system.reg",
              "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n" +
                  m_machine);
}

// Records whether the variable was set at all, so the destructor can tell an empty variable from
// an unset one. Only the name pointer is kept, so the text it points to must outlive the object.
ScopedEnvironment::ScopedEnvironment(const char *name, const QByteArray &value)
    : m_name(name), m_previous(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_wasSet)
        qputenv(m_name, m_previous);
    else
        qunsetenv(m_name);
}
