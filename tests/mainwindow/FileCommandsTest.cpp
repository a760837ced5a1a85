#include "WindowFixture.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "config/DateUpdate.h"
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

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTreeView>

namespace {

QString headerName(const TEditor *editor)
{
    return editor->Header()->text().remove(QLatin1Char('-')).trimmed();
}

const char *const fileCommands[] = {
    "aOpen",     "aSave",    "aSaveWithRecovery",    "aSaveAs",   "aMakeCopy",  "aReOpen",
    "aRecovery", "aSaveAll", "aSaveAllWithRecovery", "aCloseAll", "aBackupAll", "aPackAll",
    "aExit"};

using FileCommandsTest = WindowTest;

TEST_F(FileCommandsTest, EachCommandIsEnabledOnlyInTheStatesItNeeds)
{
    struct Row
    {
        const char *name;
        std::function<void(FileCommandsTest &)> prepare;
        QStringList enabledIds;
    };
    const QStringList always{"aOpen", "aExit"};
    const QStringList loaded = always + QStringList{"aSaveAs",   "aMakeCopy",  "aReOpen",
                                                    "aCloseAll", "aBackupAll", "aPackAll"};
    const Row rows[] = {
        {"no configuration", [](FileCommandsTest &t) { t.m_window->CloseConfig(); }, always},
        {"just loaded", [](FileCommandsTest &) {}, loaded},
        {"typed into the active panel", [](FileCommandsTest &t) { t.typeInto(0); },
         loaded + QStringList{"aSave", "aSaveWithRecovery", "aSaveAll", "aSaveAllWithRecovery"}},
        {"every change undone",
         [](FileCommandsTest &t) {
             t.typeInto(0);
             t.editor(0)->ensureEdit()->undo();
         },
         loaded},
        {"another panel modified", [](FileCommandsTest &t) { t.typeInto(1); },
         loaded + QStringList{"aSaveAll", "aSaveAllWithRecovery"}},
        {"a backup exists",
         [](FileCommandsTest &t) { writeFile(t.m_folder.path(), "@xvm.xc.backup", "{}"); },
         loaded + QStringList{"aRecovery"}},
        {"the active panel's file is missing and typed into",
         [](FileCommandsTest &t) {
             t.documentAt(3)->setModified(true);
             t.activate(3);
         },
         always + QStringList{"aSave", "aSaveAs", "aMakeCopy", "aSaveAll", "aSaveAllWithRecovery",
                              "aCloseAll", "aBackupAll", "aPackAll"}},
        {"no active panel", [](FileCommandsTest &t) { t.editor(0)->SetActive(false); },
         always + QStringList{"aCloseAll", "aBackupAll", "aPackAll"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        start();
        row.prepare(*this);
        for (const char *id : fileCommands) {
            SCOPED_TRACE(id);
            EXPECT_EQ(enabled(id), row.enabledIds.contains(QString::fromLatin1(id)));
        }
        QFile::remove(path("@xvm.xc.backup"));
        m_window.reset();
    }
}

TEST_F(FileCommandsTest, SaveWithBackupThenRecoveryBringsThePreviousTextBack)
{
    start();
    activate(1);
    const QString a = path("a.xc");
    const QByteArray original = readAll(a);
    ASSERT_TRUE(QFile::setPermissions(a, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ReadGroup));
    const QFileDevice::Permissions kept = QFile::permissions(a);
    typeInto(1);
    ASSERT_TRUE(trigger("aSaveWithRecovery"));
    EXPECT_EQ(QFile::permissions(a), kept) << "the new file keeps the old one's permissions";
    EXPECT_TRUE(m_boxes.errors.isEmpty()) << m_boxes.errors.join(u'\n').toStdString();
    EXPECT_EQ(readAll(a), "\xEF\xBB\xBF// typed\r\n" + original);
    EXPECT_EQ(readAll(a + ".backup"), original);
    EXPECT_FALSE(documentAt(1)->isModified());

    ASSERT_TRUE(enabled("aRecovery"));
    ASSERT_TRUE(trigger("aRecovery"));
    EXPECT_TRUE(m_boxes.questions.isEmpty()) << "nothing to lose";
    EXPECT_EQ(documentAt(1)->text(), QString::fromUtf8(original));
    EXPECT_TRUE(documentAt(1)->isModified()) << "the recovered text is not yet in the file";
    EXPECT_EQ(m_boxes.information,
              QStringList{"The text from file \"a.xc.backup\" has been reloaded into the editor."});

    // A second save with backup keeps the text that was just replaced, not the older one.
    ASSERT_TRUE(trigger("aSaveWithRecovery"));
    EXPECT_EQ(readAll(a + ".backup"), "\xEF\xBB\xBF// typed\r\n" + original);
    EXPECT_EQ(readAll(a), "\xEF\xBB\xBF" + original);
}

TEST_F(FileCommandsTest, ReopenAsksBeforeLosingChangesAndReportsTheOutcome)
{
    start();
    activate(1);
    typeInto(1);
    m_boxes.answer = TMessageBoxes::mbNo;
    ASSERT_TRUE(trigger("aReOpen"));
    EXPECT_EQ(m_boxes.questions, QStringList{"The current changes will be lost. Continue?"});
    EXPECT_TRUE(documentAt(1)->isModified()) << "No changes nothing";

    m_boxes.answer = TMessageBoxes::mbYes;
    ASSERT_TRUE(trigger("aReOpen"));
    EXPECT_FALSE(documentAt(1)->isModified());
    EXPECT_EQ(documentAt(1)->text(), QStringLiteral("{ \"a\": 1 }\r\n"));
    EXPECT_EQ(m_boxes.information.last(),
              QStringLiteral("The text from file \"a.xc\" has been reloaded into the editor."));

    // A file that exists but cannot be read: the kernel refuses to read this one at its start.
    ASSERT_TRUE(QFile::remove(path("a.xc")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path("a.xc")));
    ASSERT_TRUE(trigger("aReOpen"));
    EXPECT_EQ(m_boxes.errors, QStringList{"Failed to load text from file \"a.xc\". The file is "
                                          "corrupted or inaccessible."});
    EXPECT_EQ(documentAt(1)->text(), QStringLiteral("{ \"a\": 1 }\r\n")) << "the text stays";
}

TEST_F(FileCommandsTest, TheSaveDialogSelectsTheFilterByExtension)
{
    struct Row
    {
        const char *extension;
        int index;
        const char *suffix;
    };
    const Row rows[] = {
        {"xc", 1, "xc"},   {"XVMCONF", 2, "xvmconf"}, {"json", 5, "json"},
        {"ini", 7, "ini"}, {"txt", 8, "txt"},         {"", 0, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.extension);
        const RSaveFilterChoice choice =
            saveFilterChoice(SaveDialogFilter, QString::fromLatin1(row.extension));
        EXPECT_EQ(choice.index, row.index);
        EXPECT_EQ(choice.defaultSuffix, QString::fromLatin1(row.suffix));
    }
    const QStringList filters = qtNameFilters(OpenDialogFilter);
    ASSERT_EQ(filters.size(), 8);
    EXPECT_EQ(filters.first(), QStringLiteral("Config Files (*.xvmconf *.xc *.sample *.ptc "
                                              "*.tolvane *.json *.xml *.ini)"));
    EXPECT_EQ(filters[3], QStringLiteral("Tolvane Сonfig File (*.tolvane)"));
    EXPECT_EQ(filters.last(), QStringLiteral("All Files (*)"));
}

TEST_F(FileCommandsTest, SaveAsRenamesTheEntryHeaderNodeAndMessage)
{
    start();
    activate(1);
    typeInto(1);
    m_dialogs.chosen = path("sub/deeper/renamed.xml");
    ASSERT_TRUE(trigger("aSaveAs"));
    EXPECT_EQ(m_dialogs.proposedName, path("a.xc"));
    EXPECT_EQ(m_dialogs.lastChoice.index, 1);
    EXPECT_EQ(m_dialogs.lastChoice.defaultSuffix, QStringLiteral("xc"));
    EXPECT_TRUE(m_boxes.errors.isEmpty());

    const FileDocument &entry = *documentAt(1);
    EXPECT_EQ(entry.fileName(), path("sub/deeper/renamed.xml"));
    EXPECT_EQ(entry.shortName(), QStringLiteral("renamed.xml"));
    EXPECT_EQ(entry.kind(), fkXML);
    EXPECT_EQ(headerName(editor(1)), QStringLiteral("sub/deeper/renamed.xml"));
    EXPECT_EQ(openFilesOf(*m_window)->nodeOf(1).data().toString(),
              QStringLiteral("renamed.xml [sub/deeper/renamed.xml]"));
    EXPECT_EQ(statusPanels(*m_window)->panelText(TMainStatusBar::MessagePanel),
              path("sub/deeper/renamed.xml"));
    EXPECT_FALSE(documentAt(1)->isModified());
    EXPECT_TRUE(readAll(path("sub/deeper/renamed.xml")).contains("// typed"));
    EXPECT_EQ(readAll(path("a.xc")), "{ \"a\": 1 }\r\n") << "the old file stays as it was";

    // Another file of the configuration is not overwritten behind its panel's back.
    m_dialogs.chosen = path("sub/b.xc");
    ASSERT_TRUE(trigger("aSaveAs"));
    EXPECT_EQ(m_boxes.errors.size(), 1);
    EXPECT_EQ(readAll(path("sub/b.xc")), "{ \"b\": 2 }\r\n");
}

TEST_F(FileCommandsTest, SaveAsOfTheBootFileRenamesItsHeaderNodeAndCaptionAlike)
{
    start();
    activate(0);
    m_dialogs.chosen = path("sub/boot.xc");
    ASSERT_TRUE(trigger("aSaveAs"));
    ASSERT_TRUE(m_boxes.errors.isEmpty());
    EXPECT_EQ(headerName(editor(0)), QStringLiteral("boot.xc"));
    EXPECT_EQ(openFilesOf(*m_window)->nodeOf(0).data().toString(), QStringLiteral("boot.xc"));
    EXPECT_TRUE(m_window->windowTitle().endsWith(path("sub/boot.xc")));
    EXPECT_EQ(headerName(editor(1)), QStringLiteral("a.xc"))
        << "the others stay relative to the folder the configuration came from";
    EXPECT_EQ(headerName(editor(2)), QStringLiteral("sub/b.xc"));
}

TEST_F(FileCommandsTest, MakeACopyRefusesTheOwnNameAndLeavesThePanelAsItWas)
{
    start();
    activate(1);
    typeInto(1);
    m_dialogs.chosen = path("sub/../a.xc");
    ASSERT_TRUE(trigger("aMakeCopy"));
    EXPECT_EQ(m_boxes.warnings,
              QStringList{"You can not save a copy of the file under the original name, please "
                          "select a different name."});
    EXPECT_EQ(readAll(path("a.xc")), "{ \"a\": 1 }\r\n");

    // Where letter case makes another file, a name that differs only in case is another file.
    if (!QFile::exists(path("A.XC"))) {
        m_dialogs.chosen = path("A.XC");
        ASSERT_TRUE(trigger("aMakeCopy"));
        EXPECT_EQ(m_boxes.warnings.size(), 1);
        EXPECT_TRUE(readAll(path("A.XC")).contains("// typed"));
        EXPECT_EQ(readAll(path("a.xc")), "{ \"a\": 1 }\r\n");
    }

    m_dialogs.chosen = path("copy.xc");
    ASSERT_TRUE(trigger("aMakeCopy"));
    EXPECT_TRUE(readAll(path("copy.xc")).contains("// typed"));
    EXPECT_TRUE(documentAt(1)->isModified());
    EXPECT_EQ(documentAt(1)->fileName(), path("a.xc"));
    EXPECT_EQ(headerName(editor(1)), QStringLiteral("a.xc"));
}

TEST_F(FileCommandsTest, AFailedWriteSaysWhichFileAndWhyAndLosesNothing)
{
    struct Row
    {
        const char *name;
        const char *command;
        const char *chosen;                      // for the dialog commands
        std::function<void(WindowTest &)> block; // makes the write fail
        const char *named;                       // the file the message names
    };
    const Row rows[] = {
        {"save over a folder", "aSave", "",
         [](WindowTest &t) {
             QFile::remove(t.path("a.xc"));
             writeFile(t.m_folder.path(), "a.xc/inside", "x");
         },
         "a.xc"},
        {"save with backup, a folder in the backup's place", "aSaveWithRecovery", "",
         [](WindowTest &t) { writeFile(t.m_folder.path(), "a.xc.backup/inside", "x"); }, "a.xc"},
        {"save as under a file used as a folder", "aSaveAs", "plain/new.xc",
         [](WindowTest &t) { writeFile(t.m_folder.path(), "plain", "x"); }, "plain/new.xc"},
        {"make a copy under a file used as a folder", "aMakeCopy", "plain/copy.xc",
         [](WindowTest &t) { writeFile(t.m_folder.path(), "plain", "x"); }, "plain/copy.xc"},
        {"save all", "aSaveAll", "",
         [](WindowTest &t) {
             QFile::remove(t.path("a.xc"));
             writeFile(t.m_folder.path(), "a.xc/inside", "x");
         },
         "a.xc"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(QDir(path("a.xc")).removeRecursively() || true);
        QDir(path("a.xc.backup")).removeRecursively();
        QFile::remove(path("plain"));
        writeFile(m_folder.path(), "a.xc", "{ \"a\": 1 }\r\n");
        m_boxes.errors.clear();
        start();
        activate(1);
        typeInto(1);
        row.block(*this);
        m_dialogs.chosen = *row.chosen ? path(QString::fromLatin1(row.chosen)) : QString();
        ASSERT_TRUE(trigger(row.command));
        ASSERT_EQ(m_boxes.errors.size(), 1);
        const QString message = m_boxes.errors.first();
        EXPECT_TRUE(message.startsWith(QStringLiteral("The file \"") +
                                       path(QString::fromLatin1(row.named)) +
                                       QStringLiteral("\" could not be written: ")))
            << message.toStdString();
        EXPECT_GT(message.size(), message.indexOf(QStringLiteral(": ")) + 3) << "a reason";
        EXPECT_TRUE(documentAt(1)->isModified());
        EXPECT_TRUE(documentAt(1)->text().startsWith(QStringLiteral("// typed")));
        EXPECT_EQ(documentAt(1)->fileName(), path("a.xc"));
        if (QFileInfo(path("a.xc")).isFile()) {
            EXPECT_EQ(readAll(path("a.xc")), "{ \"a\": 1 }\r\n");
        }
        m_window.reset();
    }
}

TEST_F(FileCommandsTest, AnAnsiSaveOfCharactersTheCodePageCannotHoldIsRefused)
{
    start();
    activate(1);
    documentAt(1)->setEncoding(xeANSI);
    typeInto(1, QStringLiteral("// ok\r\n// 中\r\n"));
    ASSERT_TRUE(trigger("aSave"));
    ASSERT_EQ(m_boxes.errors.size(), 1);
    EXPECT_TRUE(m_boxes.errors.first().contains(QStringLiteral("中"))) << "names the character";
    EXPECT_TRUE(m_boxes.errors.first().contains(QStringLiteral("line 2"))) << "and its line";
    EXPECT_TRUE(documentAt(1)->isModified());
    EXPECT_EQ(readAll(path("a.xc")), "{ \"a\": 1 }\r\n");
}

TEST_F(FileCommandsTest, SaveAllCreatesAMissingFileThatWasTypedInto)
{
    start();
    typeInto(1);
    documentAt(3)->setModified(true);
    ASSERT_TRUE(trigger("aSaveAll"));
    EXPECT_TRUE(m_boxes.errors.isEmpty());
    EXPECT_TRUE(QFileInfo(path("missing.xc")).isFile());
    EXPECT_NE(documentAt(3)->state(), FileDocument::State::Missing);
    EXPECT_FALSE(m_window->manager().config()->anyModified());
    EXPECT_TRUE(readAll(path("a.xc")).contains("// typed"));

    typeInto(2);
    ASSERT_TRUE(trigger("aSaveAllWithRecovery"));
    EXPECT_EQ(readAll(path("sub/b.xc.backup")), "{ \"b\": 2 }\r\n")
        << "the file as it was: the first save all did not write a file nobody changed";
    EXPECT_FALSE(QFileInfo::exists(path("a.xc.backup"))) << "only the file changed since is saved";
    EXPECT_FALSE(m_window->manager().config()->anyModified());
}

TEST_F(FileCommandsTest, BackupAllAsksCopiesEveryExistingFileAndReports)
{
    start();
    m_boxes.answer = TMessageBoxes::mbNo;
    ASSERT_TRUE(trigger("aBackupAll"));
    EXPECT_FALSE(QFileInfo::exists(path("a.xc.backup")));

    m_boxes.answer = TMessageBoxes::mbYes;
    ASSERT_TRUE(trigger("aBackupAll"));
    EXPECT_EQ(m_boxes.questions.last(),
              QStringLiteral("Create backup copies for all config files?"));
    EXPECT_EQ(readAll(path("a.xc.backup")), readAll(path("a.xc")));
    EXPECT_EQ(readAll(path("sub/b.xc.backup")), readAll(path("sub/b.xc")));
    EXPECT_FALSE(QFileInfo::exists(path("missing.xc.backup")));
    EXPECT_EQ(m_boxes.information.last(),
              QStringLiteral("Creation of backup copies of files is completed."));

    QFile::remove(path("sub/b.xc.backup"));
    writeFile(m_folder.path(), "sub/b.xc.backup/inside", "x");
    ASSERT_TRUE(trigger("aBackupAll"));
    EXPECT_TRUE(m_boxes.errors.last().startsWith(
        QStringLiteral("It was not possible to create backups for some files")));
}

TEST_F(FileCommandsTest, OpenClosesFirstAndLoadsTheChosenFile)
{
    start();
    const QString other = writeFile(m_folder.path(), "other/xvm.xc", "{}");
    typeInto(0);
    m_boxes.answer = TMessageBoxes::mbCancel;
    m_dialogs.chosen = other;
    ASSERT_TRUE(trigger("aOpen"));
    EXPECT_EQ(m_window->manager().config()->bootFileName(), m_boot) << "cancelled";
    EXPECT_TRUE(m_dialogs.openFilter.isEmpty()) << "no dialog after Cancel";

    m_boxes.answer = TMessageBoxes::mbNo;
    ASSERT_TRUE(trigger("aOpen"));
    EXPECT_EQ(m_dialogs.openFilter, OpenDialogFilter);
    ASSERT_NE(m_window->manager().config(), nullptr);
    EXPECT_EQ(m_window->manager().config()->bootFileName(), other);

    ASSERT_TRUE(trigger("aCloseAll"));
    EXPECT_EQ(m_window->manager().config(), nullptr);
}

class DateUpdateTest : public WindowTest
{
protected:
    void startWithBoot(const QByteArray &bootText)
    {
        writeFile(m_folder.path(), "@xvm.xc", bootText);
        start();
        optionsSet().set(&TOptions::updateDateInConfig, true);
    }

    const QString today = shortDateText(QDate::currentDate());
};

TEST_F(DateUpdateTest, SavingAnyFileWritesTodayIntoTheBootFile)
{
    struct Row
    {
        const char *name;
        QByteArray boot;
        QByteArray expected; // empty: the boot file is not written
    };
    const QByteArray refs = "\"a\": ${\"a.xc\":\"a\"}, \"b\": ${\"sub/b.xc\":\"b\"}";
    const Row rows[] = {
        {"a date key", "{ \"date\": \"01.01.2020\", " + refs + " }\r\n",
         "\xEF\xBB\xBF{ \"date\": \"@\", " + refs + " }\r\n"},
        {"the key in a comment comes first",
         "/* \"date\": \"x\" */\r\n{ \"date\": \"1\", " + refs + " }\r\n",
         "\xEF\xBB\xBF/* \"date\": \"x\" */\r\n{ \"date\": \"@\", " + refs + " }\r\n"},
        {"no date key", "{ " + refs + " }\r\n", ""},
        {"a date that is no string", "{ \"date\": 5, \"s\": \"keep\", " + refs + " }\r\n", ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        startWithBoot(row.boot);
        activate(1);
        typeInto(1);
        ASSERT_TRUE(trigger("aSave"));
        EXPECT_TRUE(m_boxes.errors.isEmpty());
        QByteArray expected = row.expected.isEmpty() ? row.boot : row.expected;
        expected.replace("@", today.toUtf8());
        EXPECT_EQ(readAll(m_boot), expected);
        EXPECT_TRUE(readAll(path("a.xc")).contains("// typed"));
        EXPECT_FALSE(m_window->manager().config()->anyModified());
        m_window.reset();
    }
}

TEST_F(DateUpdateTest, CopiesSkipItAndBackupsCoverTheBootFileToo)
{
    const QByteArray boot = "{ \"date\": \"1\", \"a\": ${\"a.xc\":\"a\"}, \"b\": "
                            "${\"sub/b.xc\":\"b\"} }\r\n";
    startWithBoot(boot);
    activate(1);
    typeInto(1);
    m_dialogs.chosen = path("copy.xc");
    ASSERT_TRUE(trigger("aMakeCopy"));
    EXPECT_EQ(readAll(m_boot), boot) << "a copy never changes the date";
    EXPECT_FALSE(documentAt(0)->isModified());

    ASSERT_TRUE(trigger("aSaveWithRecovery"));
    EXPECT_EQ(readAll(m_boot + ".backup"), boot);
    EXPECT_TRUE(readAll(m_boot).contains(today.toUtf8()));
    EXPECT_EQ(readAll(path("a.xc.backup")), "{ \"a\": 1 }\r\n");

    optionsSet().set(&TOptions::updateDateInConfig, false);
    typeInto(0, QStringLiteral(" "));
    typeInto(1);
    const QByteArray before = readAll(m_boot);
    ASSERT_TRUE(trigger("aSave"));
    EXPECT_EQ(readAll(m_boot), before) << "with the option off only the file itself is written";
    EXPECT_TRUE(documentAt(0)->isModified());
}

TEST_F(DateUpdateTest, SaveAllWithBackupKeepsTheBootFilesPreviousText)
{
    const QByteArray boot = "{ \"date\": \"1\", \"a\": ${\"a.xc\":\"a\"}, \"b\": "
                            "${\"sub/b.xc\":\"b\"} }\r\n";
    startWithBoot(boot);
    typeInto(1);
    ASSERT_TRUE(trigger("aSaveAllWithRecovery"));
    EXPECT_TRUE(m_boxes.errors.isEmpty());
    EXPECT_EQ(readAll(m_boot + ".backup"), boot)
        << "each file is backed up once, before the run wrote it";
    EXPECT_EQ(readAll(path("a.xc.backup")), "{ \"a\": 1 }\r\n");
    EXPECT_TRUE(readAll(m_boot).contains(today.toUtf8()));

    // The next run backs up again: the text of the first run.
    typeInto(2);
    const QByteArray first = readAll(m_boot);
    ASSERT_TRUE(trigger("aSaveAllWithRecovery"));
    EXPECT_EQ(readAll(m_boot + ".backup"), first);
}

TEST_F(DateUpdateTest, ABootFileThatCannotBeWrittenIsReported)
{
    startWithBoot("{ \"date\": \"1\", \"a\": ${\"a.xc\":\"a\"}, \"b\": ${\"sub/b.xc\":\"b\"} }");
    activate(1);
    typeInto(1);
    ASSERT_TRUE(QFile::remove(m_boot));
    writeFile(m_folder.path(), "@xvm.xc/inside", "x");
    ASSERT_TRUE(trigger("aSave"));
    ASSERT_EQ(m_boxes.errors.size(), 1);
    EXPECT_TRUE(m_boxes.errors.first().contains(QStringLiteral("\"") + m_boot + u'"'));
    EXPECT_TRUE(documentAt(0)->isModified()) << "the new date waits to be saved";
    EXPECT_TRUE(documentAt(0)->text().contains(today));
    EXPECT_TRUE(readAll(path("a.xc")).contains("// typed")) << "the file itself is saved";
    EXPECT_FALSE(documentAt(1)->isModified());
}

TEST_F(DateUpdateTest, TheScriptsMenuSwitchMirrorsTheOption)
{
    start();
    ASSERT_TRUE(trigger("aUpdateDateInConfig"));
    EXPECT_TRUE(options().updateDateInConfig);
    m_window->actions()->updateAll();
    EXPECT_TRUE(m_window->actions()->action(QStringLiteral("aUpdateDateInConfig"))->isChecked());
    ASSERT_TRUE(trigger("aUpdateDateInConfig"));
    EXPECT_FALSE(options().updateDateInConfig);
}

} // namespace
