/*
 * Tests TXCConfig, which loads a boot file and follows the ${"file":"key"} references in it. Each
 * file it finds gets an entry in Information(), a panel in the TEditors stack and a node under one
 * root in the tree widget. The fixture supplies the window, box, scroll bar and tree that
 * LoadConfig lays the panels into, and each test calls LoadConfig before anything else on
 * m_config. The tests cover the layout of panels, headers and nodes, the single view, saving one
 * or all files, backups, reloads, and validation by file kind with its change signal.
 */
#include "editors/XCConfig.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file reads as empty.
QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString headerName(const TEditor *editor)
{
    // Every dash is removed and the rest trimmed, so the header compares with a bare name; a dash
    // inside a file name would be removed too.
    return editor->Header()->text().remove(QLatin1Char('-')).trimmed();
}

class XCConfigTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_window.resize(800, 900);
        m_box = new QWidget(&m_window);
        // The box is 779 pixels wide inside the 800-pixel window, and the single-view test
        // compares a panel's geometry with its rect.
        m_box->setGeometry(0, 0, 779, 900);
        m_bar = new QScrollBar(Qt::Vertical, &m_window);
        m_window.show();
    }

    void load(const QString &boot, const RValidationOptions &validation = {})
    {
        RLoadOptions options;
        options.Validation = validation;
        // The widgets go to LoadConfig in the order null, scroll bar, tree, box; ShowStack runs
        // before any test reads which panels are shown.
        m_config.LoadConfig(boot, 0, true, {nullptr, m_bar, &m_tree, m_box}, options);
        m_config.Editors()->ShowStack();
    }

    QString writeSample()
    {
        // Only three files are written while the boot file names four, so missing.xc becomes the
        // one missing entry; the boot file's path is returned for load.
        writeFile(m_folder.path(), QStringLiteral("a.xc"), "{ \"a\": 1 }\r\n");
        writeFile(m_folder.path(), QStringLiteral("sub/b.xc"), "{ \"b\": 2 }\r\n");
        return writeFile(m_folder.path(), QStringLiteral("@xvm.xc"),
                         "{\r\n  \"a\": ${\"a.xc\":\"a\"},\r\n  \"b\": ${\"sub/b.xc\":\"b\"},\r\n"
                         "  \"c\": ${\"missing.xc\":\"c\"}\r\n}\r\n");
    }

    QTemporaryDir m_folder;
    QWidget m_window;
    QWidget *m_box = nullptr;
    QScrollBar *m_bar = nullptr;
    QTreeWidget m_tree;
    TXCConfig m_config;
};

