/*
 * Drives the main window's colour commands on panel 0 with the colour dialog replaced by a
 * callback. The callback records what the dialog opened on, changes the colour, and then accepts
 * or rejects. Change color reads the code under the caret. Choose color inserts a new code at the
 * caret. The tests compare the editor text and its undo history afterwards, and both commands need
 * an open configuration.
 */
#include "WindowFixture.h"
#include "mainwindow/EditorManager.h"

#include "dialogs/ColorDialog.h"
#include "editors/Editor.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/ColorCommands.h"
#include "mainwindow/MainActions.h"

#include <QAction>
#include <QComboBox>

namespace {

using ColorCommandsTest = WindowTest;

// Puts a line with a colour code into panel 0 and the caret at the given column.
void placeCaret(TXCSynEditor *edit, const QString &line, int column)
{
    edit->setText(line);
    edit->setCursorPosition(0, column);
}

TEST_F(ColorCommandsTest, ChangeColorOpensOnTheCodeAtTheCaretAndWritesBackInTheChosenNotation)
{
    start();
    activate(0);
    auto *commands = m_window->findChild<TColorCommands *>();
    ASSERT_NE(commands, nullptr);
    TXCSynEditor *edit = editor(0)->ensureEdit();
    // Every case inverts the colour, so 255,0,128 becomes 0,255,127: #FF0080 turns into #00FF7F.
    // The Pascal form lists blue first, so $8000FF turns into $7FFF00. Item 4 of the result list
    // writes the Pascal form even though the code was read as hex. A word that is no colour opens
    // on 0, and inverting it gives white.
    const struct
    {
        const char *line;
        int column;
        TColor opened;
        TStrFormat notation;
        int chosenItem; // of the result list, -1 to keep the notation
        const char *written;
    } cases[] = {
        {"\"c\": \"#FF0080\",", 9, makeColor(255, 0, 128), TStrFormat::sfHex, -1,
         "\"c\": \"#00FF7F\","},
        {"\"c\": 0xFF0080,", 8, makeColor(255, 0, 128), TStrFormat::sfC, -1, "\"c\": 0x00FF7F,"},
        {"\"c\": \"$8000FF\"", 7, makeColor(255, 0, 128), TStrFormat::sfPascal, -1,
         "\"c\": \"$7FFF00\""},
        {"\"c\": \"255,0,128\"", 9, makeColor(255, 0, 128), TStrFormat::sfRGB, -1,
         "\"c\": \"0,255,127\""},
        {"\"c\": \"#FF0080\"", 8, makeColor(255, 0, 128), TStrFormat::sfHex, 4,
         "\"c\": \"$7FFF00\""},
        {"\"c\": \"word\"", 8, 0, TStrFormat::sfHex, -1, "\"c\": \"#FFFFFF\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        placeCaret(edit, QString::fromLatin1(c.line), c.column);
        // These start values are ones the dialog never reports for these cases, so a match proves
        // the callback ran and set them.
        TColor opened = 1;
        TStrFormat notation = TStrFormat::sfNone;
        // Replaces the modal run; the command acts on the dialog result the callback returns.
        commands->setDialogRun([&](TColorPick &pick) {
            opened = pick.currentColor();
            notation = pick.resultFormat();
            pick.invert();
            if (c.chosenItem >= 0)
                pick.findChild<QComboBox *>(QStringLiteral("cbColorResult"))
                    ->setCurrentIndex(c.chosenItem);
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(trigger("aPmChangeColor"));
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(notation, c.notation);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.written));
        // One undo step brings the old text back.
        edit->undo();
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.line));
    }
}

TEST_F(ColorCommandsTest, CancelLeavesTheTextAndChooseColorInsertsAtTheCaret)
{
    start();
    activate(0);
    auto *commands = m_window->findChild<TColorCommands *>();
    ASSERT_NE(commands, nullptr);
    TXCSynEditor *edit = editor(0)->ensureEdit();
    placeCaret(edit, QStringLiteral("\"c\": \"#FF0080\""), 9);
    // The colour is changed before rejecting, so an unchanged line shows that a rejected dialog
    // writes nothing.
    commands->setDialogRun([](TColorPick &pick) {
        pick.invert();
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(trigger("aPmChangeColor"));
    EXPECT_EQ(edit->text(), QStringLiteral("\"c\": \"#FF0080\""));

    // Without a selection the dialog opens on white, written in the C notation.
    placeCaret(edit, QStringLiteral("\"c\": "), 5);
    TStrFormat notation = TStrFormat::sfNone;
    commands->setDialogRun([&](TColorPick &pick) {
        notation = pick.resultFormat();
        EXPECT_EQ(pick.newColor(), 0xFFFFFFu);
        pick.darker();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(trigger("aPmChooseColor"));
    EXPECT_EQ(notation, TStrFormat::sfC);
    // Darkening the white gives F2F2F2, which is inserted at column 5 and leaves the rest of the
    // line as it was.
    EXPECT_EQ(edit->text(), QStringLiteral("\"c\": 0xF2F2F2"));
}

TEST_F(ColorCommandsTest, CommandsNeedAnActivePanel)
{
    start();
    activate(0);
    EXPECT_TRUE(enabled("aPmChangeColor"));
    EXPECT_TRUE(enabled("aPmChooseColor"));
    // Closing all leaves no configuration, and that is what disables both commands.
    ASSERT_TRUE(trigger("aCloseAll"));
    ASSERT_EQ(m_window->manager().config(), nullptr);
    EXPECT_FALSE(enabled("aPmChangeColor"));
    EXPECT_FALSE(enabled("aPmChooseColor"));
}

} // namespace
