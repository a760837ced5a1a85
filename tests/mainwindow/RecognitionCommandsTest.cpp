/*
 * Tests the editor's recognition commands through the main window. It covers the toggles for file
 * links, paired brackets, repeated words and color codes, and the numbered style slots applied to
 * a selection. It also covers the Ctrl+B jump between bracket partners, the context menu's offer
 * of that jump, and the status bar's count of repeats of the selection. Each test starts a window,
 * works in panel 0's control, and checks action states through enabled() and the effects on
 * TEditorMarks or the status bar.
 */
#include "WindowFixture.h"
#include "WindowParts.h"

#include "editors/Editor.h"
#include "editors/EditorMarks.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {

using RecognitionCommandsTest = WindowTest;

TEST_F(RecognitionCommandsTest, SwitchesWriteTheOptionAndReachThePanels)
{
    start();
    // Each switch names its action, the bool option it flips (as a pointer to member), and the
    // TEditorMarks getter that should mirror it. fileLinks has no mirror, so its getter is null
    // and only the option and the checked state are tested.
    struct RCase
    {
        const char *id;
        bool TOptions::*option;
        bool (TEditorMarks::*property)() const;
    };
    const RCase cases[] = {
        {"aFileLinks", &TOptions::fileLinks, nullptr},
        {"aPairedBrackets", &TOptions::pairedBrackets, &TEditorMarks::HighlightBrackets},
        {"aRepeatedWords", &TOptions::repeatedWords, &TEditorMarks::HighlightRepeatedWords},
        {"aColorCodes", &TOptions::colorCodes, &TEditorMarks::ColorBars},
    };
    // The same marks object is read for every switch, so a toggle has to reach a control that
    // already exists.
    TEditorMarks *marks = editor(0)->ensureEdit()->marks();
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.id);
        QAction *action = m_window->actions()->action(QString::fromLatin1(c.id));
        // Two rounds flip the option and flip it back, so both directions are checked and each
        // switch ends where it began.
        for (int round = 0; round < 2; ++round) {
            const bool before = options().*c.option;
            ASSERT_TRUE(trigger(c.id));
            EXPECT_EQ(options().*c.option, !before);
            // A switch stays enabled after use.
            EXPECT_TRUE(enabled(c.id));
            EXPECT_EQ(action->isChecked(), !before);
            if (c.property) {
                EXPECT_EQ((marks->*c.property)(), !before);
            }
        }
    }
}

TEST_F(RecognitionCommandsTest, StyleCommandsFollowTheSelectionAndTheSlots)
{
    start();
    activate(0);
    TXCSynEditor *edit = editor(0)->ensureEdit();
    TEditorMarks *marks = edit->marks();
    EXPECT_FALSE(enabled("aSetStyle3")) << "no selection";
    EXPECT_FALSE(enabled("aRemoveStyle3"));
    EXPECT_FALSE(enabled("aRemoveAllStyles"));

    edit->setSelection(1, 3, 1, 7);
    ASSERT_TRUE(enabled("aSetStyle3"));
    EXPECT_TRUE(trigger("aSetStyle3"));
    edit->setSelection(2, 3, 2, 4);
    EXPECT_TRUE(trigger("aSetStyle3"));
    EXPECT_EQ(marks->styleCount(), 1) << "setting a slot twice keeps one slot in use";
    // Slot 3 is index 2 in styleText. It now holds the second selection, "a", which replaced the
    // first.
    EXPECT_EQ(marks->styleText(2), u"a"_qs);
    EXPECT_TRUE(enabled("aRemoveStyle3"));
    // Removing is offered only for a slot in use.
    EXPECT_FALSE(enabled("aRemoveStyle1"));
    EXPECT_TRUE(enabled("aRemoveAllStyles"));

    EXPECT_TRUE(trigger("aRemoveStyle3"));
    EXPECT_EQ(marks->styleCount(), 0);
    EXPECT_FALSE(enabled("aRemoveAllStyles"));

    EXPECT_TRUE(trigger("aSetStyle1"));
    EXPECT_TRUE(trigger("aSetStyle5"));
    EXPECT_EQ(marks->styleCount(), 2);
    EXPECT_TRUE(trigger("aRemoveAllStyles"));
    EXPECT_EQ(marks->styleCount(), 0);
    // Slot 5 is index 4, and it is empty after the remove-all.
    EXPECT_TRUE(marks->styleText(4).isEmpty());
}

