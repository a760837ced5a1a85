/*
 * Drives TWebUpdate end to end against LocalHttpServer. RecordingUpdateUi stands in for the user
 * interface and records every caption, message, question, opened link and window close. runCheck
 * constructs a check, which starts it, and waits until it finishes or closes the window. Each test
 * then compares those records and the server's request log with what the served answers should
 * cause.
 */
#include "LocalHttpServer.h"

#include "settings/Language.h"
#include "update/UpdateFiles.h"
#include "update/UpdateMessage.h"
#include "update/WebUpdate.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each callback only appends to its list; askUpdateDownload returns the preset answer, so a test
// chooses Yes or No before the run.
class RecordingUpdateUi final : public TUpdateUi
{
public:
    void showUpdateInformation(const QString &caption, const QString &text) override
    {
        captions << caption;
        information << text;
    }
    bool askUpdateDownload(const QString &caption, const QString &text) override
    {
        captions << caption;
        questions << text;
        return answer;
    }
    void openUpdateDownload(const QUrl &url) override { opened << url.toString(); }
    void closeMainWindow() override { ++closes; }

    bool answer = false;
    QStringList captions;
    QStringList information;
    QStringList questions;
    QStringList opened;
    int closes = 0;
};

// Quick enough for a test; the server's silence is what times out.
constexpr RUpdateTimings QuickTimings{300, 2, 20, 0, 0};

// Holds the UI and the outcome outside runCheck, so the records outlive the TWebUpdate, which is
// destroyed when runCheck returns.
struct CheckRun
{
    RecordingUpdateUi ui;
    bool finished = false;
};

void runCheck(CheckRun &run, const QString &baseUrl, bool interactive, int language = liEnglish)
{
    // The running build is 614, so only a version file whose first line is a larger number counts
    // as newer.
    TWebUpdate check(QStringLiteral("614"), interactive, QStringLiteral("Tolvane"), language,
                     QString::fromLatin1(InfoFileEnName), QString::fromLatin1(InfoFileRuName),
                     QString::fromLatin1(VersionFileName), baseUrl, run.ui, QuickTimings);
    QSignalSpy finished(&check, &TWebUpdate::finished);
    // Either the check tells its result, or (after Yes) it closes the window.
    run.finished = QTest::qWaitFor([&] { return !finished.isEmpty() || run.ui.closes > 0; }, 5000);
}

// A plain 200 answer with the given body, no redirect and not silent.
const LocalHttpServer::Answer ok(const QByteArray &body)
{
    return {200, body, {}, false};
}

} // namespace

TEST(WebUpdate, AnswersOfTheServer)
{
    const QString notReachable = localized(TextId::MsgUpdateServerNotFound, liEnglish);
    const QString noUpdate = localized(TextId::MsgUpdateNotRequired, liEnglish);
    const QString noName = localized(TextId::MsgUpdateNewVersion, liEnglish);
    const QString question = localized(TextId::MsgUpdateFoundHead, liEnglish) + "2.0" +
                             localized(TextId::MsgUpdateDownloadMiddle, liEnglish) +
                             "\r\n\r\n- faster\r\n\r\n" +
                             localized(TextId::MsgUpdateDownloadTail, liEnglish);
    const QString questionNoList = localized(TextId::MsgUpdateFoundHead, liEnglish) + "2.0" +
                                   localized(TextId::MsgUpdateDownloadMiddle, liEnglish) +
                                   "\r\n\r\n" + localized(TextId::MsgUpdateDownloadTail, liEnglish);
    using Answer = LocalHttpServer::Answer;
    struct Case
    {
        const char *name;
        Answer version;
        std::optional<Answer> changeList; // none: 404
        bool interactive;
        QStringList information;
        QStringList questions;
        qsizetype versionRequests;
    };
    // versionRequests shows the retry rule: a 404 or a silent server is asked twice, while an
    // answered 200 is asked once. An empty version file counts as unreachable, but a non-numeric
    // first line means no update. A one-line file gives the nameless message rather than a
    // question. At start-up only a newer build is shown, and it is still asked as a question.
    const Case cases[] = {
        {"newer build, from the menu",
         ok("615\r\n2.0\r\nTolvane-2.0.zip\r\n"),
         ok("- faster"),
         true,
         {},
         {question},
         1},
        {"newer build at start-up asks too",
         ok("615\n2.0\nTolvane-2.0.zip\n"),
         ok("- faster"),
         false,
         {},
         {question},
         1},
        {"newer build, one line", ok("900"), ok("- faster"), true, {noName}, {}, 1},
        {"newer build, change list missing",
         ok("615\n2.0\nTolvane-2.0.zip"),
         std::nullopt,
         true,
         {},
         {questionNoList},
         1},
        {"same build from the menu", ok("614\n1.0\nx.zip"), ok("-"), true, {noUpdate}, {}, 1},
        {"same build at start-up says nothing", ok("614"), ok("-"), false, {}, {}, 1},
        {"older build", ok("600\nold"), ok("-"), true, {noUpdate}, {}, 1},
        {"first line not a number", ok("new\n2.0"), ok("-"), true, {noUpdate}, {}, 1},
        {"empty version file", ok(""), ok("-"), true, {notReachable}, {}, 1},
        {"version file missing: two attempts",
         {404, "gone", {}, false},
         ok("-"),
         true,
         {notReachable},
         {},
         2},
        {"version file missing at start-up says nothing",
         {404, "gone", {}, false},
         ok("-"),
         false,
         {},
         {},
         2},
        {"server never answers: two attempts",
         {200, {}, {}, true},
         ok("-"),
         true,
         {notReachable},
         {},
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server for each case gives a new port and an empty request log, so counts do not
        // carry over.
        LocalHttpServer server;
        server.setAnswer("/pub/TVN/Tolvane.upd", c.version);
        // Only the English change list is served, matching the default language; without it the
        // question has no change list.
        if (c.changeList)
            server.setAnswer("/pub/TVN/UpdateInfo_en.upd", *c.changeList);
        CheckRun run;
        runCheck(run, server.baseUrl(), c.interactive);
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.ui.information, c.information);
        EXPECT_EQ(run.ui.questions, c.questions);
        EXPECT_EQ(server.requestsFor("/pub/TVN/Tolvane.upd"), c.versionRequests);
        // No case sets answer, so every question gets No and nothing may be opened or closed.
        EXPECT_TRUE(run.ui.opened.isEmpty()) << "opened without a Yes";
        EXPECT_EQ(run.ui.closes, 0);
        // Every message appears under the product name passed to the check.
        for (const QString &caption : run.ui.captions)
            EXPECT_EQ(caption, QStringLiteral("Tolvane"));
    }
}

