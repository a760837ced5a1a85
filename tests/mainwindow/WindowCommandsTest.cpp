/*
 * Tests the edit and window commands through their actions. The cases cover when the edit actions
 * are enabled for the active panel's selection and clipboard, indentation, grouped undo, the edit
 * controls' key table, the maximize and full-screen sequences, the main scroll bar, the settings
 * switches, the caret, character, selection and edit-mode status panels, and the help page
 * addresses and About box. showText prepares a panel by activating it, scrolling to it and
 * replacing its whole text, so each row starts from known text in the active panel.
 */
#include "mainwindow/WindowCommands.h"
#include "WindowParts.h"
#include "mainwindow/HelpCommands.h"

#include "WindowFixture.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "platform/DataFolder.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "settings/SettingsSchema.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QScrollBar>
#include <QTest>

namespace {

using Sci = QsciScintilla;

class WindowCommandsTest : public WindowTest
{
public:
    // Puts `text` into panel `index` in place of what it held and activates it.
    TXCSynEditor *showText(int index, const QString &text)
    {
        activate(index);
        m_window->manager().stack()->ScrollToEditor(index);
        TXCSynEditor *edit = editor(index)->ensureEdit();
        edit->selectAll(true);
        edit->replaceSelectedText(text);
        return edit;
    }
};

TEST_F(WindowCommandsTest, EditCommandsFollowTheActivePanelSelectionAndClipboard)
{
    start();
    // Gives the clipboard text, so that paste's enabled state in the rows below depends only on
    // the selection.
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    // With the configuration closed there is no panel to act on, so every edit action must be
    // disabled.
    ASSERT_TRUE(m_window->CloseConfig());
    for (const char *id : {"aUndo", "aRedo", "aCut", "aCopy", "aPaste", "aDelete", "aSelectAll",
                           "aIncreaseIndent", "aDecreaseIndent"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(enabled(id)) << "no configuration is open";
    }
    start();
    TXCSynEditor *edit = showText(1, QStringLiteral("abc"));
    // An empty selection at 0,0 is the case without a selection; selecting from 0,0 to 0,2 covers
    // "ab".
    edit->setSelection(0, 0, 0, 0);
    struct Row
    {
        const char *id;
        bool withoutSelection;
        bool withSelection;
    };
    const Row rows[] = {
        {"aCut", false, true},           {"aCopy", false, true},
        {"aDelete", false, true},        {"aPaste", true, true},
        {"aSelectAll", true, true},      {"aIncreaseIndent", true, true},
        {"aDecreaseIndent", true, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.id);
        edit->setSelection(0, 0, 0, 0);
        EXPECT_EQ(enabled(row.id), row.withoutSelection);
        edit->setSelection(0, 0, 0, 2);
        EXPECT_EQ(enabled(row.id), row.withSelection);
    }
    // Emptying the clipboard is enough to disable paste.
    QApplication::clipboard()->clear();
    EXPECT_FALSE(enabled("aPaste")) << "the clipboard holds no text";
}

TEST_F(WindowCommandsTest, IndentGoesBeforeTheFirstWordOrMovesEverySelectedLine)
{
    start();
    // Tabs are turned into spaces, so each indent step shows up as four spaces in the expected
    // text.
    optionsSet().set(&TOptions::tabToSpaces, true);
    struct Row
    {
        const char *name;
        const char *command;
        QString text;
        int fromLine, fromIndex, toLine, toIndex;
        QString expected;
    };
    // Without a selection, the line is indented before its first word wherever the caret sits. A
    // selection moves every line it touches, except a last line that it reaches only at its start.
    const Row rows[] = {
        {"caret in the blanks before a word", "aIncreaseIndent", u"    word"_qs, 0, 2, 0, 2,
         u"        word"_qs},
        {"caret inside the word", "aIncreaseIndent", u"    word"_qs, 0, 6, 0, 6,
         u"        word"_qs},
        {"out again", "aDecreaseIndent", u"        word"_qs, 0, 1, 0, 1, u"    word"_qs},
        {"a line of blanks only", "aIncreaseIndent", u"  "_qs, 0, 0, 0, 0, u"    "_qs},
        {"an empty line", "aIncreaseIndent", u""_qs, 0, 0, 0, 0, u"    "_qs},
        {"two selected lines", "aIncreaseIndent", u"a\r\nb\r\nc"_qs, 0, 0, 1, 1,
         u"    a\r\n    b\r\nc"_qs},
        {"a selection ending at a line start leaves that line", "aIncreaseIndent",
         u"a\r\nb\r\nc"_qs, 0, 0, 2, 0, u"    a\r\n    b\r\nc"_qs},
        {"a selection inside one line moves the line", "aIncreaseIndent", u"abc"_qs, 0, 1, 0, 2,
         u"    abc"_qs},
        {"selected lines out", "aDecreaseIndent", u"    a\r\n  b"_qs, 0, 0, 1, 1, u"a\r\nb"_qs},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TXCSynEditor *edit = showText(1, row.text);
        edit->setSelection(row.fromLine, row.fromIndex, row.toLine, row.toIndex);
        ASSERT_TRUE(trigger(row.command));
        EXPECT_EQ(edit->text(), row.expected);
        // The document must hold the same text as the control.
        EXPECT_EQ(documentAt(1)->text(), row.expected);
    }
    // A block indent is one undo step.
    TXCSynEditor *edit = showText(1, u"a\r\nb"_qs);
    edit->setSelection(0, 0, 1, 1);
    ASSERT_TRUE(trigger("aIncreaseIndent"));
    ASSERT_TRUE(trigger("aUndo"));
    EXPECT_EQ(edit->text(), u"a\r\nb"_qs);
}

TEST_F(WindowCommandsTest, GroupedUndoMergesTypingOnlyWhenSwitchedOn)
{
    start();
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "grouped" : "one step per key");
        optionsSet().set(&TOptions::groupOperations, grouped);
        TXCSynEditor *edit = showText(1, QString());
        // Emptying the undo history puts the replacement made by showText out of reach, so undo
        // sees only the typed keys.
        edit->SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("abc"));
        ASSERT_EQ(edit->text(), QStringLiteral("abc"));
        ASSERT_TRUE(trigger("aUndo"));
        // Ungrouped, undo removes only the last 'c'; grouped, it removes all three keys.
        EXPECT_EQ(edit->text(), grouped ? QString() : QStringLiteral("ab"));
    }
    // The loop ends with grouping on, so the action's check mark must show that.
    m_window->actions()->updateAll();
    EXPECT_TRUE(m_window->actions()->action(QStringLiteral("aOperationGrouping"))->isChecked());
}

