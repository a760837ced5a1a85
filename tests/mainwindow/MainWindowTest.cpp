/*
 * Drives the real main window end to end: each fixture test writes a boot file that includes two
 * small files into a temporary folder, starts a TMain whose message boxes are scripted, and checks
 * the configuration, panels, status bar, commands and files on disk after commands, keys, drops
 * and option changes. `start` must run before any helper that reaches `m_window`, and it returns
 * only after `startupFinished`. Every question the window asks gets the single preset answer in
 * `m_boxes`, so tests set `answer` before the step that asks. TearDown answers No before
 * destroying the window, and options are reset on both ends so no test sees another's settings.
 * The last test runs the built program as a separate process.
 */
#include "mainwindow/MainWindow.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "TestDialogs.h"
#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MessageBoxes.h"
#include "platform/DataFolder.h"
#include "settings/Language.h"
#include "settings/Settings.h"
#include "support/TestFolders.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Answers questions with a preset answer and remembers what was shown.
class TScriptedMessageBoxes final : public TMessageBoxes
{
public:
    // Records the question and returns the preset answer, ignoring the last argument, so every
    // question in a test gets the same answer until the test changes `answer`.
    TAnswer Ask(QWidget *, const QString &text, bool) override
    {
        questions << text;
        return answer;
    }
    // Errors and information are only collected, never answered, so tests can count them and look
    // at their text.
    void ShowError(QWidget *, const QString &text) override { errors << text; }
    void ShowInformation(QWidget *, const QString &text) override { information << text; }

    // Cancel by default: an unexpected question keeps the open configuration and its edits, as the
    // Cancel row of the closing test shows.
    TAnswer answer = mbCancel;
    QStringList questions;
    QStringList errors;
    QStringList information;
};

// Fixture of the window tests; TestFolders' IsolatedHome and the temporary folder give each test
// its own files and data folder.
class MainWindowTest : public testing::Test
{
protected:
    // The boot file refers to a.xc and b.xc through `${"file":"key"}`, so loading it gives three
    // panels in the order boot, a.xc, b.xc (indexes 0, 1, 2); other/xvm.xc has no references and
    // loads as one panel.
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before any file is written if the temporary folder
        // could not be made.
        ASSERT_TRUE(m_folder.isValid());
        optionsSet().assign(TOptions{});
        writeFile(m_folder.path(), QStringLiteral("a.xc"), "{ \"a\": 1 }\r\n");
        writeFile(m_folder.path(), QStringLiteral("b.xc"), "{ \"b\": 2 }\r\n");
        // `m_boot` and `m_other` keep the full paths that writeFile returns, which the tests
        // compare with `bootFileName()` and the title.
        m_boot = writeFile(m_folder.path(), QStringLiteral("@xvm.xc"),
                           "{ \"a\": ${\"a.xc\":\"a\"}, \"b\": ${\"b.xc\":\"b\"} }\r\n");
        m_other = writeFile(m_folder.path(), QStringLiteral("other/xvm.xc"), "{}");
    }

    void TearDown() override
    {
        // With a configuration open, No is answered to anything asked while the window is
        // destroyed, so the test's edits are not written back and the close is not held up by
        // Cancel.
        if (m_window)
            m_window->manager().config() ? void(m_boxes.answer = TMessageBoxes::mbNo) : void();
        m_window.reset();
        // Options are shared beyond the window, so a language or theme a test set would otherwise
        // reach the next test.
        optionsSet().assign(TOptions{});
    }

    // Starts the window as the program does and waits until start-up has completed.
    void start(const QString &commandLineFile = {})
    {
        // The window takes its dialogs from `testDialogs(m_boxes)`, which is how its questions and
        // errors end up in `m_boxes`.
        m_window = std::make_unique<TMain>(commandLineFile, testDialogs(m_boxes));
        // The spy exists before `show()`, so a start-up that finishes during `show()` is counted;
        // otherwise it waits up to five seconds.
        QSignalSpy finished(m_window.get(), &TMain::startupFinished);
        m_window->show();
        ASSERT_TRUE(finished.count() > 0 || finished.wait(5000));
        // Every fresh settings file asks this once; the registration's own tests look at it.
        m_boxes.questions.removeAll(localized(TextId::MsgAskRegister));
        // A fresh data folder makes every start a first one, with its one-time update
        // question; these tests look at the questions of what they do themselves.
        m_boxes.questions.removeAll(localized(TextId::MsgAskAutoCheckUpdate));
    }

    // Panel index and document index are the same here: the tests use `editor(i)` and
    // `documentAt(i)` for one file.
    TEditor *editor(int index) const { return m_window->manager().stack()->Items(index); }
    FileDocument *documentAt(int index) const
    {
        return m_window->manager().config()->documentAt(index);
    }

    // `ensureEdit()` makes the edit control if the panel has none yet, so this also works on
    // panels scrolled out of view; the assertion shows the control's text reaches the document.
    void typeInto(int index)
    {
        editor(index)->ensureEdit()->insertAt(QStringLiteral("// typed\r\n"), 0, 0);
        ASSERT_TRUE(documentAt(index)->isModified());
    }

    QTemporaryDir m_folder;
    // A data folder of this test's own: the settings file one test writes is never read by
    // the next.
    IsolatedHome m_home;
    TScriptedMessageBoxes m_boxes;
    QString m_boot;
    QString m_other;
    std::unique_ptr<TMain> m_window;
};

