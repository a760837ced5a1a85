/*
 * Checks how a thesaurus text becomes a TThesaurus and what the loaded object then offers. Each
 * test passes JSON text, often in the commented extended notation, to loadThesaurusText and reads
 * back the ThLoadResult flags, the blocks of each section, or the lists and templates built from
 * them. Later tests use the small thesaurus to check BuildWordList: which blocks feed a file's
 * list, in what order, how each display line is made, and the widest value of each column. The
 * last tests cover code templates, alternatives from insert-word groups and the start-up message
 * chosen from a load result.
 */
#include "ThesaurusTestSupport.h"

#include "thesaurus/ThesaurusLoadMessage.h"

#include "support/TestFolders.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

// A small thesaurus in the extended notation, with comments, as users edit it.
const char *const SmallThesaurus = R"({
  // display names
  visualblocknames: {
    "#aux": ["Вспомогательный", "Helper"],
    "#marked": ["$скрыто", "hid#den"],
    "#longname": ["Оченьдлинноеимяблока", "Averyverylongblockname"]
  },
  "property": { "files": [
    { "$for_all": { "words": [ { "\"enabled\"": ["включить", "switch on"] } ] } },
    { "$FOR_OTHER": { "words": [ { "\"other\"": ["прочее", "other"] } ] } },
    { "hangar.xc": { "include": ["#aux"], "words": [
        { "\"zeta\"": ["зета", "zeta"] },
        { "\"Alpha\"": ["альфа", "alpha"] } ] } },
    { "#aux": { "words": [ { "\"beta\"": ["бета"] } ] } },
    { "#marked": { "words": [ { "\"marked\"": ["м", "m"] } ] } },
    { "#longname": { "words": [ { "\"long\"": ["д", "l"] } ] } }
  ] },
  "macros": {
    "items": [ { "{{Nick}}": ["ник", "nick"] }, { "{{hp}}": ["прочность", "health"] } ],
    "files": [
      { "$for_all": { "list": ["{{nick}}"] } },
      { "hangar.xc": { "list": ["{{hp}}", "{{unknown}}"] } }
    ]
  },
  "code": {
    "autosubstitution": { "symbolofcursorposition": "@" },
    "files": [ { "$for_all": { "codes": [
      { "key": "Pt", "showin": { "insertlist": true, "popupmenu": true },
        "\"@\": true": ["истина", "true value"] },
      { "key": "Po", "showin": { "insertlist": false, "popupmenu": true },
        "\"@\": {\r\n}": ["объект", "object"] }
    ] } } ]
  },
  "insertwords": { "files": [ { "$for_all": { "insertlist": [
    { "name": ["Логические", "Booleans"], "words": ["true", "True", "false", "False"],
      "fastreplace": true },
    { "name": ["Пусто", "Empty"], "words": [], "fastreplace": false },
    { "name": ["Числа", "Numbers"], "words": ["1", "true", "2"], "fastreplace": false }
  ] } } ] }
})";

// Decoded as UTF-8 so the Cyrillic descriptions and display names equal the QStringLiteral values
// the tests compare them with.
QString small()
{
    return QString::fromUtf8(SmallThesaurus);
}

} // namespace

TEST(Thesaurus, LoadsEverySectionOfAWellFormedText)
{
    const auto loaded = loadThesaurusText(small());
    const ThLoadResult &result = loaded->result;
    EXPECT_TRUE(result.FileRead);
    EXPECT_TRUE(result.PropertyRead);
    EXPECT_TRUE(result.MacrosRead);
    EXPECT_TRUE(result.CodeRead);
    EXPECT_TRUE(result.InsertWordsRead);
    EXPECT_TRUE(result.Complete);
    EXPECT_FALSE(result.Error.Failed);

    const TThesaurus &th = *loaded->thesaurus;
    // All six blocks are kept, including the "#" blocks that exist only to be included.
    ASSERT_EQ(th.PropertyBlocks().size(), 6u);
    EXPECT_EQ(th.PropertyBlocks()[0].BlockKind, TSFilesItem::ForAll);
    EXPECT_EQ(th.PropertyBlocks()[1].BlockKind, TSFilesItem::ForOther); // any case
    EXPECT_EQ(th.PropertyBlocks()[2].BlockKind, TSFilesItem::Ordinary);
    EXPECT_EQ(th.CursorSymbol(), QStringLiteral("@"));
    // Lookups ignore case, so "HANGAR.XC" finds index 2; a name with no block gives -1.
    EXPECT_EQ(th.FindPropertyBlock(QStringLiteral("HANGAR.XC")), 2);
    EXPECT_EQ(th.FindPropertyBlock(QStringLiteral("login.xc")), -1);
    // Index 1 because "$for_all" comes first among the macro files; the "items" list holds
    // descriptions and is not a block.
    EXPECT_EQ(th.FindMacroBlock(QStringLiteral("hangar.xc")), 1);
    EXPECT_EQ(th.FindCodeBlock(QStringLiteral("$for_all")), 0);
    EXPECT_EQ(th.FindInsertWordBlock(QStringLiteral("$For_All")), 0);
}

