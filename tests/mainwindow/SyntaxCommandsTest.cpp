/*
 * Tests of the syntax commands: each command is fired by its action name through the fixture. The
 * test then checks the stored option, the checked state the actions show after updateAll, and what
 * the lexers of the open panels carry. Choosing a scheme has to reach both panels without touching
 * typed text. Each display switch has to flip its option on every trigger.
 */
#include "WindowFixture.h"

#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/SchemeLexer.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainActions.h"
#include "settings/Options.h"

#include <QAction>

namespace {

using SyntaxCommandsTest = WindowTest;

// Null when the edit has no lexer or a lexer of another class, which the ASSERT_NE below catches.
TSchemeLexer *lexerOf(TEditor *editor)
{
    return qobject_cast<TSchemeLexer *>(editor->ensureEdit()->lexer());
}

TEST_F(SyntaxCommandsTest, ChoosingASchemeRecoloursEveryPanel)
{
    start();
    typeInto(0);
    ASSERT_TRUE(documentAt(0)->isModified());
    const QString typed = editor(0)->ensureEdit()->documentText();
    ASSERT_TRUE(trigger("aSyntaxPython"));
    EXPECT_EQ(options().syntaxScheme, ssPython);
    // Checked states are refreshed only by updateAll, so the Python and default pair is read after
    // calling it.
    m_window->actions()->updateAll();
    EXPECT_TRUE(m_window->actions()->action(QStringLiteral("aSyntaxPython"))->isChecked());
    EXPECT_FALSE(m_window->actions()->action(QStringLiteral("aSyntaxTolvane"))->isChecked());

    // The theme reaches the panels too: the black Python scheme.
    optionsSet().set(&TOptions::theme, int(thBlack));
    // Both panels, 0 and 1, must carry the scheme, not only panel 0 that was typed into.
    for (const int index : {0, 1}) {
        SCOPED_TRACE(index);
        TSchemeLexer *lexer = lexerOf(editor(index));
        ASSERT_NE(lexer, nullptr);
        EXPECT_EQ(lexer->schemeIndex(), ssPython);
        EXPECT_EQ(lexer->theme(), thBlack);
        EXPECT_EQ(lexer->scheme().name, u"Python Black"_qs);
    }
    // Recolouring must leave panel 0's typed text and its modified flag as they were.
    EXPECT_EQ(editor(0)->ensureEdit()->documentText(), typed);
    EXPECT_TRUE(documentAt(0)->isModified());
}

TEST_F(SyntaxCommandsTest, SwitchesToggleTheirOptionsAndMirrorThem)
{
    // Pairs an action name with a pointer to the bool member of TOptions it flips, read back as
    // options().*option.
    struct Case
    {
        const char *command;
        bool TOptions::*option;
    };
    const Case cases[] = {
        {"aCodeFolding", &TOptions::codeFolding},
        {"aDisplayLeftIndents", &TOptions::leftIndents},
        {"aDisplaySpecChar", &TOptions::specialCharacters},
    };
    start();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        QAction *action = m_window->actions()->action(QString::fromLatin1(c.command));
        // Two rounds per switch, so each is seen going both ways and ends where it began.
        for (int round = 0; round < 2; ++round) {
            const bool before = options().*c.option;
            ASSERT_TRUE(trigger(c.command));
            EXPECT_EQ(options().*c.option, !before);
            m_window->actions()->updateAll();
            EXPECT_EQ(action->isChecked(), !before);
        }
    }
    // Setting the option directly, without the command, must still give the editor a fold style
    // other than NoFoldStyle.
    optionsSet().set(&TOptions::codeFolding, true);
    EXPECT_NE(editor(0)->ensureEdit()->folding(), QsciScintilla::NoFoldStyle);
}

} // namespace
