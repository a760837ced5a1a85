/*
 * Drives runSearch and findAll against FakePanels and checks both the outcome and what was done to
 * the panels. In find mode runSearch selects and reveals the match it finds and makes its panel
 * active. In replace mode it asks confirm for each match and applies the answers. The tables trace
 * how the active panel, the caret, the direction, the entire-config and hidden-file options pick
 * the panel and the match. Further tests show how folds, a selection scope, an invalid expression
 * and read-only panels limit the run.
 */
#include "FakePanels.h"

#include <gtest/gtest.h>

namespace {

// Three panels with "key" in each; the caret in the first, at its start.
FakePanels threePanels()
{
    // "key" sits at 0 and 8 in the first text and at 2 and 11 in the third; the second has none.
    return FakePanels({QStringLiteral("key one\nkey two"), QStringLiteral("no match here"),
                       QStringLiteral("a key\nlast key")});
}

TSearchRequest findRequest(const QString &text)
{
    TSearchRequest request;
    request.searchText = text;
    return request;
}

TEST(SearchRun, FindGoesThroughThePanelsAsTheOptionsSay)
{
    // Each row sets the options and the active panel's caret and gives the panel and start of the
    // match, or NotFound with panel -1. With the caret at 9 in panel 0, key at 8 is already behind
    // it. Without entire config the run then stops, and with it panel 2's key at 2 comes next.
    // Going up from 2 in panel 2, the run goes on to panel 0 from its end and finds the key at 8.
    struct RCase
    {
        const char *name;
        bool inAllConfig;
        bool backwards;
        bool reverse;
        bool scopeFromCaret;
        bool inHiddenFiles;
        bool thirdHidden;
        int active;
        TTextSelection caret;
        TSearchOutcome::Kind kind;
        int panel;
        qsizetype start;
    };
    // clang-format off
    //   name                                       all    up     rev    caret  hidden hide3  active caret      kind                     panel start
    const RCase cases[] = {
        {"next in the active panel",                  false, false, false, true,  false, false, 0,  {1, 1},   TSearchOutcome::Found,    0,  8},
        {"past a selected match",                     false, false, false, true,  false, false, 0,  {0, 3},   TSearchOutcome::Found,    0,  8},
        {"stops at the panel's end without entire config", false, false, false, true, false, false, 0, {9, 9}, TSearchOutcome::NotFound, -1, 0},
        {"whole scope after a dialog without from caret", false, false, false, false, false, false, 0, {9, 9}, TSearchOutcome::Found, 0, 0},
        {"entire config goes on to a later panel",    true,  false, false, true,  false, false, 0,  {9, 9},   TSearchOutcome::Found,    2,  2},
        {"a hidden panel is passed over",             true,  false, false, true,  false, true,  0,  {9, 9},   TSearchOutcome::NotFound, -1, 0},
        {"in hidden files searches it",               true,  false, false, true,  true,  true,  0,  {9, 9},   TSearchOutcome::Found,    2,  2},
        {"no wrap around at the end",                 true,  false, false, true,  false, false, 2,  {14, 14}, TSearchOutcome::NotFound, -1, 0},
        {"direction up",                              true,  true,  false, true,  false, false, 2,  {5, 5},   TSearchOutcome::Found,    2,  2},
        {"up goes on to earlier panels from their ends", true, true, false, true, false, false, 2,  {2, 2},   TSearchOutcome::Found,    0,  8},
        {"reverse of up is down",                     true,  true,  true,  true,  false, false, 0,  {9, 9},   TSearchOutcome::Found,    2,  2},
        {"reverse of down is up",                     true,  false, true,  true,  false, false, 0,  {9, 9},   TSearchOutcome::Found,    0,  0},
        {"no active panel starts at the first shown", false, false, false, true,  false, false, -1, {},       TSearchOutcome::Found,    0,  0},
        {"no active panel going up starts at the last shown", false, true, false, true, false, true, -1, {}, TSearchOutcome::NotFound, -1, 0},
    };
    // clang-format on
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        FakePanels panels = threePanels();
        panels.active = c.active;
        // With no active panel (-1) there is no caret to set.
        if (c.active >= 0)
            panels.panels[c.active].selection = c.caret;
        panels.panels[2].shown = !c.thirdHidden;
        TSearchRequest request = findRequest(QStringLiteral("key"));
        request.options.inAllConfig = c.inAllConfig;
        request.options.backwards = c.backwards;
        request.options.inHiddenFiles = c.inHiddenFiles;
        request.reverse = c.reverse;
        request.scopeFromCaret = c.scopeFromCaret;
        const TSearchOutcome outcome = runSearch(panels, request);
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.panel, c.panel);
        // A found match must also be the selection, three characters long, revealed, and its panel
        // must be the active one.
        if (c.kind == TSearchOutcome::Found) {
            EXPECT_EQ(outcome.match.start, c.start);
            const TTextSelection selected = panels.panels[c.panel].selection;
            EXPECT_EQ(selected.start, c.start);
            EXPECT_EQ(selected.end, c.start + 3);
            EXPECT_TRUE(panels.panels[c.panel].revealed);
            EXPECT_TRUE(panels.panels[c.panel].shown);
            EXPECT_EQ(panels.active, c.panel);
        }
    }
}