// A file given on the command line is loaded after start-up: three panels, the boot path in the
// title, the stack filling the editor area and the first panel active.
TEST_F(MainWindowTest, TheCommandLineFileLoadsOnceStartUpHasCompleted)
{
    start(m_boot);
    ASSERT_NE(m_window->manager().config(), nullptr);
    EXPECT_EQ(m_window->manager().stack()->Count(), 3);
    EXPECT_TRUE(m_window->windowTitle().startsWith(QStringLiteral("Tolvane ")));
    EXPECT_TRUE(m_window->windowTitle().endsWith(QStringLiteral(" - ") + m_boot));
    EXPECT_EQ(statusPanels(*m_window)->panelText(TMainStatusBar::MessagePanel),
              QStringLiteral("Loading completed"));
    EXPECT_TRUE(m_window->manager().stack()->isVisible());
    EXPECT_EQ(m_window->manager().stack()->geometry(), editorAreaOf(*m_window)->rect());
    EXPECT_EQ(m_window->manager().stack()->ActiveIndex(), 0);
    const auto *mainScroll = m_window->findChild<QScrollBar *>(QStringLiteral("VSBMain"));
    ASSERT_NE(mainScroll, nullptr);
    EXPECT_TRUE(mainScroll->isVisible());
    // The window's own scroll bar mirrors the stack: its maximum equals the stack's scroll range.
    EXPECT_EQ(mainScroll->maximum(), m_window->manager().stack()->ScrollRange());
    EXPECT_TRUE(helpLabelOf(*m_window)->text().startsWith(QStringLiteral("To load the config:")));
}

// A path that does not exist loads nothing, so neither configuration nor stack exists and only the
// help label is shown, centred to within one pixel for rounding.
TEST_F(MainWindowTest, ACommandLineArgumentThatIsNoFileIsIgnored)
{
    start(m_folder.filePath(QStringLiteral("nothing.xc")));
    EXPECT_EQ(m_window->manager().config(), nullptr);
    EXPECT_EQ(m_window->manager().stack(), nullptr);
    const QRect help = helpLabelOf(*m_window)->geometry();
    const QRect area = editorAreaOf(*m_window)->rect();
    EXPECT_LE(std::abs(help.center().x() - area.center().x()), 1) << "the help label is centred";
    EXPECT_LE(std::abs(help.center().y() - area.center().y()), 1);
    EXPECT_FALSE(helpLabelOf(*m_window)->text().contains(QLatin1Char('\r')));
}

