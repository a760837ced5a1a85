/*
 * Checks how the main window reacts when another program changes, creates or deletes files of the
 * open configuration. The fixture writes a.xc, which panel 1 shows, and rewrites it behind the
 * editor's back. A watcher then either reloads an unmodified panel as a single undo step or, when
 * the panel holds typed text, shows a bar with Keep mine, Reload and Compare. Saving checks the
 * disk itself, so a change the watcher has not handled yet still brings a question. QTRY macros
 * run the event loop until the watcher has acted.
 */
#include "WindowFixture.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "config/XCConfig.h"
#include "dialogs/DiskCompareDialog.h"
#include "document/FileDocument.h"
#include "editors/DiskChangeBar.h"
#include "editors/Editor.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/OpenFilesModel.h"
#include "mainwindow/ReferenceLiveCheck.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "support/TestFolders.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {

// a.xc of eight lines, as the fixture's panel 1 shows it.
const QByteArray eightLines = "{\r\n  \"a\": 1,\r\n  \"b\": 2,\r\n  \"c\": 3,\r\n  \"d\": 4,\r\n"
                              "  \"e\": 5,\r\n  \"f\": 6\r\n}\r\n";
// Differs from eightLines only in the value of "f", 60 instead of 6, so a diff against it has one
// changed line.
const QByteArray theirs = "{\r\n  \"a\": 1,\r\n  \"b\": 2,\r\n  \"c\": 3,\r\n  \"d\": 4,\r\n"
                          "  \"e\": 5,\r\n  \"f\": 60\r\n}\r\n";
// Typed at the start of panel 1, which makes the editor text one line longer than the file.
const QString typed = u"// mine\r\n"_qs;

class DiskChangesWindowTest : public WindowTest
{
public:
    void startWithEightLines()
    {
        // Written before start so that panel 1 loads these eight lines; English keeps the status
        // messages comparable with the strings below.
        writeFile(m_folder.path(), u"a.xc"_qs, eightLines);
        start();
        optionsSet().set(&TOptions::language, int(liEnglish));
        activate(1);
    }

    // The bar is looked up on each call and may be absent, hence the null checks in the callers.
    [[nodiscard]] TDiskChangeBar *bar(int index) const
    {
        return editor(index)->findChild<TDiskChangeBar *>();
    }
    [[nodiscard]] bool barShown(int index) const
    {
        // Visibility is taken relative to the editor, so the answer does not depend on the window
        // being on screen.
        return bar(index) && bar(index)->isVisibleTo(editor(index));
    }
    void click(int index, const char *button) const
    {
        // A fatal assertion here only leaves this helper, and the calling test goes on to its own
        // checks.
        ASSERT_NE(bar(index), nullptr);
        auto *found = bar(index)->findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_NE(found, nullptr) << button;
        found->click();
    }
    [[nodiscard]] QString message() const
    {
        return statusPanels(*m_window)->panelText(TMainStatusBar::MessagePanel);
    }
    // Types into panel 1 and lets another program change its file: the bar comes.
    void conflictInA()
    {
        typeInto(1, typed);
        writeFile(m_folder.path(), u"a.xc"_qs, theirs);
        // Runs the event loop until the watcher has seen the write and shown the bar.
        QTRY_VERIFY(barShown(1));
    }
};

TEST_F(DiskChangesWindowTest, AnUnmodifiedPanelTakesTheFilesTextAsOneUndoStep)
{
    struct Row
    {
        const char *name;
        QByteArray written;
        int caretLine; // the caret stands on line 3 before
    };
    const Row rows[] = {
        {"a line changed below the caret", theirs, 3},
        {"a line added above the caret", "// added\r\n" + eightLines, 4},
    };
    startWithEightLines();
    TXCSynEditor *edit = editor(1)->ensureEdit();
    ASSERT_NE(edit, nullptr);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a clean panel holding the eight lines. The undo buffer is then
        // emptied so that the reload under test is the only step that can be undone.
        writeFile(m_folder.path(), u"a.xc"_qs, eightLines);
        QTRY_COMPARE(edit->text(), QString::fromUtf8(eightLines));
        ASSERT_FALSE(documentAt(1)->isModified());
        edit->setCursorPosition(3, 4);
        edit->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);

        writeFile(m_folder.path(), u"a.xc"_qs, row.written);
        QTRY_COMPARE(edit->text(), QString::fromUtf8(row.written));
        EXPECT_EQ(documentAt(1)->text(), QString::fromUtf8(row.written));
        EXPECT_FALSE(documentAt(1)->isModified());
        EXPECT_FALSE(barShown(1));
        // The reload is quiet: no bar appears, only a status message.
        EXPECT_TRUE(message().contains(u"Reloaded from disk: a.xc"_qs)) << message().toStdString();
        int line = -1;
        int column = -1;
        edit->getCursorPosition(&line, &column);
        EXPECT_EQ(line, row.caretLine);

        // One undo takes the whole reload back, and it was the only step.
        ASSERT_TRUE(edit->isUndoAvailable());
        edit->undo();
        EXPECT_EQ(edit->text(), QString::fromUtf8(eightLines));
        EXPECT_FALSE(edit->isUndoAvailable());
        EXPECT_TRUE(documentAt(1)->isModified()) << "the file holds the reloaded text";
        edit->redo();
        EXPECT_FALSE(documentAt(1)->isModified());
    }
}