TEST(Thesaurus, ReadsItemsWithDescriptionsAndDisplayNames)
{
    // With liEnglish each display name takes element 1 of its visualblocknames pair.
    const auto loaded = loadThesaurusText(small(), liEnglish);
    const TThesaurus &th = *loaded->thesaurus;
    const TSFilesItem &hangar = th.PropertyBlocks()[2];
    // own items first, then the included block's, which keep the name of the block they came from
    ASSERT_EQ(itemTexts(hangar), QStringList({"\"zeta\"", "\"Alpha\"", "\"beta\""}));
    EXPECT_EQ(hangar.Items[0].BlockName, QStringLiteral("hangar.xc"));
    // The item came from "#aux", and its block name is that block's English display name rather
    // than "#aux" itself.
    EXPECT_EQ(hangar.Items[2].BlockName, QStringLiteral("Helper"));
    EXPECT_EQ(hangar.Items[2].Descriptions[0], QStringLiteral("бета"));
    EXPECT_TRUE(hangar.Items[2].Descriptions[1].isEmpty());          // missing element
    EXPECT_EQ(th.PropertyBlocks()[4].Items[0].BlockName, QString()); // "$" or "#" in the name
    EXPECT_EQ(th.PropertyBlocks()[0].Items[0].BlockName, QString()); // "$for_all" itself

    // The same text in Russian picks element 0 of each display-name pair.
    const auto russian = loadThesaurusText(small(), liRussian);
    EXPECT_EQ(russian->thesaurus->PropertyBlocks()[2].Items[2].BlockName,
              QStringLiteral("Вспомогательный"));
    // "$скрыто" has a "$" in Russian only: the English name "hid#den" has "#"; both are blank
    EXPECT_EQ(russian->thesaurus->PropertyBlocks()[4].Items[0].BlockName, QString());

    const TSFilesItem &macros = th.MacroBlocks()[1];
    // "{{unknown}}" has no entry in "items", so it is still listed but with empty descriptions.
    ASSERT_EQ(itemTexts(macros), QStringList({"{{hp}}", "{{unknown}}"}));
    EXPECT_EQ(macros.Items[0].Descriptions[1], QStringLiteral("health"));
    EXPECT_TRUE(macros.Items[1].Descriptions[1].isEmpty());
    // described as {{Nick}}, listed as {{nick}}: matched without regard to case
    EXPECT_EQ(th.MacroBlocks()[0].Items[0].Descriptions[0], QStringLiteral("ник"));

    // Second code of "$for_all": its text keeps the "\r\n" escapes, and the showin flags become
    // InInsertList and InPopupMenu.
    const RStringsItem &code = th.CodeBlocks()[0].Items[1];
    EXPECT_EQ(code.ItemKind, RStringsItem::Code);
    EXPECT_EQ(code.Key, QStringLiteral("Po"));
    EXPECT_EQ(code.Text, QStringLiteral("\"@\": {\r\n}"));
    EXPECT_FALSE(code.InInsertList);
    EXPECT_TRUE(code.InPopupMenu);

    const AInterChangeablyItems &groups = th.InsertWordBlocks()[0].Groups;
    ASSERT_EQ(groups.size(), 2u); // the group without words is skipped
    EXPECT_EQ(groups[0].Names[1], QStringLiteral("Booleans"));
    // Count is the number of words in the group: four for Booleans.
    EXPECT_EQ(groups[0].Count, 4);
    EXPECT_TRUE(groups[0].FastReplace);
    EXPECT_FALSE(groups[1].FastReplace);
}