// One row per answer to the save question; each row starts a fresh window, edits a.xc (panel 1)
// and closes the configuration.
TEST_F(MainWindowTest, ClosingAsksAboutUnsavedChanges)
{
    struct Row
    {
        const char *name;
        TMessageBoxes::TAnswer answer;
        bool closed;
        bool saved;
    };
    const Row rows[] = {
        {"Yes saves and closes", TMessageBoxes::mbYes, true, true},
        {"No closes without saving", TMessageBoxes::mbNo, true, false},
        {"Cancel keeps everything", TMessageBoxes::mbCancel, false, false},
    };
    const QString a = m_folder.filePath(QStringLiteral("a.xc"));
    const QByteArray original = readAll(a);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        start(m_boot);
        typeInto(1);
        // Only the question asked by CloseConfig is counted, none left over from start-up or
        // typing.
        m_boxes.questions.clear();
        m_boxes.answer = row.answer;
        EXPECT_EQ(m_window->CloseConfig(), row.closed);
        ASSERT_EQ(m_boxes.questions.size(), 1);
        EXPECT_EQ(m_boxes.questions.first(),
                  QStringLiteral("Do you want to save all changes in the open config?"));
        EXPECT_EQ(m_window->manager().config() == nullptr, row.closed);
        EXPECT_EQ(m_window->manager().stack() != nullptr, !row.closed);
        EXPECT_EQ(readAll(a).contains("// typed"), row.saved);
        if (row.closed) {
            EXPECT_TRUE(statusPanels(*m_window)->panelText(TMainStatusBar::MessagePanel).isEmpty());
        }
        // a.xc is put back as it was, since the Yes row saved the typed line into it.
        ASSERT_TRUE(QFile::remove(a));
        writeFile(m_folder.path(), QStringLiteral("a.xc"), original);
        // No before destroying the window, so the Cancel row's still open configuration is closed
        // without saving.
        m_boxes.answer = TMessageBoxes::mbNo;
        m_window.reset();
    }
}

// a.xc is replaced by a folder of the same name, so saving it fails while b.xc saves: the error
// names only a.xc, a.xc stays modified, and the configuration stays open until No is answered.
TEST_F(MainWindowTest, AFailedSaveKeepsTheConfigurationOpenAndSaysWhy)
{
    start(m_boot);
    typeInto(1);
    typeInto(2);
    const QString a = m_folder.filePath(QStringLiteral("a.xc"));
    ASSERT_TRUE(QFile::remove(a));
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("a.xc")));

    m_boxes.answer = TMessageBoxes::mbYes;
    EXPECT_FALSE(m_window->CloseConfig());
    ASSERT_NE(m_window->manager().config(), nullptr);
    EXPECT_TRUE(documentAt(1)->isModified()) << "the edits are still there to be saved elsewhere";
    EXPECT_FALSE(documentAt(2)->isModified());
    ASSERT_EQ(m_boxes.errors.size(), 1);
    EXPECT_TRUE(m_boxes.errors.first().contains(a));
    EXPECT_FALSE(m_boxes.errors.first().contains(m_folder.filePath(QStringLiteral("b.xc"))));

    m_boxes.answer = TMessageBoxes::mbNo;
    EXPECT_TRUE(m_window->CloseConfig());
}

// `close()` returns false on Cancel and leaves the window and configuration as they were.
TEST_F(MainWindowTest, ClosingTheWindowCanBeCancelled)
{
    start(m_boot);
    typeInto(0);
    m_boxes.answer = TMessageBoxes::mbCancel;
    EXPECT_FALSE(m_window->close());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_NE(m_window->manager().config(), nullptr);
    m_boxes.answer = TMessageBoxes::mbNo;
    // The settings file is removed first, so its presence afterwards can only come from this
    // close.
    const QString settingsFile = TSettings::defaultSettingsFilePath();
    QFile::remove(settingsFile);
    EXPECT_TRUE(m_window->close());
    EXPECT_EQ(m_window->manager().config(), nullptr);
    EXPECT_TRUE(QFile::exists(settingsFile)) << "closing writes the settings file";
}

