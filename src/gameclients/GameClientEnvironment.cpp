/*
 * Builds the set of Windows installations that discovery searches, and holds the replaceable
 * factory that produces it. fromSystem takes the host computer on Windows, and elsewhere one
 * WinePrefix per prefix found. The factory slot is a function-local static; an empty value in it
 * falls back to fromSystem.
 */
#include "gameclients/GameClientEnvironment.h"

#include "platform/ExecutableFolder.h"
#include "platform/WindowsRegistry.h"
#include "platform/WinePrefix.h"

#include <QDir>

GameClientEnvironment GameClientEnvironment::fromSystem()
{
    GameClientEnvironment environment;
    environment.programFolder = executableFolder();
#ifdef Q_OS_WIN
    environment.computers.push_back(std::make_shared<LocalWindowsComputer>());
#else
    const QStringList prefixes =
        findWinePrefixes(qEnvironmentVariable("WINEPREFIX"), QDir::homePath());
    for (const QString &prefix : prefixes)
        environment.computers.push_back(
            std::make_shared<WinePrefix>(prefix, qEnvironmentVariable("USER")));
#endif
    return environment;
}

const WindowsComputer *GameClientEnvironment::computerFor(const QString &nativePath) const
{
    for (const auto &computer : computers) {
        // An empty path matches no installation, so it ends up with the first one.
        if (!nativePath.isEmpty() && computer->contains(nativePath))
            return computer.get();
    }
    // Paths outside every installation also get the first one; the result is null only when no
    // installation was found.
    return computers.empty() ? nullptr : computers.front().get();
}

namespace {

GameClientEnvironmentFactory &factorySlot()
{
    static GameClientEnvironmentFactory factory;
    return factory;
}

} // namespace

GameClientEnvironmentFactory gameClientEnvironmentFactory()
{
    const GameClientEnvironmentFactory &factory = factorySlot();
    // Returned by value, so a worker keeps its copy even if the slot is replaced afterwards.
    return factory ? factory : GameClientEnvironmentFactory(&GameClientEnvironment::fromSystem);
}

void setGameClientEnvironmentFactory(GameClientEnvironmentFactory factory)
{
    factorySlot() = std::move(factory);
}