TEST_F(RecognitionCommandsTest, CtrlBJumpsBetweenPartners)
{
    start();
    // The window has to be active so the key click reaches the focused control.
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    activate(0);
    TXCSynEditor *edit = editor(0)->ensureEdit();
    edit->setFocus();
    struct RCase
    {
        const char *name;
        int line, column;
        int expectedLine, expectedColumn;
    };
    const RCase cases[] = {
        {"after the opening brace", 0, 1, 5, 0},
        {"before the closing brace", 5, 0, 0, 0},
        {"inside a reference", 2, 9, 2, 19},
        {"no bracket: the caret stays", 1, 4, 1, 4},
    };
    for (const RCase &c : cases) {
        SCOPED_TRACE(c.name);
        edit->setCursorPosition(c.line, c.column);
        // The window enables its commands while it waits for input, which a test's key does not.
        ASSERT_TRUE(enabled("aFindPairedBracket"));
        // Ctrl+B is pressed as a key, so the test goes through the shortcut and not the action's
        // trigger.
        QTest::keyClick(edit, Qt::Key_B, Qt::ControlModifier);
        int line = -1;
        int column = -1;
        edit->getCursorPosition(&line, &column);
        EXPECT_EQ(line, c.expectedLine);
        EXPECT_EQ(column, c.expectedColumn);
    }
}

TEST_F(RecognitionCommandsTest, ContextMenuOffersTheJumpOnlyAtABracket)
{
    start();
    activate(0);
    TXCSynEditor *edit = editor(0)->ensureEdit();
    auto *menu = m_window->findChild<QMenu *>(u"pmEditors"_qs);
    ASSERT_NE(menu, nullptr);
    QAction *jump = m_window->actions()->action(u"aFindPairedBracket"_qs);
    struct RCase
    {
        int line, column;
        bool offered;
    };
    for (const RCase &c : {RCase{0, 1, true}, RCase{1, 4, false}}) {
        SCOPED_TRACE(c.line);
        edit->setCursorPosition(c.line, c.column);
        menu->popup(edit->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        // The menu offers or withholds the jump by showing or hiding the shared action, so its
        // visibility is the test of the offer.
        EXPECT_EQ(jump->isVisible(), c.offered);
        menu->hide();
        EXPECT_TRUE(jump->isVisible()) << "the shortcut works outside the menu";
    }
}

TEST_F(RecognitionCommandsTest, StatusBarCountsRepeatsOfTheSelection)
{
    start();
    activate(0);
    TXCSynEditor *edit = editor(0)->ensureEdit();
    TMainStatusBar *status = statusPanels(*m_window);
    // Read after each selection change; the count follows the selection with no command triggered.
    const auto message = [status] { return status->panelText(TMainStatusBar::MessagePanel); };

    edit->setSelection(2, 2, 2, 5); // "a" in quotes, also written once more on that line
    EXPECT_EQ(message(), localized(TextId::StatusRepeats) + u"1"_qs);
    edit->setSelection(2, 4, 2, 5); // a single character shows no count
    // The expected text is still the earlier count of 1, because a single-character selection
    // leaves the panel as it was.
    EXPECT_EQ(message(), localized(TextId::StatusRepeats) + u"1"_qs);
    edit->setSelection(2, 4, 2, 10); // a space in the selection still counts
    EXPECT_EQ(message(), localized(TextId::StatusRepeats) + u"2"_qs);
    edit->setSelection(1, 3, 1, 7); // "date" is there once
    EXPECT_EQ(message(), localized(TextId::StatusRepeats) + u"0"_qs);
}

} // namespace
