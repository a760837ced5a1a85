#include "thesaurus/Thesaurus.h"

#include "thesaurus/ThesaurusBlockNames.h"
#include "thesaurus/ThesaurusLinks.h"

#include <QHash>
#include <QSet>

// Reading the four sections of a thesaurus document. An entry of an unexpected shape stops its
// section: what was read before it stays, and the section counts as unread.

namespace {

// A section's "files" array, or null when it is missing, of another kind or empty.
const TSuperObject *sectionBlocks(const TSuperObject &root, const QString &section)
{
    const TSuperObject *files = root.find(QString(section + QStringLiteral(".files")));
    if (files == nullptr || !files->isArray() || files->count() == 0)
        return nullptr;
    return files;
}

// Texts of a two-element [Russian, English] array; a missing element gives an empty text.
bool readPair(const TSuperObject &value, std::array<QString, 2> &pair)
{
    if (!value.isArray())
        return false;
    for (qsizetype i = 0; i < 2; ++i) {
        pair[std::size_t(i)].clear();
        if (i >= value.count())
            continue;
        if (!value.at(i).isString())
            return false;
        pair[std::size_t(i)] = value.at(i).asString();
    }
    return true;
}

// A list of texts; a missing member is an empty list.
bool readTextList(const TSuperObject *value, QStringList &texts)
{
    texts.clear();
    if (value == nullptr)
        return true;
    if (!value->isArray())
        return false;
    for (const TSuperObject &element : value->items()) {
        if (!element.isString())
            return false;
        texts.append(element.asString());
    }
    return true;
}

// An object with exactly one member, as blocks and entries are written.
bool isSingleMember(const TSuperObject &value)
{
    return value.isObject() && value.count() == 1;
}

// Display name of a block: looked up under "visualblocknames" in the interface language. A
// name showing "$" or "#" is one of the file's markers, not meant for the user, and stays blank.
// `names` is the "visualblocknames" member, looked up once per section.
QString displayName(const TSuperObject *names, const QString &blockName, int language)
{
    QString name = blockName;
    // The path "visualblocknames." + an empty name ends in an empty step, which the path
    // look-up would take for the object itself.
    const TSuperObject *visual = names == nullptr      ? nullptr
                                 : blockName.isEmpty() ? names->member(blockName)
                                                       : names->find(blockName);
    if (visual) {
        const qsizetype index = qBound(0, language, 1);
        name =
            visual->isArray() && index < visual->count() ? visual->at(index).asString() : QString();
    }
    if (name.contains(u'$') || name.contains(u'#'))
        name.clear();
    return name;
}

struct BlockHeader
{
    QString name;
    const TSuperObject *body = nullptr;
    QStringList includes;
};

// One element of a "files" array: a one-member object whose member names the block.
bool readBlockHeader(const TSuperObject &element, BlockHeader &header)
{
    if (!isSingleMember(element) || !element.at(0).isObject())
        return false;
    header.name = element.keys().first();
    header.body = &element.at(0);
    return readTextList(header.body->member(QStringLiteral("include")), header.includes);
}

// The array member of a block body holding its entries; null when absent.
bool entryList(const TSuperObject &body, const QString &name, const TSuperObject *&list)
{
    list = body.member(name);
    return list == nullptr || list->isArray();
}

// Reads the blocks of one section in order. A block whose name was seen before ends the
// section; the include lists are resolved once every block is read. `readBody` fills the block
// that `makeBlock` appended last and returns false when the section is malformed. `tooLarge` is
// set when resolving the includes would exceed the bound on entries.
template <typename Block, typename Member, typename MakeBlock, typename ReadBody>
bool readSectionBlocks(const TSuperObject &files, std::vector<Block> &blocks, Member entries,
                       MakeBlock makeBlock, ReadBody readBody, bool &tooLarge)
{
    std::vector<QStringList> includes;
    includes.reserve(size_t(files.count()));
    blocks.reserve(blocks.size() + size_t(files.count()));
    // The case-folded name of each block read, to its index; also what the includes name.
    QHash<TTextKey, std::size_t> seen;
    seen.reserve(files.count());
    for (const TSuperObject &element : files.items()) {
        BlockHeader header;
        if (!readBlockHeader(element, header))
            return false;
        // one look-up: the table grows unless the name was there
        const qsizetype before = seen.size();
        std::size_t &index = seen[{header.name.toCaseFolded()}];
        if (seen.size() == before)
            break;
        index = blocks.size();
        blocks.push_back(makeBlock(header.name));
        if (!readBody(header))
            return false;
        includes.push_back(std::move(header.includes));
    }
    if (!resolveBlockLinks(blocks, includes, entries, MaxResolvedEntries, &seen)) {
        tooLarge = true;
        return false;
    }
    return true;
}

TSFilesItem stringsBlock(const QString &name)
{
    return {blockKindOf(name), name, {}};
}

} // namespace

bool TThesaurus::readPropertySection(const TSuperObject &root, int language)
{
    const TSuperObject *visualNames = root.find(u"visualblocknames");
    const TSuperObject *files = sectionBlocks(root, QStringLiteral("property"));
    if (files == nullptr)
        return false;
    return readSectionBlocks(
        *files, m_propertyBlocks, &TSFilesItem::Items, stringsBlock,
        [&](const BlockHeader &header) {
            const QString blockName = displayName(visualNames, header.name, language);
            const TSuperObject *words = nullptr;
            if (!entryList(*header.body, QStringLiteral("words"), words))
                return false;
            if (words == nullptr)
                return true;
            for (const TSuperObject &word : words->items()) {
                if (!isSingleMember(word))
                    return false;
                RStringsItem item;
                item.ItemKind = RStringsItem::Property;
                item.Text = word.keys().first();
                item.BlockName = blockName;
                if (!readPair(word.at(0), item.Descriptions))
                    return false;
                addToAllWords(item);
                m_propertyBlocks.back().Items.push_back(std::move(item));
            }
            return true;
        },
        m_tooLarge);
}

