/*
 * Checks the thesaurus built into the program. The suite fixture lets a TThesaurus write its file
 * from the built-in text into a fresh temporary folder and loads it once for the whole suite. It
 * also parses the same built-in text into a JSON tree. Tests compare the loaded property, macro,
 * code and insert-word blocks with counts taken straight from that tree, and check that includes
 * resolve and that menus offer each macro once. Where the default configuration test data exists,
 * they also check that property names really occur in its files. All tests share the suite-wide
 * objects, so none may change them.
 */
#include "thesaurus/BuiltinThesaurus.h"
#include "thesaurus/Thesaurus.h"
#include "thesaurus/ThesaurusMenuEntries.h"

#include "config/ConfigReferences.h"
#include "support/TestFolders.h"
#include "json/JsonReader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Returns an empty string when the file cannot be opened, so a missing referenced file adds no
// text. The bytes are decoded by thesaurusText, as the built-in text is in SetUpTestSuite.
QString readText(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return thesaurusText(file.readAll());
}

// The built-in thesaurus, written out by the creation check and loaded like any other file.
class BuiltinThesaurus : public testing::Test
{
protected:
    // Runs once for the suite. The temporary folder is new, so the file does not exist and
    // constructing TThesaurus writes the built-in text there; with no question object, nobody is
    // asked. The Load result is kept for LoadsCompletely rather than checked here. The JSON tree
    // is parsed from the built-in text itself, so the written counts are read independently of how
    // the loader interprets them.
    static void SetUpTestSuite()
    {
        s_folder = std::make_unique<QTemporaryDir>();
        const QString fileName = s_folder->filePath(QStringLiteral("thesaurus.tolvane"));
        s_thesaurus = std::make_unique<TThesaurus>(fileName, false, nullptr);
        s_result = s_thesaurus->Load(liEnglish);
        RSOResult parsed = ParseJSON(thesaurusText(builtinThesaurus()));
        ASSERT_TRUE(parsed.Value.has_value());
        s_document = std::make_unique<TSuperObject>(std::move(*parsed.Value));
    }
    // Releases the thesaurus and the parsed tree before the temporary folder, whose destruction
    // deletes the written file.
    static void TearDownTestSuite()
    {
        s_thesaurus.reset();
        s_document.reset();
        s_folder.reset();
    }

    // Per section: the blocks as written, name -> (own entry count, includes).
    struct WrittenBlock
    {
        QString name;
        // Number of items in the block's own entries list; stays 0 when the block has none.
        qsizetype entries = 0;
        // Names from the block's "include" array, in written order.
        QStringList includes;
    };
    // Each element of section.files is an object whose first key is the block name and whose value
    // holds the list named by entries ("words" for properties, "list" for macros) plus an optional
    // "include" array. A missing section yields an empty vector. For example, { "hangar.xc": {
    // "list": ["{{hp}}", "{{vehicle}}"] } } read with "list" gives the name hangar.xc, entries 2
    // and no includes.
    static std::vector<WrittenBlock> written(const QString &section, const QString &entries)
    {
        std::vector<WrittenBlock> blocks;
        const TSuperObject *files = s_document->find(QString(section + QStringLiteral(".files")));
        if (files == nullptr)
            return blocks;
        for (const TSuperObject &element : files->items()) {
            WrittenBlock block;
            block.name = element.keys().first();
            const TSuperObject &body = element.at(0);
            if (const TSuperObject *list = body.member(entries))
                block.entries = list->count();
            if (const TSuperObject *includes = body.member(QStringLiteral("include"))) {
                for (const TSuperObject &name : includes->items())
                    block.includes.append(name.asString());
            }
            blocks.push_back(block);
        }
        return blocks;
    }

    // Suite-wide state shared by every test; s_result holds the outcome of the single Load call in
    // SetUpTestSuite.
    static inline std::unique_ptr<QTemporaryDir> s_folder;
    static inline std::unique_ptr<TThesaurus> s_thesaurus;
    static inline std::unique_ptr<TSuperObject> s_document;
    static inline ThLoadResult s_result;
};

// Totals over one section: blocks, own entries summed over them, and include links summed over
// them.
struct SectionCounts
{
    qsizetype blocks = 0;
    qsizetype entries = 0;
    qsizetype links = 0;
};

