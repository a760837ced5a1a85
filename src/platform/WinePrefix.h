#pragma once

#include "platform/WindowsComputer.h"
#include "platform/WineRegistryFile.h"

#include <QList>
#include <QString>

// The registry of a Wine prefix: HKEY_CURRENT_USER is "user.reg", HKEY_LOCAL_MACHINE is
// "system.reg", and HKEY_CLASSES_ROOT is "Software\Classes" of the user's file over that of
// the machine's, as Windows merges them.
class WineRegistry final : public RegistryReader
{
public:
    WineRegistry(WineRegistryFile user, WineRegistryFile machine);

    [[nodiscard]] bool openKey(RegistryRoot root, const QString &key) const override;
    [[nodiscard]] std::optional<QString> readString(RegistryRoot root, const QString &key,
                                                    const QString &name) const override;
    [[nodiscard]] std::optional<QStringList> subkeyNames(RegistryRoot root,
                                                         const QString &key) const override;

private:
    WineRegistryFile m_user;
    WineRegistryFile m_machine;
};

// A Wine prefix seen as one Windows computer: its registry files and its drives.
class WinePrefix final : public WindowsComputer
{
public:
    // `userName` is the Unix user whose profile folder to prefer when the registry does not
    // name the application-data folder.
    explicit WinePrefix(const QString &root, const QString &userName = QString());

    [[nodiscard]] QString root() const { return m_root; }

    [[nodiscard]] const RegistryReader &registry() const override { return m_registry; }
    [[nodiscard]] QString nativePath(const QString &windowsPath) const override;
    [[nodiscard]] QString appDataFolder() const override { return m_appData; }
    [[nodiscard]] bool contains(const QString &nativePath) const override;
    [[nodiscard]] QList<FileProblem> problems() const override { return m_problems; }

private:
    [[nodiscard]] WineRegistryFile readRegistryFile(const QString &fileName);
    [[nodiscard]] QString driveFolder(QChar letter) const;
    [[nodiscard]] QString findAppDataFolder(const QString &userName) const;

    QString m_root;
    QList<FileProblem> m_problems;
    WineRegistry m_registry;
    QString m_appData;
};

// Wine prefixes of the user, in this order: $WINEPREFIX, ~/.wine, Steam's compatdata/*/pfx,
// the prefixes of Lutris games. Only folders holding a registry file count; each prefix is
// listed once. Native, absolute paths without a trailing separator.
[[nodiscard]] QStringList findWinePrefixes(const QString &winePrefixVariable,
                                           const QString &homeFolder);