TEST_F(XCConfigTest, EveryFileGetsAPanelHeaderAndNode)
{
    load(writeSample());
    TEditors *editors = m_config.Editors();
    // Panels follow the order of Information: the boot file first, then its references in the
    // order they appear.
    ASSERT_EQ(editors->Count(), 4);
    EXPECT_EQ(headerName(editors->Items(0)), QStringLiteral("@xvm.xc"));
    EXPECT_EQ(headerName(editors->Items(1)), QStringLiteral("a.xc"));
    EXPECT_EQ(headerName(editors->Items(2)), QStringLiteral("sub/b.xc"));
    EXPECT_EQ(headerName(editors->Items(3)), QStringLiteral("missing.xc"));
    EXPECT_EQ(editors->Items(2)->text(), QStringLiteral("{ \"b\": 2 }\r\n"));
    EXPECT_FALSE(editors->Items(3)->Shown()) << "a missing file's panel is hidden";
    EXPECT_EQ(editors->ShownCount(), 3);
    EXPECT_TRUE(m_bar->isVisible());

    ASSERT_EQ(m_tree.topLevelItemCount(), 1);
    const QTreeWidgetItem *root = m_tree.topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("@xvm.xc"));
    ASSERT_EQ(root->childCount(), 3);
    // A node shows the short name with the relative path in brackets; the missing file still has a
    // node, left unchecked.
    EXPECT_EQ(root->child(1)->text(0), QStringLiteral("b.xc [sub/b.xc]"));
    EXPECT_EQ(root->child(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(root->child(2)->checkState(0), Qt::Unchecked);

    // A tick shows or hides the panel.
    m_tree.topLevelItem(0)->child(0)->setCheckState(0, Qt::Unchecked);
    // Child 0 is the node for panel 1, since the boot file is the root and not a child.
    EXPECT_FALSE(editors->Items(1)->Shown());
    m_tree.topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(editors->Items(1)->Shown());
}

TEST_F(XCConfigTest, TheSampleConfigurationGetsAPanelPerFile)
{
    ASSERT_TRUE(copyTree(QStringLiteral(TOLVANE_SOURCE_DIR "/examples"), m_folder.path()));
    m_config.LoadConfig(m_folder.filePath(QStringLiteral("@xvm.xc")), 2, true,
                        {nullptr, m_bar, &m_tree, m_box}, {});
    const TXCConfigInformation *files = m_config.Information();
    TEditors *editors = m_config.Editors();
    ASSERT_EQ(editors->Count(), files->Count());
    int missing = 0;
    for (int i = 0; i < files->Count(); ++i) {
        const TXCFileInformation &entry = files->Items[size_t(i)];
        SCOPED_TRACE(entry.RelativeName.toStdString());
        // Only the boot file's header uses its short name; every other header shows the relative
        // name.
        EXPECT_EQ(headerName(editors->Items(i)), i == 0 ? entry.ShortName : entry.RelativeName);
        EXPECT_EQ(editors->Items(i)->Shown(), !entry.Missing);
        if (entry.Missing) {
            ++missing;
            EXPECT_TRUE(editors->Items(i)->text().isEmpty());
        } else {
            EXPECT_FALSE(editors->Items(i)->text().isEmpty());
        }
    }
    EXPECT_EQ(missing, 1) << "the sample names one file that does not exist";
    // ShownCount is one less because of the missing file, while the tree is one less because of
    // the root, which is not a child; the missing file keeps its node.
    EXPECT_EQ(editors->ShownCount(), files->Count() - 1);
    EXPECT_EQ(m_tree.topLevelItem(0)->childCount(), files->Count() - 1);
}

TEST_F(XCConfigTest, FewerThanTwoExistingFilesGiveTheSingleView)
{
    const QString boot =
        writeFile(m_folder.path(), QStringLiteral("xvm.xc"), "{ \"a\": ${\"gone.xc\":\"a\"} }");
    load(boot);
    TEditors *editors = m_config.Editors();
    EXPECT_EQ(m_config.Information()->Count(), 2);
    ASSERT_EQ(editors->Count(), 1);
    EXPECT_EQ(headerName(editors->Items(0)), QStringLiteral("xvm.xc"));
    // The single panel fills the box, the scroll bar stays hidden and the root has no children.
    EXPECT_EQ(editors->Items(0)->geometry(), m_box->rect());
    EXPECT_FALSE(m_bar->isVisible());
    ASSERT_EQ(m_tree.topLevelItemCount(), 1);
    EXPECT_EQ(m_tree.topLevelItem(0)->childCount(), 0);
}

TEST_F(XCConfigTest, TheDefaultConfigurationLoadsEveryFile)
{
    REQUIRE_TEST_DATA(QStringLiteral("xvm-default"));
    ASSERT_TRUE(copyTree(testDataPath(QStringLiteral("xvm-default")), m_folder.path()));
    load(m_folder.filePath(QStringLiteral("@xvm.xc")));
    const TXCConfigInformation *files = m_config.Information();
    TEditors *editors = m_config.Editors();
    ASSERT_GT(files->Count(), 30);
    EXPECT_EQ(editors->Count(), files->Count());
    for (int i = 0; i < files->Count(); ++i) {
        SCOPED_TRACE(files->Items[size_t(i)].RelativeName.toStdString());
        EXPECT_EQ(editors->Items(i)->Shown(), !files->Items[size_t(i)].Missing);
        EXPECT_FALSE(editors->Items(i)->Modified());
    }
    EXPECT_LE(editors->TotalShownHeight(), 32000);
    EXPECT_EQ(readAll(files->Items[0].FileName).mid(3).left(3), QByteArray("/**"));
    EXPECT_EQ(editors->Items(0)->text().left(3), QStringLiteral("/**"));

    // A panel far below the view has no edit control yet; its text is saved all the same.
    const int last = editors->LastShown();
    // The last shown panel lies far below the box and has no edit control yet; SaveFile must still
    // write its stored text back byte for byte.
    ASSERT_FALSE(editors->Items(last)->hasEdit());
    const QString lastFile = files->Items[size_t(last)].FileName;
    const QByteArray before = readAll(lastFile);
    ASSERT_TRUE(m_config.SaveFile(last, {}, false, false).ok());
    EXPECT_EQ(readAll(lastFile), before);
    EXPECT_FALSE(editors->Items(last)->text().isEmpty());
}

TEST_F(XCConfigTest, SaveAllReportsEachFileThatCannotBeWritten)
{
    load(writeSample());
    TEditors *editors = m_config.Editors();
    // Panels 1 and 2 become modified, while the missing file in panel 3 is left untouched.
    editors->Items(1)->Edit()->append(QStringLiteral("// a"));
    editors->Items(2)->Edit()->append(QStringLiteral("// b"));
    // The file becomes a folder, which no save can replace.
    const QString a = m_folder.filePath(QStringLiteral("a.xc"));
    ASSERT_TRUE(QFile::remove(a));
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("a.xc")));

    // Saving goes on past the failure: only a.xc is reported, b.xc is written and no longer
    // modified, and missing.xc is not created.
    const std::vector<RSaveFailure> failures = m_config.SaveAllFiles(false);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].FileName, a);
    EXPECT_FALSE(failures[0].Reason.detail.isEmpty());
    EXPECT_TRUE(editors->Items(1)->Modified());
    EXPECT_FALSE(editors->Items(2)->Modified());
    EXPECT_TRUE(readAll(m_folder.filePath(QStringLiteral("sub/b.xc"))).contains("// b"));
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("missing.xc"))))
        << "a missing file that was not typed into is not created";
}

