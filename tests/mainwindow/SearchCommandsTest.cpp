/*
 * Tests the window's search and replace commands on a configuration of three panels. SetUp writes
 * one.xc, two.xc and a boot file three.xc whose two references pull the others in, so startThree
 * opens three panels with the caret at the start of the boot panel. TScriptedSearchDialogs is set
 * as the fixture's search dialogs in SetUp; it records the state each dialog was opened with, lets
 * a test change it, and answers replace questions from a queue. searchFor writes the stored
 * options directly, as an accepted dialog would. Tests trigger commands by action id and check the
 * status message, the active panel, the selection and the documents' text.
 */
#include "WindowFixture.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "dialogs/SearchDialogs.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/SearchResults.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QAbstractItemModel>
#include <QTreeView>
#include <QTreeWidget>

#include <deque>
#include <functional>

namespace {

// Answers the dialogs: OK after `edit` changed the state (Cancel when `accept` is off), and
// the replace questions from a list.
class TScriptedSearchDialogs final : public TSearchDialogs
{
public:
    // Copies the state before `edit` runs, so `shown` holds what the window filled in (such as the
    // word at the caret), while the edited state is what the window gets back. Returning false
    // acts as Cancel.
    bool Execute(QWidget *, TSearchDialogState &state) override
    {
        shown = state;
        ++executed;
        if (edit)
            edit(state);
        return accept;
    }
    // Counts every question and keeps each match rectangle. When the queue runs out it answers
    // raCancel, so a test that supplies too few answers ends the replace.
    TReplaceAnswer ConfirmReplace(QWidget *, const QRect &matchLine,
                                  const QRect &clientArea) override
    {
        ++asked;
        lines.push_back(matchLine);
        client = clientArea;
        if (answers.empty())
            return raCancel;
        const TReplaceAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // Runs on the state the window passed in; when empty, the state goes back unchanged.
    std::function<void(TSearchDialogState &)> edit;
    bool accept = true;
    TSearchDialogState shown;
    int executed = 0;
    std::deque<TReplaceAnswer> answers;
    int asked = 0;
    std::vector<QRect> lines;
    QRect client;
};

// Three panels holding "key": the boot file, one.xc and two.xc.
class SearchCommandsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Done in SetUp, so the scripted dialogs are in place before any test starts the window.
        m_useSearch = &m_search;
        writeFile(m_folder.path(), QStringLiteral("one.xc"),
                  "{ \"key\": 1, \"other\": \"key\" }\r\n");
        writeFile(m_folder.path(), QStringLiteral("two.xc"), "{ \"key\": 2 }\r\n");
        // "key" appears once in three.xc (in its comment line), twice in one.xc and once in
        // two.xc: four matches overall.
        m_threeBoot = writeFile(m_folder.path(), QStringLiteral("three.xc"),
                                "// key\r\n{ \"o\": ${\"one.xc\":\"o\"}, \"t\": "
                                "${\"two.xc\":\"t\"} }\r\n");
    }
    void TearDown() override { WindowTest::TearDown(); }

    void startThree()
    {
        start(m_threeBoot);
        ASSERT_EQ(m_window->manager().stack()->Count(), 3);
        activate(0);
        // Position 0 makes the first downward search find the boot panel's "// key" at offset 3.
        editor(0)->ensureEdit()->SendScintilla(QsciScintilla::SCI_GOTOPOS, 0UL);
    }
    // Sets the options a dialog would have stored.
    void searchFor(const QString &text, const std::function<void(TSearchOptions &)> &change = {})
    {
        // One update sets the text and the search options together.
        optionsSet().update([&](TOptions &o) {
            o.findText = text;
            if (change)
                change(o.search);
        });
    }
    [[nodiscard]] QString message() const
    {
        return statusPanels(*m_window)->panelText(TMainStatusBar::MessagePanel);
    }
    [[nodiscard]] QString selected(int index) const
    {
        return editor(index)->ensureEdit()->selectedText();
    }
    [[nodiscard]] QString subsUsed(int count) const
    {
        return QStringLiteral("%1 %2").arg(localized(TextId::StatusSubsUsed)).arg(count);
    }
    [[nodiscard]] Qt::CheckState ticked(int index) const
    {
        const QAbstractItemModel *model = filesTreeOf(*m_window)->model();
        // A panel's row is a child of the tree's first top-level item, and panel 1 sits at row 0,
        // hence index - 1.
        return model->index(index - 1, 0, model->index(0, 0))
            .data(Qt::CheckStateRole)
            .value<Qt::CheckState>();
    }