TEST(Thesaurus, CollectsDistinctWordsAndCodes)
{
    const auto loaded = loadThesaurusText(QStringLiteral(R"({
      "property": { "files": [
        { "a.xc": { "words": [ { "\"x\"": [] }, { "\"X\"": [] }, { "{{x}}": [] } ] } },
        { "b.xc": { "words": [ { "\"x\"": [] } ] } } ] },
      "macros": { "files": [ { "a.xc": { "list": ["{{x}}", "{{X}}"] } } ] },
      "code": { "files": [ { "a.xc": { "codes": [
        { "key": "k", "showin": { "insertlist": true, "popupmenu": true }, "t": [] },
        { "key": "K", "showin": { "insertlist": true, "popupmenu": true }, "T": [] },
        { "key": "k2", "showin": { "insertlist": true, "popupmenu": true }, "t": [] } ] } } ] },
      "insertwords": { "files": [ { "a.xc": { } } ] }
    })"));
    const TThesaurus &th = *loaded->thesaurus;
    // Complete is still set although the insertwords block "a.xc" holds no groups.
    EXPECT_TRUE(loaded->result.Complete);
    // one property "x" in any case, the property text {{x}} and the macro {{x}} are different
    EXPECT_EQ(itemTexts(th.AllWords()), QStringList({"\"x\"", "{{x}}", "{{x}}"}));
    // The third entry is the macro {{x}}, kept apart from the property text {{x}} by its ItemKind.
    EXPECT_EQ(th.AllWords().Items[2].ItemKind, RStringsItem::Macro);
    EXPECT_EQ(th.AllWords().BlockKind, TSFilesItem::ForAll);
    // The code with key "K" and text "T" repeats key "k" and text "t" in another case and is
    // dropped; "k2" stays although its text repeats.
    EXPECT_EQ(itemTexts(th.AllCodes()), QStringList({"t", "t"})); // keys k and k2
    EXPECT_EQ(th.AllCodes().Items[1].Key, QStringLiteral("k2"));
}

TEST(Thesaurus, ResolvesIncludesAfterTheirOwnIncludes)
{
    const auto loaded = loadThesaurusText(QStringLiteral(R"({
      "property": { "files": [
        { "top.xc": { "include": ["#middle", "#shared"], "words": [ { "top": [] } ] } },
        { "#middle": { "include": ["#bottom"], "words": [ { "middle": [] } ] } },
        { "#bottom": { "include": ["#shared"], "words": [ { "bottom": [] } ] } },
        { "#shared": { "words": [ { "shared": [] } ] } },
        { "#loopa": { "include": ["#LOOPB"], "words": [ { "a": [] } ] } },
        { "#loopb": { "include": ["#loopa"], "words": [ { "b": [] } ] } },
        { "onloop.xc": { "include": ["#loopa"], "words": [ { "c": [] } ] } },
        { "dangling.xc": { "include": ["#missing"], "words": [ { "d": [] } ] } },
        { "ondangling.xc": { "include": ["dangling.xc", "#shared"], "words": [ { "e": [] } ] } }
      ] }
    })"));
    const TThesaurus &th = *loaded->thesaurus;
    ASSERT_TRUE(loaded->result.PropertyRead);
    // Every name passed in exists; a -1 from FindPropertyBlock would index out of range.
    const auto block = [&](const char *name) {
        return itemTexts(th.PropertyBlocks()[th.FindPropertyBlock(QString::fromUtf8(name))]);
    };
    // "shared" reaches top along two paths and so occurs twice
    EXPECT_EQ(block("top.xc"), QStringList({"top", "shared", "middle", "bottom", "shared"}));
    EXPECT_EQ(block("#middle"), QStringList({"middle", "bottom", "shared"}));
    // "#loopa" and "#loopb" wait on each other ("#LOOPB" matches without case), so neither becomes
    // ready and both keep only their own word.
    EXPECT_EQ(block("#loopa"), QStringList({"a"}));
    EXPECT_EQ(block("#loopb"), QStringList({"b"}));
    // "onloop.xc" waits on "#loopa", which never becomes ready, so it receives nothing.
    EXPECT_EQ(block("onloop.xc"), QStringList({"c"}));
    // An include naming no block leaves "dangling.xc" unresolved with only its own word.
    EXPECT_EQ(block("dangling.xc"), QStringList({"d"}));
    // received "#shared" but waits for "dangling.xc" forever
    EXPECT_EQ(block("ondangling.xc"), QStringList({"e", "shared"}));
}

