#pragma once

#include "thesaurus/ThesaurusItems.h"

#include <QString>

#include <algorithm>

// Block names with a meaning of their own, compared without regard to case everywhere.
inline const QString ForAllName = QStringLiteral("$for_all");
inline const QString ForOtherName = QStringLiteral("$for_other");

inline qint32 blockKindOf(const QString &name)
{
    if (name.compare(ForOtherName, Qt::CaseInsensitive) == 0)
        return TSFilesItem::ForOther;
    if (name.compare(ForAllName, Qt::CaseInsensitive) == 0)
        return TSFilesItem::ForAll;
    return TSFilesItem::Ordinary;
}

// Whether some block has that name, and the index of the first one (-1 when none has).
template <typename Blocks>
[[nodiscard]] bool hasBlockNamed(const Blocks &blocks, const QString &name)
{
    return std::any_of(blocks.begin(), blocks.end(), [&](const auto &block) {
        return block.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

template <typename Blocks> [[nodiscard]] int findBlock(const Blocks &blocks, const QString &name)
{
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}