    TScriptedSearchDialogs m_search;
    QString m_threeBoot;
};

// With no text only the dialog commands are enabled, since a repeat has nothing to look for; once
// the configuration is closed every command is disabled.
TEST_F(SearchCommandsTest, CommandsNeedAConfigurationAndRepeatsASearchText)
{
    start();
    struct RCase
    {
        const char *id;
        bool withoutText;
    };
    for (const RCase &c :
         {RCase{"aFind", true}, RCase{"aFindReplace", true}, RCase{"aFindInAllFiles", true},
          RCase{"aFindDown", false}, RCase{"aFindUp", false}}) {
        SCOPED_TRACE(c.id);
        searchFor({});
        EXPECT_EQ(enabled(c.id), c.withoutText);
        searchFor(QStringLiteral("x"));
        EXPECT_TRUE(enabled(c.id));
    }
    ASSERT_TRUE(m_window->CloseConfig());
    EXPECT_FALSE(enabled("aFind"));
    EXPECT_FALSE(enabled("aFindDown"));
}

// Traced from offset 0: boot "// key"; no more matches in the boot panel; one.xc's key, then its
// "other" value; two.xc; nothing after it. Going up from two.xc finds its only match again, up
// once more reaches one.xc's second match, and Shift+F3 with direction up goes down to two.xc.
TEST_F(SearchCommandsTest, FindGoesThroughThePanelsAsTheOptionsSay)
{
    startThree();
    // One run of searches, each from where the one before left the caret.
    struct RCase
    {
        const char *name;
        const char *command;
        bool inAllConfig;
        bool backwards;
        int expectedPanel; // -1: not found
    };
    const RCase cases[] = {
        {"the active panel's first match", "aFindDown", false, false, 0},
        {"without entire config the panel's end stops it", "aFindDown", false, false, -1},
        {"entire config reveals the next panel", "aFindDown", true, false, 1},
        {"and its second match", "aFindDown", true, false, 1},
        {"then the third panel", "aFindDown", true, false, 2},
        {"no wrap around", "aFindDown", true, false, -1},
        {"Shift+F3 goes up", "aFindUp", true, false, 2},
        {"with direction up F3 goes up", "aFindDown", true, true, 1},
        {"with direction up Shift+F3 goes down", "aFindUp", true, true, 2},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        searchFor(QStringLiteral("key"), [&](TSearchOptions &o) {
            o.inAllConfig = c.inAllConfig;
            o.backwards = c.backwards;
        });
        const int before = m_window->manager().stack()->ActiveIndex();
        ASSERT_TRUE(trigger(c.command));
        // A miss writes a quoted "not found" message and leaves the active panel where it was.
        if (c.expectedPanel < 0) {
            EXPECT_EQ(message(),
                      QStringLiteral("\"key\" %1").arg(localized(TextId::StatusNotFound)));
            EXPECT_EQ(m_window->manager().stack()->ActiveIndex(), before);
        } else {
            EXPECT_EQ(m_window->manager().stack()->ActiveIndex(), c.expectedPanel);
            EXPECT_EQ(selected(c.expectedPanel), QStringLiteral("key"));
        }
    }
}

