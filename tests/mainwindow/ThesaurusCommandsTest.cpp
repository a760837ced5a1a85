/*
 * Tests of thesaurus-driven completion: the word and code lists, substitution, the codes, macros
 * and insert-value submenus of the editors' context menu, and the switches that stop them.
 * CompletionTest writes a thesaurus into the data folder before the window starts, so every file
 * of the sample gets known entries, and then sets the interface language to English. Most tests
 * pick a panel by file name and give it text and a caret with prepare. They then trigger a command
 * or send keys and read back the editor text, the caret, the rows a list shows or the menu
 * captions.
 */
#include "WindowFixture.h"
#include "mainwindow/EditorManager.h"

#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/EditorCompletion.h"
#include "editors/Editors.h"
#include "editors/ProposalList.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/XCMenuItem.h"
#include "platform/DataFolder.h"
#include "settings/Options.h"
#include "thesaurus/ProposalLines.h"
#include "thesaurus/Thesaurus.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

// a.xc has blocks of its own; the other files of the sample get "$for_other".
const char *const SampleThesaurus = R"({
  "property": { "files": [
    { "$for_all": { "words": [ { "\"Beta\"": ["бета", "beta all"] },
                               { "\"alpha\"": ["альфа", "alpha all"] } ] } },
    { "a.xc": { "words": [ { "\"zulu\"": ["зулу", "zulu a"] },
                           { "\"Charlie\"": ["чарли", "charlie a"] } ] } },
    { "$for_other": { "words": [ { "\"other\"": ["прочее", "other"] } ] } }
  ] },
  "macros": {
    "items": [ { "{{nick}}": ["ник игрока", "Player name"] },
               { "{{hp}}": ["прочность", "Health"] },
               { "{{vehicle}}": ["машина", "A vehicle"] } ],
    "files": [ { "$for_all": { "list": ["{{hp}}", "{{vehicle}}", "{{nick}}"] } },
               { "$for_other": { "list": [] } } ]
  },
  "code": { "files": [
    { "$for_all": { "codes": [
      { "key": "Po", "showin": { "insertlist": true, "popupmenu": true },
        "\"|\": {\r\n}": ["объект", "object"] },
      { "key": "Pa", "showin": { "insertlist": false, "popupmenu": true },
        "\"name\": [\r\n  |\r\n]": ["массив", "array"] } ] } },
    { "a.xc": { "codes": [
      { "key": "Ax", "showin": { "insertlist": true, "popupmenu": true },
        "\"a\": |": ["а", "a only"] } ] } }
  ] },
  "insertwords": { "files": [ { "$for_all": { "insertlist": [
    { "name": ["Логические", "Booleans"], "words": ["true", "True", "false", "False"],
      "fastreplace": true },
    { "name": ["Числа", "Numbers"], "words": ["1", "2"], "fastreplace": false } ] } } ] }
})";

// Adds to WindowTest a thesaurus written before start, plus helpers to reach a panel's edit, its
// completion lists and the context menu's items.
class CompletionTest : public WindowTest
{
public:
    // Starts the window over the sample with a thesaurus of the test's own.
    void startWith(const char *thesaurus, const QString &boot = {})
    {
        // Written into the folder of the data file path before start, so the window reads this
        // thesaurus when it starts.
        writeFile(QFileInfo(dataFilePath(QStringLiteral("thesaurus.tolvane"))).path(),
                  QStringLiteral("thesaurus.tolvane"), QByteArray(thesaurus));
        start(boot);
        // Set after start; from here on, descriptions and captions come out as the English texts,
        // e.g. "Health" for {{hp}}.
        optionsSet().set(&TOptions::language, int(liEnglish));
    }

    // The panel of a file, by its name without folder; -1 when none shows it.
    [[nodiscard]] int panelOf(const QString &name) const
    {
        // Scans the panels in stack order and returns the first whose file name matches; panels
        // without a document are skipped.
        for (int i = 0; i < m_window->manager().stack()->Count(); ++i) {
            const FileDocument *document = documentAt(i);
            if (document && QFileInfo(document->fileName()).fileName() == name)
                return i;
        }
        return -1;
    }

