/*
 * Keeps the process-wide current client and picks the client to use at start-up. The current
 * client lives in one function-local static, which is read by reference and replaced only by whole
 * assignment. chooseStartupClient prefers the saved folder and otherwise falls back to the first
 * folder that discovery returns.
 */
#include "gameclients/CurrentClient.h"

#include "gameclients/FindWOTClients.h"
#include "gameclients/GetWOTInfo.h"

#include <QFileInfo>

int wotSearchSources(bool local, bool gameCenter, bool registry)
{
    // Each option turns on whole sources: for example, wotSearchSources(false, true, false) gives
    // wsLestaGC | wsWargamingGC, and all false gives 0, a search with no sources.
    return (local ? wsLocal : 0) | (gameCenter ? wsLestaGC | wsWargamingGC : 0) |
           (registry ? wsReplays | wsUninstall : 0);
}

namespace {

RWOTInfo &currentClientSlot()
{
    // Constructed on first use and empty until setCurrentClient assigns it.
    static RWOTInfo client;
    return client;
}

} // namespace

const RWOTInfo &CurrentClient()
{
    return currentClientSlot();
}

void setCurrentClient(const RWOTInfo &client)
{
    currentClientSlot() = client;
}

RWOTInfo clientOfPath(const QString &path, const GameClientEnvironment &environment)
{
    RWOTInfo info;
    GetWOTInfo(path, info, environment);
    return info;
}

std::optional<RClientChoice> chooseStartupClient(const RStartupClientSearch &search,
                                                 const GameClientEnvironment &environment)
{
    std::optional<RClientChoice> chosen;
    if (!search.userWOTPath.isEmpty()) {
        // A saved path that is not an existing folder returns nothing, so no search runs and the
        // caller's settings stay as they are.
        if (!QFileInfo(search.userWOTPath).isDir())
            return std::nullopt;
        RWOTInfo client = clientOfPath(search.userWOTPath, environment);
        // A client that could not be read fully is not kept over a fresh start's search.
        QString kept = client.HasError && search.settingsNew ? QString() : client.GamePath;
        chosen = RClientChoice{std::move(client), std::move(kept)};
        // The saved folder wins only when it resolved to a kept GamePath; otherwise discovery
        // runs, and if discovery finds nothing, this choice with an empty folder is returned.
        if (!chosen->userWOTPath.isEmpty())
            return chosen;
    }
    SArray found;
    if (FindWOTClients(found, search.sources, search.includeTests, environment) > 0) {
        RWOTInfo client = clientOfPath(found.first(), environment);
        QString kept = client.GamePath;
        chosen = RClientChoice{std::move(client), std::move(kept)};
    }
    return chosen;
}
