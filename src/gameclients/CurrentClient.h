#pragma once

#include "gameclients/GameClientEnvironment.h"
#include "gameclients/WOTInfo.h"

#include <QString>

#include <optional>

// The source set that the three search options give discovery: the local folder, both Game
// Centers, and the replay association with the uninstall entries.
[[nodiscard]] int wotSearchSources(bool local, bool gameCenter, bool registry);

// The current game client of the process: the client whose mod configuration the File menu
// opens. Empty until a client is chosen; replaced only as a whole.
[[nodiscard]] const RWOTInfo &CurrentClient();
void setCurrentClient(const RWOTInfo &client);

// The record for a path the user chose (a client folder, or a file inside one); the path the
// settings keep is its GamePath, empty when the path is not inside a client folder.
[[nodiscard]] RWOTInfo clientOfPath(const QString &path, const GameClientEnvironment &environment);

struct RStartupClientSearch
{
    QString userWOTPath;
    bool settingsNew = false; // the settings were reset to their defaults at this start
    int sources = 0;
    bool includeTests = false;
};

// A client made current, and the folder the settings then keep: its GamePath, or empty.
struct RClientChoice
{
    RWOTInfo client;
    QString userWOTPath;
};

// The client chosen at start-up: the saved folder's client, else the first one discovery finds.
// Nothing when nothing changes: a saved folder that no longer exists is kept without a search,
// and a search that finds nothing leaves the empty choice as it is.
[[nodiscard]] std::optional<RClientChoice>
chooseStartupClient(const RStartupClientSearch &search, const GameClientEnvironment &environment);