TEST(SearchRun, NoMatchCollapsesTheActiveSelectionInTheSearchDirection)
{
    FakePanels panels = threePanels();
    panels.panels[0].selection = {9, 12};
    EXPECT_EQ(runSearch(panels, findRequest(QStringLiteral("absent"))).kind,
              TSearchOutcome::NotFound);
    // Searching down, the selection {9, 12} collapses to its end, 12.
    EXPECT_EQ(panels.panels[0].selection.start, 12);
    EXPECT_EQ(panels.panels[0].selection.end, 12);
}

// "key" at 0, inside the folded block at 8 and after it at 16.
TEST(SearchRun, FoldedBlocksAreSearchedOnlyWhenAsked)
{
    struct RCase
    {
        const char *name;
        bool replaceMode;
        bool backwards;
        bool skipFolded;
        QList<qsizetype> expected; // the matches found, or the questions asked, in turn
    };
    const RCase cases[] = {
        {"find down, folded blocks searched", false, false, false, {0, 8, 16}},
        {"find down, folded blocks passed over", false, false, true, {0, 16}},
        {"find up, folded blocks passed over", false, true, true, {16, 0}},
        {"replace passes over them too", true, false, true, {0, 16}},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The text is 19 long. The fold {5, 13} covers the key at 8 but not those at 0 and 16, and
        // a backwards run starts at the end, 19.
        FakePanels panels({QStringLiteral("key { \n key \n } key")});
        panels.panels[0].folds = {{5, 13}};
        panels.panels[0].selection = c.backwards ? TTextSelection{19, 19} : TTextSelection{0, 0};
        TSearchRequest request = findRequest(QStringLiteral("key"));
        request.replaceMode = c.replaceMode;
        request.replaceText = QStringLiteral("KEY");
        request.options.backwards = c.backwards;
        request.skipFolded = c.skipFolded;
        QList<qsizetype> found;
        if (c.replaceMode) {
            // Three skips let the run ask about every match it reaches; the start after the colon
            // of each question is where it stopped.
            panels.answers = {raSkip, raSkip, raSkip};
            (void)runSearch(panels, request);
            for (const QString &question : std::as_const(panels.questions))
                found << question.section(u':', 1).toLongLong();
        } else {
            // The selection stays on each found match, so the next run starts past it, until
            // NotFound ends the loop.
            while (runSearch(panels, request).kind == TSearchOutcome::Found)
                found << panels.panels[0].selection.start;
        }
        EXPECT_EQ(found, c.expected);
    }
}