TEST_F(DiskChangesWindowTest, KeepMineLeavesTheTextForASaveThatAsksNothing)
{
    startWithEightLines();
    conflictInA();
    // The watcher leaves the document as typed: the typed line followed by the original eight
    // lines, not the other program's text.
    const QString mine = typed + QString::fromUtf8(eightLines);
    EXPECT_EQ(documentAt(1)->text(), mine);
    EXPECT_TRUE(message().contains(u"Changed on disk, your text kept: a.xc"_qs))
        << message().toStdString();

    // Keeping mine acknowledges the disk change, so the next save overwrites it without asking and
    // writes exactly the bytes the document would save.
    click(1, "bDiskKeepMine");
    EXPECT_FALSE(barShown(1));
    EXPECT_TRUE(documentAt(1)->isModified());
    EXPECT_EQ(documentAt(1)->text(), mine);
    ASSERT_TRUE(trigger("aSave"));
    EXPECT_TRUE(m_boxes.questions.isEmpty()) << m_boxes.questions.join(u'\n').toStdString();
    EXPECT_EQ(readAll(path(u"a.xc"_qs)), documentAt(1)->bytesToSave().value());
    EXPECT_FALSE(documentAt(1)->isModified());
}

TEST_F(DiskChangesWindowTest, ReloadOnTheBarIsOneUndoStep)
{
    startWithEightLines();
    TXCSynEditor *edit = editor(1)->ensureEdit();
    conflictInA();
    // Taken after the bar has appeared, so this is the typed text the undo must bring back.
    const QString mine = edit->text();
    click(1, "bDiskReload");
    EXPECT_FALSE(barShown(1));
    EXPECT_EQ(edit->text(), QString::fromUtf8(theirs));
    EXPECT_FALSE(documentAt(1)->isModified());
    // Undoing the reload restores the typed text and marks the panel modified again, since it now
    // differs from the file.
    edit->undo();
    EXPECT_EQ(edit->text(), mine);
    EXPECT_EQ(documentAt(1)->text(), mine);
    EXPECT_TRUE(documentAt(1)->isModified());
}

TEST_F(DiskChangesWindowTest, CompareShowsTheLinesThatDiffer)
{
    startWithEightLines();
    conflictInA();
    click(1, "bDiskCompare");
    // The dialog is a child of the main window and stays open until it is closed.
    auto *dialog = m_window->findChild<TDiskCompareDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const auto *view = dialog->findChild<QPlainTextEdit *>();
    ASSERT_NE(view, nullptr);
    const QStringList lines = view->toPlainText().split(u'\n');
    // The changes are close enough for one hunk: all 8 lines on disk, all 9 in the editor.
    for (const QString &expected : {u"@@ -1,8 +1,9 @@"_qs, u"+// mine"_qs, u"-  \"f\": 60"_qs,
                                    u"+  \"f\": 6"_qs, u"   \"e\": 5,"_qs}) {
        SCOPED_TRACE(expected.toStdString());
        EXPECT_TRUE(lines.contains(expected)) << view->toPlainText().toStdString();
    }
    EXPECT_TRUE(barShown(1)) << "comparing decides nothing";
    dialog->close();
}

