/*
 * Unit tests for completion text handling: preparing a code template for insertion at a column,
 * reading templates back from their saved text, finding a template by the key before the caret,
 * splitting proposal display lines into coloured columns, and matching proposals against the token
 * before the caret. The menu tests load MenuThesaurus afresh for each test. It has $for_all and
 * hangar.xc blocks, and a $for_other macro block, so each menu is checked both for a file with its
 * own block and for files without one.
 */
#include "ThesaurusTestSupport.h"

#include "thesaurus/CodeInsertion.h"
#include "thesaurus/ProposalLines.h"
#include "thesaurus/ThesaurusMenuEntries.h"

#include <gtest/gtest.h>

namespace {

// Codes, macros and value groups for a file with blocks of its own and one without.
const char *const MenuThesaurus = R"({
  "property": { "files": [
    { "$for_all": { "words": [ { "\"enabled\"": ["включить", "switch on"] } ] } }
  ] },
  "macros": {
    "items": [ { "{{nick}}": ["ник игрока", "Player name"] },
               { "{{hp}}": ["прочность", "Health"] },
               { "{{vehicle}}": ["машина", "A vehicle"] } ],
    "files": [
      { "$for_all": { "list": ["{{nick}}"] } },
      { "hangar.xc": { "list": ["{{hp}}", "{{vehicle}}"] } },
      { "$for_other": { "list": ["{{hp}}"] } }
    ]
  },
  "code": { "files": [
    { "$for_all": { "codes": [
      { "key": "Ps", "showin": { "insertlist": true, "popupmenu": true },
        "\"|\": \"\"": ["строка", "string"] },
      { "key": "Po", "showin": { "insertlist": true, "popupmenu": false },
        "\"|\": {\r\n}": ["объект", "object"] },
      { "key": "Pa", "showin": { "insertlist": false, "popupmenu": true },
        "\"|\": [\r\n]": ["массив", "array"] }
    ] } },
    { "hangar.xc": { "codes": [
      { "key": "Hx", "showin": { "insertlist": true, "popupmenu": true },
        "\"hangar\": |": ["ангар", "hangar"] }
    ] } }
  ] },
  "insertwords": { "files": [
    { "$for_all": { "insertlist": [
      { "name": ["Логические", "Booleans"], "words": ["true", "True", "false", "False"],
        "fastreplace": true },
      { "name": ["Числа", "Numbers"], "words": ["1", "2"], "fastreplace": false } ] } },
    { "hangar.xc": { "insertlist": [
      { "name": ["Стороны", "Sides"], "words": ["left", "right"], "fastreplace": true } ] } }
  ] }
})";

// Keeps entry order, so comparing the list also checks the menu's ordering.
QStringList captions(const std::vector<RThesaurusMenuEntry> &entries)
{
    QStringList result;
    for (const RThesaurusMenuEntry &entry : entries)
        result << entry.caption;
    return result;
}

class MenuEntriesTest : public testing::Test
{
protected:
    // A fatal failure here stops the test before its body, so thesaurus() is only used on a
    // completely loaded thesaurus.
    void SetUp() override
    {
        m_loaded = loadThesaurusText(QString::fromUtf8(MenuThesaurus));
        ASSERT_TRUE(m_loaded->result.Complete);
    }
    [[nodiscard]] const TThesaurus &thesaurus() const { return *m_loaded->thesaurus; }

    std::unique_ptr<LoadedThesaurus> m_loaded;
};

} // namespace

