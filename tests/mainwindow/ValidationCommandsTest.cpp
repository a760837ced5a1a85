/*
 * Tests how validation results reach the status bar's validation panel and the open-files tree.
 * The cases cover typing an error and undoing it, switching panels, changing the language,
 * clicking the status to jump to the error, choosing the JSON notation, switching checks off and
 * on per kind, reloading, and clicking tree nodes. The ValidationTest helpers read three things:
 * the shown status text, the configuration index of the file whose result is shown, and a tree
 * node's invalid flag. Each test starts in English because every expected string is English.
 */
#include "WindowFixture.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/OpenFilesTree.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "support/TestFolders.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

namespace {

class ValidationTest : public WindowTest
{
protected:
    // Starts the window with `boot` (empty by default) and then fixes the language, so every
    // status string below is compared in its English wording.
    void startEnglish(const QString &boot = {})
    {
        start(boot);
        optionsSet().set(&TOptions::language, liEnglish);
    }
    // Text of the validation panel only; the tests expect it to be empty once no result is shown.
    [[nodiscard]] QString shown() const
    {
        return statusPanels(*m_window)->panelText(TMainStatusBar::ValidationPanel);
    }
    // Maps the document the status panel reports on back to its index in the loaded configuration;
    // the tests expect -1 when the panel is empty.
    [[nodiscard]] int shownIndex() const
    {
        return config()->indexOf(statusPanels(*m_window)->checkShown());
    }
    // The invalid flag that the open-files tree keeps for the node at configuration index `index`,
    // i.e. whether the node is drawn as failed.
    [[nodiscard]] bool drawnInvalid(int index) const
    {
        return openFilesOf(*m_window)->nodeState(index).invalid;
    }
    // Replaces the whole text of panel `index` through the control returned by ensureEdit, which
    // the panel may only create here.
    void setText(int index, const QString &text)
    {
        editor(index)->ensureEdit()->setDocumentText(text);
    }
    void clickStatusPanel()
    {
        QTest::mouseClick(statusPanels(*m_window)->panel(TMainStatusBar::ValidationPanel),
                          Qt::LeftButton);
    }
    // Refreshes every action first, so the check mark reflects the current options before it is
    // read.
    [[nodiscard]] bool checked(const char *id) const
    {
        m_window->actions()->updateAll();
        return m_window->actions()->action(QString::fromLatin1(id))->isChecked();
    }
};

TEST_F(ValidationTest, TypedErrorShowsItsPlaceAndFixingItShowsVerified)
{
    startEnglish();
    activate(1);
    EXPECT_EQ(shown(), QStringLiteral("JSON: Verified"));
    EXPECT_EQ(shownIndex(), 1);

    editor(1)->ensureEdit()->insertAt(QStringLiteral("@"), 0, 8);
    EXPECT_EQ(shown(), QStringLiteral("JSON: <@> (1:9)"));
    EXPECT_EQ(shownIndex(), 1);
    EXPECT_TRUE(drawnInvalid(1));
    EXPECT_FALSE(drawnInvalid(2));

    // An error in a panel that is not the active one colours its node but leaves the status.
    editor(2)->ensureEdit()->insertAt(QStringLiteral("}"), 0, 0);
    EXPECT_TRUE(drawnInvalid(2));
    EXPECT_EQ(shownIndex(), 1);

    // Undo removes the '@', so panel 1 checks clean again and its node loses the failed colour.
    editor(1)->ensureEdit()->undo();
    EXPECT_EQ(shown(), QStringLiteral("JSON: Verified"));
    EXPECT_FALSE(drawnInvalid(1));

    // The result follows the panel that becomes active.
    activate(2);
    EXPECT_EQ(shown(), QStringLiteral("JSON: <}> (1:1)"));
    EXPECT_EQ(shownIndex(), 2);
}

TEST_F(ValidationTest, ResultIsRewordedWhenTheLanguageChanges)
{
    startEnglish();
    activate(1);
    ASSERT_EQ(shown(), QStringLiteral("JSON: Verified"));
    // Only the word after the kind prefix changes. English is set back at the end, leaving the
    // language option as startEnglish set it.
    optionsSet().set(&TOptions::language, liRussian);
    EXPECT_EQ(shown(), QStringLiteral("JSON: Проверен"));
    optionsSet().set(&TOptions::language, liEnglish);
}

TEST_F(ValidationTest, ClickOnTheStatusPutsTheCaretBeforeTheWrongCharacter)
{
    startEnglish();
    // A character of two UTF-8 bytes before the error: the control counts bytes, the check
    // UTF-16 units.
    setText(1, QStringLiteral("{\r\n \"\u0451\": 1@ }\r\n"));
    activate(1);
    ASSERT_EQ(shown(), QStringLiteral("JSON: <@> (2:8)"));
    TXCSynEditor *edit = editor(1)->ensureEdit();
    // The caret is moved to the text start, so the check below passes only if the click moves it.
    edit->setCursorPosition(0, 0);
    activate(0);
    // The status keeps the failed panel until another panel's result is shown.
    activate(1);

    clickStatusPanel();
    // SCI_GETCURRENTPOS is a byte position, so finding '@' there proves that the column was
    // converted from UTF-16 units to bytes.
    const long caret = edit->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    EXPECT_EQ(edit->SendScintilla(QsciScintilla::SCI_GETCHARAT, static_cast<unsigned long>(caret)),
              '@');
    // The click also leaves panel 1 as the active panel.
    EXPECT_EQ(m_window->manager().stack()->ActiveIndex(), 1);

    // A success message is not a place to go to.
    edit->SendScintilla(QsciScintilla::SCI_DELETERANGE, static_cast<unsigned long>(caret), 1L);
    edit->setCursorPosition(0, 0);
    ASSERT_EQ(shown(), QStringLiteral("JSON: Verified"));
    // After a success message the click must not move the caret from 0,0.
    clickStatusPanel();
    int line = -1;
    int column = -1;
    edit->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 0);
    EXPECT_EQ(column, 0);
}