TEST_F(DiskChangesWindowTest, SavingOverAnotherProgramsChangeAsksFirst)
{
    struct Row
    {
        const char *name;
        const char *command;
        TMessageBoxes::TAnswer answer;
        bool written;
    };
    // Each answer is tried from both Save and Save all, and both must ask the same single question
    // naming the file.
    const Row rows[] = {
        {"Save, no", "aSave", TMessageBoxes::mbNo, false},
        {"Save, yes", "aSave", TMessageBoxes::mbYes, true},
        {"Save all, no", "aSaveAll", TMessageBoxes::mbNo, false},
        {"Save all, yes", "aSaveAll", TMessageBoxes::mbYes, true},
    };
    startWithEightLines();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the file as the panel shows it, and waits until the watcher has
        // reloaded it and the panel is clean.
        writeFile(m_folder.path(), u"a.xc"_qs, eightLines);
        QTRY_COMPARE(documentAt(1)->text(), QString::fromUtf8(eightLines));
        QTRY_VERIFY(!documentAt(1)->isModified());
        typeInto(1, typed);
        // Written and saved over at once, before any notification is handled: the save
        // looks for itself.
        writeFile(m_folder.path(), u"a.xc"_qs, theirs);
        m_boxes.questions.clear();
        m_boxes.answer = row.answer;
        ASSERT_TRUE(trigger(row.command));
        // Set back to No, so any later question in the row is declined.
        m_boxes.answer = TMessageBoxes::mbNo;
        EXPECT_EQ(m_boxes.questions,
                  QStringList{localized(TextId::MsgOverwriteDiskChange).arg(path(u"a.xc"_qs))});
        // Yes writes the panel's bytes and clears the modified flag. No leaves the other program's
        // text in the file and the panel modified.
        EXPECT_EQ(readAll(path(u"a.xc"_qs)),
                  row.written ? documentAt(1)->bytesToSave().value() : theirs);
        EXPECT_EQ(documentAt(1)->isModified(), !row.written);
        if (row.written) {
            EXPECT_FALSE(barShown(1));
        } else {
            // The watcher comes to the change afterwards and keeps the text.
            QTRY_VERIFY(barShown(1));
            EXPECT_EQ(documentAt(1)->text(), typed + QString::fromUtf8(eightLines));
            // Reloading removes the bar and the typed line before the next row.
            click(1, "bDiskReload");
        }
    }
}

// Save all writes what was changed here and nothing else: a file only another program changed,
// or one deleted on disk, is left as that program left it, without a question.
TEST_F(DiskChangesWindowTest, SaveAllLeavesFilesNobodyChangedHere)
{
    startWithEightLines();
    // Only panel 2 gets typed text. a.xc is changed on disk and the file at m_boot is removed,
    // neither of them through the editor.
    typeInto(2, typed);
    writeFile(m_folder.path(), u"a.xc"_qs, theirs);
    ASSERT_TRUE(QFile::remove(m_boot));
    m_boxes.questions.clear();

    ASSERT_TRUE(trigger("aSaveAll"));
    EXPECT_TRUE(m_boxes.questions.isEmpty());
    EXPECT_TRUE(m_boxes.errors.isEmpty());
    EXPECT_EQ(readAll(path(u"a.xc"_qs)), theirs);
    EXPECT_FALSE(QFileInfo::exists(m_boot)) << "a deleted file is not made again";
    // Panel 2's typed text reaches its file, and the panel ends up clean.
    EXPECT_TRUE(readAll(documentAt(2)->fileName()).contains("// mine"));
    EXPECT_FALSE(documentAt(2)->isModified());
}

TEST_F(DiskChangesWindowTest, AMissingFileThatAppearsIsReadAndItsReferencesCheckedAgain)
{
    start();
    optionsSet().set(&TOptions::language, int(liEnglish));
    const TReferenceLiveCheck *check = m_window->manager().referenceCheck();
    ASSERT_NE(check, nullptr);
    // The check runs in the background: its first findings come a moment after loading.
    QTRY_VERIFY(check->references().brokenCount() >= 1);
    // The count is taken after the first findings, so the drop by one further down is measured
    // against it.
    const int broken = check->references().brokenCount();
    // Row 2 under the tree's first root item is the entry for file index 3, which starts out
    // marked missing.
    const QModelIndex root = filesTreeOf(*m_window)->model()->index(0, 0);
    const QModelIndex missing = filesTreeOf(*m_window)->model()->index(2, 0, root);
    ASSERT_EQ(missing.data(OpenFilesModel::FileIndexRole).toInt(), 3);
    ASSERT_TRUE(missing.data(OpenFilesModel::MissingRole).toBool());

    // Creating the missing file makes the window read it, clear the missing mark and report it in
    // the status bar. It also has the references checked again, which repairs exactly one broken
    // reference.
    writeFile(m_folder.path(), u"missing.xc"_qs, "{ \"m\": 1 }\r\n");
    QTRY_COMPARE(documentAt(3)->state(), FileDocument::State::Read);
    EXPECT_EQ(documentAt(3)->text(), u"{ \"m\": 1 }\r\n"_qs);
    EXPECT_FALSE(missing.data(OpenFilesModel::MissingRole).toBool());
    EXPECT_TRUE(message().contains(u"Appeared on disk: missing.xc"_qs)) << message().toStdString();
    QTRY_COMPARE(check->references().brokenCount(), broken - 1);
}

TEST_F(DiskChangesWindowTest, ActivatingTheApplicationLooksAtTheFilesAtOnce)
{
    startWithEightLines();
    writeFile(m_folder.path(), u"a.xc"_qs, theirs);
    // Without the event loop, no notification can have been handled yet.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    // The state change is handled synchronously, so the disk check runs within the emit and the
    // panel already holds the file's text.
    EXPECT_EQ(documentAt(1)->text(), QString::fromUtf8(theirs));
}

} // namespace