bool TThesaurus::readMacroSection(const TSuperObject &root, int language)
{
    const TSuperObject *visualNames = root.find(u"visualblocknames");
    const TSuperObject *files = sectionBlocks(root, QStringLiteral("macros"));
    if (files == nullptr)
        return false;
    // Descriptions are matched by macro name without regard to case; the first one counts.
    QHash<QString, std::array<QString, 2>> descriptions;
    const TSuperObject *items = root.find(u"macros.items");
    if (items != nullptr && !items->isArray())
        return false;
    for (const TSuperObject &entry : items ? items->items() : std::vector<TSuperObject>()) {
        if (!isSingleMember(entry))
            return false;
        const QString name = entry.keys().first().toLower();
        if (descriptions.contains(name))
            continue;
        std::array<QString, 2> pair;
        if (!readPair(entry.at(0), pair))
            return false;
        descriptions.insert(name, pair);
    }
    return readSectionBlocks(
        *files, m_macroBlocks, &TSFilesItem::Items, stringsBlock,
        [&](const BlockHeader &header) {
            const QString blockName = displayName(visualNames, header.name, language);
            QStringList names;
            if (!readTextList(header.body->member(QStringLiteral("list")), names))
                return false;
            for (const QString &name : std::as_const(names)) {
                RStringsItem item;
                item.ItemKind = RStringsItem::Macro;
                item.Text = name;
                item.BlockName = blockName;
                item.Descriptions = descriptions.value(name.toLower());
                addToAllWords(item);
                m_macroBlocks.back().Items.push_back(std::move(item));
            }
            return true;
        },
        m_tooLarge);
}

bool TThesaurus::readCodeSection(const TSuperObject &root, int language)
{
    const TSuperObject *visualNames = root.find(u"visualblocknames");
    const TSuperObject *files = sectionBlocks(root, QStringLiteral("code"));
    if (files == nullptr)
        return false;
    const TSuperObject *cursor = root.find(u"code.autosubstitution.symbolofcursorposition");
    if (cursor != nullptr && cursor->isString())
        m_cursorSymbol = cursor->asString();
    return readSectionBlocks(
        *files, m_codeBlocks, &TSFilesItem::Items, stringsBlock,
        [&](const BlockHeader &header) {
            const QString blockName = displayName(visualNames, header.name, language);
            const TSuperObject *codes = nullptr;
            if (!entryList(*header.body, QStringLiteral("codes"), codes))
                return false;
            if (codes == nullptr)
                return true;
            for (const TSuperObject &code : codes->items()) {
                if (!code.isObject())
                    return false;
                RStringsItem item;
                item.ItemKind = RStringsItem::Code;
                item.BlockName = blockName;
                for (qsizetype i = 0; i < code.count(); ++i) {
                    const QString &name = code.keys().at(i);
                    const TSuperObject &value = code.at(i);
                    if (name == QLatin1String("key")) {
                        if (!value.isString())
                            return false;
                        item.Key = value.asString();
                    } else if (name == QLatin1String("showin")) {
                        const TSuperObject *insertList = value.member(QStringLiteral("insertlist"));
                        const TSuperObject *popupMenu = value.member(QStringLiteral("popupmenu"));
                        if (insertList == nullptr || popupMenu == nullptr ||
                            !insertList->isBoolean() || !popupMenu->isBoolean())
                            return false;
                        item.InInsertList = insertList->asBoolean();
                        item.InPopupMenu = popupMenu->asBoolean();
                    } else {
                        item.Text = name;
                        if (!readPair(value, item.Descriptions))
                            return false;
                    }
                }
                addToAllCodes(item);
                m_codeBlocks.back().Items.push_back(std::move(item));
            }
            return true;
        },
        m_tooLarge);
}

bool TThesaurus::readInsertWordSection(const TSuperObject &root)
{
    const TSuperObject *files = sectionBlocks(root, QStringLiteral("insertwords"));
    if (files == nullptr)
        return false;
    const auto makeBlock = [](const QString &name) { return TICFilesItem{name, {}}; };
    return readSectionBlocks(
        *files, m_insertWordBlocks, &TICFilesItem::Groups, makeBlock,
        [&](const BlockHeader &header) {
            const TSuperObject *groups = nullptr;
            if (!entryList(*header.body, QStringLiteral("insertlist"), groups))
                return false;
            if (groups == nullptr)
                return true;
            for (const TSuperObject &group : groups->items()) {
                if (!group.isObject())
                    return false;
                RInterChangeablyItem item;
                if (!readTextList(group.member(QStringLiteral("words")), item.Words))
                    return false;
                if (item.Words.isEmpty())
                    continue;
                item.Count = qint32(item.Words.size());
                const TSuperObject *names = group.member(QStringLiteral("name"));
                if (names != nullptr && !readPair(*names, item.Names))
                    return false;
                const TSuperObject *fastReplace = group.member(QStringLiteral("fastreplace"));
                if (fastReplace == nullptr || !fastReplace->isBoolean())
                    return false;
                item.FastReplace = fastReplace->asBoolean();
                m_insertWordBlocks.back().Groups.push_back(std::move(item));
            }
            return true;
        },
        m_tooLarge);
}