// A drop replaces the configuration after the same save question as closing, and it uses only the
// first dropped file.
TEST_F(MainWindowTest, ADroppedFileReplacesTheConfiguration)
{
    start(m_boot);
    // Sends a drag-enter and then a drop, as the platform does; the enter must be accepted or the
    // drop would not be offered.
    auto drop = [this](const QStringList &files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &file : files)
            urls << QUrl::fromLocalFile(file);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &event);
    };

    typeInto(1);
    m_boxes.answer = TMessageBoxes::mbCancel;
    // a.xc is modified, so the drop asks; Cancel keeps the boot configuration.
    drop({m_other});
    EXPECT_EQ(m_window->manager().config()->bootFileName(), m_boot)
        << "Cancel keeps the open configuration";

    // The first drop asked exactly once; a.xc is still modified, so the second drop asks again and
    // No discards the edit.
    EXPECT_EQ(m_boxes.questions.size(), 1);
    m_boxes.answer = TMessageBoxes::mbNo;
    drop({m_other, m_boot});
    ASSERT_NE(m_window->manager().config(), nullptr);
    EXPECT_EQ(m_window->manager().config()->bootFileName(), m_other) << "only the first";
    EXPECT_EQ(m_window->manager().stack()->Count(), 1);

    // A dropped path that does not exist leaves the loaded configuration as it is.
    drop({m_folder.filePath(QStringLiteral("nothing.xc"))});
    EXPECT_EQ(m_window->manager().config()->bootFileName(), m_other);
}

// `trigger` returns false when the command cannot run, as with collapsing all while only one panel
// is shown.
TEST_F(MainWindowTest, StackCommandsHideAndShowPanels)
{
    start(m_boot);
    TMainActions *actions = m_window->actions();
    TEditors *editors = m_window->manager().stack();
    ASSERT_TRUE(actions->trigger(QStringLiteral("aHideAllEditor")));
    EXPECT_EQ(editors->ShownCount(), 1);
    EXPECT_TRUE(editors->Items(0)->Shown());
    EXPECT_FALSE(actions->trigger(QStringLiteral("aCollapseAllEditor")))
        << "needs more than one shown panel";
    ASSERT_TRUE(actions->trigger(QStringLiteral("aShowAllEditors")));
    EXPECT_EQ(editors->ShownCount(), 3);

    // With panel 1 active, collapsing below the active panel leaves panel 1 open; height as main
    // then makes panel 0 as tall as the editor area.
    editors->Items(1)->SetActive(true);
    ASSERT_TRUE(actions->trigger(QStringLiteral("aCollapseBelowActiveEditor")));
    EXPECT_FALSE(editors->Items(1)->Collapsed());
    ASSERT_TRUE(actions->trigger(QStringLiteral("aSetHeightAsMain")));
    EXPECT_EQ(editors->Items(0)->height(), editorAreaOf(*m_window)->height());
}

// Save returns false with nothing modified; undo after one insert brings the document back to
// unmodified.
TEST_F(MainWindowTest, SaveAndUndoCommandsFollowTheActivePanel)
{
    start(m_boot);
    TMainActions *actions = m_window->actions();
    EXPECT_FALSE(actions->trigger(QStringLiteral("aSave"))) << "nothing modified";
    typeInto(0);
    EXPECT_TRUE(actions->trigger(QStringLiteral("aUndo")));
    EXPECT_FALSE(documentAt(0)->isModified());
    typeInto(0);
    EXPECT_TRUE(actions->trigger(QStringLiteral("aSave")));
    EXPECT_TRUE(readAll(m_boot).contains("// typed"));

    // Ctrl+Z is no key of the edit control: it reaches the window's undo command.
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    TXCSynEditor *edit = editor(0)->ensureEdit();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("z"));
    ASSERT_TRUE(documentAt(0)->isModified());
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(documentAt(0)->isModified());
    typeInto(0);
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(readAll(m_boot).contains("// typed"));
    EXPECT_FALSE(m_window->manager().config()->anyModified());
}