TEST(Thesaurus, RepeatedBlockNameEndsTheSection)
{
    const auto loaded = loadThesaurusText(QStringLiteral(R"({
      "property": { "files": [
        { "hangar.xc": { "words": [ { "one": [] } ] } },
        { "Hangar.XC": { "words": [ { "two": [] } ] } },
        { "login.xc": { "words": [ { "three": [] } ] } } ] },
      "macros": { "files": [ { "hangar.xc": { "list": ["{{a}}"] } } ] }
    })"));
    const TThesaurus &th = *loaded->thesaurus;
    EXPECT_TRUE(loaded->result.PropertyRead);
    // "Hangar.XC" repeats "hangar.xc" without regard to case; reading stops there, so "login.xc"
    // after it is dropped too, yet PropertyRead stays set.
    ASSERT_EQ(th.PropertyBlocks().size(), 1u);
    EXPECT_EQ(itemTexts(th.PropertyBlocks()[0]), QStringList({"one"}));
    // The stop is confined to the property section: the macro section is still read.
    EXPECT_EQ(th.MacroBlocks().size(), 1u);
}

TEST(Thesaurus, SectionThatFailsPartWayKeepsWhatWasRead)
{
    struct Case
    {
        const char *name;
        const char *text;
        // Pointer to the ThLoadResult flag of the section the case breaks.
        bool ThLoadResult::*flag;
    };
    const Case cases[] = {
        {"word that is not an object",
         R"({"property": {"files": [{"a.xc": {"words": [{"p": []}, "q"]}}]}})",
         &ThLoadResult::PropertyRead},
        {"description that is not an array",
         R"({"property": {"files": [{"a.xc": {"words": [{"p": []}, {"q": "text"}]}}]}})",
         &ThLoadResult::PropertyRead},
        {"showin without popupmenu",
         R"({"code": {"files": [{"a.xc": {"codes": [
             {"key": "p", "showin": {"insertlist": true, "popupmenu": true}, "p": []},
             {"key": "q", "showin": {"insertlist": true}, "q": []}]}}]}})",
         &ThLoadResult::CodeRead},
        {"group without fastreplace",
         R"({"insertwords": {"files": [{"a.xc": {"insertlist": [{"words": ["p"]}]}}]}})",
         &ThLoadResult::InsertWordsRead},
        {"macro list that is not a list",
         R"({"macros": {"files": [{"a.xc": {"list": ["{{p}}"]}}, {"b.xc": {"list": 5}}]}})",
         &ThLoadResult::MacrosRead},
        {"block that is not an object",
         R"({"property": {"files": [{"a.xc": {"words": [{"p": []}]}}, ["b.xc"]]}})",
         &ThLoadResult::PropertyRead},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = loadThesaurusText(QString::fromUtf8(c.text));
        EXPECT_TRUE(loaded->result.FileRead);
        // Each text is valid JSON that breaks the thesaurus shape, so the section flag is cleared
        // while Error.Failed, which is kept for parse errors, stays false.
        EXPECT_FALSE(loaded->result.*(c.flag));
        EXPECT_FALSE(loaded->result.Complete);
        EXPECT_FALSE(loaded->result.Error.Failed);
        const TThesaurus &th = *loaded->thesaurus;
        // the first block was appended before the error and stays
        const std::size_t blocks = th.PropertyBlocks().size() + th.MacroBlocks().size() +
                                   th.CodeBlocks().size() + th.InsertWordBlocks().size();
        EXPECT_GE(blocks, 1u);
        // The insert-word case puts nothing into AllWords or AllCodes, so zero is allowed there;
        // every other case read one word or code first.
        EXPECT_GE(th.AllWords().Items.size() + th.AllCodes().Items.size(),
                  c.flag == &ThLoadResult::InsertWordsRead ? 0u : 1u);
    }
}

TEST(Thesaurus, MissingOrEmptySectionIsNotRead)
{
    const auto loaded = loadThesaurusText(QStringLiteral(R"({
      "property": { "files": [] },
      "macros": { "files": [ { "a.xc": { "list": ["{{p}}"] } } ] }
    })"));
    // A "files" array with no blocks counts as not read, just like the absent code section.
    EXPECT_FALSE(loaded->result.PropertyRead);
    EXPECT_TRUE(loaded->result.MacrosRead);
    EXPECT_FALSE(loaded->result.CodeRead);
    EXPECT_FALSE(loaded->result.Complete);
    EXPECT_EQ(loaded->thesaurus->MacroBlocks().size(), 1u);
}

