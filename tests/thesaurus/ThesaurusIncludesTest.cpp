#include "ThesaurusTestSupport.h"

#include "thesaurus/ThesaurusLinks.h"
#include "thesaurus/ThesaurusLoadMessage.h"

#include <gtest/gtest.h>

namespace {

// A section whose blocks include each other in a diamond: xN and yN both include x(N-1) and
// y(N-1). Resolving by copying gives the top block 2^(N+1) - 1 entries.
struct DiamondSection
{
    const char *section;
    const char *itemMember;
    const char *item; // one entry in the section's own shape
};

const DiamondSection DiamondSections[] = {
    {"property", "words", R"({ "p": ["", ""] })"},
    {"macros", "list", R"("{{m}}")"},
    {"code", "codes", R"({ "key": "k", "showin": { "insertlist": true, "popupmenu": true },
                           "c": ["", ""] })"},
    {"insertwords", "insertlist", R"({ "words": ["a", "b"], "fastreplace": true })"},
};

QString diamondThesaurus(const DiamondSection &shape, int levels)
{
    QString blocks;
    const auto block = [&](const QString &name, const QString &includes) {
        if (!blocks.isEmpty())
            blocks += u',';
        blocks +=
            QStringLiteral(R"({ "%1": { "include": [%2], "%3": [%4] } })")
                .arg(name, includes, QLatin1String(shape.itemMember), QLatin1String(shape.item));
    };
    block(QStringLiteral("x0"), {});
    block(QStringLiteral("y0"), {});
    for (int level = 1; level <= levels; ++level) {
        const QString includes = QStringLiteral(R"("x%1", "y%1")").arg(level - 1);
        block(QStringLiteral("x%1").arg(level), includes);
        block(QStringLiteral("y%1").arg(level), includes);
    }
    return QStringLiteral(R"({ "%1": { "files": [ %2 ] } })")
        .arg(QLatin1String(shape.section), blocks);
}

std::size_t sectionEntries(const TThesaurus &th, const QString &section)
{
    std::size_t entries = 0;
    if (section == u"insertwords") {
        for (const TICFilesItem &block : th.InsertWordBlocks())
            entries += block.Groups.size();
        return entries;
    }
    const ASFilesItems &blocks = section == u"property" ? th.PropertyBlocks()
                                 : section == u"macros" ? th.MacroBlocks()
                                                        : th.CodeBlocks();
    for (const TSFilesItem &block : blocks)
        entries += block.Items.size();
    return entries;
}

std::size_t topBlockEntries(const TThesaurus &th, const QString &section, const QString &name)
{
    if (section == u"insertwords")
        return th.InsertWordBlocks()[std::size_t(th.FindInsertWordBlock(name))].Groups.size();
    const ASFilesItems &blocks = section == u"property" ? th.PropertyBlocks()
                                 : section == u"macros" ? th.MacroBlocks()
                                                        : th.CodeBlocks();
    const int index = section == u"property" ? th.FindPropertyBlock(name)
                      : section == u"macros" ? th.FindMacroBlock(name)
                                             : th.FindCodeBlock(name);
    return blocks[std::size_t(index)].Items.size();
}

} // namespace

// A small diamond still resolves by copying: every path brings its own copy of the entries.
TEST(ThesaurusIncludes, SmallDiamondKeepsOneCopyPerPath)
{
    for (const DiamondSection &shape : DiamondSections) {
        SCOPED_TRACE(shape.section);
        const QString section = QLatin1String(shape.section);
        const auto loaded = loadThesaurusText(diamondThesaurus(shape, 6));
        EXPECT_FALSE(loaded->result.Error.Failed);
        EXPECT_EQ(topBlockEntries(*loaded->thesaurus, section, QStringLiteral("x6")), 127u);
        EXPECT_EQ(topBlockEntries(*loaded->thesaurus, section, QStringLiteral("Y6")), 127u);
    }
}

// Forty levels of a few kilobytes would copy 2^41 entries; the thesaurus is refused with the
// "cannot parse" message and keeps no entries, instead of filling the memory.
TEST(ThesaurusIncludes, DeepDiamondIsRefusedWithinTheEntryBound)
{
    for (const DiamondSection &shape : DiamondSections) {
        SCOPED_TRACE(shape.section);
        const QString text = diamondThesaurus(shape, 40);
        ASSERT_LT(text.size(), 16 * 1024);
        const auto loaded = loadThesaurusText(text);
        const ThLoadResult &result = loaded->result;
        EXPECT_TRUE(result.FileRead);
        EXPECT_TRUE(result.Error.Failed);
        EXPECT_FALSE(result.Complete);
        EXPECT_EQ(sectionEntries(*loaded->thesaurus, QLatin1String(shape.section)), 0u);
        EXPECT_TRUE(thesaurusLoadMessage(result, liEnglish)
                        .startsWith(localized(TextId::MsgThesaurusUnparsable, liEnglish)));
    }
}

namespace {
struct CountedBlock
{
    QString Name;
    std::vector<int> Items;
};
} // namespace

// The resolver stops copying as soon as the bound is passed, so the work it does on a diamond
// is bounded by the limit, not by the number of paths.
TEST(ThesaurusIncludes, ResolverStopsAtTheBound)
{
    std::vector<CountedBlock> blocks;
    std::vector<QStringList> includes;
    blocks.push_back({QStringLiteral("x0"), {0}});
    blocks.push_back({QStringLiteral("y0"), {0}});
    includes.resize(2);
    for (int level = 1; level <= 60; ++level) {
        const QStringList below = {QStringLiteral("x%1").arg(level - 1),
                                   QStringLiteral("Y%1").arg(level - 1)};
        blocks.push_back({QStringLiteral("x%1").arg(level), {level}});
        blocks.push_back({QStringLiteral("y%1").arg(level), {level}});
        includes.push_back(below);
        includes.push_back(below);
    }
    const std::size_t limit = 5000;
    EXPECT_FALSE(resolveBlockLinks(blocks, includes, &CountedBlock::Items, limit));
    std::size_t total = 0;
    for (const CountedBlock &block : blocks)
        total += block.Items.size();
    EXPECT_LE(total, limit);
    // The sizes are added up before anything is copied: a refused thesaurus keeps its blocks.
    EXPECT_EQ(total, blocks.size());
}

// Blocks are handed on in block order among the ready ones, whatever order the includes name
// them in; a name given twice or in another case counts once.
TEST(ThesaurusIncludes, ReadyBlocksAreTakenInBlockOrder)
{
    std::vector<CountedBlock> blocks = {{QStringLiteral("top"), {0}},
                                        {QStringLiteral("b"), {1}},
                                        {QStringLiteral("a"), {2}},
                                        {QStringLiteral("c"), {3}},
                                        {QStringLiteral("self"), {4}}};
    const std::vector<QStringList> includes = {
        {QStringLiteral("c"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("a")},
        {},
        {QStringLiteral("c")},
        {},
        {QStringLiteral("self")}};
    ASSERT_TRUE(resolveBlockLinks(blocks, includes, &CountedBlock::Items));
    // b (ready first), c, then a once c reached it
    EXPECT_EQ(blocks[0].Items, std::vector<int>({0, 1, 3, 2, 3}));
    EXPECT_EQ(blocks[2].Items, std::vector<int>({2, 3}));
    EXPECT_EQ(blocks[4].Items, std::vector<int>({4})); // a block never satisfies itself
}