// A language command rewrites command captions, the help label and every status panel at once, and
// also switches Qt's own texts.
TEST_F(MainWindowTest, TheLanguageCommandsSwitchEveryTextAtOnce)
{
    start(m_boot);
    TMainActions *actions = m_window->actions();
    QAction *file = actions->action(QStringLiteral("aFile"));
    ASSERT_EQ(file->text(), QStringLiteral("File"));
    typeInto(1);
    editor(1)->SetActive(true);
    ASSERT_EQ(statusPanels(*m_window)->panelText(TMainStatusBar::ModifiedPanel),
              QStringLiteral("Modified"));

    ASSERT_TRUE(actions->trigger(QStringLiteral("aRUSLang")));
    EXPECT_EQ(options().language, liRussian);
    EXPECT_EQ(file->text(), QStringLiteral("Файл")) << "without waiting for an idle turn";
    EXPECT_EQ(actions->action(QStringLiteral("aSetHeightAsActiveEditor"))->text(),
              QStringLiteral("Активного редактора"));
    EXPECT_EQ(actions->action(QStringLiteral("aENGLang"))->text(), QStringLiteral("English"));
    EXPECT_EQ(actions->action(QStringLiteral("aRUSLang"))->text(), QStringLiteral("Русский"));
    EXPECT_TRUE(helpLabelOf(*m_window)->text().startsWith(QStringLiteral("Для загрузки")));
    EXPECT_EQ(statusPanels(*m_window)->panelText(TMainStatusBar::ModifiedPanel),
              QStringLiteral("Изменён"));
    EXPECT_EQ(statusPanels(*m_window)->panelText(TMainStatusBar::ValidationPanel),
              QStringLiteral("JSON: Проверен"));
    EXPECT_EQ(statusPanels(*m_window)->panelText(TMainStatusBar::MessagePanel),
              QStringLiteral("Локализация завершена"));
    // Checked states follow on an idle update, so it is run here before the check mark is read.
    actions->updateAll();
    EXPECT_TRUE(actions->action(QStringLiteral("aRUSLang"))->isChecked());
    // The buttons of message boxes are Qt's own texts.
    if (QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                          QStringLiteral("/qtbase_ru.qm"))) {
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Отмена"));
    }

    ASSERT_TRUE(actions->trigger(QStringLiteral("aENGLang")));
    EXPECT_EQ(file->text(), QStringLiteral("File"));
    EXPECT_EQ(actions->action(QStringLiteral("aRUSLang"))->text(), QStringLiteral("Russian"));
    // Going back to English also leaves Qt's own button texts in English.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(statusPanels(*m_window)->panelText(TMainStatusBar::ValidationPanel),
              QStringLiteral("JSON: Verified"));
}