TEST(WebUpdate, YesOpensTheDownloadAndClosesTheWindow)
{
    LocalHttpServer server;
    // The path's blanks are trimmed and it is joined to baseUrl, so the opened link ends in
    // "/pub/TVN/files/Tolvane-2.0.zip".
    server.setAnswer("/pub/TVN/Tolvane.upd", ok("615\r\n2.0\r\n files/Tolvane-2.0.zip \r\n"));
    // With liRussian the check fetches the _ru change list; no English one is served here.
    server.setAnswer("/pub/TVN/UpdateInfo_ru.upd", ok("- быстрее"));
    CheckRun run;
    run.ui.answer = true;
    runCheck(run, server.baseUrl(), true, liRussian);
    EXPECT_EQ(run.ui.opened, QStringList{server.baseUrl() + "files/Tolvane-2.0.zip"});
    EXPECT_EQ(run.ui.closes, 1);
    ASSERT_EQ(run.ui.questions.size(), 1);
    // The Russian change list, decoded from UTF-8.
    EXPECT_TRUE(run.ui.questions.first().contains(QStringLiteral("\r\n\r\n- быстрее\r\n\r\n")));
    // Only the two text files were asked for: nothing is downloaded.
    EXPECT_EQ(server.requests().size(), 2);
}

TEST(WebUpdate, FollowsRedirectsAndSendsItsHeaders)
{
    LocalHttpServer server;
    // The redirect points to another path on the same server; only after following it does the
    // check see build 614 and report no update.
    server.setAnswer("/pub/TVN/Tolvane.upd", {302, {}, "/moved/Tolvane.upd", false});
    server.setAnswer("/moved/Tolvane.upd", ok("614"));
    CheckRun run;
    runCheck(run, server.baseUrl(), true);
    EXPECT_EQ(run.ui.information, QStringList{localized(TextId::MsgUpdateNotRequired, liEnglish)});
    ASSERT_EQ(server.requestsFor("/moved/Tolvane.upd"), 1);
    // The first logged head is the request made before the redirect; its headers must match those
    // that updateCheckRequest builds.
    const QByteArray first = server.requests().first();
    const RIRequest expected = updateCheckRequest({});
    for (const auto &[name, value] : {std::pair{"User-Agent: ", expected.UserAgent},
                                      std::pair{"Accept-Language: ", expected.AcceptLanguage},
                                      std::pair{"Accept: ", expected.Accept}})
        EXPECT_TRUE(first.contains(QByteArray(name) + value.toUtf8() + "\r\n")) << name;
}

TEST(WebUpdate, DestroyedWhileWaitingTellsNothing)
{
    LocalHttpServer server;
    server.setAnswer("/pub/TVN/Tolvane.upd", {200, {}, {}, true});
    RecordingUpdateUi ui;
    {
        // The silent answer keeps the check waiting on its request.
        TWebUpdate check(QStringLiteral("614"), true, {}, liEnglish, {}, {},
                         QString::fromLatin1(VersionFileName), server.baseUrl(), ui, QuickTimings);
        // Waits until the request has reached the server, so the check is destroyed mid-request at
        // the end of the block.
        QTRY_COMPARE(server.requests().size(), 1);
    }
    // Waiting twice the connect timeout gives any leftover timer time to fire; no message may
    // reach the UI.
    QTest::qWait(QuickTimings.connectTimeout * 2);
    EXPECT_TRUE(ui.information.isEmpty());
}