TEST_F(ValidationTest, NotationChoiceChecksTheXcFilesAgainAtOnce)
{
    startEnglish();
    setText(1, QStringLiteral("// note\r\n{ \"a\": 1 }\r\n"));
    activate(1);
    EXPECT_TRUE(checked("aJSONExtendedFormat"));
    EXPECT_EQ(shown(), QStringLiteral("JSON: Verified"));

    // Canonical notation rejects the // comment line. The same text therefore fails at its first
    // slash, (1:1), with no edit in between.
    ASSERT_TRUE(trigger("aJSONCanonicalFormat"));
    EXPECT_EQ(options().jsonFormat, jfCanonical);
    EXPECT_TRUE(checked("aJSONCanonicalFormat"));
    EXPECT_FALSE(checked("aJSONExtendedFormat"));
    EXPECT_EQ(shown(), QStringLiteral("JSON: </> (1:1)"));
    EXPECT_TRUE(drawnInvalid(1));

    // Edits from now on are read in the chosen notation as well.
    editor(1)->ensureEdit()->insertAt(QStringLiteral(" "), 2, 0);
    // A space inserted at the start of line index 2 leaves the comment line in place, so the fresh
    // check in canonical notation still fails.
    EXPECT_TRUE(documentAt(1)->validationFailed());

    ASSERT_TRUE(trigger("aJSONExtendedFormat"));
    EXPECT_EQ(shown(), QStringLiteral("JSON: Verified"));
    EXPECT_FALSE(drawnInvalid(1));
}

TEST_F(ValidationTest, SwitchingJsonChecksOffHidesResultsAndOnChecksAgain)
{
    startEnglish();
    activate(1);
    editor(1)->ensureEdit()->insertAt(QStringLiteral("}"), 0, 0);
    ASSERT_TRUE(drawnInvalid(1));

    // Switching off clears the status, its index and the node colour at once. Later edits then
    // produce no result at all, as HasResult shows.
    ASSERT_TRUE(trigger("aJSONValidate"));
    EXPECT_FALSE(options().validateJSON);
    EXPECT_FALSE(checked("aJSONValidate"));
    EXPECT_EQ(shown(), QString());
    EXPECT_EQ(shownIndex(), -1);
    EXPECT_FALSE(drawnInvalid(1));
    editor(1)->ensureEdit()->insertAt(QStringLiteral("}"), 0, 0);
    EXPECT_FALSE(documentAt(1)->validInfo().HasResult);
    EXPECT_EQ(shown(), QString());

    // The missing file nobody created is left alone.
    ASSERT_TRUE(trigger("aJSONValidate"));
    EXPECT_TRUE(options().validateJSON);
    // Switching on re-checks panel 1, which holds both inserted '}' characters, so the error is
    // again at (1:1).
    EXPECT_EQ(shown(), QStringLiteral("JSON: <}> (1:1)"));
    EXPECT_TRUE(drawnInvalid(1));
    // Index 3 is the missing file; the switch leaves it disabled and without a result.
    EXPECT_FALSE(documentAt(3)->validInfo().Enabled);
    EXPECT_FALSE(documentAt(3)->validInfo().HasResult);
}

TEST_F(ValidationTest, CreatedMissingFileIsCheckedFromItsFirstEdit)
{
    startEnglish();
    TOpenFilesTree *behaviour = openFilesOf(*m_window);
    // Double-clicking the missing file's node shows its panel. No check has run at that point, and
    // the first edit, '{ ]', fails and colours the node.
    behaviour->nodeDoubleClicked(behaviour->nodeOf(3));
    ASSERT_TRUE(editor(3)->Shown());
    EXPECT_FALSE(documentAt(3)->validInfo().HasResult);
    editor(3)->ensureEdit()->insertAt(QStringLiteral("{ ]"), 0, 0);
    EXPECT_TRUE(documentAt(3)->validationFailed());
    EXPECT_TRUE(drawnInvalid(3));
}