// Panel 1 is hidden and panel 2 collapsed, with the caret at the end of the boot panel. Without
// inHiddenFiles the search passes over panel 1 and lands in panel 2, expanding it. With it, the
// same search from panel 0 stops in panel 1, shows it and ticks its tree row.
TEST_F(SearchCommandsTest, HiddenPanelIsRevealedAndTickedOnlyWithInHiddenFiles)
{
    startThree();
    m_window->manager().stack()->SetShown(editor(1), false);
    ASSERT_EQ(ticked(1), Qt::Unchecked);
    m_window->manager().stack()->SetCollapsed(editor(2), true);
    editor(0)->ensureEdit()->SendScintilla(QsciScintilla::SCI_DOCUMENTEND);
    searchFor(QStringLiteral("key"), [](TSearchOptions &o) { o.inAllConfig = true; });
    ASSERT_TRUE(trigger("aFindDown"));
    EXPECT_EQ(m_window->manager().stack()->ActiveIndex(), 2) << "the hidden panel is passed over";
    EXPECT_FALSE(editor(1)->Shown());
    EXPECT_FALSE(editor(2)->Collapsed()) << "the panel of the match is expanded";

    activate(0);
    searchFor(QStringLiteral("key"), [](TSearchOptions &o) {
        o.inAllConfig = true;
        o.inHiddenFiles = true;
    });
    ASSERT_TRUE(trigger("aFindDown"));
    EXPECT_EQ(m_window->manager().stack()->ActiveIndex(), 1);
    EXPECT_TRUE(editor(1)->Shown());
    EXPECT_EQ(ticked(1), Qt::Checked);
    EXPECT_EQ(selected(1), QStringLiteral("key"));
}

TEST_F(SearchCommandsTest, DialogTakesTheWordAtTheCaretAndStoresWhatItGives)
{
    startThree();
    optionsSet().update([](TOptions &o) {
        o.findText = QStringLiteral("remembered");
        o.findHistory = QStringLiteral("remembered");
    });
    // Offset 5 is the "y" of "key" in "{ \"key\"", so the dialog starts with the whole word.
    editor(1)->ensureEdit()->SendScintilla(QsciScintilla::SCI_GOTOPOS, 5UL); // inside "key"
    activate(1);
    m_search.edit = [](TSearchDialogState &state) { state.options.fromCaret = false; };
    ASSERT_TRUE(trigger("aFind"));
    EXPECT_EQ(m_search.shown.searchText, QStringLiteral("key"));
    EXPECT_FALSE(m_search.shown.replaceMode);
    EXPECT_EQ(options().findText, QStringLiteral("key"));
    // The accepted text is put in front of the older history entry, separated by a newline.
    EXPECT_EQ(options().findHistory, QStringLiteral("key\nremembered"));
    EXPECT_FALSE(options().search.fromCaret);
    EXPECT_EQ(m_window->manager().stack()->ActiveIndex(), 1);
    // With fromCaret off the search starts at the panel's first character, so it selects the first
    // "key" at offset 3 and ignores the caret at 5.
    EXPECT_EQ(editor(1)->ensureEdit()->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART), 3)
        << "without from caret the first search covers the panel from its start";

    // A multi-line selection starts the dialog with "selected text only".
    editor(1)->ensureEdit()->setText(QStringLiteral("a\r\nkey\r\nb key"));
    editor(1)->ensureEdit()->setSelection(0, 0, 1, 3);
    m_search.edit = {};
    m_search.accept = false;
    optionsSet().update([](TOptions &o) { o.search.fromCaret = true; });
    const TOptions before = options();
    ASSERT_TRUE(trigger("aFind"));
    EXPECT_TRUE(m_search.shown.options.selectionOnly);
    EXPECT_TRUE(m_search.shown.selectedOnlyEnabled);
    // With accept false the dialog changes nothing, so the stored options must match the copy
    // taken before.
    EXPECT_EQ(options(), before) << "a cancelled dialog changes nothing";
}

