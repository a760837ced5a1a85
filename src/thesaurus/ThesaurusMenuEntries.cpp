/*
 * Turns a thesaurus into the entries of the codes and macros submenus, the insert-value groups and
 * the quick replacements. Each menu entry records a block index and an item index, so codeOfEntry
 * and macroOfEntry can look the item up again. Block -1 means the index is a position in the
 * show-all list. The indices are positions, so they must be resolved against the same thesaurus
 * they were built from. Per-file lists take the file's own block, or the ForOtherName block, then
 * the ForAllName block.
 */
#include "thesaurus/ThesaurusMenuEntries.h"

#include "thesaurus/ThesaurusBlockNames.h"

#include <QCollator>

namespace {

// The block of a file in a section, or its "$for_other" block; -1 when neither exists.
template <typename Blocks> int ownBlockOf(const Blocks &blocks, const QString &fileName)
{
    const int own = findBlock(blocks, fileName);
    return own >= 0 ? own : findBlock(blocks, ForOtherName);
}

// Adds an entry at the end, or before the first entry whose caption its caption precedes.
class TEntryList
{
public:
    explicit TEntryList(bool sorted) : m_sorted(sorted)
    {
        m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    }

    // Linear search for the first entry this caption precedes, ignoring case; equal captions go
    // after existing ones and keep arrival order. Unsorted lists simply append.
    void add(RThesaurusMenuEntry entry)
    {
        auto at = m_entries.end();
        if (m_sorted) {
            at = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const RThesaurusMenuEntry &existing) {
                                  return m_collator.compare(entry.caption, existing.caption) < 0;
                              });
        }
        m_entries.insert(at, std::move(entry));
    }

    // Moves the entries out, leaving the list moved-from; meant to be called once.
    std::vector<RThesaurusMenuEntry> take() { return std::move(m_entries); }

private:
    bool m_sorted;
    QCollator m_collator;
    std::vector<RThesaurusMenuEntry> m_entries;
};

// CRLF pairs go first, then lone LFs, so a multi-line code shows on one line; a lone CR stays.
// Text "a\r\nb" with key "k" gives "ab\tk".
QString codeCaption(const RStringsItem &item, const QString &cursorSymbol)
{
    QString text = item.Text;
    if (!cursorSymbol.isEmpty())
        text.remove(cursorSymbol, Qt::CaseInsensitive);
    text.remove(QStringLiteral("\r\n"));
    text.remove(u'\n');
    return text + u'\t' + item.Key;
}

// A negative block index selects the show-all list; an out-of-range block or item gives null.
const RStringsItem *itemAt(const ASFilesItems &blocks, const TSFilesItem &all, int blockIndex,
                           int itemIndex)
{
    const TSFilesItem *block = &all;
    if (blockIndex >= 0) {
        if (std::size_t(blockIndex) >= blocks.size())
            return nullptr;
        block = &blocks[std::size_t(blockIndex)];
    }
    if (itemIndex < 0 || std::size_t(itemIndex) >= block->Items.size())
        return nullptr;
    return &block->Items[std::size_t(itemIndex)];
}

} // namespace

std::vector<RThesaurusMenuEntry> codesMenuEntries(const TThesaurus &thesaurus,
                                                  const QString &fileName, bool sortByName,
                                                  bool showAll)
{
    TEntryList list(sortByName);
    const QString &marker = thesaurus.CursorSymbol();
    // Show-all lists every code, whatever its InPopupMenu flag; the per-file path below keeps only
    // InPopupMenu items.
    if (showAll) {
        const AStringsItems &items = thesaurus.AllCodes().Items;
        for (std::size_t i = 0; i < items.size(); ++i)
            list.add({codeCaption(items[i], marker), -1, int(i)});
        return list.take();
    }
    const ASFilesItems &blocks = thesaurus.CodeBlocks();
    for (const int block : {ownBlockOf(blocks, fileName), findBlock(blocks, ForAllName)}) {
        if (block < 0)
            continue;
        const AStringsItems &items = blocks[std::size_t(block)].Items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].InPopupMenu)
                list.add({codeCaption(items[i], marker), block, int(i)});
        }
    }
    return list.take();
}

// An empty description becomes a single space. Longer than 50 characters keeps 47 and adds "...":
// a 60-character description becomes exactly 50.
QString shortMacroCaption(const QString &description)
{
    if (description.isEmpty())
        return QStringLiteral(" ");
    if (description.size() <= 50)
        return description;
    return description.left(47) + QStringLiteral("...");
}

std::vector<RThesaurusMenuEntry> macrosMenuEntries(const TThesaurus &thesaurus,
                                                   const QString &fileName, bool sortByName,
                                                   bool showAll, int language)
{
    TEntryList list(sortByName);
    const auto caption = [language](const RStringsItem &item) {
        // Language 0 takes the first description, any other value the second; the macro name
        // follows the tab.
        return shortMacroCaption(item.Descriptions[std::size_t(language == 0 ? 0 : 1)]) + u'\t' +
               item.Text;
    };
    if (showAll) {
        const AStringsItems &items = thesaurus.AllWords().Items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Entries keep their index in the full words list, properties included, so
            // macroOfEntry finds them in AllWords.
            if (items[i].ItemKind == RStringsItem::Macro)
                list.add({caption(items[i]), -1, int(i)});
        }
        return list.take();
    }
    const ASFilesItems &blocks = thesaurus.MacroBlocks();
    for (const int block : {ownBlockOf(blocks, fileName), findBlock(blocks, ForAllName)}) {
        if (block < 0)
            continue;
        const AStringsItems &items = blocks[std::size_t(block)].Items;
        // Unlike codes, every macro of the block is listed, with no popup flag to filter on.
        for (std::size_t i = 0; i < items.size(); ++i)
            list.add({caption(items[i]), block, int(i)});
    }
    return list.take();
}

const RStringsItem *codeOfEntry(const TThesaurus &thesaurus, int blockIndex, int itemIndex)
{
    return itemAt(thesaurus.CodeBlocks(), thesaurus.AllCodes(), blockIndex, itemIndex);
}

const RStringsItem *macroOfEntry(const TThesaurus &thesaurus, int blockIndex, int itemIndex)
{
    return itemAt(thesaurus.MacroBlocks(), thesaurus.AllWords(), blockIndex, itemIndex);
}

std::vector<RValueGroup> valueGroups(const TThesaurus &thesaurus, const QString &fileName,
                                     int language)
{
    std::vector<RValueGroup> result;
    const AICFilesItems &blocks = thesaurus.InsertWordBlocks();
    for (const int block : {ownBlockOf(blocks, fileName), findBlock(blocks, ForAllName)}) {
        if (block < 0)
            continue;
        for (const RInterChangeablyItem &group : blocks[std::size_t(block)].Groups)
            result.push_back({group.Names[std::size_t(language == 0 ? 0 : 1)], group.Words});
    }
    return result;
}

QStringList quickReplacements(const TThesaurus &thesaurus, const QString &fileName,
                              const QString &word, bool ownBlock)
{
    const AICFilesItems &blocks = thesaurus.InsertWordBlocks();
    QStringList found;
    if (ownBlock) {
        if (const int own = ownBlockOf(blocks, fileName); own >= 0)
            found = TThesaurus::FindAlternatives(blocks[std::size_t(own)], word, true);
    }
    // The ForAllName block is consulted whenever the own block gives nothing: no fast group
    // matched, or the matched group holds only the word.
    if (found.isEmpty()) {
        if (const int all = findBlock(blocks, ForAllName); all >= 0)
            found = TThesaurus::FindAlternatives(blocks[std::size_t(all)], word, true);
    }
    return found;
}