TEST_F(ValidationTest, EachKindIsCheckedByItsOwnCheckerOrNotAtAll)
{
    // The boot file names four files inside ${...} values, which gives a configuration of five
    // files. The rows below take the named files as indexes 1 to 4, in the order written.
    const QString boot =
        writeFile(m_folder.path(), QStringLiteral("kinds.xc"),
                  "{\r\n  \"x\": ${\"x.xml\":\"x\"},\r\n  \"i\": ${\"s.ini\":\"i\"},\r\n"
                  "  \"t\": ${\"n.txt\":\"t\"},\r\n  \"e\": ${\"blank.xc\":\"e\"}\r\n}\r\n");
    // The XML closes <a> while <b> is still open, and the INI section header lacks its ']', so
    // both checks fail. The text file is not JSON but has no checker, and the .xc file holds only
    // blank lines.
    writeFile(m_folder.path(), QStringLiteral("x.xml"), "<a><b></a>\r\n");
    writeFile(m_folder.path(), QStringLiteral("s.ini"), "[section\r\nkey=value\r\n");
    writeFile(m_folder.path(), QStringLiteral("n.txt"), "{ not json\r\n");
    writeFile(m_folder.path(), QStringLiteral("blank.xc"), "\r\n\r\n   \r\n");
    startEnglish(boot);
    ASSERT_EQ(m_window->manager().config()->count(), 5);

    struct Row
    {
        const char *name;
        int index;
        const char *prefix;
        bool failed;
    };
    // Each row compares only the start of the status, up to the length of its prefix. The text
    // row's empty prefix matches any status, but its node must not be marked failed.
    const Row rows[] = {
        {"xml", 1, "XML: <", true},
        {"ini", 2, "INI: <", true},
        {"text", 3, "", false},
        {"blank lines", 4, "EMPT: Verified", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        activate(row.index);
        const QString prefix = QString::fromLatin1(row.prefix);
        EXPECT_EQ(shown().left(prefix.size()), prefix);
        EXPECT_EQ(drawnInvalid(row.index), row.failed);
    }
    // The text file never gets a check at all.
    EXPECT_FALSE(documentAt(3)->validInfo().Enabled);

    // Switching XML checks off clears the active XML file's status and its failed colour.
    activate(1);
    // Index 2 is the INI file; its failed colour stays while the XML checks are off.
    ASSERT_TRUE(trigger("aXMLValidate"));
    EXPECT_EQ(shown(), QString());
    EXPECT_FALSE(drawnInvalid(1));
    EXPECT_TRUE(drawnInvalid(2));
    // Switching XML checks on again checks the active XML file at once.
    ASSERT_TRUE(trigger("aXMLValidate"));
    EXPECT_TRUE(shown().startsWith(QStringLiteral("XML: <")));
}

TEST_F(ValidationTest, ReloadChecksTheTextFromDisk)
{
    startEnglish();
    activate(1);
    editor(1)->ensureEdit()->insertAt(QStringLiteral("}"), 0, 0);
    ASSERT_TRUE(drawnInvalid(1));
    // Reloading replaces the edited text with the file on disk, which never held the '}', so the
    // check that follows passes.
    ASSERT_TRUE(m_window->manager().config()->ReloadFile(documentAt(1), false).ok());
    EXPECT_EQ(shown(), QStringLiteral("JSON: Verified"));
    EXPECT_FALSE(drawnInvalid(1));
}

TEST_F(ValidationTest, TreeClickShowsTheFilesResultAndAHiddenPanelIsNotEntered)
{
    startEnglish();
    activate(1);
    editor(2)->ensureEdit()->insertAt(QStringLiteral("}"), 0, 0);
    TOpenFilesTree *behaviour = openFilesOf(*m_window);
    // A single click on a tree node shows that file's result even though panel 1 stays active.
    behaviour->nodeClicked(behaviour->nodeOf(2));
    EXPECT_EQ(shown(), QStringLiteral("JSON: <}> (1:1)"));
    EXPECT_EQ(shownIndex(), 2);

    // The missing file has no check: its click empties the panel.
    behaviour->nodeClicked(behaviour->nodeOf(3));
    EXPECT_EQ(shown(), QString());
    EXPECT_EQ(shownIndex(), -1);

    // With panel 2's result shown but its panel hidden, clicking the status must not move
    // activation away from panel 1.
    behaviour->nodeClicked(behaviour->nodeOf(2));
    m_window->manager().stack()->SetShown(editor(2), false);
    clickStatusPanel();
    EXPECT_EQ(m_window->manager().stack()->ActiveIndex(), 1);
}

} // namespace
