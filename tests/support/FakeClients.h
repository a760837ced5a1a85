#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What a fake game client folder holds. Every descriptor file is written only when its text
// is not null.
struct FakeClient
{
    QByteArray versionText = " v.1.24.1.0 #1234";
    QByteArray realm = "RU";            // null: no realm tag
    QByteArray publisher = "wargaming"; // null: no game_info.xml
    bool rootExe = true;
    bool win32 = false;
    bool win64 = true;
    QByteArray resModsVersion = "1.24.1.0"; // null: no "./res_mods/" in paths.xml
    bool pathsXml = true;
    QStringList packages = {"shared_content.pkg", "gui-part1.pkg", "1_misc.pkg"};
    bool listPackagesInPathsXml = true;
};

// Writes the client into `folder`; returns the folder with a trailing "/".
QString writeFakeClient(const QString &folder, const FakeClient &client = FakeClient());

// Escapes a text as Wine writes strings into its registry files.
QByteArray wineString(const QString &text);

// A Wine prefix in a test folder: drive C with its dosdevices link, and the two registry files
// built from keys added by the test.
class FakeWinePrefix
{
public:
    using Values = QList<QPair<QString, QString>>; // name ("" for the default) and string

    explicit FakeWinePrefix(const QString &root);

    [[nodiscard]] QString root() const { return m_root; }
    // The native form of a "C:\..." path, the way the prefix maps it.
    [[nodiscard]] QString native(const QString &windowsPath) const;

    // Writes a client at a Windows path of drive C; returns its native folder with "/".
    QString addClient(const QString &windowsFolder, const FakeClient &client = FakeClient());

    void addUserKey(const QString &key, const Values &values);
    void addMachineKey(const QString &key, const Values &values);
    // An uninstall entry of the current user.
    void addUninstallEntry(const QString &name, const Values &values);
    // A Game Center with its uninstall entry and its preferences.xml; returns its folder.
    QString addGameCenter(const QString &uninstallName, const QString &windowsFolder,
                          const QString &exeName, const QByteArray &preferencesXml);

    // Writes user.reg and system.reg.
    void write() const;

private:
    QString m_root;
    QByteArray m_user;
    QByteArray m_machine;
};

// Sets an environment variable for the life of the object; a null value unsets it.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
    QByteArray m_previous;
    bool m_wasSet;
};
