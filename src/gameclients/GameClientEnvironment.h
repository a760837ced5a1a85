#pragma once

#include "platform/WindowsComputer.h"

#include <QString>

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