TEST(SearchRun, SelectionOnlySearchesInsideTheSelectionAndNoFurther)
{
    FakePanels panels({QStringLiteral("key key key"), QStringLiteral("key")});
    // The keys are at 0, 4 and 8. Only 4 to 7 lies inside {2, 9}, and with {5, 9} none does;
    // entire config does not carry the run on to panel 1.
    panels.panels[0].selection = {2, 9};
    TSearchRequest request = findRequest(QStringLiteral("key"));
    request.options.selectionOnly = true;
    request.options.inAllConfig = true;
    TSearchOutcome outcome = runSearch(panels, request);
    ASSERT_EQ(outcome.kind, TSearchOutcome::Found);
    EXPECT_EQ(outcome.match.start, 4);

    panels.panels[0].selection = {5, 9};
    outcome = runSearch(panels, request);
    EXPECT_EQ(outcome.kind, TSearchOutcome::NotFound) << "the second panel is not searched";
}

TEST(SearchRun, InvalidExpressionSearchesNothing)
{
    FakePanels panels = threePanels();
    // The unclosed bracket makes the expression invalid, so no text changes and no question is
    // asked.
    TSearchRequest request = findRequest(QStringLiteral("key("));
    request.options.regex = true;
    request.replaceMode = true;
    const TSearchOutcome outcome = runSearch(panels, request);
    EXPECT_EQ(outcome.kind, TSearchOutcome::InvalidPattern);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_EQ(panels.texts(), threePanels().texts());
    EXPECT_TRUE(panels.questions.isEmpty());
}

// Replace requests search the entire config, so all three panels are reached.
TSearchRequest replaceRequest(const QString &from, const QString &to)
{
    TSearchRequest request = findRequest(from);
    request.replaceText = to;
    request.replaceMode = true;
    request.options.inAllConfig = true;
    return request;
}

TEST(SearchRun, ReplaceAnswersAcrossPanels)
{
    struct RCase
    {
        const char *name;
        std::vector<TReplaceAnswer> answers;
        QStringList expected;
        int count;
        QStringList questions;
    };
    // Questions give the start in the text as it stands when asked: after key at 0 becomes K, the
    // next key moves from 8 to 6. In the first case raReplaceAll at 2:2 replaces both of panel 2's
    // keys without asking again, making 3. A cancel keeps the replacements made before it, and a
    // skip on a panel's last match goes on to the next panel.
    const RCase cases[] = {
        {"No, Yes, Yes to all",
         {raSkip, raAsk, raReplaceAll},
         {"key one\nK two", "no match here", "a K\nlast K"},
         3,
         {"0:0", "0:8", "2:2"}},
        {"Cancel at the first",
         {raCancel},
         {"key one\nkey two", "no match here", "a key\nlast key"},
         0,
         {"0:0"}},
        {"Cancel midway keeps what was replaced",
         {raAsk, raAsk, raCancel},
         {"K one\nK two", "no match here", "a key\nlast key"},
         2,
         {"0:0", "0:6", "2:2"}},
        {"No to the last match of a panel asks on in the next",
         {raAsk, raSkip, raSkip, raAsk},
         {"K one\nkey two", "no match here", "a key\nlast K"},
         2,
         {"0:0", "0:6", "2:2", "2:11"}},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        FakePanels panels = threePanels();
        panels.answers.assign(c.answers.begin(), c.answers.end());
        const TSearchOutcome outcome =
            runSearch(panels, replaceRequest(QStringLiteral("key"), QStringLiteral("K")));
        // Even a cancel at the first question gives the Replaced kind, with a count of 0.
        EXPECT_EQ(outcome.kind, TSearchOutcome::Replaced);
        EXPECT_EQ(panels.texts(), c.expected);
        EXPECT_EQ(outcome.replaceCount, c.count);
        EXPECT_EQ(panels.questions, c.questions);
    }
}

TEST(SearchRun, ReplaceAllInAPanelIsOneUndoStep)
{
    FakePanels panels = threePanels();
    panels.answers = {raReplaceAll};
    const TSearchOutcome outcome =
        runSearch(panels, replaceRequest(QStringLiteral("key"), QStringLiteral("keys")));
    // Four keys in panels 0 and 2 are replaced. The inserted "keys" is not searched again, and
    // each changed panel gets one undo step while panel 1 gets none.
    EXPECT_EQ(outcome.replaceCount, 4);
    EXPECT_EQ(panels.texts(),
              (QStringList{"keys one\nkeys two", "no match here", "a keys\nlast keys"}))
        << "a replacement containing the text is not replaced again";
    EXPECT_EQ(panels.panels[0].undoSteps, 1);
    EXPECT_EQ(panels.panels[1].undoSteps, 0);
    EXPECT_EQ(panels.panels[2].undoSteps, 1);
}