    // Activates a panel and gives it a text with the caret at (line, index), both from 0.
    TXCSynEditor *prepare(int index, const QString &text, int line, int column)
    {
        activate(index);
        TXCSynEditor *edit = editor(index)->ensureEdit();
        edit->setText(text);
        // Line and column both count from 0, so (1, 2) in "{\n  \n}" puts the caret after the two
        // spaces of the middle line.
        edit->setCursorPosition(line, column);
        return edit;
    }

    [[nodiscard]] TEditorCompletion *completion(int index) const
    {
        return TEditorCompletion::of(editor(index)->ensureEdit());
    }

    // Opens the editors' context menu as far as building it.
    QMenu *openEditorsMenu()
    {
        // Uses EXPECT rather than ASSERT because gtest's fatal assertions need a void function;
        // the null check below covers the failure.
        auto *menu = m_window->findChild<QMenu *>(QStringLiteral("pmEditors"));
        EXPECT_NE(menu, nullptr);
        if (menu)
            emit menu->aboutToShow();
        return menu;
    }

    [[nodiscard]] QMenu *submenu(const char *id) const
    {
        return m_window->actions()->action(QString::fromLatin1(id))->menu();
    }

    [[nodiscard]] static QList<TXCMenuItem *> itemsOf(QMenu *menu)
    {
        QList<TXCMenuItem *> items;
        // Keeps only TXCMenuItem entries; separators and plain actions of the menu are skipped.
        for (QAction *action : menu->actions()) {
            if (auto *item = qobject_cast<TXCMenuItem *>(action))
                items << item;
        }
        return items;
    }

    [[nodiscard]] static QStringList captionsOf(QMenu *menu)
    {
        QStringList captions;
        for (TXCMenuItem *item : itemsOf(menu))
            captions << item->text();
        return captions;
    }

    // A line of the text without its line break.
    [[nodiscard]] static QString lineOf(TXCSynEditor *edit, int line)
    {
        QString text = edit->text(line);
        // Chops both characters, so a "\r\n" ending is dropped as well as a bare "\n".
        while (text.endsWith(u'\n') || text.endsWith(u'\r'))
            text.chop(1);
        return text;
    }

    // The texts a list shows now, in order.
    [[nodiscard]] static QStringList shownTexts(const TProposalList *list)
    {
        QStringList texts;
        for (int row = 0; row < list->shownCount(); ++row)
            texts << list->insertList().at(list->model().itemIndex(row));
        return texts;
    }
};

} // namespace

// Lists the order of the word list: the file's own block, then "$for_all", then the macros in the
// file's list order. b.xc has no block of its own, so it gets "$for_other". showAll adds every
// file's block. Sorting mixes properties and macros, ignoring case.
TEST_F(CompletionTest, WordListHoldsTheFileBlockThenAllThenMacrosInTheChosenOrder)
{
    startWith(SampleThesaurus);
    struct Case
    {
        const char *file;
        bool sortByName;
        bool showAll;
        QStringList words;
    };
    const Case cases[] = {
        {"a.xc",
         false,
         false,
         {"\"zulu\"", "\"Charlie\"", "\"Beta\"", "\"alpha\"", "{{hp}}", "{{vehicle}}", "{{nick}}"}},
        // Sorted, properties and macros merge into one order without regard to case.
        {"a.xc",
         true,
         false,
         {"\"alpha\"", "\"Beta\"", "\"Charlie\"", "\"zulu\"", "{{hp}}", "{{nick}}", "{{vehicle}}"}},
        {"b.xc",
         false,
         false,
         {"\"other\"", "\"Beta\"", "\"alpha\"", "{{hp}}", "{{vehicle}}", "{{nick}}"}},
        {"b.xc",
         false,
         true,
         {"\"Beta\"", "\"alpha\"", "\"zulu\"", "\"Charlie\"", "\"other\"", "{{hp}}", "{{vehicle}}",
          "{{nick}}"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.sortByName ? " sorted" : "") +
                     (c.showAll ? " all" : ""));
        // Both fields change in one update before each case, so the list of that case sees them
        // together.
        optionsSet().update([&](TOptions &o) {
            o.completionList.sortByName = c.sortByName;
            o.completionList.showAll = c.showAll;
        });
        const int index = panelOf(QString::fromUtf8(c.file));
        ASSERT_GE(index, 0);
        // Caret inside the braces at (1, 2), where a property would go.
        prepare(index, QStringLiteral("{\n  \n}"), 1, 2);
        ASSERT_TRUE(trigger("aExecuteThesaurus"));
        const TProposalList *list = completion(index)->list(TEditorCompletion::WordList);
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(shownTexts(list), c.words);
        // Lists are closed between cases so the next trigger opens a fresh one.
        completion(index)->closeLists();
    }
}