TEST(CodeInsertionTest, IndentsContinuationLinesAndPlacesTheCaretAtTheMarker)
{
    struct Case
    {
        const char *code;
        int column;
        const char *text;
        bool markerFound;
        int lineOffset;
        int caretColumn;
    };
    // The caret column is the insertion column plus the marker's index on the first line: column 1
    // with the marker at index 1 gives 2, and column 5 gives 6. On a continuation line the column
    // is the prefix of column - 1 spaces plus the index plus 1. For column 5, four spaces plus two
    // existing spaces plus 1 gives 7, and the closing "}" also gets four spaces. The caret line
    // offset counts lines from the first. Without a marker, the text is unchanged.
    const Case cases[] = {
        // A marker on the first line counts from the caret's column.
        {"\"|\": \"\"", 1, "\"\": \"\"", true, 0, 2},
        {"\"|\": \"\"", 5, "\"\": \"\"", true, 0, 6},
        // Continuation lines get column - 1 spaces; a marker there counts from the line start.
        {"\"a\": {\r\n  |\r\n}", 5, "\"a\": {\r\n      \r\n    }", true, 1, 7},
        {"\"a\": [\r\n]", 1, "\"a\": [\r\n]", false, 0, 0},
        // Only the first occurrence goes, and a final line break is dropped.
        {"|x|\r\n", 3, "x|", true, 0, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const auto prepared =
            prepareCodeInsertion(QString::fromUtf8(c.code), c.column, QStringLiteral("|"));
        ASSERT_TRUE(prepared.has_value());
        EXPECT_EQ(prepared->text, QString::fromUtf8(c.text));
        EXPECT_EQ(prepared->markerFound, c.markerFound);
        if (c.markerFound) {
            EXPECT_EQ(prepared->caretLineOffset, c.lineOffset);
            EXPECT_EQ(prepared->caretColumn, c.caretColumn);
        }
    }
}

TEST(CodeInsertionTest, ReadsTemplatesBackAndFindsTheKeyBeforeTheCaret)
{
    // Each template is a "[key | TOLVANE]" header line followed by a body that ends at a blank
    // line or at the end of the text. The separating line breaks are not part of the body, and a
    // body may span several lines.
    const QString text = QStringLiteral("[Pt | TOLVANE]\r\n\"|\": true\r\n\r\n"
                                        "[2Pt | TOLVANE]\r\n\"|\": true,\r\n\"\": true\r\n\r\n"
                                        "[/P | TOLVANE]\r\n// |\r\n\"\": ");
    const std::vector<RCodeTemplate> templates = parseCodeTemplates(text);
    ASSERT_EQ(templates.size(), 3u);
    EXPECT_EQ(templates[0].key, QStringLiteral("Pt"));
    EXPECT_EQ(templates[0].text, QStringLiteral("\"|\": true"));
    EXPECT_EQ(templates[1].text, QStringLiteral("\"|\": true,\r\n\"\": true"));
    EXPECT_EQ(templates[2].key, QStringLiteral("/P"));
    EXPECT_EQ(templates[2].text, QStringLiteral("// |\r\n\"\": "));

    struct Case
    {
        const char *before;
        int found;
    };
    // The key must end the text before the caret, compared without case. The longest matching key
    // wins, so "2Pt" beats "Pt". A key counts only when it starts the line or follows a non-word
    // character such as a space or bracket, not a letter as in "xPt". Anything after it, even a
    // space, gives -1.
    const Case cases[] = {
        {"  pt", 0},   // without regard to case
        {"  2Pt", 1},  // the longer key wins over the one it ends with
        {"{/P", 2},    // after a bracket
        {"  xPt", -1}, // a key only as a whole word
        {"Pt", 0},     // at the line start
        {"  Pt ", -1}, // not after a space
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(findTemplateForKey(templates, QString::fromUtf8(c.before)), c.found);
    }
}

TEST(ProposalLinesTest, SplitsADisplayLineIntoColouredColumns)
{
    // Columns are separated by \column{}, and each may begin with \color{name}. Text and colour
    // are stored per column index, and braces inside the text, as in "{x}", are kept.
    const RProposalLine line = parseProposalLine(
        QStringLiteral("\\color{clBlue}prop\\column{}\\color{clBlack}\"enabled\"\\column{}"
                       "\\color{clRed}Ангар\\column{}\\color{clBlack}Включить {x}"));
    EXPECT_EQ(line.texts[0], QStringLiteral("prop"));
    EXPECT_EQ(line.texts[1], QStringLiteral("\"enabled\""));
    EXPECT_EQ(line.texts[2], QStringLiteral("Ангар"));
    EXPECT_EQ(line.texts[3], QStringLiteral("Включить {x}"));
    EXPECT_EQ(line.colors[0], QStringLiteral("clBlue"));
    EXPECT_EQ(line.colors[2], QStringLiteral("clRed"));
    EXPECT_EQ(line.colors[3], QStringLiteral("clBlack"));
}

TEST(ProposalLinesTest, MatchesTheTokenBeforeTheCaretWithoutRegardToCase)
{
    const QStringList insert = {QStringLiteral("\"enabled\""), QStringLiteral("\"alpha\""),
                                QStringLiteral("{{nick}}"), QStringLiteral("\"shadowEnabled\"")};
    struct Case
    {
        const char *before;
        const char *token;
        std::vector<int> rows;
    };
    // Rows are indices into insert, matched without case. Rows starting with the token come first,
    // then rows holding it further on. An empty token, here after a colon, matches every row, and
    // a token found nowhere gives no rows.
    const Case cases[] = {
        {"  \"", "\"", {0, 1, 3}},
        {"  \"EN", "\"EN", {0}},
        // Starting matches come before the ones holding the token further on.
        {"  enabled", "enabled", {0, 3}},
        {"\"x\": \"Hi {", "{", {2}},
        {"\"x\": \"Hi {{NI", "{{NI", {2}},
        {"\"a\":", "", {0, 1, 2, 3}},
        {"  \"zz", "\"zz", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        const RProposalMatch match = matchProposals(insert, QString::fromUtf8(c.before));
        EXPECT_EQ(match.token, QString::fromUtf8(c.token));
        EXPECT_EQ(match.rows, c.rows);
    }
}

TEST_F(MenuEntriesTest, CodesSubmenuTakesThePopupCodesOfTheFileThenOfAll)
{
    struct Case
    {
        const char *file;
        bool sort;
        bool showAll;
        QStringList captions;
    };
    // A caption is the template with the '|' marker and line breaks removed, then a tab and the
    // key, so "\"|\": [\r\n]" becomes "\"\": []\tPa". Unsorted, hangar.xc lists its own popup code
    // before the $for_all ones, and Po is left out because its popup flag is false. battle.xc has
    // no block, so it gets the common codes only. Sorting orders by caption, so "\"\"" captions
    // precede "\"hangar\"".
    const Case cases[] = {
        {"hangar.xc", false, false, {"\"hangar\": \tHx", "\"\": \"\"\tPs", "\"\": []\tPa"}},
        {"battle.xc", false, false, {"\"\": \"\"\tPs", "\"\": []\tPa"}},
        {"hangar.xc", true, false, {"\"\": \"\"\tPs", "\"\": []\tPa", "\"hangar\": \tHx"}},
        // Show all lists every code, whatever its flags.
        {"battle.xc",
         false,
         true,
         {"\"\": \"\"\tPs", "\"\": {}\tPo", "\"\": []\tPa", "\"hangar\": \tHx"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.sort ? " sorted" : "") + (c.showAll ? " all" : ""));
        const auto entries =
            codesMenuEntries(thesaurus(), QString::fromUtf8(c.file), c.sort, c.showAll);
        EXPECT_EQ(captions(entries), c.captions);
        for (const RThesaurusMenuEntry &entry : entries) {
            // codeOfEntry must resolve each entry's block and item indices back to the code whose
            // key ends the caption.
            const RStringsItem *code = codeOfEntry(thesaurus(), entry.blockIndex, entry.itemIndex);
            ASSERT_NE(code, nullptr);
            EXPECT_TRUE(entry.caption.endsWith(u'\t' + code->Key)) << entry.caption.toStdString();
        }
    }
}

TEST_F(MenuEntriesTest, MacrosSubmenuIsCaptionedAndSortedByDescription)
{
    struct Case
    {
        const char *file;
        bool sort;
        int language;
        QStringList captions;
    };
    // A caption is the description in the chosen language, a tab, then the macro. Unsorted,
    // hangar.xc lists its own {{hp}} and {{vehicle}} before the $for_all {{nick}}. other.xc has no
    // block, so it gets the $for_other {{hp}} and then {{nick}}. With sorting, the Russian
    // descriptions give a different order from the English ones.
    const Case cases[] = {
        {"hangar.xc",
         false,
         liEnglish,
         {"Health\t{{hp}}", "A vehicle\t{{vehicle}}", "Player name\t{{nick}}"}},
        // By description, not by macro name ({{hp}} would come first).
        {"hangar.xc",
         true,
         liEnglish,
         {"A vehicle\t{{vehicle}}", "Health\t{{hp}}", "Player name\t{{nick}}"}},
        {"hangar.xc",
         true,
         liRussian,
         {"машина\t{{vehicle}}", "ник игрока\t{{nick}}", "прочность\t{{hp}}"}},
        {"other.xc", false, liEnglish, {"Health\t{{hp}}", "Player name\t{{nick}}"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const auto entries =
            macrosMenuEntries(thesaurus(), QString::fromUtf8(c.file), c.sort, false, c.language);
        EXPECT_EQ(captions(entries), c.captions);
        for (const RThesaurusMenuEntry &entry : entries) {
            const RStringsItem *macro =
                macroOfEntry(thesaurus(), entry.blockIndex, entry.itemIndex);
            ASSERT_NE(macro, nullptr);
            EXPECT_TRUE(entry.caption.endsWith(u'\t' + macro->Text));
        }
    }
}

TEST(MenuCaptionTest, ShortensLongMacroDescriptions)
{
    // Empty text becomes a single space. Up to 50 characters pass unchanged, and longer text is
    // cut to 47 characters plus "...", again 50 in all.
    EXPECT_EQ(shortMacroCaption(QString()), QStringLiteral(" "));
    EXPECT_EQ(shortMacroCaption(QString(50, u'a')), QString(50, u'a'));
    EXPECT_EQ(shortMacroCaption(QString(51, u'a')), QString(47, u'a') + QStringLiteral("..."));
}

TEST_F(MenuEntriesTest, ValuesComeFromTheFileBlockThenFromAll)
{
    // "Hangar.xc" still finds the hangar.xc block, so the file lookup ignores case. The file's own
    // group comes first, then the $for_all groups in written order.
    const std::vector<RValueGroup> groups =
        valueGroups(thesaurus(), QStringLiteral("Hangar.xc"), liEnglish);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].caption, QStringLiteral("Sides"));
    EXPECT_EQ(groups[1].caption, QStringLiteral("Booleans"));
    EXPECT_EQ(groups[2].words, QStringList({"1", "2"}));

    struct Case
    {
        const char *file;
        const char *word;
        bool ownBlock;
        QStringList replacements;
    };
    // A replacement list is the rest of the fast-replacement group holding the word. The file's
    // own groups are searched first, then $for_all. With ownBlock false, hangar.xc's own groups
    // are not consulted, so "left" gets nothing. battle.xc has no block, so only $for_all answers.
    const Case cases[] = {
        {"battle.xc", "true", true, {"True", "false", "False"}},
        {"hangar.xc", "left", true, {"right"}},
        // Not in the file's groups: "$for_all" answers.
        {"hangar.xc", "false", true, {"true", "True", "False"}},
        {"hangar.xc", "left", false, {}},
        // Only groups for fast replacement count.
        {"battle.xc", "1", true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.word);
        EXPECT_EQ(quickReplacements(thesaurus(), QString::fromUtf8(c.file),
                                    QString::fromUtf8(c.word), c.ownBlock),
                  c.replacements);
    }
}