TEST(SearchRun, ReplacingATextByItselfChangesAndAsksNothing)
{
    FakePanels panels = threePanels();
    panels.answers = {raReplaceAll};
    const TSearchOutcome outcome =
        runSearch(panels, replaceRequest(QStringLiteral("key"), QStringLiteral("key")));
    // Matches equal to their replacement are passed over without a question, an edit or an undo
    // step.
    EXPECT_EQ(outcome.replaceCount, 0);
    EXPECT_EQ(panels.texts(), threePanels().texts());
    EXPECT_TRUE(panels.questions.isEmpty());
    EXPECT_EQ(panels.panels[0].undoSteps, 0);
}

TEST(SearchRun, ReplaceUpwardsAndWithCaptures)
{
    // Going up from 4, the end of "c: 3", the first question is 1:0, and raAsk replaces it.
    // raReplaceAll at panel 0's "b: 2" at 6 then replaces it and "a: 1" too. The replacement
    // quotes the letter and doubles the digit.
    FakePanels panels({QStringLiteral("a: 1, b: 2"), QStringLiteral("c: 3")});
    panels.active = 1;
    panels.panels[1].selection = {4, 4};
    panels.answers = {raAsk, raReplaceAll};
    TSearchRequest request =
        replaceRequest(QStringLiteral("(\\w): (\\d)"), QStringLiteral("\"\\1\": \\2\\2"));
    request.options.regex = true;
    request.options.backwards = true;
    const TSearchOutcome outcome = runSearch(panels, request);
    EXPECT_EQ(outcome.replaceCount, 3);
    EXPECT_EQ(panels.texts(), (QStringList{"\"a\": 11, \"b\": 22", "\"c\": 33"}));
    EXPECT_EQ(panels.questions, (QStringList{"1:0", "0:6"})) << "the last match first";
}

TEST(SearchRun, ReplacePassesOverReadOnlyPanels)
{
    FakePanels panels = threePanels();
    panels.panels[0].editable = false;
    panels.answers = {raReplaceAll};
    const TSearchOutcome outcome =
        runSearch(panels, replaceRequest(QStringLiteral("key"), QStringLiteral("K")));
    // With panel 0 read-only, only panel 2's two keys are replaced.
    EXPECT_EQ(outcome.replaceCount, 2);
    EXPECT_EQ(panels.panels[0].text, threePanels().panels[0].text);
}

TEST(SearchRun, FindAllListsEveryMatchWithItsLine)
{
    FakePanels panels({QStringLiteral("key\r\n  second key\rthird"), QStringLiteral("key"),
                       QStringLiteral("x\nkey")});
    panels.panels[1].shown = false;
    const TSearchPattern pattern(QStringLiteral("key|third"), false, false, true);
    struct RRow
    {
        int panel;
        int line;
        QString text;
        qsizetype start;
    };
    const auto rows = [](const std::vector<TFoundLine> &found) {
        std::vector<RRow> result;
        for (const TFoundLine &f : found)
            result.push_back({f.panel, f.line, f.lineText, f.match.start});
        return result;
    };
    // false leaves out the hidden panel 1; true adds its one match, five in all.
    const std::vector<RRow> shownOnly = rows(findAll(panels, pattern, false));
    ASSERT_EQ(shownOnly.size(), 4u);
    const RRow expected[] = {
        {0, 0, "key", 0}, {0, 1, "second key", 14}, {0, 2, "third", 18}, {2, 1, "key", 2}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shownOnly[i].panel, expected[i].panel);
        EXPECT_EQ(shownOnly[i].line, expected[i].line);
        EXPECT_EQ(shownOnly[i].text, expected[i].text);
        EXPECT_EQ(shownOnly[i].start, expected[i].start);
    }
    EXPECT_EQ(findAll(panels, pattern, true).size(), 5u);
}

} // namespace