TEST_F(CompletionTest, ListFiltersAsTheUserTypesAndReplacesTheToken)
{
    startWith(SampleThesaurus);
    optionsSet().update([](TOptions &o) { o.completionList.sortByName = false; });
    const int index = panelOf(QStringLiteral("a.xc"));
    TXCSynEditor *edit = prepare(index, QStringLiteral("{\n  \n}"), 1, 2);
    const TProposalList *list = completion(index)->list(TEditorCompletion::WordList);

    // A double quote opens the list after a while, by itself.
    QTest::keyClick(edit, '"');
    // Right after the quote the list is still closed; the QTRY waits up to 2000 ms for its delayed
    // opening.
    EXPECT_FALSE(list->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 2000);
    // Four rows: the typed quote keeps a.xc's two quoted properties and the two "$for_all" ones,
    // while the macros starting with "{{" drop out.
    EXPECT_EQ(shownTexts(list).size(), 4);
    // Typing filters without regard to case; the keys go on reaching the text.
    QTest::keyClicks(edit, QStringLiteral("CH"));
    EXPECT_EQ(lineOf(edit, 1), QStringLiteral("  \"CH"));
    EXPECT_EQ(shownTexts(list), QStringList({"\"Charlie\""}));
    // Two backspaces remove "CH" and bring all four rows back.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(shownTexts(list).size(), 4);
    // Unsorted, the rows run "zulu", "Charlie", …, so Down moves to "Charlie". Return replaces the
    // typed quote with "\"Charlie\"", as the expected line shows.
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(lineOf(edit, 1), QStringLiteral("  \"Charlie\""));
    // One undo takes the whole entry back.
    edit->undo();
    EXPECT_EQ(lineOf(edit, 1), QStringLiteral("  \""));

    // Escape closes the list and leaves the text; a space closes it too.
    ASSERT_TRUE(trigger("aExecuteThesaurus"));
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(lineOf(edit, 1), QStringLiteral("  \""));
    ASSERT_TRUE(trigger("aExecuteThesaurus"));
    QTest::keyClick(edit, ' ');
    // A space typed while the list is open closes it.
    EXPECT_FALSE(list->isVisible());
}

// Only codes with insertlist true reach the code list: a.xc's Ax and "$for_all"'s Po, not Pa. The
// "|" marker is dropped, so "\"|\": {\r\n}" shows as "\"\": {\r\n}".
TEST_F(CompletionTest, CodeListInsertsTheCodeWithoutItsMarker)
{
    startWith(SampleThesaurus);
    const int index = panelOf(QStringLiteral("a.xc"));
    TXCSynEditor *edit = prepare(index, QStringLiteral("x"), 0, 1);
    ASSERT_TRUE(trigger("aExecuteCodesList"));
    const TProposalList *list = completion(index)->list(TEditorCompletion::CodeList);
    ASSERT_TRUE(list->isVisible());
    // Codes not meant for the insert list stay out of it.
    EXPECT_EQ(shownTexts(list), QStringList({"\"a\": ", "\"\": {\r\n}"}));
    // Down moves to Po's row and Tab accepts it, inserting the code after "x" with its "\r\n"
    // kept.
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->text(), QStringLiteral("x\"\": {\r\n}"));
}

