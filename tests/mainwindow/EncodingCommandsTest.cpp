/*
 * Exercises the main window's encoding commands: reloading one panel or all panels in a chosen
 * encoding, switching the encoding a panel saves with, the status bar menu, and the options for
 * the default encoding and its detection. The reload commands reread the file from disk and ask
 * before dropping typed text. The reload commands leave missing files as they are. Each result is
 * checked in the document text, the encoding name and the status bar panel.
 */
#include "WindowFixture.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "platform/AnsiCodePage.h"
#include "settings/Options.h"
#include "support/TestFolders.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStringEncoder>

namespace {

using EncodingCommandsTest = WindowTest;

TEST_F(EncodingCommandsTest, ReloadingTheActiveFileDecodesItInTheChosenEncoding)
{
    const QString text = QStringLiteral("{ \"name\": \"Grüße\" }\r\n");
    // The same text with the UTF-8 byte order mark in front.
    const QByteArray utf8 = "\xEF\xBB\xBF" + text.toUtf8();
    struct Row
    {
        const char *command;
        QByteArray bytes;
        QString expected;
        const char *encodingName;
    };
    // The ANSI row expects the marked UTF-8 bytes, mark included, decoded through decodeAnsi. The
    // last row shows that UTF-8 without a mark is read as well.
    const Row rows[] = {
        {"aLoadFileAsUTF8", utf8, text, "UTF-8"},
        {"aLoadFileAsANSI", utf8, decodeAnsi(utf8), "ANSI"},
        {"aLoadFileAsUnicode", utf16WithMark(text), text, "Unicode"},
        {"aLoadFileAsUTF8", text.toUtf8(), text, "UTF-8"},
    };
    start();
    activate(1);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.command);
        // The file is rewritten before each command, so every reload reads that row's bytes.
        writeFile(m_folder.path(), "a.xc", row.bytes);
        ASSERT_TRUE(trigger(row.command));
        EXPECT_EQ(documentAt(1)->text(), row.expected);
        EXPECT_EQ(encodingName(documentAt(1)->encoding()), QString::fromLatin1(row.encodingName));
        EXPECT_EQ(statusPanels(*m_window)->panelText(TMainStatusBar::EncodingPanel),
                  QString::fromLatin1(row.encodingName));
        EXPECT_FALSE(documentAt(1)->isModified());
    }
    // The panel is never modified in this loop, so no reload asks a question.
    EXPECT_TRUE(m_boxes.questions.isEmpty());
}

TEST_F(EncodingCommandsTest, AModifiedPanelIsReloadedOnlyAfterYes)
{
    start();
    activate(1);
    typeInto(1);
    // No keeps the typed text and the previous UTF-8 encoding; only Yes reloads.
    m_boxes.answer = TMessageBoxes::mbNo;
    ASSERT_TRUE(trigger("aLoadFileAsANSI"));
    EXPECT_EQ(m_boxes.questions, QStringList{"The current changes will be lost. Continue?"});
    EXPECT_TRUE(documentAt(1)->isModified());
    EXPECT_EQ(encodingName(documentAt(1)->encoding()), QStringLiteral("UTF-8"));

    m_boxes.answer = TMessageBoxes::mbYes;
    ASSERT_TRUE(trigger("aLoadFileAsANSI"));
    EXPECT_FALSE(documentAt(1)->isModified());
    EXPECT_EQ(encodingName(documentAt(1)->encoding()), QStringLiteral("ANSI"));

    // A missing file is left alone.
    documentAt(3)->setModified(true);
    activate(3);
    ASSERT_TRUE(trigger("aLoadFileAsANSI"));
    EXPECT_TRUE(documentAt(3)->isModified());
}

TEST_F(EncodingCommandsTest, ReloadingAllAsksOnceAndReloadsEveryExistingFile)
{
    start();
    typeInto(1);
    // A single Yes covers every panel: the question is asked once, although the reload changes
    // panels 0 to 2.
    m_boxes.answer = TMessageBoxes::mbYes;
    ASSERT_TRUE(trigger("aLoadAllFilesAsUnicode"));
    EXPECT_EQ(m_boxes.questions.size(), 1);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(encodingName(documentAt(i)->encoding()), QStringLiteral("Unicode"));
    }
    EXPECT_EQ(encodingName(documentAt(3)->encoding()), QStringLiteral("UTF-8"))
        << "the missing file is skipped";
    // After the reload no panel is modified, including panel 1 with its typed text.
    EXPECT_FALSE(m_window->manager().config()->anyModified());
    EXPECT_EQ(statusPanels(*m_window)->panelText(TMainStatusBar::EncodingPanel),
              QStringLiteral("Unicode"));

    // Nothing modified: no question.
    ASSERT_TRUE(trigger("aLoadAllFilesAsUTF8"));
    EXPECT_EQ(m_boxes.questions.size(), 1);
    // Panel 2's text is plain ASCII, so reading it again as UTF-8 gives the same text.
    EXPECT_EQ(documentAt(2)->text(), QStringLiteral("{ \"b\": 2 }\r\n"));
}

