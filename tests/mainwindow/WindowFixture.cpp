/*
 * Builds each main-window test over a temporary configuration and a temporary desktop, and undoes
 * both afterwards. SetUp writes a boot file that refers to two files it also writes and to one it
 * never writes. It points the XDG data and config homes at the desktop folder, and it resets the
 * shared options. A test calls start(), or makeWindow() alone, to build TMain with the scripted
 * message boxes and file dialogs. The other helpers then reach editors, documents and actions by
 * index or id through the window.
 */
#include "WindowFixture.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "support/TestFolders.h"

#include <QAction>
#include <QFile>
#include <QSignalSpy>

void WindowTest::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    // Each test has a data folder of its own: a settings file one test saves is never read by
    // the next.
    m_home = std::make_unique<IsolatedHome>();
    ASSERT_TRUE(m_desktop.isValid());
    // The previous values are kept so that TearDown can put them back once the test ends.
    m_previousDataHome = qgetenv("XDG_DATA_HOME");
    m_previousConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_desktop.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_desktop.filePath(QStringLiteral("config"))));
    // optionsSet() is shared by every test, so each test begins from default options with the
    // default files-list order.
    TOptions fresh;
    fresh.filesListSorted = flsDefault;
    optionsSet().assign(fresh);
    writeFile(m_folder.path(), QStringLiteral("a.xc"), "{ \"a\": 1 }\r\n");
    writeFile(m_folder.path(), QStringLiteral("sub/b.xc"), "{ \"b\": 2 }\r\n");
    // missing.xc is never written, so loading the sample always meets one reference to a file that
    // does not exist.
    m_boot =
        writeFile(m_folder.path(), QStringLiteral("@xvm.xc"),
                  "{\r\n  \"date\": \"01.01.2020\",\r\n  \"a\": ${\"a.xc\":\"a\"},\r\n"
                  "  \"b\": ${\"sub/b.xc\":\"b\"},\r\n  \"m\": ${\"missing.xc\":\"m\"}\r\n}\r\n");
}

void WindowTest::TearDown()
{
    // Any question the window asks while it is being destroyed is answered No.
    m_boxes.answer = TMessageBoxes::mbNo;
    // The teardown runs in the reverse order of SetUp: the window goes first, then the options,
    // the isolated home and the environment it was made under.
    m_window.reset();
    optionsSet().assign(TOptions{});
    m_home.reset();
    qputenv("XDG_DATA_HOME", m_previousDataHome);
    qputenv("XDG_CONFIG_HOME", m_previousConfigHome);
}

void WindowTest::makeWindow(const QString &commandLineFile)
{
    // The m_use* replacements stay null unless a test set them before this call.
    m_window = std::make_unique<TMain>(
        commandLineFile,
        testDialogs(m_boxes, &m_dialogs, m_useSearch, m_useClients, m_usePath, m_useBrowser));
}

TXCConfig *WindowTest::config() const
{
    return m_window->manager().config();
}

void WindowTest::start(const QString &boot)
{
    makeWindow(boot.isEmpty() ? m_boot : boot);
    // The spy is made before show(), so that an emission during show() is counted.
    QSignalSpy finished(m_window.get(), &TMain::startupFinished);
    m_window->show();
    // A count above zero covers a signal already sent while show() ran; otherwise the wait is at
    // most 5 seconds.
    ASSERT_TRUE(finished.count() > 0 || finished.wait(5000));
    dropStartupQuestions();
    // The tests choose their own order and date update, whatever start-up applied.
    optionsSet().update([](TOptions &o) {
        o.filesListSorted = flsDefault;
        o.updateDateInConfig = false;
    });
    ASSERT_NE(m_window->manager().config(), nullptr);
}

void WindowTest::dropStartupQuestions()
{
    // removeAll drops every copy of the question. The update-check question is dropped whatever
    // m_keepStartupQuestions says.
    if (!m_keepStartupQuestions)
        m_boxes.questions.removeAll(localized(TextId::MsgAskRegister));
    m_boxes.questions.removeAll(localized(TextId::MsgAskAutoCheckUpdate));
}

TEditor *WindowTest::editor(int index) const
{
    return m_window->manager().stack()->Items(index);
}

FileDocument *WindowTest::documentAt(int index) const
{
    return m_window->manager().config()->documentAt(index);
}

void WindowTest::activate(int index)
{
    editor(index)->SetActive(true);
}

void WindowTest::typeInto(int index, const QString &text)
{
    editor(index)->ensureEdit()->insertAt(text, 0, 0);
    ASSERT_TRUE(documentAt(index)->isModified());
}

bool WindowTest::enabled(const char *id) const
{
    // The handlers run first, so isEnabled reflects the present state. An unknown id records a
    // failure and gives false instead of crashing.
    m_window->actions()->updateAll();
    QAction *action = m_window->actions()->action(QString::fromLatin1(id));
    EXPECT_NE(action, nullptr) << id;
    return action && action->isEnabled();
}

bool WindowTest::trigger(const char *id)
{
    return m_window->actions()->trigger(QString::fromLatin1(id));
}

QString WindowTest::path(const QString &relative) const
{
    return m_folder.filePath(relative);
}
