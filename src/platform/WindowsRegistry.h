#pragma once

#include "platform/WindowsComputer.h"

#ifdef Q_OS_WIN

// The registry of the running Windows system, opened read-only.
class WindowsRegistry final : public RegistryReader
{
public:
    [[nodiscard]] bool openKey(RegistryRoot root, const QString &key) const override;
    [[nodiscard]] std::optional<QString> readString(RegistryRoot root, const QString &key,
                                                    const QString &name) const override;
    [[nodiscard]] std::optional<QStringList> subkeyNames(RegistryRoot root,
                                                         const QString &key) const override;
};

// The Windows computer the program runs on: its own registry and file system.
class LocalWindowsComputer final : public WindowsComputer
{
public:
    [[nodiscard]] const RegistryReader &registry() const override { return m_registry; }
    [[nodiscard]] QString nativePath(const QString &windowsPath) const override;
    [[nodiscard]] QString appDataFolder() const override;
    [[nodiscard]] bool contains(const QString &) const override { return true; }

private:
    WindowsRegistry m_registry;
};

#endif