TEST_F(XCConfigTest, SaveWithBackupAndReloadFromIt)
{
    load(writeSample());
    TEditor *a = m_config.Editors()->Items(1);
    a->Edit()->setText(QStringLiteral("{ \"a\": 2 }\r\n"));
    // With the last argument true, the old bytes of a.xc end up in a.xc.backup and the new text in
    // a.xc.
    ASSERT_TRUE(m_config.SaveFile(1, {}, false, true).ok());
    const QString fileName = m_folder.filePath(QStringLiteral("a.xc"));
    EXPECT_EQ(readAll(fileName + QStringLiteral(".backup")), "{ \"a\": 1 }\r\n");
    EXPECT_TRUE(readAll(fileName).endsWith("{ \"a\": 2 }\r\n"));

    // Reloading with true takes the text from the backup, so the panel differs from the saved file
    // and stays modified.
    ASSERT_TRUE(m_config.ReloadFile(1, true));
    EXPECT_EQ(a->text(), QStringLiteral("{ \"a\": 1 }\r\n"));
    EXPECT_TRUE(a->Modified()) << "the backup's text is not yet in the file";
    // Index 7 lies past the four panels, so reload reports false.
    EXPECT_FALSE(m_config.ReloadFile(7, false));
    EXPECT_TRUE(m_config.BackupAllFiles());
}

TEST_F(XCConfigTest, SaveAsRenamesTheEntryAndItsHeader)
{
    load(writeSample());
    const QString newName = m_folder.filePath(QStringLiteral("other/renamed.xc"));
    // Saving as a name in the folder other, which did not exist before, moves entry 1 there; its
    // header and tree node, child 0, follow.
    ASSERT_TRUE(m_config.SaveFile(1, newName, false, false).ok());
    EXPECT_EQ(m_config.Information()->Items[1].FileName, newName);
    EXPECT_EQ(headerName(m_config.Editors()->Items(1)), QStringLiteral("other/renamed.xc"));
    EXPECT_EQ(m_tree.topLevelItem(0)->child(0)->text(0),
              QStringLiteral("renamed.xc [other/renamed.xc]"));

    const QString typed = m_folder.filePath(QStringLiteral("missing.xc"));
    // Typing into the missing file's panel makes SaveAllFiles create the file and clear its
    // Missing flag.
    m_config.Editors()->Items(3)->Edit()->setText(QStringLiteral("{}"));
    ASSERT_TRUE(m_config.SaveAllFiles(false).empty());
    EXPECT_TRUE(QFile::exists(typed)) << "a missing file that was typed into is created";
    EXPECT_FALSE(m_config.Information()->Items[3].Missing);
}