TEST_F(SearchCommandsTest, ReplaceAnswersAcrossThreePanels)
{
    struct RCase
    {
        const char *name;
        std::vector<TReplaceAnswer> answers;
        QStringList expected;
        int count;
        int asked;
    };
    const QString boot = QStringLiteral("// key\r\n{ \"o\": ${\"one.xc\":\"o\"}, \"t\": "
                                        "${\"two.xc\":\"t\"} }\r\n");
    const RCase cases[] = {
        {"No, Yes, Yes to all",
         {raSkip, raAsk, raReplaceAll},
         {boot, "{ \"K\": 1, \"other\": \"K\" }\r\n", "{ \"K\": 2 }\r\n"},
         3,
         3},
        {"Cancel midway",
         {raAsk, raAsk, raCancel},
         {"// K\r\n{ \"o\": ${\"one.xc\":\"o\"}, \"t\": ${\"two.xc\":\"t\"} }\r\n",
          "{ \"K\": 1, \"other\": \"key\" }\r\n", "{ \"key\": 2 }\r\n"},
         2,
         3},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case loads the files again, so both start from the unchanged text.
        startThree();
        m_search.answers.assign(c.answers.begin(), c.answers.end());
        m_search.asked = 0;
        m_search.edit = [](TSearchDialogState &state) {
            state.searchText = QStringLiteral("key");
            state.replaceText = QStringLiteral("K");
            state.options.inAllConfig = true;
            state.options.wholeWords = true;
        };
        ASSERT_TRUE(trigger("aFindReplace"));
        EXPECT_TRUE(m_search.shown.replaceMode);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(documentAt(i)->text(), c.expected[i]) << i;
        EXPECT_EQ(m_search.asked, c.asked);
        EXPECT_EQ(message(), subsUsed(c.count));
        ASSERT_FALSE(m_search.lines.empty());
        EXPECT_TRUE(m_search.client.contains(m_search.lines.back().topLeft()))
            << "the question is placed by a match inside the window";
        // The documents now hold replacements, so the message boxes' answer is set to No before
        // the configuration is closed.
        m_boxes.answer = TMessageBoxes::mbNo;
        ASSERT_TRUE(m_window->CloseConfig());
    }
}

// Only "key": 1 has a digit after it; groups 1 and 2 are "key" and "1", giving "key_1": 11. The
// single Yes to all answer covers it, and one undo must restore the whole panel.
TEST_F(SearchCommandsTest, ReplaceAllInAPanelIsOneUndoStep)
{
    startThree();
    activate(1);
    const QString original = documentAt(1)->text();
    m_search.answers = {raReplaceAll};
    m_search.edit = [](TSearchDialogState &state) {
        state.searchText = QStringLiteral("\"(\\w+)\": (\\d)");
        state.replaceText = QStringLiteral("\"\\1_\\2\": \\2\\2");
        state.options.regex = true;
        state.options.fromCaret = false;
    };
    ASSERT_TRUE(trigger("aFindReplace"));
    EXPECT_EQ(documentAt(1)->text(), QStringLiteral("{ \"key_1\": 11, \"other\": \"key\" }\r\n"));
    EXPECT_EQ(message(), subsUsed(1));
    EXPECT_TRUE(documentAt(1)->isModified());
    editor(1)->ensureEdit()->undo();
    EXPECT_EQ(documentAt(1)->text(), original);
}

