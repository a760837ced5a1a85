#pragma once

#include "platform/WindowsComputer.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

// Where discovery looks: the program's own folder, and the Windows installations to search,
// each with its own registry and drives, in search order.
struct GameClientEnvironment
{
    QString programFolder;
    std::vector<std::shared_ptr<const WindowsComputer>> computers;

    // On Windows the computer itself; elsewhere the user's Wine prefixes, found from
    // $WINEPREFIX and $HOME.
    [[nodiscard]] static GameClientEnvironment fromSystem();

    // The installation a native path lies in; otherwise the first one; null when there is none.
    [[nodiscard]] const WindowsComputer *computerFor(const QString &nativePath) const;
};

using GameClientEnvironmentFactory = std::function<GameClientEnvironment()>;

// How the editor builds the environment it searches; the system's unless a test put its own in
// place. The factory runs on a worker thread: reading the registry files of several prefixes
// takes time.
[[nodiscard]] GameClientEnvironmentFactory gameClientEnvironmentFactory();
// An empty factory restores the system's.
void setGameClientEnvironmentFactory(GameClientEnvironmentFactory factory);