TEST_F(CompletionTest, ShiftSpaceOpensTheCodeListWithoutTypingASpace)
{
    startWith(SampleThesaurus);
    const int index = panelOf(QStringLiteral("a.xc"));
    TXCSynEditor *edit = prepare(index, QStringLiteral("x"), 0, 1);
    // The window is made active and waited for so that the key reaches a focused editor and its
    // shortcut fires.
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    edit->setFocus();
    // The commands' states are set while the loop idles, which a test never lets it do.
    m_window->actions()->updateAll();
    // Shift+Space must open the code list while the text stays "x", with no space typed.
    QTest::keyClick(edit, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_TRUE(completion(index)->list(TEditorCompletion::CodeList)->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("x"));
}

TEST_F(CompletionTest, ListMenuChoicesRefillTheOpenListAndItsSizeIsShared)
{
    startWith(SampleThesaurus);
    optionsSet().update([](TOptions &o) { o.completionList.sortByName = false; });
    const int a = panelOf(QStringLiteral("a.xc"));
    prepare(a, QStringLiteral("\""), 0, 1);
    ASSERT_TRUE(trigger("aExecuteThesaurus"));
    TProposalList *list = completion(a)->list(TEditorCompletion::WordList);
    // Unsorted, a.xc's own block comes first, so "\"zulu\"" heads the list.
    EXPECT_EQ(shownTexts(list).first(), QStringLiteral("\"zulu\""));
    // The list's own menu holds the sort pair and show-all.
    auto *menu = m_window->findChild<QMenu *>(QStringLiteral("pmForScpAllWords"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(
        m_window->actions()->action(QStringLiteral("aPmScpAllWordsShowAlltems"))));
    // Sorting refills the open list in place: the four quoted words in name order, ignoring case.
    ASSERT_TRUE(trigger("aPmScpAllWordsSortByNameItems"));
    EXPECT_TRUE(options().completionList.sortByName);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(shownTexts(list), QStringList({"\"alpha\"", "\"Beta\"", "\"Charlie\"", "\"zulu\""}));
    // Show-all adds the blocks of the other files; here that is "$for_other"'s "\"other\"", giving
    // five rows.
    ASSERT_TRUE(trigger("aPmScpAllWordsShowAlltems"));
    EXPECT_EQ(shownTexts(list).size(), 5);

    // A size the user gives an open list becomes every editor's.
    list->resize(420, list->height() + 60);
    EXPECT_EQ(options().completionList.listWidth, 420);
    EXPECT_GT(options().completionList.linesInWindow, 12);
    completion(a)->closeLists();
    const int b = panelOf(QStringLiteral("b.xc"));
    // b.xc's list, opened afterwards, takes the stored width and line count.
    prepare(b, QStringLiteral("\""), 0, 1);
    ASSERT_TRUE(trigger("aExecuteThesaurus"));
    const TProposalList *other = completion(b)->list(TEditorCompletion::WordList);
    EXPECT_EQ(other->width(), 420);
    EXPECT_EQ(other->lines(), options().completionList.linesInWindow);
}

// Checks insertion from Ctrl+J and from the codes submenu. Every line of the code gets the indent
// of the caret's line, and the caret lands where the "|" marker stood. For example, Po at indent 4
// gives "    \"\": {" and "    }", with the caret at column 5, after the four spaces and the
// opening quote.
TEST_F(CompletionTest, SubstitutionAndMenuCodesIndentAndPlaceTheCaretAtTheMarker)
{
    startWith(SampleThesaurus);
    const int index = panelOf(QStringLiteral("a.xc"));
    struct Case
    {
        const char *name;
        const char *before; // the line the caret ends, column = its length + 1
        const char *command;
        const char *key; // the menu item's key, for the menu
        const char *text;
        int caretLine;
        int caretIndex;
    };
    // Pa's code carries two spaces of its own on the marker line. At indent 4 that puts the marker
    // line at 6 spaces, so the caret is at (1, 6); at indent 0 it is at (1, 2).
    const Case cases[] = {
        {"Ctrl+J at column 5", "    Po", "aAutosubstitutionCode", "", "    \"\": {\n    }", 0, 5},
        {"menu at column 5", "    ", "", "Pa", "    \"name\": [\n      \n    ]", 1, 6},
        {"menu at column 1", "", "", "Pa", "\"name\": [\n  \n]", 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = QString::fromUtf8(c.before);
        TXCSynEditor *edit = prepare(index, before, 0, int(before.size()));
        // Unix line ends, so the code's "\r\n" breaks come out as the "\n" of the expected texts.
        edit->setEolMode(QsciScintilla::EolUnix);
        if (*c.command) {
            ASSERT_TRUE(trigger(c.command));
        } else {
            openEditorsMenu();
            TXCMenuItem *chosen = nullptr;
            // The item is found by a caption ending in a tab and the key, e.g. "\"name\": [
            // ]\tPa".
            for (TXCMenuItem *item : itemsOf(submenu("aPmCodesList"))) {
                if (item->text().endsWith(u'\t' + QString::fromUtf8(c.key)))
                    chosen = item;
            }
            ASSERT_NE(chosen, nullptr);
            chosen->trigger();
        }
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.text));
        int line = -1;
        int column = -1;
        edit->getCursorPosition(&line, &column);
        EXPECT_EQ(line, c.caretLine);
        EXPECT_EQ(column, c.caretIndex);
        // One undo step takes the whole insertion back.
        edit->undo();
        EXPECT_EQ(edit->text(), before);
    }
}

TEST_F(CompletionTest, CodesSubmenuStaysAsItWasUntilTheFileOrOptionsChange)
{
    startWith(SampleThesaurus);
    const int a = panelOf(QStringLiteral("a.xc"));
    const int b = panelOf(QStringLiteral("b.xc"));
    prepare(a, QString(), 0, 0);
    openEditorsMenu();
    // The item pointers are kept to check that a second opening on the same file reuses the same
    // objects.
    const QList<TXCMenuItem *> first = itemsOf(submenu("aPmCodesList"));
    // a.xc's own Ax comes first, then "$for_all"'s codes, including Pa, which is kept out of the
    // insert list. Captions lose the marker and the line breaks, so "\"name\": [\r\n  |\r\n]"
    // reads "\"name\": [  ]".
    EXPECT_EQ(captionsOf(submenu("aPmCodesList")),
              QStringList({"\"a\": \tAx", "\"\": {}\tPo", "\"name\": [  ]\tPa"}));
    openEditorsMenu();
    EXPECT_EQ(itemsOf(submenu("aPmCodesList")), first);

    // b.xc has no block of its own, so only Po and Pa remain.
    prepare(b, QString(), 0, 0);
    openEditorsMenu();
    EXPECT_EQ(captionsOf(submenu("aPmCodesList")),
              QStringList({"\"\": {}\tPo", "\"name\": [  ]\tPa"}));

    // Its sort choice refills it when the menu opens next.
    ASSERT_TRUE(trigger("aPmCodesSortByNameItems"));
    EXPECT_TRUE(options().codesListSortByName);
    openEditorsMenu();
    EXPECT_EQ(captionsOf(submenu("aPmCodesList")),
              QStringList({"\"\": {}\tPo", "\"name\": [  ]\tPa"}));
    // Show-all brings a.xc's Ax into b.xc's submenu as well: three entries.
    ASSERT_TRUE(trigger("aPmCodesShowAllItems"));
    openEditorsMenu();
    EXPECT_EQ(captionsOf(submenu("aPmCodesList")).size(), 3);
}

TEST_F(CompletionTest, MacrosSubmenuIsSortedByDescriptionAndInsertsTheMacro)
{
    startWith(SampleThesaurus);
    const int a = panelOf(QStringLiteral("a.xc"));
    // Caret at column 6, between the two quotes of the value; inserting "{{nick}}" (8 characters)
    // moves it to 14.
    TXCSynEditor *edit = prepare(a, QStringLiteral("\"x\": \"\""), 0, 6);
    optionsSet().set(&TOptions::macrosListSortByName, true);
    openEditorsMenu();
    // Sorted by description, each caption is the description, a tab, then the macro.
    EXPECT_EQ(captionsOf(submenu("aPmMacrosList")),
              QStringList({"A vehicle\t{{vehicle}}", "Health\t{{hp}}", "Player name\t{{nick}}"}));
    // The caption follows the interface language.
    optionsSet().set(&TOptions::language, int(liRussian));
    openEditorsMenu();
    EXPECT_EQ(captionsOf(submenu("aPmMacrosList")).first(), QStringLiteral("машина\t{{vehicle}}"));
    // Item 1 is the second entry in the Russian order, which the expected text shows to be the
    // {{nick}} entry.
    itemsOf(submenu("aPmMacrosList")).at(1)->trigger();
    EXPECT_EQ(edit->text(), QStringLiteral("\"x\": \"{{nick}}\""));
    int line = -1;
    int column = -1;
    edit->getCursorPosition(&line, &column);
    // 6 + 8 = 14: the caret ends after the macro, with nothing left selected.
    EXPECT_EQ(column, 14);
    EXPECT_FALSE(edit->hasSelectedText());
}

TEST_F(CompletionTest, QuickReplacementsStartTheMenuAndReplaceTheWord)
{
    startWith(SampleThesaurus);
    const int a = panelOf(QStringLiteral("a.xc"));
    // Column 10 falls inside the word "true" of the value.
    TXCSynEditor *edit = prepare(a, QStringLiteral("{ \"on\": true }"), 0, 10);
    QMenu *menu = openEditorsMenu();
    const QList<QAction *> actions = menu->actions();
    ASSERT_GE(actions.size(), 4);
    // The replacements are the other words of the fastreplace group, without "true" itself. They
    // come before "Insert value", and the word under the caret gets selected.
    EXPECT_EQ(actions[0]->text(), QStringLiteral("True"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("false"));
    EXPECT_EQ(actions[2]->text(), QStringLiteral("False"));
    EXPECT_EQ(actions[3]->objectName(), QStringLiteral("aInsertValue"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("true"));
    actions[2]->trigger();
    EXPECT_EQ(edit->text(), QStringLiteral("{ \"on\": False }"));

    // The groups of the file's values stand in "Insert value", before the colour entry.
    QStringList groups;
    for (QAction *entry : submenu("aInsertValue")->actions()) {
        // Only entries with a submenu count as groups; the non-fastreplace Numbers group is listed
        // too.
        if (entry->menu())
            groups << entry->text();
    }
    EXPECT_EQ(groups, QStringList({"Booleans", "Numbers"}));

    // A colour code gets the colour command after the replacements.
    prepare(a, QStringLiteral("\"c\": \"0xFF8000\""), 0, 10);
    openEditorsMenu();
    EXPECT_EQ(menu->actions().first()->objectName(), QStringLiteral("AutoInsertItemColor"));
    // A second opening leaves no entry of the first behind.
    prepare(a, QStringLiteral("\"n\": 1"), 0, 6);
    openEditorsMenu();
    EXPECT_EQ(menu->actions().first()->objectName(), QStringLiteral("aInsertValue"));
}

TEST_F(CompletionTest, ThesaurusSwitchedOffStopsListsSubstitutionAndSubmenus)
{
    startWith(SampleThesaurus);
    const int a = panelOf(QStringLiteral("a.xc"));
    TXCSynEditor *edit = prepare(a, QStringLiteral("Po"), 0, 2);
    // All five commands are enabled while the thesaurus is on; aThesaurusEnable flips it off.
    for (const char *id :
         {"aCodes", "aMacros", "aExecuteThesaurus", "aExecuteCodesList", "aAutosubstitutionCode"})
        EXPECT_TRUE(enabled(id)) << id;
    ASSERT_TRUE(trigger("aThesaurusEnable"));
    EXPECT_FALSE(options().thesaurusEnable);
    for (const char *id :
         {"aCodes", "aMacros", "aExecuteThesaurus", "aExecuteCodesList", "aAutosubstitutionCode"})
        EXPECT_FALSE(enabled(id)) << id;
    // Substitution refuses, leaving "Po" unchanged.
    EXPECT_FALSE(completion(a)->substitute());
    EXPECT_EQ(edit->text(), QStringLiteral("Po"));
    QTest::keyClick(edit, '"');
    // Waits 700 ms after the quote; the word list must still be closed.
    QTest::qWait(700);
    EXPECT_FALSE(completion(a)->list(TEditorCompletion::WordList)->isVisible());
    // The list's key, its command off, types nothing either.
    QTest::keyClick(edit, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("Po\""));
    // Completion alone off: the lists stop, substitution still works.
    ASSERT_TRUE(trigger("aThesaurusEnable"));
    ASSERT_TRUE(trigger("aAutoComplationInput"));
    EXPECT_FALSE(enabled("aExecuteThesaurus"));
    EXPECT_TRUE(enabled("aAutosubstitutionCode"));
}

TEST_F(CompletionTest, BrokenThesaurusShowsTheNotLoadedEntries)
{
    // The property section is empty: the thesaurus is read only in part.
    std::string text = SampleThesaurus;
    const std::string from = "\"property\": { \"files\": [";
    // Inserts "[], \"x\": [" so the files array is empty and the sample's entries fall under "x";
    // the text always contains `from`, so find succeeds.
    text.replace(text.find(from), from.size(), "\"property\": { \"files\": [], \"x\": [");
    startWith(text.c_str());
    ASSERT_FALSE(m_window->thesaurusLoaded());
    // The partial load is reported in exactly one error box.
    EXPECT_EQ(m_boxes.errors.size(), 1);
    prepare(panelOf(QStringLiteral("a.xc")), QString(), 0, 0);
    openEditorsMenu();
    // All three not-loaded entries stand visible and disabled, while the codes submenu is hidden.
    for (const char *id : {"aPmCodesNotLoaded", "aPmMacrosNotLoaded", "aPmInsertWordsNotLoaded"}) {
        QAction *entry = m_window->actions()->action(QString::fromLatin1(id));
        EXPECT_TRUE(entry->isVisible()) << id;
        EXPECT_FALSE(enabled(id)) << id;
    }
    EXPECT_FALSE(m_window->actions()->action(QStringLiteral("aPmCodesList"))->isVisible());
}

// The real default configuration with the program's own thesaurus: typing a double quote in
// hangar.xc offers its properties and the macros with English descriptions.
TEST_F(WindowTest, TypingInHangarOffersItsPropertiesWithDescriptions)
{
    REQUIRE_TEST_DATA(QStringLiteral("xvm-default/@xvm.xc"));
    start(testDataPath(QStringLiteral("xvm-default/@xvm.xc")));
    optionsSet().set(&TOptions::language, int(liEnglish));
    int index = -1;
    // No break, so the last panel named hangar.xc wins.
    for (int i = 0; i < m_window->manager().stack()->Count(); ++i) {
        if (QFileInfo(documentAt(i)->fileName()).fileName() == QLatin1String("hangar.xc"))
            index = i;
    }
    ASSERT_GE(index, 0);
    activate(index);
    TXCSynEditor *edit = editor(index)->ensureEdit();
    // A new line inside the "hangar" section, where a property would go.
    int line = 0;
    // Looks for the line that opens the "hangar" section, then adds a line of four spaces after it
    // with the caret at its end.
    while (line < edit->lines() && !edit->text(line).contains(QLatin1String("\"hangar\":")))
        ++line;
    ASSERT_LT(line, edit->lines());
    edit->insertAt(QStringLiteral("    \n"), line + 1, 0);
    edit->setCursorPosition(line + 1, 4);
    TEditorCompletion *completion = TEditorCompletion::of(edit);
    ASSERT_NE(completion, nullptr);
    QTest::keyClick(edit, '"');
    TProposalList *list = completion->list(TEditorCompletion::WordList);
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 2000);
    QStringList texts;
    QStringList descriptions;
    for (int row = 0; row < list->shownCount(); ++row) {
        texts << list->insertList().at(list->model().itemIndex(row));
        // Column 3 of a row holds the entry's description.
        descriptions << list->model().line(row).texts[3];
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("\"showBuyPremiumButton\"")));
    EXPECT_EQ(descriptions.at(texts.indexOf(QStringLiteral("\"showBuyPremiumButton\""))),
              QStringLiteral("Buy premium button"));
    // What the user sees: the popup drawn into pictures beside the test's files.
    const QDir pictures(qEnvironmentVariable("TOLVANE_SCREENSHOT_DIR", m_folder.path()));
    EXPECT_TRUE(list->grab().save(pictures.filePath(QStringLiteral("hangar-properties.png"))));
    // A property of another file's block is not offered.
    EXPECT_FALSE(texts.contains(QStringLiteral("\"mirroredVehicleIcons\"")));
    // After "{" the macros are offered.
    QTest::keyClick(edit, Qt::Key_Escape);
    // With the list closed, the typed text completes the line as "x": "{ and the list reopens with
    // a macro as its current item.
    QTest::keyClicks(edit, QStringLiteral("x\": \"{"));
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 2000);
    EXPECT_TRUE(list->insertList().at(list->currentItem()).startsWith(QStringLiteral("{{")));
    EXPECT_TRUE(list->grab().save(pictures.filePath(QStringLiteral("hangar-macros.png"))));
}
