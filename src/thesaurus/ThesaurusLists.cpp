/*
 * Builds the completion lists and code templates from a thesaurus's blocks. BuildWordList clears
 * its outputs, then either feeds the whole show-all list through a ListBuilder, or, depending on
 * the mode, passes each chosen section to appendGroup. appendGroup takes the file's own block (or
 * the ForOtherName block), then the ForAllName block. ListBuilder keeps insertList and itemList
 * parallel: one index holds an item's inserted text and its marked-up display line. It also widens
 * RColumnsBiggest to the longest label, text and block name. BuildCodeTemplates and
 * FindAlternatives read the same blocks separately.
 */
#include "thesaurus/Thesaurus.h"

#include "thesaurus/ThesaurusBlockNames.h"

#include <QCollator>

namespace {

// An empty symbol leaves the text untouched; otherwise every occurrence is removed regardless of
// case.
QString removeCursorSymbol(QString text, const QString &cursorSymbol)
{
    if (!cursorSymbol.isEmpty())
        text.remove(cursorSymbol, Qt::CaseInsensitive);
    return text;
}

// First column of a display line: the kind word in its colour, a column break, and the colour
// reset to black. Any kind other than Macro or Code shows as prop.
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

// The same words as kindHeader without markup, used only to measure the widest kind column.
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

// On equal length the current text stays, so the first of equally long texts is kept.
void keepLonger(QString &current, const QString &candidate)
{
    if (candidate.size() > current.size())
        current = candidate;
}

// Holds references to the caller's lists and biggest record, so it must not outlive them. Both
// lists must have equal length on entry, since one index is used for both.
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
        // Only code items lose the cursor symbol; property and macro text is inserted as written.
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
            // upper_bound needs insertList already ordered by this collator. That holds because
            // BuildWordList clears the lists and every later addition comes through a builder with
            // the same sortByName.
            const auto position = std::upper_bound(
                insertList.cbegin(), insertList.cend(), insert,
                [this](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
            at = position - insertList.cbegin();
        }
        // The same index in both lists keeps each inserted text beside its display line.
        insertList.insert(at, insert);
        itemList.insert(at, line);
        keepLonger(biggest.KindLabel, kindLabel(item.ItemKind));
        QString measured = insert;
        // Line breaks are dropped before measuring, so a multi-line code is measured as one run of
        // characters.
        if (code)
            measured.remove(u'\r').remove(u'\n');
        keepLonger(biggest.LongestText, measured);
        keepLonger(biggest.LongestBlock, block);
    }
};

} // namespace

// Only names longer than 16 characters without a space are cut. A 20-character name becomes 5 + 2
// + 8 = 15 characters; names with a space stay whole.
QString shortBlockName(const QString &name)
{
    if (name.size() > 16 && !name.contains(u' '))
        return name.left(5) + QStringLiteral("..") + name.right(8);
    return name;
}

void TThesaurus::appendGroup(const ASFilesItems &blocks, const QString &fileName, bool codes,
                             bool sortByName, int language, QStringList &insertList,
                             QStringList &itemList, RColumnsBiggest &biggest) const
{
    ListBuilder builder{insertList, itemList,       biggest,    sortByName,
                        language,   m_cursorSymbol, QCollator()};
    builder.collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The file's block wins; the ForOtherName block is used only when the file has none.
    int own = findBlock(blocks, fileName);
    if (own < 0)
        own = findBlock(blocks, ForOtherName);
    const int common = findBlock(blocks, ForAllName);
    for (int index : {own, common}) {
        if (index < 0)
            continue;
        for (const RStringsItem &item : blocks[std::size_t(index)].Items) {
            // For code sections only items marked InInsertList are listed; property and macro
            // items are all listed.
            if (!codes || item.InInsertList)
                builder.add(item);
        }
    }
}

void TThesaurus::BuildWordList(QStringList &insertList, QStringList &itemList,
                               RColumnsBiggest &biggest, bool sortByName, bool showAll, int mode,
                               const QString &fileName, int language) const
{
    // The outputs are reset before the early return, so an empty thesaurus yields empty lists and
    // a zeroed biggest record.
    insertList.clear();
    itemList.clear();
    biggest = {};
    if (m_propertyBlocks.empty() && m_macroBlocks.empty() && m_codeBlocks.empty())
        return;
    if (showAll) {
        ListBuilder builder{insertList, itemList,       biggest,    sortByName,
                            language,   m_cursorSymbol, QCollator()};
        builder.collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Only Codes mode takes the all-codes list. Every other mode, including PropertiesOnly,
        // MacrosOnly and unknown values, lists all words, properties and macros alike.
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
    // An unknown mode leaves the lists empty.
    default:
        break;
    }
}

// Each template is "[key | TOLVANE]", CRLF, then the code text, and templates are separated by a
// blank line. Key "if" with text "if x" gives "[if | TOLVANE]\r\nif x". Unlike the lists, no
// InInsertList filter applies and the cursor symbol is kept.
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

// The first group, in block order, that holds the word with exact case wins. Its other words come
// back in group order, with every copy of the word dropped. The result is empty when no group
// matches or the group holds only the word.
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