TEST(Thesaurus, UnreadableTextReportsWhereItStopped)
{
    const auto loaded = loadThesaurusText(QStringLiteral("{\n  \"property\": [1, }\n}"));
    EXPECT_TRUE(loaded->result.FileRead);
    EXPECT_FALSE(loaded->result.Complete);
    ASSERT_TRUE(loaded->result.Error.Failed);
    EXPECT_EQ(loaded->result.Error.Line, 2);
    EXPECT_EQ(loaded->result.Error.Str, QStringLiteral("}"));

    // A folder that cannot be made: its parent is a plain file.
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    // The path lies under a regular file, so nothing can be read there; FileRead is false but
    // Error.Failed stays false since no text was parsed.
    TThesaurus missing(notAFolder.fileName() + QStringLiteral("/thesaurus.tolvane"), false,
                       nullptr);
    const ThLoadResult none = missing.Load(liEnglish);
    EXPECT_FALSE(none.FileRead);
    EXPECT_FALSE(none.Error.Failed);
}

TEST(Thesaurus, BuildsUnsortedListFileBlockThenCommonPropertiesThenMacros)
{
    const auto loaded = loadThesaurusText(small());
    QStringList insert, items;
    RColumnsBiggest biggest;
    // Unsorted and not show-all: the file's block (own items, then included ones) comes first,
    // then "$for_all" properties, then the file's macros, then "$for_all" macros.
    loaded->thesaurus->BuildWordList(insert, items, biggest, false, false,
                                     TThesaurus::PropertiesAndMacros, QStringLiteral("Hangar.xc"),
                                     liEnglish);
    EXPECT_EQ(insert, QStringList({"\"zeta\"", "\"Alpha\"", "\"beta\"", "\"enabled\"", "{{hp}}",
                                   "{{unknown}}", "{{nick}}"}));
    ASSERT_EQ(items.size(), insert.size());
    // Each display line is kind label, text, block display name and description, split by
    // \column{} with a colour per column; "#aux" shows as "Helper".
    EXPECT_EQ(items[2], QStringLiteral("\\color{clBlue}prop\\column{}\\color{clBlack}\"beta\""
                                       "\\column{}\\color{clRed}Helper\\column{}\\color{clBlack}"));
    EXPECT_EQ(items[4], QStringLiteral("\\color{clGreen}macro\\column{}\\color{clBlack}{{hp}}"
                                       "\\column{}\\color{clRed}hangar.xc\\column{}"
                                       "\\color{clBlack}health"));
    // Widest value per column: "macro" (5 characters) beats "prop" (4), "{{unknown}}" (11) beats
    // "\"enabled\"" (9), and "hangar.xc" (9) beats "Helper" (6).
    EXPECT_EQ(biggest.KindLabel, QStringLiteral("macro"));
    EXPECT_EQ(biggest.LongestText, QStringLiteral("{{unknown}}"));
    EXPECT_EQ(biggest.LongestBlock, QStringLiteral("hangar.xc"));

    // a file without a block of its own gets "$for_other"
    loaded->thesaurus->BuildWordList(insert, items, biggest, false, false,
                                     TThesaurus::PropertiesOnly, QStringLiteral("login.xc"),
                                     liEnglish);
    // The "$FOR_OTHER" block leads, then "$for_all"; only properties were listed, so the widest
    // kind label is "prop".
    EXPECT_EQ(insert, QStringList({"\"other\"", "\"enabled\""}));
    EXPECT_EQ(biggest.KindLabel, QStringLiteral("prop"));
}

TEST(Thesaurus, SortedListMergesKindsInOneCaseInsensitiveOrder)
{
    const auto loaded = loadThesaurusText(small());
    QStringList insert, items;
    RColumnsBiggest biggest;
    loaded->thesaurus->BuildWordList(insert, items, biggest, true, false,
                                     TThesaurus::PropertiesAndMacros, QStringLiteral("hangar.xc"),
                                     liEnglish);
    // Properties and macros are merged into one order: the quote sorts before "{", so all quoted
    // properties come first here.
    EXPECT_EQ(insert, QStringList({"\"Alpha\"", "\"beta\"", "\"enabled\"", "\"zeta\"", "{{hp}}",
                                   "{{nick}}", "{{unknown}}"}));
    // each display line moved with its entry
    for (qsizetype i = 0; i < insert.size(); ++i)
        EXPECT_TRUE(items[i].contains(insert[i])) << items[i].toStdString();
}