// The edit controls have only the program's key table: a key the table does not hold does
// nothing at all.
TEST_F(WindowCommandsTest, CtrlShiftHomeHasNoBinding)
{
    start();
    TXCSynEditor *edit = showText(1, u"abc\r\ndef"_qs);
    edit->setCursorPosition(1, 2);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    int line = 0;
    int index = 0;
    edit->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 1);
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(edit->text(), u"abc\r\ndef"_qs);
}

TEST_F(WindowCommandsTest, MaximizeAndFullScreenFollowTheirSequences)
{
    start();
    struct Row
    {
        const char *name;
        std::vector<const char *> commands;
        Qt::WindowStates expected;
    };
    const Row rows[] = {
        {"F10 maximizes", {"aWindowMax"}, Qt::WindowMaximized},
        {"F10 twice restores", {"aWindowMax", "aWindowMax"}, Qt::WindowNoState},
        {"F11 goes full screen", {"aWindowFullScreen"}, Qt::WindowFullScreen},
        {"F11 twice is normal and framed",
         {"aWindowFullScreen", "aWindowFullScreen"},
         Qt::WindowNoState},
        {"F11 from maximized", {"aWindowMax", "aWindowFullScreen"}, Qt::WindowFullScreen},
        {"F10 in full screen leaves it and maximizes",
         {"aWindowFullScreen", "aWindowMax"},
         Qt::WindowMaximized},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a normal window, so no row depends on another.
        m_window->setWindowState(Qt::WindowNoState);
        for (const char *command : row.commands)
            ASSERT_TRUE(trigger(command));
        // WindowActive is masked out because it depends on focus, not on the commands.
        EXPECT_EQ(m_window->windowState() & ~Qt::WindowActive, row.expected);
    }
}

