#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Hands each block's entries on to the blocks that include it. A block passes its entries on only
// once all of its own includes are satisfied, so a missing name or a loop of includes leaves
// the blocks concerned (and those depending on them) with what they have, and never hangs.
// Entries are copied, not merged: one that arrives along two paths occurs twice.
template <typename Block, typename Member>
void resolveBlockLinks(std::vector<Block> &blocks, std::vector<QStringList> pending, Member entries)
{
    if (blocks.size() < 2)
        return;
    std::vector<bool> resolved(blocks.size(), false);
    for (;;) {
        std::size_t taken = blocks.size();
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (!resolved[i] && pending[i].isEmpty()) {
                taken = i;
                break;
            }
        }
        if (taken == blocks.size())
            return;
        const QString &name = blocks[taken].Name;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (i == taken)
                continue;
            const qsizetype removed = pending[i].removeIf([&](const QString &include) {
                return include.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (removed > 0) {
                const auto &source = blocks[taken].*entries;
                auto &target = blocks[i].*entries;
                target.insert(target.end(), source.begin(), source.end());
            }
        }
        resolved[taken] = true;
    }
}
