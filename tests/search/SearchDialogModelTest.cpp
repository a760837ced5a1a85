/*
 * Tests the model behind the search dialog. prepareSearchDialog builds the dialog state from the
 * stored options, the replace-mode flag and what the active panel offers, and acceptSearchDialog
 * writes the edited state back into the options. The first test tabulates how the caret word, a
 * selection and the fromCaret option choose the search text and the scope. The others check that
 * accepting stores the text, the flags and the histories cut to their limits, and that find mode
 * leaves the replacement untouched.
 */
#include "search/SearchDialogModel.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchDialogModel, TakesTheSearchTextAndScopeFromTheActivePanel)
{
    struct RCase
    {
        const char *name;
        bool fromCaret;
        // Each panel is given as its selection, a flag that is true for every selection here but
        // the multi-line one, and the word at the caret; nullopt means no panel is active.
        std::optional<TActivePanelText> active;
        QString searchText;
        bool selectedOnly;
        bool entireConfig;
        bool entireConfigEnabled;
    };
    const QString word = QStringLiteral("word");
    // With "remembered" stored: fromCaret on takes a one-line selection, else the caret word, as
    // the text. A multi-line selection turns on the selection-only scope and leaves the caret word
    // as the text. Without fromCaret, a selection that differs from the stored text, ignoring
    // case, also sets the scope.
    const RCase cases[] = {
        {"word at the caret replaces the remembered text", true, TActivePanelText{{}, true, word},
         word, false, false, true},
        {"no word at the caret empties it", true, TActivePanelText{}, QString(), false, false,
         true},
        {"without from caret the remembered text stays", false, TActivePanelText{{}, true, word},
         QStringLiteral("remembered"), false, false, true},
        {"a selection on one line is the text", true, TActivePanelText{"Sel", true, word}, "Sel",
         false, false, true},
        {"a multi-line selection is the scope", true, TActivePanelText{"a\nb", false, word}, word,
         true, false, true},
        {"a selection differing from the remembered text is the scope", false,
         TActivePanelText{"other", true, word}, "remembered", true, false, true},
        {"a selection equal but for case is not", false, TActivePanelText{"REMEMBERED", true, word},
         "remembered", false, false, true},
        {"no active panel: entire config, fixed", true, std::nullopt, "remembered", false, true,
         false},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        TOptions options;
        options.findText = QStringLiteral("remembered");
        options.search.fromCaret = c.fromCaret;
        options.search.selectionOnly = true; // never taken over from the options
        const TSearchDialogState state = prepareSearchDialog(options, false, c.active);
        EXPECT_EQ(state.searchText, c.searchText);
        EXPECT_EQ(state.options.selectionOnly, c.selectedOnly);
        // The selected-only box is enabled in exactly the cases where it ends up checked.
        EXPECT_EQ(state.selectedOnlyEnabled, c.selectedOnly);
        EXPECT_EQ(state.options.inAllConfig, c.entireConfig);
        EXPECT_EQ(state.entireConfigEnabled, c.entireConfigEnabled);
        // Hidden files can be chosen only along with the entire config, which here happens only
        // when no panel is active.
        EXPECT_EQ(state.inHiddenFilesEnabled(), c.entireConfig);
    }
}

TEST(SearchDialogModel, OkStoresOptionsTextsAndCutHistories)
{
    TOptions options;
    QStringList searches;
    QStringList replacements;
    // Thirty entries each, more than either stored limit allows.
    for (int i = 0; i < 30; ++i) {
        searches << QStringLiteral("s%1").arg(i);
        replacements << QStringLiteral("r%1").arg(i);
    }
    options.findHistory = searches.join(u'\n');
    options.replaceHistory = replacements.join(u'\n');
    options.replaceText = QStringLiteral("r3");
    TSearchDialogState state = prepareSearchDialog(options, true, std::nullopt);
    EXPECT_EQ(state.replaceText, QStringLiteral("r3"));
    EXPECT_EQ(state.searchHistory.size(), 30) << "the dialog shows what the file holds";
    state.searchText = QStringLiteral("s7");
    state.options.regex = true;
    state.options.backwards = true;
    EXPECT_TRUE(acceptSearchDialog(state, options));
    EXPECT_EQ(options.findText, QStringLiteral("s7"));
    EXPECT_TRUE(options.search.regex);
    EXPECT_TRUE(options.search.backwards);
    const QStringList storedSearches = options.findHistory.split(u'\n');
    // The search history is cut to 20 with the accepted s7 moved to the front. The replace history
    // is cut to 10 with the current r3 first, which is why r0, r1, r2 and r4 follow it.
    EXPECT_EQ(storedSearches.size(), 20);
    EXPECT_EQ(storedSearches.mid(0, 3), (QStringList{"s7", "s0", "s1"}));
    const QStringList storedReplacements = options.replaceHistory.split(u'\n');
    EXPECT_EQ(storedReplacements.size(), 10);
    EXPECT_EQ(storedReplacements.mid(0, 5), (QStringList{"r3", "r0", "r1", "r2", "r4"}));

    state.searchText.clear();
    EXPECT_FALSE(acceptSearchDialog(state, options)) << "nothing to search for";
}

TEST(SearchDialogModel, FindModeLeavesTheReplacementAlone)
{
    TOptions options;
    options.replaceText = QStringLiteral("kept");
    options.replaceHistory = QStringLiteral("kept");
    // false selects find mode, so the replacement and its history must come back unchanged even
    // though the state's replaceText is edited below.
    TSearchDialogState state = prepareSearchDialog(options, false, std::nullopt);
    state.searchText = QStringLiteral("x");
    state.replaceText = QStringLiteral("changed");
    acceptSearchDialog(state, options);
    EXPECT_EQ(options.replaceText, QStringLiteral("kept"));
    EXPECT_EQ(options.replaceHistory, QStringLiteral("kept"));
}

} // namespace