TEST_F(WindowCommandsTest, ShowScrollbarNeedsTwoShownPanels)
{
    // The main scroll bar option starts off. After it is turned on with only one file loaded, the
    // bar stays hidden.
    optionsSet().set(&TOptions::mainScrollBarVisible, false);
    writeFile(m_folder.path(), QStringLiteral("single.xc"), "{ \"x\": 1 }\r\n");
    start(path(QStringLiteral("single.xc")));
    ASSERT_TRUE(trigger("aMainScrollBarVisible"));
    EXPECT_TRUE(options().mainScrollBarVisible);
    EXPECT_FALSE(m_window->manager().stack()->ScrollBar()->isVisible()) << "one file only";

    // start() again loads the fixture's default configuration, which has several panels, so the
    // bar shows.
    start();
    EXPECT_TRUE(m_window->manager().stack()->ScrollBar()->isVisible());
    ASSERT_TRUE(trigger("aMainScrollBarVisible"));
    EXPECT_FALSE(m_window->manager().stack()->ScrollBar()->isVisible());

    // The activation choices act as a group: choosing Ctrl leaves Shift unchecked.
    ASSERT_TRUE(trigger("aMainScrollActivationCtrl"));
    EXPECT_EQ(options().mainScrollActivation, msaCtrl);
    m_window->actions()->updateAll();
    EXPECT_TRUE(
        m_window->actions()->action(QStringLiteral("aMainScrollActivationCtrl"))->isChecked());
    EXPECT_FALSE(
        m_window->actions()->action(QStringLiteral("aMainScrollActivationShift"))->isChecked());
}

TEST_F(WindowCommandsTest, TheSettingsSwitchesOnlyTurnTheirOptions)
{
    start();
    // Each pair ties an action id to a pointer to the bool option it must toggle; the old value is
    // read through that member pointer.
    for (const auto &[id, option] :
         {std::pair{"aAutoCheckUpdate", &TOptions::autoCheckUpdate},
          std::pair{"aFullScreenDefault", &TOptions::fullScreenDefault},
          std::pair{"aAlignHeightAsMainDef", &TOptions::alignHeightAsMain},
          std::pair{"aSearchOptionsRemember", &TOptions::searchOptionsRemember}}) {
        SCOPED_TRACE(id);
        const bool before = options().*option;
        ASSERT_TRUE(trigger(id));
        EXPECT_EQ(options().*option, !before);
        // Actions are refreshed before the check mark is read.
        m_window->actions()->updateAll();
        EXPECT_EQ(m_window->actions()->action(QLatin1String(id))->isChecked(), !before);
    }
}

