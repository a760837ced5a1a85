#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// What a value of XVM's notation is.
enum class GameKind : quint8
{
    Object,
    Array,
    String,
    Number,
    True,
    False,
    Null,
    Reference, // ${"file":"path"} or ${"path"}
    Invalid,   // where the text could not be read; an error says why
};

// A problem with what XVM would do. Errors make XVM drop the whole configuration; warnings name
// values that XVM ignores or replaces.
enum class GameSeverity : quint8
{
    Error,
    Warning,
};

// A problem found in a text, at a UTF-16 offset of it.
struct GameTextError
{
    qsizetype offset = 0;
    QString message;
};

struct GameMember
{
    QString key;
    qsizetype keyOffset = 0;
    int value = -1;
    // A later member of the same object has the same key: XVM keeps only the last.
    bool shadowed = false;
};

struct GameReference
{
    bool hasFile = false;
    QString file;
    QString path;
};

// One value. Objects own the members [first, first + count) of GameTree::members, arrays the
// items [first, first + count) of GameTree::items; a string's text is GameTree::strings[first],
// a reference is GameTree::references[first].
struct GameNode
{
    GameKind kind = GameKind::Invalid;
    qsizetype offset = 0;
    int first = 0;
    int count = 0;
};

// The values of one text, flat, each after the values it holds, so the root is the last (none
// for a text that holds no value).
struct GameTree
{
    std::vector<GameNode> nodes;
    std::vector<GameMember> members;
    std::vector<int> items;
    std::vector<QString> strings;
    std::vector<GameReference> references;

    [[nodiscard]] bool empty() const { return nodes.empty(); }
    [[nodiscard]] int root() const { return int(nodes.size()) - 1; }
    [[nodiscard]] const GameNode &node(int index) const { return nodes[size_t(index)]; }
    // The member that XVM keeps under `key` in an object node, or nullptr.
    [[nodiscard]] const GameMember *member(int object, QStringView key) const;
};

// A text read as XVM reads it: its values and every error the reading found.
struct GameParse
{
    GameTree tree;
    std::vector<GameTextError> errors;
};

// Reads a text in XVM's notation. Reading goes on after an error where it can, so that one run
// shows every error of the text; nesting deeper than GameMaxNesting is an error, not
// read further.
[[nodiscard]] GameParse parseGameText(QStringView text);

// How deep the reader follows nested objects and arrays; far beyond what XVM follows.
inline constexpr int GameMaxNesting = 256;