// Works on any range of elements that have entries and includes. For example, two blocks with 3
// and 4 entries and 1 and 0 includes give blocks 2, entries 7 and links 1.
template <typename Blocks> SectionCounts countsOf(const Blocks &blocks)
{
    SectionCounts counts;
    for (const auto &block : blocks) {
        ++counts.blocks;
        counts.entries += block.entries;
        counts.links += block.includes.size();
    }
    return counts;
}

} // namespace

// Besides a complete and error-free load, checks that the built-in text starts with the same three
// leading bytes that stamped() writes in the creation tests. It also checks that the cursor symbol
// is the "|" marker the code templates contain, and pins the system stamp and the number of visual
// block names.
TEST_F(BuiltinThesaurus, LoadsCompletely)
{
    EXPECT_TRUE(s_result.FileRead);
    EXPECT_TRUE(s_result.Complete);
    EXPECT_FALSE(s_result.Error.Failed);
    EXPECT_TRUE(builtinThesaurus().startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(s_thesaurus->CursorSymbol(), QStringLiteral("|"));
    EXPECT_EQ(s_document->stringAt(u"system.version"), QStringLiteral("1.4"));
    EXPECT_EQ(s_document->stringAt(u"system.date"), QStringLiteral("12.11.2023"));
    EXPECT_EQ(s_document->find(u"visualblocknames")->count(), 24);
}

// Property blocks are sorted into the common ForAll block, the ForOther block, auxiliary blocks
// named with '#', and per-file blocks. Since 1 + 1 + 15 + 30 equals the 47 written blocks, the
// loader neither adds nor drops a block.
TEST_F(BuiltinThesaurus, HasTheDescribedStructure)
{
    const auto property = written(QStringLiteral("property"), QStringLiteral("words"));
    const SectionCounts properties = countsOf(property);
    EXPECT_EQ(properties.blocks, 47);
    EXPECT_EQ(properties.entries, 827);
    EXPECT_EQ(properties.links, 37);
    int common = 0, other = 0, auxiliary = 0, files = 0;
    for (const TSFilesItem &block : s_thesaurus->PropertyBlocks()) {
        if (block.BlockKind == TSFilesItem::ForAll)
            ++common;
        else if (block.BlockKind == TSFilesItem::ForOther)
            ++other;
        else if (block.Name.startsWith(u'#'))
            ++auxiliary;
        else
            ++files;
    }
    EXPECT_EQ(common, 1);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(auxiliary, 15);
    EXPECT_EQ(files, 30);

    // macros.items is the macro dictionary. The per-block lists hold 265 entries against 117
    // dictionary items, so the same macro is listed in more than one block.
    EXPECT_EQ(s_document->find(u"macros.items")->count(), 117);
    const SectionCounts macros =
        countsOf(written(QStringLiteral("macros"), QStringLiteral("list")));
    EXPECT_EQ(macros.blocks, 27);
    EXPECT_EQ(macros.entries, 265);
    EXPECT_EQ(macros.links, 26);

    // All codes sit in one ForAll block. Each code is shown in both the insert list and the popup
    // menu or in neither, carries the '|' marker, and is described in both languages. The key set
    // matching the item count proves every key is unique.
    ASSERT_EQ(s_thesaurus->CodeBlocks().size(), 1u);
    const TSFilesItem &codes = s_thesaurus->CodeBlocks()[0];
    EXPECT_EQ(codes.BlockKind, TSFilesItem::ForAll);
    EXPECT_EQ(codes.Items.size(), 123u);
    QSet<QString> keys;
    int shown = 0;
    for (const RStringsItem &code : codes.Items) {
        keys.insert(code.Key);
        EXPECT_EQ(code.InInsertList, code.InPopupMenu) << code.Key.toStdString();
        shown += code.InInsertList ? 1 : 0;
        EXPECT_TRUE(code.Text.contains(u'|')) << code.Key.toStdString();
        EXPECT_FALSE(code.Descriptions[0].isEmpty() || code.Descriptions[1].isEmpty());
    }
    // These 33 shown codes are the ones ServesCompletionListsForEveryRealFile expects in each code
    // completion list.
    EXPECT_EQ(shown, 33);
    EXPECT_EQ(keys.size(), 123);

    // Only the first of the 8 insert-word groups allows fast replacement. FindAlternatives returns
    // the other words of the group holding "true", in group order, without "true" itself.
    ASSERT_EQ(s_thesaurus->InsertWordBlocks().size(), 1u);
    const TICFilesItem &words = s_thesaurus->InsertWordBlocks()[0];
    EXPECT_EQ(words.Name, QStringLiteral("$for_all"));
    ASSERT_EQ(words.Groups.size(), 8u);
    for (std::size_t i = 0; i < words.Groups.size(); ++i)
        EXPECT_EQ(words.Groups[i].FastReplace, i == 0) << i;
    EXPECT_EQ(TThesaurus::FindAlternatives(words, QStringLiteral("true"), true),
              QStringList({"True", "false", "False"}));
}

// Both sections that use includes are checked. Names are lower-cased on both sides, so an include
// differing from its block only in case still counts.
TEST_F(BuiltinThesaurus, EveryIncludeNamesABlockOfItsSection)
{
    for (const auto &[section, entries] :
         {std::pair{QStringLiteral("property"), QStringLiteral("words")},
          std::pair{QStringLiteral("macros"), QStringLiteral("list")}}) {
        const auto blocks = written(section, entries);
        QSet<QString> names;
        for (const auto &block : blocks)
            names.insert(block.name.toLower());
        for (const auto &block : blocks) {
            for (const QString &include : block.includes) {
                EXPECT_TRUE(names.contains(include.toLower()))
                    << section.toStdString() << ": " << block.name.toStdString() << " includes "
                    << include.toStdString();
            }
        }
    }
}

// A file's lists and macros submenu take its own block and the common one; a macro that both
// reach would be offered twice.
TEST_F(BuiltinThesaurus, EachFileIsOfferedAMacroOnce)
{
    // "unknown.xc" has no block of its own. The other names are the per-file macro blocks; '#' and
    // '$' blocks are skipped because they belong to no file.
    QStringList files = {QStringLiteral("unknown.xc")};
    for (const TSFilesItem &block : s_thesaurus->MacroBlocks()) {
        if (!block.Name.startsWith(u'#') && !block.Name.startsWith(u'$'))
            files << block.Name;
    }
    for (const QString &file : std::as_const(files)) {
        SCOPED_TRACE(file.toStdString());
        QStringList insertList, itemList;
        RColumnsBiggest biggest;
        // Builds the macros-only insert list for the file with language 1. It then requires that
        // no macro occurs twice in it or in the macros menu captions for the same file.
        s_thesaurus->BuildWordList(insertList, itemList, biggest, false, false,
                                   TThesaurus::MacrosOnly, file, 1);
        ASSERT_FALSE(insertList.isEmpty());
        for (const QString &macro : std::as_const(insertList))
            EXPECT_EQ(insertList.count(macro), 1) << macro.toStdString();
        QStringList captions;
        for (const RThesaurusMenuEntry &entry : macrosMenuEntries(*s_thesaurus, file, false, false, 1))
            captions << entry.caption;
        for (const QString &caption : std::as_const(captions))
            EXPECT_EQ(captions.count(caption), 1) << caption.toStdString();
    }
}

TEST_F(BuiltinThesaurus, EveryMacroOfABlockIsDescribed)
{
    // Every item of every macro block must be wrapped in double braces and carry descriptions in
    // both languages.
    for (const TSFilesItem &block : s_thesaurus->MacroBlocks()) {
        for (const RStringsItem &item : block.Items) {
            EXPECT_TRUE(item.Text.startsWith(u"{{") && item.Text.endsWith(u"}}"));
            EXPECT_FALSE(item.Descriptions[0].isEmpty() || item.Descriptions[1].isEmpty())
                << item.Text.toStdString();
        }
    }
}

// Every name a file block offers (its own and those it receives through includes) is used by
// that file of the real default configuration or by a file it refers to.
TEST_F(BuiltinThesaurus, FileBlocksOfferNamesOfTheRealConfiguration)
{
    // Skips when the default configuration data is missing. realNames maps lower-cased names to
    // names on disk, so block names match whatever their case.
    REQUIRE_TEST_DATA(QStringLiteral("xvm-default"));
    const QDir config(testDataPath(QStringLiteral("xvm-default")));
    QHash<QString, QString> realNames; // lower case -> as on disk
    for (const QString &name : config.entryList({QStringLiteral("*.xc")}, QDir::Files))
        realNames.insert(name.toLower(), name);

    // Gathers the comment-stripped text of a file and of every file reachable through its
    // references, breadth first. A reference is reduced to its last path component, lower-cased;
    // seen stops cycles, and names not among the folder's .xc files are dropped. For example, a.xc
    // referring to "sub/b.xc" queues b.xc, and b.xc's text is appended after a.xc's.
    const auto reachableText = [&](const QString &start) {
        QString text;
        QSet<QString> seen;
        QStringList pending{start.toLower()};
        while (!pending.isEmpty()) {
            const QString name = pending.takeFirst();
            if (seen.contains(name) || !realNames.contains(name))
                continue;
            seen.insert(name);
            QString content = readText(config.filePath(realNames.value(name)));
            removeComments(content);
            for (const QString &reference : GetFileReferences(content))
                pending.append(reference.section(u'/', -1).toLower());
            text += content;
        }
        return text;
    };

    int fileBlocks = 0;
    for (const TSFilesItem &block : s_thesaurus->PropertyBlocks()) {
        // Only ordinary per-file blocks are checked, since common, other and '#' blocks belong to
        // no single file.
        if (block.BlockKind != TSFilesItem::Ordinary || block.Name.startsWith(u'#'))
            continue;
        ++fileBlocks;
        SCOPED_TRACE(block.Name.toStdString());
        ASSERT_TRUE(realNames.contains(block.Name.toLower()));
        const QString text = reachableText(block.Name);
        for (const RStringsItem &item : block.Items) {
            // property texts are quoted names; the file writes them as keys
            const QRegularExpression key(QRegularExpression::escape(item.Text) +
                                         QStringLiteral("\\s*:"));
            EXPECT_TRUE(text.contains(key)) << item.Text.toStdString();
            EXPECT_FALSE(item.Descriptions[0].isEmpty() || item.Descriptions[1].isEmpty());
        }
    }
    // Agrees with the per-file count in HasTheDescribedStructure.
    EXPECT_EQ(fileBlocks, 30);
}

// For each real .xc file, the property-and-macro list must exceed what the common block alone
// gives, and insert texts must pair one to one with display items. The second call reuses the same
// lists and expects exactly 33, which shows BuildWordList replaces their contents rather than
// appending. That count is unaffected by switching the language to Russian.
TEST_F(BuiltinThesaurus, ServesCompletionListsForEveryRealFile)
{
    REQUIRE_TEST_DATA(QStringLiteral("xvm-default"));
    const QDir config(testDataPath(QStringLiteral("xvm-default")));
    const QStringList files = config.entryList({QStringLiteral("*.xc")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        QStringList insert, items;
        RColumnsBiggest biggest;
        s_thesaurus->BuildWordList(insert, items, biggest, false, false,
                                   TThesaurus::PropertiesAndMacros, file, liEnglish);
        EXPECT_GT(insert.size(), 11); // more than the common block alone
        EXPECT_EQ(insert.size(), items.size());
        s_thesaurus->BuildWordList(insert, items, biggest, true, false, TThesaurus::Codes, file,
                                   liRussian);
        EXPECT_EQ(insert.size(), 33);
        EXPECT_FALSE(s_thesaurus->BuildCodeTemplates(file, false).isEmpty());
    }
}

// minimapAlt.xc must receive every name of the minimap.xc block plus the $for_all names. Missing
// "valign", a $for_other-only name, shows it is not served like a file without its own block.
TEST_F(BuiltinThesaurus, AlternativeMinimapOffersTheMinimapNames)
{
    QStringList alternative, items;
    RColumnsBiggest biggest;
    s_thesaurus->BuildWordList(alternative, items, biggest, false, false,
                               TThesaurus::PropertiesOnly, QStringLiteral("minimapAlt.xc"),
                               liEnglish);
    const TSFilesItem &minimap =
        s_thesaurus->PropertyBlocks()[s_thesaurus->FindPropertyBlock(QStringLiteral("minimap.xc"))];
    ASSERT_FALSE(minimap.Items.empty());
    for (const RStringsItem &item : minimap.Items)
        EXPECT_TRUE(alternative.contains(item.Text)) << item.Text.toStdString();
    EXPECT_TRUE(alternative.contains(QStringLiteral("\"$ref\"")));    // from "$for_all"
    EXPECT_FALSE(alternative.contains(QStringLiteral("\"valign\""))); // "$for_other" only
}
