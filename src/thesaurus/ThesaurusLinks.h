#pragma once

#include "json/TextHash.h"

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
// without the quadratic scan. Returns false, leaving the blocks as they were, when the
// entries would exceed `limit`.
//
// `knownIndex`, when given, already maps each block's case-folded name to its index.
template <typename Block, typename Member>
[[nodiscard]] bool resolveBlockLinks(std::vector<Block> &blocks,
                                     const std::vector<QStringList> &includes, Member entries,
                                     std::size_t limit = MaxResolvedEntries,
                                     const QHash<TTextKey, std::size_t> *knownIndex = nullptr)
{
    const std::size_t count = blocks.size();
    std::size_t total = 0;
    for (const Block &block : blocks)
        total += (block.*entries).size();
    if (total > limit)
        return false;
    if (count < 2)
        return true;

    QHash<TTextKey, std::size_t> built;
    if (!knownIndex) {
        built.reserve(qsizetype(count));
        for (std::size_t i = 0; i < count; ++i)
            built.insert({blocks[i].Name.toCaseFolded()}, i);
    }
    const QHash<TTextKey, std::size_t> &indexOf = knownIndex ? *knownIndex : built;

    // pending[i]: distinct names block i still waits for; a name that no other block has is
    // never satisfied and keeps the block waiting for good.
    std::vector<std::size_t> pending(count, 0);
    std::vector<std::vector<std::size_t>> dependents(count);
    for (std::size_t i = 0; i < count; ++i) {
        QStringList names;
        names.reserve(includes[i].size());
        for (const QString &include : includes[i]) {
            QString name = include.toCaseFolded();
            // Include lists are short: looking through the names taken costs less than the
            // hash set that removeDuplicates() builds for every list.
            if (includes[i].size() > 16 || !names.contains(name))
                names.append(std::move(name));
        }
        if (names.size() > 16)
            names.removeDuplicates();
        for (const QString &name : std::as_const(names)) {
            ++pending[i];
            const auto found = indexOf.constFind({name});
            if (found != indexOf.cend() && *found != i)
                dependents[*found].push_back(i);
        }
    }

    // Blocks in the order they are resolved, each after every block it includes.
    const auto traverse = [&](auto &&visit) {
        std::vector<std::size_t> waiting = pending;
        std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> ready;
        for (std::size_t i = 0; i < count; ++i) {
            if (waiting[i] == 0)
                ready.push(i);
        }
        while (!ready.empty()) {
            const std::size_t taken = ready.top();
            ready.pop();
            for (const std::size_t i : dependents[taken]) {
                if (!visit(taken, i))
                    return false;
                if (--waiting[i] == 0)
                    ready.push(i);
            }
        }
        return true;
    };

    // Sizes first, so that a thesaurus over the limit is refused before anything is copied.
    std::vector<std::size_t> sizes(count);
    for (std::size_t i = 0; i < count; ++i)
        sizes[i] = (blocks[i].*entries).size();
    const bool fits = traverse([&](std::size_t taken, std::size_t i) {
        total += sizes[taken];
        sizes[i] += sizes[taken];
        return total <= limit;
    });
    if (!fits)
        return false;
    traverse([&](std::size_t taken, std::size_t i) {
        const auto &source = blocks[taken].*entries;
        auto &target = blocks[i].*entries;
        target.insert(target.end(), source.begin(), source.end());
        return true;
    });
    return true;
}
