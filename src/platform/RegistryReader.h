#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The registry roots that game-client discovery reads.
enum class RegistryRoot
{
    CurrentUser,
    LocalMachine,
    ClassesRoot,
};

// Read-only access to a Windows registry. Key paths use "\" between names and are compared
// without regard to case, as Windows does.
class RegistryReader
{
public:
    virtual ~RegistryReader() = default;

    // Whether the key exists and can be opened for reading.
    [[nodiscard]] virtual bool openKey(RegistryRoot root, const QString &key) const = 0;

    // A string value (plain or expandable, not expanded). An empty name reads the key's default
    // value. Nothing when the key or the value is missing or the value is not a string.
    [[nodiscard]] virtual std::optional<QString> readString(RegistryRoot root, const QString &key,
                                                            const QString &name) const = 0;

    // Names of the key's direct subkeys in the registry's own order; nothing when the key
    // cannot be opened.
    [[nodiscard]] virtual std::optional<QStringList> subkeyNames(RegistryRoot root,
                                                                 const QString &key) const = 0;
};