// Replacing "key" by "key" and an unbalanced "key(" must both end without a question and leave
// every document unmodified. The invalid expression shows an error message; the identical text
// reports zero substitutions.
TEST_F(SearchCommandsTest, ReplacingByTheSameTextAndInvalidExpressionsChangeNothing)
{
    struct RCase
    {
        const char *name;
        const char *replacement;
        bool regex;
    };
    const RCase cases[] = {
        {"identical text", "key", false},
        {"invalid expression", "K", true},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        startThree();
        m_search.asked = 0;
        m_search.answers = {raReplaceAll};
        m_search.edit = [&](TSearchDialogState &state) {
            state.searchText = c.regex ? QStringLiteral("key(") : QStringLiteral("key");
            state.replaceText = QString::fromLatin1(c.replacement);
            state.options.regex = c.regex;
            state.options.inAllConfig = true;
        };
        ASSERT_TRUE(trigger("aFindReplace"));
        EXPECT_EQ(m_search.asked, 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(documentAt(i)->isModified()) << i;
        // The language is the system's once the window has started.
        if (c.regex)
            EXPECT_TRUE(message().startsWith(localized(TextId::FindInvalidExpression)))
                << message().toStdString();
        else
            EXPECT_EQ(message(), subsUsed(0));
        ASSERT_TRUE(m_window->CloseConfig());
    }
}

TEST_F(SearchCommandsTest, FindInAllFilesListsMatchesAndRevealsThem)
{
    startThree();
    m_window->manager().stack()->SetShown(editor(2), false);
    m_search.edit = [](TSearchDialogState &state) {
        state.searchText = QStringLiteral("key");
        state.options.inAllConfig = true;
        state.options.inHiddenFiles = true;
    };
    ASSERT_TRUE(trigger("aFindInAllFiles"));
    auto *results = m_window->findChild<TSearchResults *>();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());
    QTreeWidget *list = results->list();
    ASSERT_EQ(list->topLevelItemCount(), 4);
    const QStringList files{"three.xc", "one.xc", "one.xc", "two.xc"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(list->topLevelItem(row)->text(0), files[row]);
        EXPECT_TRUE(list->topLevelItem(row)->text(2).contains(QStringLiteral("key")));
    }
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("1"));
    EXPECT_EQ(list->topLevelItem(3)->text(2), QStringLiteral("{ \"key\": 2 }"));

    // Opening a row of a hidden panel shows it again, activates it and selects the match.
    results->openRow(3);
    EXPECT_EQ(m_window->manager().stack()->ActiveIndex(), 2);
    EXPECT_TRUE(editor(2)->Shown());
    EXPECT_EQ(selected(2), QStringLiteral("key"));
    results->openRow(2);
    EXPECT_EQ(m_window->manager().stack()->ActiveIndex(), 1);
    // In one.xc the second match, the value "key", starts at offset 22, just after its opening
    // quote at 21.
    EXPECT_EQ(editor(1)->ensureEdit()->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART), 22);

    // Loading the configuration again closes the old one, which empties and hides the results.
    m_window->LoadConfigFile(m_threeBoot, true);
    EXPECT_EQ(list->topLevelItemCount(), 0) << "rows of the closed configuration are gone";
    EXPECT_FALSE(results->isVisible());
}

TEST_F(SearchCommandsTest, InFoldingBlocksDecidesWhetherAFoldedBlockIsSearched)
{
    const QString boot = writeFile(m_folder.path(), QStringLiteral("folds.xc"),
                                   "{\r\n  \"a\": {\r\n    \"key\": 1\r\n  },\r\n"
                                   "  \"key\": 2\r\n}\r\n");
    struct RCase
    {
        const char *name;
        bool inFoldingBlocks;
        long expectedLine;
        bool foldStaysClosed;
    };
    const RCase cases[] = {
        {"on: the block is opened and its match found", true, 2, false},
        {"off: the block stays folded and is passed over", false, 4, true},
    };
    start(boot);
    optionsSet().set(&TOptions::codeFolding, true);
    TXCSynEditor *edit = editor(0)->ensureEdit();
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Fold levels come from lexing, so the whole text is coloured before the fold is
        // contracted; without it SCI_FOLDLINE has no block to close. The fold is closed again in
        // each case because the first case opens it.
        edit->SendScintilla(QsciScintilla::SCI_COLOURISE, 0UL, -1L);
        edit->SendScintilla(QsciScintilla::SCI_FOLDLINE, 1UL,
                            long(QsciScintilla::SC_FOLDACTION_CONTRACT));
        ASSERT_EQ(edit->SendScintilla(QsciScintilla::SCI_GETLINEVISIBLE, 2UL), 0)
            << "the block did not fold";
        edit->SendScintilla(QsciScintilla::SCI_GOTOPOS, 0UL);
        // The quotes are part of the search text, so the "a" key never matches.
        searchFor(QStringLiteral("\"key\""),
                  [&](TSearchOptions &o) { o.inFoldingBlocks = c.inFoldingBlocks; });
        ASSERT_TRUE(trigger("aFindDown"));
        EXPECT_EQ(selected(0), QStringLiteral("\"key\""));
        int line = 0;
        int index = 0;
        edit->getCursorPosition(&line, &index);
        EXPECT_EQ(line, c.expectedLine);
        EXPECT_EQ(edit->SendScintilla(QsciScintilla::SCI_GETLINEVISIBLE, 2UL) == 0,
                  c.foldStaysClosed);
    }
}

} // namespace