TEST_F(WindowCommandsTest, StatusPanelsFollowTheCaretSelectionAndEditMode)
{
    start();
    TXCSynEditor *edit = showText(1, u"{ \"a\": 1 }\r\nЖук"_qs);
    TMainStatusBar *bar = statusPanels(*m_window);
    struct Row
    {
        const char *name;
        int fromLine, fromIndex, toLine, toIndex;
        const char16_t *caret;
        const char16_t *character;
        const char16_t *selection;
    };
    // The caret panel shows line:column one-based, each part padded to three characters. The
    // character panel shows the code of the character at the caret in hex: '{' is \x7B, 'Ж' is
    // \x416, and the panel is empty at a line end. The selection 0:9 to 1:2 spans two lines and
    // five characters: '}', CR, LF, 'Ж' and 'у'.
    const Row rows[] = {
        {"start of the text", 0, 0, 0, 0, u"  1:  1", u"\\x7B", u"  0:  0"},
        {"before a Cyrillic letter", 1, 0, 1, 0, u"  2:  1", u"\\x416", u"  0:  0"},
        {"at a line end", 0, 10, 0, 10, u"  1: 11", u"", u"  0:  0"},
        {"a selection over two lines", 0, 9, 1, 2, u"  2:  3", u"\\x43A", u"  2:  5"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        edit->setSelection(row.fromLine, row.fromIndex, row.toLine, row.toIndex);
        // The control reports a moved caret when it paints.
        const bool reported = QTest::qWaitFor([&] {
            return bar->panelText(TMainStatusBar::CaretPanel) == QString::fromUtf16(row.caret);
        });
        EXPECT_TRUE(reported);
        EXPECT_EQ(bar->panelText(TMainStatusBar::CaretPanel), QString::fromUtf16(row.caret));
        EXPECT_EQ(bar->panelText(TMainStatusBar::CharacterPanel),
                  QString::fromUtf16(row.character));
        EXPECT_EQ(bar->panelText(TMainStatusBar::SelectionPanel),
                  QString::fromUtf16(row.selection));
    }
    // The edit-mode wording follows the language. The first Insert switches to overwrite and the
    // second switches back, so the next language round starts in insert mode.
    for (const int language : {int(liEnglish), int(liRussian)}) {
        optionsSet().set(&TOptions::language, language);
        const bool english = language == liEnglish;
        EXPECT_EQ(bar->panelText(TMainStatusBar::EditModePanel),
                  english ? u"Insert"_qs : u"Вставка"_qs);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Insert);
        const QString overwrite = english ? u"Overwrite"_qs : u"Замена"_qs;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return bar->panelText(TMainStatusBar::EditModePanel) == overwrite; }));
        QTest::keyClick(edit, Qt::Key_Insert);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !edit->overwriteMode(); }));
    }
}

TEST_F(WindowCommandsTest, HelpPagesFollowTheLanguageAndAboutNamesTheDataFolder)
{
    struct Row
    {
        const char *id;
        bool sameInBoth;
    };
    // Each listed page must be an https URL; of these, only the nightly download page is the same
    // in both languages.
    for (const Row &row : {Row{"aXVMSite", false}, Row{"aXVMForum", false},
                           Row{"aDownloadXVM", false}, Row{"aDownloadNightlyXVM", true}}) {
        SCOPED_TRACE(row.id);
        const QUrl russian = THelpCommands::pageOf(QLatin1String(row.id), liRussian);
        const QUrl english = THelpCommands::pageOf(QLatin1String(row.id), liEnglish);
        EXPECT_TRUE(russian.isValid() && russian.scheme() == u"https"_qs);
        EXPECT_TRUE(english.isValid() && english.scheme() == u"https"_qs);
        EXPECT_EQ(russian == english, row.sameInBoth);
    }
    // aAbout has no page; the About text below comes from the information box that the command
    // opens.
    EXPECT_TRUE(THelpCommands::pageOf(u"aAbout"_qs, liEnglish).isEmpty());

    start();
    optionsSet().set(&TOptions::language, liEnglish);
    ASSERT_TRUE(trigger("aAbout"));
    // The captured About text must contain the version, the build number, the data folder with
    // native separators, the Qt version and the colour-names licence path.
    ASSERT_EQ(m_boxes.information.size(), 1);
    const QString about = m_boxes.information.first();
    EXPECT_TRUE(about.contains(programFileVersion()));
    EXPECT_TRUE(about.contains(QString::number(ProgramBuild)));
    EXPECT_TRUE(about.contains(QDir::toNativeSeparators(dataFolder())));
    EXPECT_TRUE(about.contains(QLatin1String(qVersion())));
    EXPECT_TRUE(about.contains(u"data/colornames"_qs)) << "the colour names' licences";
    // The About box's site link must equal the English site page.
    ASSERT_EQ(m_boxes.aboutSites.size(), 1);
    EXPECT_EQ(m_boxes.aboutSites.first(), THelpCommands::pageOf(u"aXVMSite"_qs, liEnglish));
}

} // namespace