TEST_F(XCConfigTest, LoadChecksTheFilesWhoseKindIsSwitchedOn)
{
    writeFile(m_folder.path(), QStringLiteral("x.xml"), "<a></b>\r\n");
    // The XML file closes a tag it never opened, and the .xc file holds a stray ], so both texts
    // fail when checked.
    writeFile(m_folder.path(), QStringLiteral("a.xc"), "{ ] }\r\n");
    const QString boot = writeFile(m_folder.path(), QStringLiteral("@xvm.xc"),
                                   "{ \"x\": ${\"x.xml\":\"x\"}, \"a\": ${\"a.xc\":\"a\"} }\r\n");
    RValidationOptions validation;
    // XML checking is off from the start, while the .xc file is checked as extended JSON by
    // default.
    validation.XML = false;
    load(boot, validation);
    ASSERT_EQ(m_config.Editors()->Count(), 3);
    const TEditor *xml = m_config.Editors()->Items(1);
    const TEditor *xc = m_config.Editors()->Items(2);
    EXPECT_FALSE(xml->ValidInfo().Enabled);
    EXPECT_FALSE(xml->ValidInfo().HasResult);
    EXPECT_TRUE(xc->ValidationFailed()) << "the loaded text is checked at once";
    EXPECT_EQ(xc->ValidInfo().Result.Kind, fkJSONExtended);

    // Switching a kind on checks its files at once, without waiting for an edit.
    m_config.SetKindValidation(fkXML, true);
    EXPECT_TRUE(xml->ValidationFailed());
    EXPECT_EQ(xml->ValidInfo().Result.Kind, fkXML);
    // Switching off hides the result but keeps it for the record.
    m_config.SetKindValidation(fkXML, false);
    EXPECT_FALSE(xml->ValidationFailed());
    EXPECT_TRUE(xml->ValidInfo().Result.Failed);
}

TEST_F(XCConfigTest, OnlyAChangedResultIsReported)
{
    load(writeSample());
    TEditor *editor = m_config.Editors()->Items(1);
    QSignalSpy changes(m_config.Editors(), &TEditors::validationChanged);
    struct Step
    {
        const char *name;
        int line;
        int index;
        const char *typed;
        int reports;
    };
    // "{ \"a\": 1 }" in turn: valid edits, an error, an edit after the error, a fix.
    const Step steps[] = {
        {"space inside a valid text", 0, 1, " ", 0},
        {"digit inside a valid value", 0, 8, "2", 0},
        {"error", 0, 0, "}", 1},
        {"edit after the error", 0, 5, " ", 0},
        {"a different wrong character at the same place", 0, 0, "]", 1},
    };
    // The steps run in order on one text. After the space at 1, index 8 falls before the 1 and
    // makes 21, which is still valid. A "}" at 0 breaks the text and reports once, and the space
    // at 5 keeps the same failure and reports nothing. A "]" at 0 gives a different failure and
    // reports again.
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        // Clearing the spy each step makes the count cover that one insert.
        changes.clear();
        editor->Edit()->insertAt(QString::fromLatin1(step.typed), step.line, step.index);
        EXPECT_EQ(changes.count(), step.reports);
    }
}

TEST_F(XCConfigTest, SaveAsChecksByTheNewKindFromTheNextEdit)
{
    RValidationOptions canonical;
    // With extended JSON off, the .xc text is checked as canonical JSON, so INI text fails.
    canonical.ExtendedJSON = false;
    load(writeSample(), canonical);
    TEditor *editor = m_config.Editors()->Items(1);
    editor->Edit()->setDocumentText(QStringLiteral("[section]\r\nkey=1\r\n"));
    ASSERT_TRUE(editor->ValidationFailed());
    const QString newName = m_folder.filePath(QStringLiteral("a.ini"));
    ASSERT_TRUE(m_config.SaveFile(1, newName, false, false).ok());
    EXPECT_TRUE(editor->ValidationFailed()) << "saving checks nothing";
    // The first edit after the save checks the text as INI, the kind of the new name, and it
    // passes.
    editor->Edit()->insertAt(QStringLiteral(";\r\n"), 0, 0);
    EXPECT_FALSE(editor->ValidationFailed());
    EXPECT_EQ(editor->ValidInfo().Result.Kind, fkINI);
}

} // namespace