TEST_F(EncodingCommandsTest, AReloadThatCannotReadTheFileSaysSo)
{
    start();
    activate(1);
    ASSERT_TRUE(QFile::remove(path("a.xc")));
    // The file name now leads to /proc/self/mem, which a plain read from its start fails on, so
    // the reload cannot get any text.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path("a.xc")));
    ASSERT_TRUE(trigger("aLoadFileAsANSI"));
    EXPECT_EQ(statusPanels(*m_window)->panelText(TMainStatusBar::MessagePanel),
              QStringLiteral("Failed to load text from file \"%1\". The file is corrupted or "
                             "inaccessible.")
                  .arg(path("a.xc")));
    // The failed reload keeps the text the panel already had.
    EXPECT_EQ(documentAt(1)->text(), QStringLiteral("{ \"a\": 1 }\r\n"));
}

TEST_F(EncodingCommandsTest, SwitchingAPanelsEncodingAppliesToTheNextSave)
{
    struct Row
    {
        const char *command;
        QByteArray expected;
    };
    const QString typed = QStringLiteral("// Ё\r\n{ \"a\": 1 }\r\n");
    const Row rows[] = {
        {"aChangeEncodingToUnicode", utf16WithMark(typed)},
        {"aChangeEncodingToUTF8", "\xEF\xBB\xBF" + typed.toUtf8()},
    };
    // Each row starts a fresh window on a freshly written file and resets the window at the end,
    // so the rows share no state.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.command);
        writeFile(m_folder.path(), "a.xc", "{ \"a\": 1 }\r\n");
        start();
        activate(1);
        // Set to ANSI first, so that both commands make a real switch.
        documentAt(1)->setEncoding(xeANSI);
        ASSERT_TRUE(trigger(row.command));
        EXPECT_FALSE(documentAt(1)->isModified()) << "the text is neither converted nor reloaded";
        EXPECT_FALSE(enabled("aSave"));
        // Ё is typed so that the saved bytes show the encoding; the file is expected in the
        // switched encoding, not in ANSI.
        typeInto(1, QStringLiteral("// Ё\r\n"));
        ASSERT_TRUE(trigger("aSave"));
        EXPECT_TRUE(m_boxes.errors.isEmpty());
        EXPECT_EQ(readAll(path("a.xc")), row.expected);
        m_window.reset();
    }
}

TEST_F(EncodingCommandsTest, TheStatusBarMenuOpensOnlyOverAnActivePanel)
{
    start();
    QLabel *panel = statusPanels(*m_window)->panel(TMainStatusBar::EncodingPanel);
    auto *menu = m_window->findChild<QMenu *>(QStringLiteral("pmSBar"));
    ASSERT_NE(menu, nullptr);
    // The menu has three entries and is shown only when the request comes over an active panel
    // while a configuration is open.
    EXPECT_EQ(menu->actions().size(), 3);

    emit panel->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(menu->isVisible());
    menu->hide();

    // Deactivating panel 0 leaves no active panel, which is the first case that keeps the menu
    // shut.
    editor(0)->SetActive(false);
    emit panel->customContextMenuRequested(QPoint(2, 2));
    EXPECT_FALSE(menu->isVisible()) << "no active panel";
    m_window->CloseConfig();
    emit panel->customContextMenuRequested(QPoint(2, 2));
    EXPECT_FALSE(menu->isVisible()) << "no configuration";
}

TEST_F(EncodingCommandsTest, DefaultEncodingAndDetectionMirrorTheirOptions)
{
    start();
    ASSERT_TRUE(trigger("aUnicodeCodePage"));
    EXPECT_EQ(options().codePageDefault, cpdUnicode);
    // The checked states are read after updateAll refreshes them. Choosing Unicode leaves it
    // checked and ANSI unchecked.
    m_window->actions()->updateAll();
    EXPECT_TRUE(m_window->actions()->action(QStringLiteral("aUnicodeCodePage"))->isChecked());
    EXPECT_FALSE(m_window->actions()->action(QStringLiteral("aANSICodePage"))->isChecked());
    EXPECT_EQ(m_window->actions()->action(QStringLiteral("aUTF8CodePage"))->text(),
              QStringLiteral("UTF-8"));

    const bool detect = options().autoDetectCodePage;
    // The command flips the option, whatever its value was before.
    ASSERT_TRUE(trigger("aAutoDetectCodePage"));
    EXPECT_EQ(options().autoDetectCodePage, !detect);

    // Loading uses them: a .txt file without a mark gets the default when detecting.
    const QString text = writeFile(m_folder.path(), "readme/xvm.txt", "abc");
    // Detection is turned on and the window reloaded with the text file, so the file opens with
    // the default chosen above.
    optionsSet().set(&TOptions::autoDetectCodePage, true);
    m_window->CloseConfig();
    m_window->LoadConfigFile(text, true);
    EXPECT_EQ(encodingName(documentAt(0)->encoding()), QStringLiteral("Unicode"));
}

} // namespace