TEST(Thesaurus, ShowAllListsEveryDistinctWordOrCode)
{
    const auto loaded = loadThesaurusText(small());
    QStringList insert, items;
    RColumnsBiggest biggest;
    loaded->thesaurus->BuildWordList(insert, items, biggest, false, true, TThesaurus::MacrosOnly,
                                     QStringLiteral("hangar.xc"), liEnglish);
    // Show-all ignores both the file and the kind choice: all of AllWords is listed, even
    // "\"long\"" from "#longname", which hangar.xc does not include.
    EXPECT_EQ(insert.size(), qsizetype(loaded->thesaurus->AllWords().Items.size()));
    EXPECT_TRUE(insert.contains(QStringLiteral("\"long\"")));

    loaded->thesaurus->BuildWordList(insert, items, biggest, false, true, TThesaurus::Codes,
                                     QStringLiteral("hangar.xc"), liEnglish);
    // Both codes are listed, "Po" too though its insertlist flag is false, and the cursor symbol
    // "@" is removed from each text.
    EXPECT_EQ(insert, QStringList({"\"\": true", "\"\": {\r\n}"}));
    EXPECT_EQ(biggest.LongestText, QStringLiteral("\"\": true")); // line breaks not counted
}

TEST(Thesaurus, CodeListHoldsOnlyListedCodesWithoutCursorMarker)
{
    const auto loaded = loadThesaurusText(small());
    QStringList insert, items;
    RColumnsBiggest biggest;
    loaded->thesaurus->BuildWordList(insert, items, biggest, false, false, TThesaurus::Codes,
                                     QStringLiteral("hangar.xc"), liRussian);
    // Without show-all only codes with insertlist set appear, so "Po" is left out.
    EXPECT_EQ(insert, QStringList({"\"\": true"}));
    // The block column is empty because "$for_all" has a blank display name; the Russian
    // description comes from element 0.
    EXPECT_EQ(items, QStringList({"\\color{clPurple}code\\column{}\\color{clBlack}\"\": true"
                                  "\\column{}\\color{clRed}\\column{}\\color{clBlack}истина"}));
    EXPECT_EQ(biggest.KindLabel, QStringLiteral("code"));
}

TEST(Thesaurus, ShortensLongBlockNamesWithoutSpaces)
{
    struct Case
    {
        const char *name;
        const char *expected;
    };
    const Case cases[] = {
        {"hangar.xc", "hangar.xc"},
        {"exactlysixteen16", "exactlysixteen16"},
        {"Averyverylongblockname", "Avery..lockname"},
        {"a name with spaces that is long", "a name with spaces that is long"},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shortBlockName(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected));
    }
    const auto loaded = loadThesaurusText(small());
    QStringList insert, items;
    RColumnsBiggest biggest;
    // Show-all reaches "#longname", whose English display name is shortened before it becomes the
    // widest block name.
    loaded->thesaurus->BuildWordList(insert, items, biggest, false, true,
                                     TThesaurus::PropertiesOnly, QString(), liEnglish);
    EXPECT_EQ(biggest.LongestBlock, QStringLiteral("Avery..lockname"));
}