// The commands of colouring, marks, themes and fonts carry their captions in both languages,
// the theme and scheme names alike in both, and no command is left without a caption.
TEST_F(MainWindowTest, EveryCommandHasItsCaptionInBothLanguages)
{
    // Started without a file: the commands exist and carry captions even with no configuration
    // open.
    start();
    TMainActions *actions = m_window->actions();
    struct Caption
    {
        const char *id;
        const char16_t *russian;
        const char16_t *english;
    };
    const Caption captions[] = {
        {"aPairedBrackets", u"Парные скобки", u"Paired brackets"},
        {"aXCRecognition", u"Распознавать в тексте", u"Recognize in text"},
        {"aSetStyle3", u"Задать стиль №3", u"Set Style #3"},
        {"aRemoveAllStyles", u"Убрать все стили", u"Remove all Styles"},
        {"aFindPairedBracket", u"Перейти к парной скобке", u"Go to pairing bracket"},
        {"aGutterVisible", u"Включить", u"Visible"},
        {"aCodeFolding", u"Сворачивание блоков", u"Code folding"},
        {"aSyntaxJavaScript", u"Java Script", u"Java Script"},
        {"aGUITheme", u"Цветовая тема", u"Color theme"},
        {"aBlackTheme", u"Black", u"Black"},
        {"aEditorFont", u"Tекста...", u"Text..."},
        {"aOpenFilesFont", u"Шрифт...", u"Font..."},
    };
    // The enum values are cast to int to pass them through one list to `TOptions::language`.
    for (const int language : {int(liRussian), int(liEnglish)}) {
        optionsSet().set(&TOptions::language, language);
        for (const Caption &caption : captions) {
            SCOPED_TRACE(caption.id);
            EXPECT_EQ(
                actions->action(QLatin1String(caption.id))->text(),
                QString::fromUtf16(language == liRussian ? caption.russian : caption.english));
        }
        // Every action named with a leading 'a' that is not a separator must have a caption in
        // both languages.
        for (const QAction *action : m_window->findChildren<QAction *>()) {
            if (!action->objectName().startsWith(QLatin1Char('a')) || action->isSeparator())
                continue;
            EXPECT_FALSE(action->text().isEmpty()) << action->objectName().toStdString();
        }
    }
}

// Restoring defaults asks first: No keeps the options; Yes sets word wrap off, the white theme and
// the system language, and open panels follow at once.
TEST_F(MainWindowTest, RestoringTheDefaultsAsksAndReachesTheOpenPanels)
{
    start(m_boot);
    optionsSet().update([](TOptions &o) {
        o.wordWrap = true;
        o.theme = thBlack;
    });
    ASSERT_EQ(editor(0)->ensureEdit()->wrapMode(), QsciScintilla::WrapWord);

    m_boxes.answer = TMessageBoxes::mbNo;
    ASSERT_TRUE(m_window->actions()->trigger(QStringLiteral("aRestoreDefSettings")));
    ASSERT_EQ(m_boxes.questions, QStringList{"Do you want to restore all the default settings?"});
    EXPECT_TRUE(options().wordWrap);

    m_boxes.answer = TMessageBoxes::mbYes;
    ASSERT_TRUE(m_window->actions()->trigger(QStringLiteral("aRestoreDefSettings")));
    EXPECT_FALSE(options().wordWrap);
    EXPECT_EQ(options().theme, thWhite);
    EXPECT_EQ(options().language, systemLanguageIndex());
    EXPECT_EQ(editor(0)->ensureEdit()->wrapMode(), QsciScintilla::WrapNone);
}

// Options changed while panels are open reach every panel, including ones whose control is made
// afterwards, and a panel made by a reload.
TEST_F(MainWindowTest, AChangedOptionReachesEveryOpenPanelAndEveryNewOne)
{
    start(m_boot);
    TEditors *editors = m_window->manager().stack();
    // The last panel is far below the view: its edit control is made only later.
    ASSERT_TRUE(editor(0)->hasEdit());
    optionsSet().update([](TOptions &o) {
        o.wordWrap = true;
        o.specialCharacters = true;
        o.editorsFont.size = QStringLiteral("14");
    });
    for (int i = 0; i < editors->Count(); ++i) {
        SCOPED_TRACE(i);
        TXCSynEditor *edit = editor(i)->ensureEdit();
        EXPECT_EQ(edit->wrapMode(), QsciScintilla::WrapWord);
        EXPECT_EQ(edit->whitespaceVisibility(), QsciScintilla::WsVisible);
        // The text is drawn in the colouring's styles, which take the text font.
        EXPECT_EQ(edit->SendScintilla(QsciScintilla::SCI_STYLEGETSIZE, 0UL), 14);
    }
    // Hiding the main scroll bar is an option too, so it stays hidden after the configuration is
    // closed and loaded again.
    optionsSet().set(&TOptions::mainScrollBarVisible, false);
    const auto *mainScroll = m_window->findChild<QScrollBar *>(QStringLiteral("VSBMain"));
    EXPECT_FALSE(mainScroll->isVisible());

    m_boxes.answer = TMessageBoxes::mbNo;
    ASSERT_TRUE(m_window->CloseConfig());
    m_window->LoadConfigFile(m_boot, true);
    EXPECT_EQ(editor(0)->ensureEdit()->wrapMode(), QsciScintilla::WrapWord) << "a new panel";
    EXPECT_FALSE(mainScroll->isVisible());
}

