#pragma once

#include "gameload/GameFinding.h"
#include "gameload/GameSource.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

// A file as XVM would read it.
struct GameFile
{
    QString fileName;
    quint64 revision = 0;
    bool missing = false;
    std::optional<Failure> failure;
    GameParse parse; // the encoding's errors first, then the notation's
    std::vector<qsizetype> lineStarts;

    // XVM reads it into values.
    [[nodiscard]] bool loads() const
    {
        return !missing && !failure && parse.errors.empty() && !parse.tree.empty();
    }
    [[nodiscard]] QString folder() const;
};

// The configuration as XVM holds it after following every reference from the boot file:
// objects with the members XVM keeps, each member where it is written. Lists and other values
// stand as written.
struct LoadedValue
{
    const GameFile *file = nullptr;
    int node = -1;
    int firstMember = 0;
    int memberCount = -1; // -1: not an object
};

struct LoadedMember
{
    const GameFile *file = nullptr; // where the member is written
    const GameMember *member = nullptr;
    int value = -1;
};

struct LoadedTree
{
    std::vector<LoadedValue> values;
    std::vector<LoadedMember> members;
    int root = -1;

    [[nodiscard]] bool empty() const { return root < 0; }
};

struct GameLoad
{
    QString bootFile;
    std::vector<GameFinding> findings;
    LoadedTree tree;
    // The files the tree points into, kept alive with it.
    std::vector<std::shared_ptr<const GameFile>> files;

    // No error: XVM would use the configuration rather than its defaults.
    [[nodiscard]] bool loads() const;
};

// Loads configurations as XVM does. Keeps every file it read, by name and revision, so that a
// load after a change reads only what changed.
class GameLoader
{
public:
    // XVM follows references no deeper than this many levels of objects and references.
    static constexpr int MaxLevels = 32;
    // A configuration whose references make it grow beyond this many values is not followed
    // further: the check must stay bounded on hostile input.
    static constexpr qsizetype MaxValues = 4'000'000;

    explicit GameLoader(GameTextSource &source);
    ~GameLoader();
    GameLoader(const GameLoader &) = delete;
    GameLoader &operator=(const GameLoader &) = delete;

    // Loads from `bootFile` (a full name) and reports every error and warning, in file order.
    [[nodiscard]] GameLoad load(const QString &bootFile);

    // The file of that full name (located), read again only when its revision changed.
    [[nodiscard]] std::shared_ptr<const GameFile> file(const QString &fileName);

    // Line and column of an offset of a file.
    static void placeFinding(const GameFile &file, GameFinding &finding);

private:
    class Walk;
    GameTextSource &m_source;
    QHash<QString, std::shared_ptr<GameFile>> m_files; // by located name, case folded
};
