#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <queue>
#include <vector>

// A bound on the entries one section may hold once its includes are resolved. The built-in
// thesaurus stays far below it; blocks that include each other in a diamond double their
// entries at every level, and a file of a few kilobytes could otherwise fill the memory.
inline constexpr std::size_t MaxResolvedEntries = 200000;

// Hands each block's entries on to the blocks that include it. A block passes its entries on only
// once all of its own includes are satisfied, so a missing name or a loop of includes leaves
// the blocks concerned (and those depending on them) with what they have, and never hangs.
// Entries are copied, not merged: one that arrives along two paths occurs twice.
//
// Blocks are taken in block order among those whose includes are all satisfied; a queue of
// ready blocks ordered by index gives the same order as scanning from the start each time,
// without the quadratic scan. Returns false, leaving the blocks partly resolved, when the
// entries would exceed `limit`.
template <typename Block, typename Member>
[[nodiscard]] bool resolveBlockLinks(std::vector<Block> &blocks,
                                     const std::vector<QStringList> &includes, Member entries,
                                     std::size_t limit = MaxResolvedEntries)
{
    const std::size_t count = blocks.size();
    std::size_t total = 0;
    for (const Block &block : blocks)
        total += (block.*entries).size();
    if (total > limit)
        return false;
    if (count < 2)
        return true;

    QHash<QString, std::size_t> indexOf;
    indexOf.reserve(qsizetype(count));
    for (std::size_t i = 0; i < count; ++i)
        indexOf.insert(blocks[i].Name.toCaseFolded(), i);

    // pending[i]: distinct names block i still waits for; a name that no other block has is
    // never satisfied and keeps the block waiting for good.
    std::vector<std::size_t> pending(count, 0);
    std::vector<std::vector<std::size_t>> dependents(count);
    for (std::size_t i = 0; i < count; ++i) {
        QStringList names;
        names.reserve(includes[i].size());
        for (const QString &include : includes[i])
            names.append(include.toCaseFolded());
        names.removeDuplicates();
        for (const QString &name : std::as_const(names)) {
            ++pending[i];
            const auto found = indexOf.constFind(name);
            if (found != indexOf.cend() && *found != i)
                dependents[*found].push_back(i);
        }
    }

    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> ready;
    for (std::size_t i = 0; i < count; ++i) {
        if (pending[i] == 0)
            ready.push(i);
    }
    while (!ready.empty()) {
        const std::size_t taken = ready.top();
        ready.pop();
        for (const std::size_t i : dependents[taken]) {
            const auto &source = blocks[taken].*entries;
            total += source.size();
            if (total > limit)
                return false;
            auto &target = blocks[i].*entries;
            target.insert(target.end(), source.begin(), source.end());
            if (--pending[i] == 0)
                ready.push(i);
        }
    }
    return true;
}