// Ctrl+A, C, X and V in the control run the window's commands: select all, copy, cut to an empty
// document, then two pastes double the text.
TEST_F(MainWindowTest, TheClipboardKeysWorkInAPanelThroughTheWindowsCommands)
{
    start(m_boot);
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    TXCSynEditor *edit = editor(1)->ensureEdit();
    edit->setFocus();
    editor(1)->SetActive(true);
    // The commands' states follow the active panel when the window is idle.
    const auto idle = [this] { m_window->actions()->updateAll(); };
    idle();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("{ \"a\": 1 }\r\n"));
    idle();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("{ \"a\": 1 }\r\n"));
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(documentAt(1)->text().isEmpty());
    idle();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(documentAt(1)->text(), QStringLiteral("{ \"a\": 1 }\r\n{ \"a\": 1 }\r\n"));

    // The editors' context menu offers the same commands.
    QStringList entries;
    for (const QAction *action :
         m_window->findChild<QMenu *>(QStringLiteral("pmEditors"))->actions())
        entries << action->objectName();
    for (const char *id : {"aCut", "aCopy", "aPaste", "aDelete", "aSelectAll"})
        EXPECT_TRUE(entries.contains(QLatin1String(id))) << id;
    idle();
    // After the pastes nothing is selected, so Copy is off, while Paste is on because the
    // clipboard holds text.
    EXPECT_FALSE(m_window->actions()->action(QStringLiteral("aCopy"))->isEnabled())
        << "nothing selected";
    EXPECT_TRUE(m_window->actions()->action(QStringLiteral("aPaste"))->isEnabled());
}

// A thesaurus that is not valid JSON gives one error naming the file and is not loaded; after it
// is removed, the next start writes and loads the built-in one without error.
TEST_F(MainWindowTest, AThesaurusThatCannotBeParsedIsReportedOnce)
{
    const QString fileName = dataFilePath(QStringLiteral("thesaurus.tolvane"));
    writeFile(QFileInfo(fileName).path(), QFileInfo(fileName).fileName(), "{ not json");
    start();
    EXPECT_FALSE(m_window->thesaurusLoaded());
    ASSERT_EQ(m_boxes.errors.size(), 1);
    EXPECT_TRUE(m_boxes.errors.first().startsWith(
        QStringLiteral("Unable to parse the entire file \"thesaurus.tolvane\"")))
        << m_boxes.errors.first().toStdString();
    m_window.reset();
    QFile::remove(fileName);

    m_boxes.errors.clear();
    start();
    EXPECT_TRUE(m_window->thesaurusLoaded()) << "the built-in thesaurus is written and read";
    EXPECT_TRUE(m_boxes.errors.isEmpty());
}

// Runs the built program with the offscreen platform, so no display is needed; `--screenshot` must
// write a picture of at least 300 pixels in height and exit with code 0 within thirty seconds.
TEST(ScreenshotTest, TheProgramSavesAPictureOfTheLoadedWindowAndExits)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString boot = writeFile(folder.path(), QStringLiteral("xvm.xc"), "{ \"a\": 1 }");
    const QString picture = folder.filePath(QStringLiteral("shot.png"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TOLVANE_BINARY_DIR "/bin/tolvane"),
                  {QStringLiteral("--screenshot"), picture, boot});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QImage image(picture);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.height(), 300);
}

} // namespace
