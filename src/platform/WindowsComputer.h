#pragma once

#include "platform/RegistryReader.h"

#include <QList>
#include <QString>

// A file that exists but could not be read, with the system's reason.
struct FileProblem
{
    QString fileName;
    QString reason;
};

// One Windows installation whose game clients can be discovered: this Windows computer itself,
// or a Wine prefix on Linux. It pairs a registry with the way Windows paths found in that
// registry (and in files of Windows programs) reach the native file system.
class WindowsComputer
{
public:
    virtual ~WindowsComputer() = default;

    [[nodiscard]] virtual const RegistryReader &registry() const = 0;

    // The native path, with "/" between names, of a Windows path such as "C:\Games\WoT\";
    // empty when the path cannot be reached. A trailing separator is kept.
    [[nodiscard]] virtual QString nativePath(const QString &windowsPath) const = 0;

    // The per-user roaming application-data folder; empty when there is none.
    [[nodiscard]] virtual QString appDataFolder() const = 0;

    // Whether a native path lies inside this installation.
    [[nodiscard]] virtual bool contains(const QString &nativePath) const = 0;

    // Files of the installation itself (its registry files) that exist but could not be read.
    [[nodiscard]] virtual QList<FileProblem> problems() const { return {}; }
};
