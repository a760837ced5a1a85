#include "thesaurus/Thesaurus.h"

#include "thesaurus/BuiltinThesaurus.h"
#include "thesaurus/ThesaurusLinks.h"
#include "thesaurus/VersionCompare.h"

#include <QCollator>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>

namespace {

const QString ForAllName = QStringLiteral("$for_all");
const QString ForOtherName = QStringLiteral("$for_other");

qint32 blockKindOf(const QString &name)
{
    if (name.compare(ForOtherName, Qt::CaseInsensitive) == 0)
        return TSFilesItem::ForOther;
    if (name.compare(ForAllName, Qt::CaseInsensitive) == 0)
        return TSFilesItem::ForAll;
    return TSFilesItem::Ordinary;
}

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
QString displayName(const TSuperObject &root, const QString &blockName, int language)
{
    QString name = blockName;
    if (const TSuperObject *visual =
            root.find(QString(QStringLiteral("visualblocknames.") + blockName))) {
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

template <typename Blocks> bool hasBlockNamed(const Blocks &blocks, const QString &name)
{
    return std::any_of(blocks.begin(), blocks.end(), [&](const auto &block) {
        return block.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

template <typename Blocks> int findBlock(const Blocks &blocks, const QString &name)
{
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QDate readThesaurusDate(const TSuperObject &root)
{
    const TSuperObject *date = root.find(u"system.date");
    if (date == nullptr || !date->isString())
        return {};
    const QStringList parts = date->asString().trimmed().split(u'.');
    if (parts.size() != 3)
        return {};
    bool dayOk = false, monthOk = false, yearOk = false;
    const int day = parts[0].toInt(&dayOk);
    const int month = parts[1].toInt(&monthOk);
    const int year = parts[2].toInt(&yearOk);
    if (!dayOk || !monthOk || !yearOk)
        return {};
    return QDate(year, month, day);
}

struct ThesaurusStamp
{
    QDate date;
    QString version;
};

std::optional<ThesaurusStamp> readStamp(const QByteArray &bytes)
{
    const QString text = thesaurusText(bytes);
    const RSOResult read = ParseJSON(text);
    if (!read.Value)
        return std::nullopt;
    ThesaurusStamp stamp;
    stamp.date = readThesaurusDate(*read.Value);
    const TSuperObject *version = read.Value->find(u"system.version");
    if (!stamp.date.isValid() || version == nullptr || version->isArray() || version->isObject() ||
        !versionComponents(version->asString()))
        return std::nullopt;
    stamp.version = version->asString();
    return stamp;
}

bool writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

QString removeCursorSymbol(QString text, const QString &cursorSymbol)
{
    if (!cursorSymbol.isEmpty())
        text.remove(cursorSymbol, Qt::CaseInsensitive);
    return text;
}

QString kindHeader(quint8 kind)
{
    switch (kind) {
    case RStringsItem::Macro:
        return QStringLiteral("\\color{clGreen}macro\\column{}\\color{clBlack}");
    case RStringsItem::Code:
        return QStringLiteral("\\color{clPurple}code\\column{}\\color{clBlack}");
    default:
        return QStringLiteral("\\color{clBlue}prop\\column{}\\color{clBlack}");
    }
}

QString kindLabel(quint8 kind)
{
    switch (kind) {
    case RStringsItem::Macro:
        return QStringLiteral("macro");
    case RStringsItem::Code:
        return QStringLiteral("code");
    default:
        return QStringLiteral("prop");
    }
}

void keepLonger(QString &current, const QString &candidate)
{
    if (candidate.size() > current.size())
        current = candidate;
}

struct ListBuilder
{
    QStringList &insertList;
    QStringList &itemList;
    RColumnsBiggest &biggest;
    bool sortByName;
    int language;
    QString cursorSymbol;
    QCollator collator;

    void add(const RStringsItem &item)
    {
        const bool code = item.ItemKind == RStringsItem::Code;
        const QString insert = code ? removeCursorSymbol(item.Text, cursorSymbol) : item.Text;
        const QString block = shortBlockName(item.BlockName);
        const QString line = kindHeader(item.ItemKind) + insert +
                             QStringLiteral("\\column{}\\color{clRed}") + block +
                             QStringLiteral("\\column{}\\color{clBlack}") +
                             item.Descriptions[qBound(0, language, 1)];
        // The list stays ordered as it grows, so the first entry that the new text precedes
        // is found by bisection; equal entries keep their arrival order.
        qsizetype at = insertList.size();
        if (sortByName) {
            const auto position = std::upper_bound(
                insertList.cbegin(), insertList.cend(), insert,
                [this](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
            at = position - insertList.cbegin();
        }
        insertList.insert(at, insert);
        itemList.insert(at, line);
        keepLonger(biggest.KindLabel, kindLabel(item.ItemKind));
        QString measured = insert;
        if (code)
            measured.remove(u'\r').remove(u'\n');
        keepLonger(biggest.LongestText, measured);
        keepLonger(biggest.LongestBlock, block);
    }
};

} // namespace

QString shortBlockName(const QString &name)
{
    if (name.size() > 16 && !name.contains(u' '))
        return name.left(5) + QStringLiteral("..") + name.right(8);
    return name;
}

TThesaurus::TThesaurus(const QString &fileName, bool newSettings, TThesaurusQuestions *questions)
    : m_fileName(fileName)
{
    m_allWords.BlockKind = TSFilesItem::ForAll;
    m_allCodes.BlockKind = TSFilesItem::ForAll;
    runCreationCheck(newSettings, questions);
}

void TThesaurus::runCreationCheck(bool newSettings, TThesaurusQuestions *questions) const
{
    const QFileInfo info(m_fileName);
    if (!info.exists()) {
        if (info.absoluteDir().exists())
            (void)writeBytes(m_fileName, builtinThesaurus());
        return;
    }
    if (!newSettings || questions == nullptr)
        return;
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const std::optional<ThesaurusStamp> present = readStamp(file.readAll());
    file.close();
    const QByteArray builtin = builtinThesaurus();
    const std::optional<ThesaurusStamp> shipped = readStamp(builtin);
    if (!present || !shipped)
        return;
    const bool newer =
        shipped->date > present->date ||
        (shipped->date <= present->date && compareVersions(present->version, shipped->version) < 0);
    if (newer && questions->confirmThesaurusUpdate())
        (void)writeBytes(m_fileName, builtin);
}

void TThesaurus::clear()
{
    m_propertyBlocks.clear();
    m_macroBlocks.clear();
    m_codeBlocks.clear();
    m_insertWordBlocks.clear();
    m_allWords.Items.clear();
    m_allCodes.Items.clear();
    m_allWordKeys.clear();
    m_allCodeKeys.clear();
}

ThLoadResult TThesaurus::Load(int language)
{
    ThLoadResult result;
    QFile file(m_fileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return result;
    const QString text = thesaurusText(bytes);
    result.FileRead = true;
    const RSOResult read = ParseJSON(text);
    if (!read.Value) {
        result.Error = read.Error;
        return result;
    }
    clear();
    const TSuperObject &root = *read.Value;
    result.PropertyRead = readPropertySection(root, language);
    result.MacrosRead = readMacroSection(root, language);
    result.CodeRead = readCodeSection(root, language);
    result.InsertWordsRead = readInsertWordSection(root);
    result.Complete =
        result.PropertyRead && result.MacrosRead && result.CodeRead && result.InsertWordsRead;
    return result;
}

void TThesaurus::addToAllWords(const RStringsItem &item)
{
    const QString key = QString::number(item.ItemKind) + u':' + item.Text.toLower();
    if (m_allWordKeys.contains(key))
        return;
    m_allWordKeys.insert(key);
    m_allWords.Items.push_back(item);
}

void TThesaurus::addToAllCodes(const RStringsItem &item)
{
    const QString key = item.Key.toLower() + QChar(0) + item.Text.toLower();
    if (m_allCodeKeys.contains(key))
        return;
    m_allCodeKeys.insert(key);
    m_allCodes.Items.push_back(item);
}

bool TThesaurus::readPropertySection(const TSuperObject &root, int language)
{
    const TSuperObject *files = sectionBlocks(root, QStringLiteral("property"));
    if (files == nullptr)
        return false;
    std::vector<QStringList> includes;
    for (const TSuperObject &element : files->items()) {
        BlockHeader header;
        if (!readBlockHeader(element, header))
            return false;
        if (hasBlockNamed(m_propertyBlocks, header.name))
            break;
        m_propertyBlocks.push_back({blockKindOf(header.name), header.name, {}});
        includes.push_back(header.includes);
        const QString blockName = displayName(root, header.name, language);
        const TSuperObject *words = nullptr;
        if (!entryList(*header.body, QStringLiteral("words"), words))
            return false;
        if (words == nullptr)
            continue;
        for (const TSuperObject &word : words->items()) {
            if (!isSingleMember(word))
                return false;
            RStringsItem item;
            item.ItemKind = RStringsItem::Property;
            item.Text = word.keys().first();
            item.BlockName = blockName;
            if (!readPair(word.at(0), item.Descriptions))
                return false;
            m_propertyBlocks.back().Items.push_back(item);
            addToAllWords(item);
        }
    }
    resolveBlockLinks(m_propertyBlocks, std::move(includes), &TSFilesItem::Items);
    return true;
}

bool TThesaurus::readMacroSection(const TSuperObject &root, int language)
{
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
    std::vector<QStringList> includes;
    for (const TSuperObject &element : files->items()) {
        BlockHeader header;
        if (!readBlockHeader(element, header))
            return false;
        if (hasBlockNamed(m_macroBlocks, header.name))
            break;
        m_macroBlocks.push_back({blockKindOf(header.name), header.name, {}});
        includes.push_back(header.includes);
        const QString blockName = displayName(root, header.name, language);
        QStringList names;
        if (!readTextList(header.body->member(QStringLiteral("list")), names))
            return false;
        for (const QString &name : std::as_const(names)) {
            RStringsItem item;
            item.ItemKind = RStringsItem::Macro;
            item.Text = name;
            item.BlockName = blockName;
            item.Descriptions = descriptions.value(name.toLower());
            m_macroBlocks.back().Items.push_back(item);
            addToAllWords(item);
        }
    }
    resolveBlockLinks(m_macroBlocks, std::move(includes), &TSFilesItem::Items);
    return true;
}

bool TThesaurus::readCodeSection(const TSuperObject &root, int language)
{
    const TSuperObject *files = sectionBlocks(root, QStringLiteral("code"));
    if (files == nullptr)
        return false;
    const TSuperObject *cursor = root.find(u"code.autosubstitution.symbolofcursorposition");
    if (cursor != nullptr && cursor->isString())
        m_cursorSymbol = cursor->asString();
    std::vector<QStringList> includes;
    for (const TSuperObject &element : files->items()) {
        BlockHeader header;
        if (!readBlockHeader(element, header))
            return false;
        if (hasBlockNamed(m_codeBlocks, header.name))
            break;
        m_codeBlocks.push_back({blockKindOf(header.name), header.name, {}});
        includes.push_back(header.includes);
        const QString blockName = displayName(root, header.name, language);
        const TSuperObject *codes = nullptr;
        if (!entryList(*header.body, QStringLiteral("codes"), codes))
            return false;
        if (codes == nullptr)
            continue;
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
                    if (insertList == nullptr || popupMenu == nullptr || !insertList->isBoolean() ||
                        !popupMenu->isBoolean())
                        return false;
                    item.InInsertList = insertList->asBoolean();
                    item.InPopupMenu = popupMenu->asBoolean();
                } else {
                    item.Text = name;
                    if (!readPair(value, item.Descriptions))
                        return false;
                }
            }
            m_codeBlocks.back().Items.push_back(item);
            addToAllCodes(item);
        }
    }
    resolveBlockLinks(m_codeBlocks, std::move(includes), &TSFilesItem::Items);
    return true;
}

bool TThesaurus::readInsertWordSection(const TSuperObject &root)
{
    const TSuperObject *files = sectionBlocks(root, QStringLiteral("insertwords"));
    if (files == nullptr)
        return false;
    std::vector<QStringList> includes;
    for (const TSuperObject &element : files->items()) {
        BlockHeader header;
        if (!readBlockHeader(element, header))
            return false;
        if (hasBlockNamed(m_insertWordBlocks, header.name))
            break;
        m_insertWordBlocks.push_back({header.name, {}});
        includes.push_back(header.includes);
        const TSuperObject *groups = nullptr;
        if (!entryList(*header.body, QStringLiteral("insertlist"), groups))
            return false;
        if (groups == nullptr)
            continue;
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
            m_insertWordBlocks.back().Groups.push_back(item);
        }
    }
    resolveBlockLinks(m_insertWordBlocks, std::move(includes), &TICFilesItem::Groups);
    return true;
}

void TThesaurus::appendGroup(const ASFilesItems &blocks, const QString &fileName, bool codes,
                             bool sortByName, int language, QStringList &insertList,
                             QStringList &itemList, RColumnsBiggest &biggest) const
{
    ListBuilder builder{insertList, itemList,       biggest,    sortByName,
                        language,   m_cursorSymbol, QCollator()};
    builder.collator.setCaseSensitivity(Qt::CaseInsensitive);
    int own = findBlock(blocks, fileName);
    if (own < 0)
        own = findBlock(blocks, ForOtherName);
    const int common = findBlock(blocks, ForAllName);
    for (int index : {own, common}) {
        if (index < 0)
            continue;
        for (const RStringsItem &item : blocks[std::size_t(index)].Items) {
            if (!codes || item.InInsertList)
                builder.add(item);
        }
    }
}

void TThesaurus::BuildWordList(QStringList &insertList, QStringList &itemList,
                               RColumnsBiggest &biggest, bool sortByName, bool showAll, int mode,
                               const QString &fileName, int language) const
{
    insertList.clear();
    itemList.clear();
    biggest = {};
    if (m_propertyBlocks.empty() && m_macroBlocks.empty() && m_codeBlocks.empty())
        return;
    if (showAll) {
        ListBuilder builder{insertList, itemList,       biggest,    sortByName,
                            language,   m_cursorSymbol, QCollator()};
        builder.collator.setCaseSensitivity(Qt::CaseInsensitive);
        const TSFilesItem &all = mode == Codes ? m_allCodes : m_allWords;
        for (const RStringsItem &item : all.Items)
            builder.add(item);
        return;
    }
    const auto group = [&](const ASFilesItems &blocks, bool codes) {
        appendGroup(blocks, fileName, codes, sortByName, language, insertList, itemList, biggest);
    };
    switch (mode) {
    case PropertiesAndMacros:
        group(m_propertyBlocks, false);
        group(m_macroBlocks, false);
        break;
    case PropertiesOnly:
        group(m_propertyBlocks, false);
        break;
    case MacrosOnly:
        group(m_macroBlocks, false);
        break;
    case Codes:
        group(m_codeBlocks, true);
        break;
    default:
        break;
    }
}

QString TThesaurus::BuildCodeTemplates(const QString &fileName, bool showAll) const
{
    if (m_codeBlocks.empty())
        return {};
    QStringList templates;
    const auto add = [&](const RStringsItem &item) {
        templates.append(u'[' + item.Key + QStringLiteral(" | TOLVANE]\r\n") + item.Text);
    };
    if (showAll) {
        for (const RStringsItem &item : m_allCodes.Items)
            add(item);
    } else {
        int own = findBlock(m_codeBlocks, fileName);
        if (own < 0)
            own = findBlock(m_codeBlocks, ForOtherName);
        for (int index : {own, findBlock(m_codeBlocks, ForAllName)}) {
            if (index < 0)
                continue;
            for (const RStringsItem &item : m_codeBlocks[std::size_t(index)].Items)
                add(item);
        }
    }
    return templates.join(QStringLiteral("\r\n\r\n"));
}

QStringList TThesaurus::FindAlternatives(const TICFilesItem &block, const QString &word,
                                         bool fastReplaceOnly)
{
    for (const RInterChangeablyItem &group : block.Groups) {
        if (fastReplaceOnly && !group.FastReplace)
            continue;
        if (!group.Words.contains(word, Qt::CaseSensitive))
            continue;
        QStringList alternatives;
        for (const QString &candidate : group.Words) {
            if (candidate != word)
                alternatives.append(candidate);
        }
        return alternatives;
    }
    return {};
}

int TThesaurus::FindPropertyBlock(const QString &name) const
{
    return findBlock(m_propertyBlocks, name);
}

int TThesaurus::FindMacroBlock(const QString &name) const
{
    return findBlock(m_macroBlocks, name);
}

int TThesaurus::FindCodeBlock(const QString &name) const
{
    return findBlock(m_codeBlocks, name);
}

int TThesaurus::FindInsertWordBlock(const QString &name) const
{
    return findBlock(m_insertWordBlocks, name);
}