TEST(Thesaurus, EmptyThesaurusGivesEmptyLists)
{
    const auto loaded = loadThesaurusText(QStringLiteral("{}"));
    // Stale values check that BuildWordList clears its output lists rather than appending to them.
    QStringList insert{QStringLiteral("stale")}, items{QStringLiteral("stale")};
    RColumnsBiggest biggest{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    loaded->thesaurus->BuildWordList(insert, items, biggest, true, true,
                                     TThesaurus::PropertiesAndMacros, QString(), liEnglish);
    EXPECT_TRUE(insert.isEmpty());
    EXPECT_TRUE(items.isEmpty());
    EXPECT_TRUE(biggest.KindLabel.isEmpty() && biggest.LongestText.isEmpty());
    EXPECT_TRUE(loaded->thesaurus->BuildCodeTemplates(QString(), true).isEmpty());
}

TEST(Thesaurus, BuildsCodeTemplatesOfTheFileWhateverTheirFlags)
{
    const auto loaded = loadThesaurusText(QStringLiteral(R"({
      "code": { "files": [
        { "$for_all": { "codes": [
          { "key": "Pt", "showin": { "insertlist": false, "popupmenu": false },
            "\"|\": true": [] } ] } },
        { "$for_other": { "codes": [
          { "key": "O", "showin": { "insertlist": true, "popupmenu": true }, "other|": [] } ] } },
        { "hangar.xc": { "codes": [
          { "key": "H", "showin": { "insertlist": true, "popupmenu": true },
            "{\r\n|\r\n}": [] } ] } } ] }
    })"));
    const TThesaurus &th = *loaded->thesaurus;
    // The file's own templates come before the "$for_all" ones, each as a "[key | TOLVANE]" header
    // line and the text, with a blank line between; "Pt" is included although both its showin
    // flags are false.
    EXPECT_EQ(th.BuildCodeTemplates(QStringLiteral("HANGAR.xc"), false),
              QStringLiteral("[H | TOLVANE]\r\n{\r\n|\r\n}\r\n\r\n[Pt | TOLVANE]\r\n\"|\": true"));
    // "login.xc" has no block, so "$for_other" stands in for it.
    EXPECT_EQ(th.BuildCodeTemplates(QStringLiteral("login.xc"), false),
              QStringLiteral("[O | TOLVANE]\r\nother|\r\n\r\n[Pt | TOLVANE]\r\n\"|\": true"));
    // With the flag set all three codes are emitted; their texts hold no "[", so counting "["
    // counts headers.
    EXPECT_EQ(th.BuildCodeTemplates(QStringLiteral("login.xc"), true).count(u'['), 3);
}

TEST(Thesaurus, FindsAlternativesInTheFirstGroupHoldingTheWord)
{
    const auto loaded = loadThesaurusText(small());
    const TICFilesItem &block = loaded->thesaurus->InsertWordBlocks()[0];
    struct Case
    {
        const char *word;
        bool fastOnly;
        QStringList expected;
    };
    const Case cases[] = {
        {"true", true, {"True", "false", "False"}},
        {"true", false, {"True", "false", "False"}},
        {"TRUE", false, {}}, // compared with case
        {"1", true, {}},     // only in a group without fast replacement
        {"1", false, {"true", "2"}},
        {"missing", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.fastOnly ? " fast" : ""));
        // Only the first group holding the word is used, and its other words are returned: "true"
        // is in Booleans and Numbers, so Booleans answers; "1" lives only in the non-fast Numbers
        // group, so fastOnly gives nothing.
        EXPECT_EQ(TThesaurus::FindAlternatives(block, QString::fromUtf8(c.word), c.fastOnly),
                  c.expected);
    }
}

TEST(Thesaurus, StartUpMessageNamesTheFirstReasonOfAnIncompleteLoad)
{
    const auto broken = loadThesaurusText(QStringLiteral("{\n  \"property\": [1, }\n}"));
    const QString parsed = thesaurusLoadMessage(broken->result, liEnglish);
    EXPECT_TRUE(parsed.startsWith(localized(TextId::MsgThesaurusUnparsable, liEnglish)));
    EXPECT_TRUE(parsed.endsWith(QStringLiteral("Error: <}> (2:19)"))) << parsed.toStdString();

    // A default result has nothing read, which gives the unreadable message.
    ThLoadResult unread;
    EXPECT_EQ(thesaurusLoadMessage(unread, liRussian),
              localized(TextId::MsgThesaurusUnreadable, liRussian));
    // Missing because the built-in file could not be written: the message says why.
    unread.WriteFailure = Failure{FailureCode::CannotCreateFolder, QStringLiteral("/data")};
    EXPECT_EQ(thesaurusLoadMessage(unread, liRussian),
              localized(TextId::MsgThesaurusUnreadable, liRussian) + QStringLiteral("\r\n\r\n") +
                  localized(TextId::MsgCannotCreateFolder, liRussian).arg(u"/data"));

    // The text parsed but lacks sections, so the load is incomplete without a parse error and the
    // message says the thesaurus is outdated.
    const auto partial = loadThesaurusText(QStringLiteral("{ \"property\": { \"files\": [] } }"));
    EXPECT_EQ(thesaurusLoadMessage(partial->result, liEnglish),
              localized(TextId::MsgThesaurusOutdated, liEnglish));

    // A complete load gives no message at all; here the language argument is left at its default.
    EXPECT_TRUE(thesaurusLoadMessage(loadThesaurusText(small())->result).isEmpty());
}
