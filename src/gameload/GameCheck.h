#pragma once

#include "gameload/GameLoader.h"

#include <QString>

#include <optional>

// XVM's verdict on a configuration: what it loads, and how it treats the result against its
// default configuration.
struct GameVerdict
{
    GameLoad load;             // its findings include those of the comparison with the defaults
    QString defaultBoot;       // the default configuration compared with; empty: none
    bool defaultsLoad = false; // false: no comparison was made

    [[nodiscard]] bool loads() const { return load.loads(); }
    [[nodiscard]] int errorCount() const;
    [[nodiscard]] int warningCount() const;
};

// Checks configurations against the same source again and again, reading only the files that
// changed, and loading the default configuration again only when one of its files did.
class GameChecker
{
public:
    explicit GameChecker(GameTextSource &source) : m_loader(source) {}

    // `defaultBoot` empty: no comparison with the defaults.
    [[nodiscard]] GameVerdict check(const QString &bootFile, const QString &defaultBoot);

private:
    [[nodiscard]] bool defaultsCurrent(const QString &defaultBoot);

    GameLoader m_loader;
    std::optional<GameLoad> m_defaults;
};
