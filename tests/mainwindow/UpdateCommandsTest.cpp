/*
 * Tests the update commands against a local HTTP server. SetUp points the update URL environment
 * variable at that server and serves English and Russian release notes. A recording browser
 * replaces the system one, so links are collected rather than opened. Each test sets the server's
 * version file, triggers a command or a start-up, and reads the message boxes and the recorded
 * links.
 */
#include "WindowFixture.h"

#include "../update/LocalHttpServer.h"

#include "mainwindow/Browser.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/UpdateCommands.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "system/ErrorHandler.h"

#include <QSignalSpy>
#include <QTest>

namespace {

class RecordingBrowser final : public TBrowser
{
public:
    // Stores each URL as text, in the order opened.
    void openUrl(const QUrl &url) override { opened << url.toString(); }
    QStringList opened;
};

constexpr RUpdateTimings QuickTimings{300, 2, 20, 0, 0};

class UpdateCommandsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Windows made after this point use the recording browser.
        m_useBrowser = &m_browser;
        // The previous value is kept so TearDown can put it back; it is replaced before any window
        // starts a request.
        m_savedUrl = qgetenv("TOLVANE_UPDATE_URL");
        qputenv("TOLVANE_UPDATE_URL", m_server.baseUrl().toUtf8());
        m_server.setAnswer("/pub/TVN/UpdateInfo_en.upd", {200, "- faster", {}, false});
        m_server.setAnswer("/pub/TVN/UpdateInfo_ru.upd", {200, "- быстрее", {}, false});
    }
    void TearDown() override
    {
        // The window goes first, then the variable is restored.
        WindowTest::TearDown();
        qputenv("TOLVANE_UPDATE_URL", m_savedUrl);
    }

    RecordingBrowser m_browser;
    LocalHttpServer m_server;
    QByteArray m_savedUrl;
};

} // namespace

TEST_F(UpdateCommandsTest, StartUpQuestionDecidesOnceAndTheCheckFollowsIt)
{
    m_server.setAnswer("/pub/TVN/Tolvane.upd", {200, "614", {}, false});
    // No first, then Yes. Each run makes a new window with the question flag set again, and the
    // question must be asked once, clear the flag and store the answer.
    for (const auto answer : {TMessageBoxes::mbNo, TMessageBoxes::mbYes}) {
        SCOPED_TRACE(answer == TMessageBoxes::mbYes ? "Yes" : "No");
        optionsSet().set(&TOptions::possAutoUpdateShowMessage, true);
        m_boxes.answer = answer;
        makeWindow(m_boot);
        QSignalSpy finished(m_window.get(), &TMain::startupFinished);
        m_window->show();
        ASSERT_TRUE(finished.wait(5000));
        EXPECT_EQ(m_boxes.questions.count(localized(TextId::MsgAskAutoCheckUpdate)), 1);
        EXPECT_FALSE(options().possAutoUpdateShowMessage);
        EXPECT_EQ(options().autoCheckUpdate, answer == TMessageBoxes::mbYes);
        m_boxes.questions.clear();
    }
    // The allowed check asks the server, and at start-up "no update" is not told.
    QTRY_COMPARE(m_server.requestsFor("/pub/TVN/Tolvane.upd"), 1);
    QTest::qWait(50);
    EXPECT_TRUE(m_boxes.information.isEmpty());

    // The question is asked only once.
    makeWindow(m_boot);
    QSignalSpy finished(m_window.get(), &TMain::startupFinished);
    m_window->show();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(m_boxes.questions.count(localized(TextId::MsgAskAutoCheckUpdate)), 0);
}

TEST_F(UpdateCommandsTest, MenuCheckTellsWhatTheServerSays)
{
    struct Case
    {
        const char *name;
        LocalHttpServer::Answer version;
        TextId told;
    };
    // The version file holds the build, then the version, then the archive name. Builds 614 and
    // below need no update, 615 is told as new even without a name, and a 404 is told as server
    // not found.
    const Case cases[] = {
        {"same build", {200, "614\n1.0\nTolvane.zip", {}, false}, TextId::MsgUpdateNotRequired},
        {"older build", {200, "600", {}, false}, TextId::MsgUpdateNotRequired},
        {"newer build without a name", {200, "615", {}, false}, TextId::MsgUpdateNewVersion},
        {"no version file", {404, "", {}, false}, TextId::MsgUpdateServerNotFound},
    };
    start();
    m_window->updateCommands()->setTimings(QuickTimings);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_server.setAnswer("/pub/TVN/Tolvane.upd", c.version);
        m_boxes.information.clear();
        ASSERT_TRUE(enabled("aCheckUpdate"));
        trigger("aCheckUpdate");
        QTRY_COMPARE(m_boxes.information.size(), 1);
        EXPECT_EQ(m_boxes.information.first(), localized(c.told));
    }
    // None of these cases opens the browser.
    EXPECT_TRUE(m_browser.opened.isEmpty());
}

TEST_F(UpdateCommandsTest, YesToTheDownloadOpensItAndClosesTheWindow)
{
    // Build 700 is newer and names an archive, so answering Yes opens the server's base URL plus
    // that name.
    m_server.setAnswer("/pub/TVN/Tolvane.upd", {200, "700\r\n2.0\r\nTolvane-2.0.zip", {}, false});
    start();
    m_window->updateCommands()->setTimings(QuickTimings);
    m_boxes.answer = TMessageBoxes::mbYes;
    trigger("aCheckUpdate");
    QTRY_COMPARE(m_browser.opened.size(), 1);
    EXPECT_EQ(m_browser.opened.first(), m_server.baseUrl() + "Tolvane-2.0.zip");
    ASSERT_FALSE(m_boxes.questions.isEmpty());
    // The question carries the release notes ("- faster") after a blank line.
    EXPECT_TRUE(m_boxes.questions.first().contains(QStringLiteral("\r\n\r\n- ")));
    QTRY_VERIFY(!m_window->isVisible());
}

TEST_F(UpdateCommandsTest, WebSiteOpensInTheBrowser)
{
    start();
    trigger("aWebSite");
    ASSERT_EQ(m_browser.opened.size(), 1);
    // aWebSite opens one link, and it uses https.
    EXPECT_TRUE(m_browser.opened.first().startsWith(QStringLiteral("https://")));
}
