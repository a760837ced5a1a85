/*
 * Exercises the commands that choose a game client and open its mod configuration, in a window
 * whose client discovery searches a fake Wine prefix. The fixture builds the prefix with one
 * client and a game center entry that names it. It installs an environment factory that hands
 * discovery that prefix and swaps in a scripted client list dialog. startWith saves the options to
 * the settings file, opens the window and waits for its start-up choice of client. The current
 * client and the factory are set through free functions outside the window: SetUp clears the
 * client, and TearDown resets both after the window is gone.
 */
#include "WindowFixture.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "config/ConfigInformation.h"
#include "config/XCConfig.h"
#include "dialogs/ClientDialogs.h"
#include "gameclients/CurrentClient.h"
#include "mainwindow/ClientCommands.h"
#include "mainwindow/MainActions.h"
#include "platform/ExecutableFolder.h"
#include "platform/WinePrefix.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "settings/Settings.h"
#include "support/FakeClients.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {

// Returns a preset folder and remembers how the list was asked for.
class TScriptedClientDialogs final : public TClientDialogs
{
public:
    // Records the path and options the window passed, counts the calls and returns chosen; an
    // empty chosen acts as a cancelled dialog.
    QString SelectClient(QWidget *, int, const QString &CurrentPath,
                         const RWOTSearchOptions &options) override
    {
        currentPath = CurrentPath;
        searchedWith = options;
        ++shown;
        return chosen;
    }

    QString chosen;
    QString currentPath;
    RWOTSearchOptions searchedWith;
    int shown = 0;
};

// Refers first to a missing configuration and then to default/@xvm.xc; the tests expect the latter
// to be the one loaded.
const QByteArray xvmBoot = "{\r\n  \"configVersion\": \"6.1.0\",\r\n"
                           "  ${\"missing/@xvm.xc\":\".\"},\r\n"
                           "  ${\"default/@xvm.xc\":\".\"}\r\n}\r\n";

// A window whose discovery searches a fake Wine prefix holding one client with the mod: its
// boot file "xvm.xc" refers to "default/@xvm.xc", which refers to "a.xc".
class ClientCommandsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_prefix = std::make_unique<FakeWinePrefix>(path("pfx"));
        // m_game carries a trailing separator: m_xvm appends to it directly, and the folder check
        // further down compares its cleaned form.
        m_game = m_prefix->addClient(R"(C:\Games\World_of_Tanks_RU)");
        m_xvm = m_game + "res_mods/configs/xvm/";
        // The game center entry names the client's folder as its current game; with game center
        // search off, start-up finds no client.
        m_prefix->addGameCenter("Wargaming.net Game Center",
                                R"(C:\ProgramData\Wargaming.net\GameCenter)", "wgc.exe",
                                "<current_game>C:\\Games\\World_of_Tanks_RU</current_game>");
        m_prefix->write();
        const QString root = m_prefix->root();
        const QString program = path("program");
        QDir().mkpath(program);
        // Discovery gets its environment from this factory: the program folder and one computer,
        // the Wine prefix for user tester.
        setGameClientEnvironmentFactory([root, program] {
            GameClientEnvironment environment;
            environment.programFolder = program;
            environment.computers.push_back(std::make_shared<WinePrefix>(root, "tester"));
            return environment;
        });
        // Clears any client an earlier test left current, before the window starts.
        setCurrentClient(RWOTInfo());
        m_useClients = &m_clientDialogs;
    }

    void TearDown() override
    {
        // The base teardown runs first, so the window is gone before the client and factory are
        // reset.
        WindowTest::TearDown();
        setCurrentClient(RWOTInfo());
        setGameClientEnvironmentFactory({});
    }

    // Writes the boot file, its sample copy, both or neither, and always the default configuration
    // with its single reference, a.xc.
    void writeMod(bool boot, bool sample)
    {
        if (boot)
            writeFile(m_xvm, "xvm.xc", xvmBoot);
        if (sample)
            writeFile(m_xvm, "xvm.xc.sample", xvmBoot);
        writeFile(m_xvm, "default/@xvm.xc", "{ \"a\": ${\"a.xc\":\"a\"} }\r\n");
        writeFile(m_xvm, "default/a.xc", "{ \"a\": 1 }\r\n");
    }

    // Starts the window with these options and waits for the start-up choice of the client.
    void startWith(const std::function<void(TOptions &)> &change)
    {
        // Start-up reads the options from the settings file of the test's data folder.
        TOptions wanted = options();
        // The wanted options go to the settings file, and the in-memory options go back to
        // defaults, so the window can only get them by reading that file.
        change(wanted);
        optionsSet().assign(wanted);
        ASSERT_TRUE(TSettings().Save().ok());
        optionsSet().assign(TOptions{});
        makeWindow(m_boot);
        // Both spies exist before show, and each wait is skipped when its signal has already come,
        // so a signal sent during show is not missed.
        QSignalSpy chosen(clientCommandsOf(*m_window), &TClientCommands::startupChoiceDone);
        QSignalSpy finished(m_window.get(), &TMain::startupFinished);
        m_window->show();
        ASSERT_TRUE(finished.count() > 0 || finished.wait(5000));
        ASSERT_TRUE(chosen.count() > 0 || chosen.wait(10000));
        dropStartupQuestions();
    }

    [[nodiscard]] QString bootFile() const
    {
        // Empty while no configuration is loaded.
        return m_window->manager().config() ? m_window->manager().config()->bootFileName()
                                            : QString();
    }

    std::unique_ptr<FakeWinePrefix> m_prefix;
    QString m_game;
    QString m_xvm;
    TScriptedClientDialogs m_clientDialogs;
};

// aLoadActiveConfig opens the configuration the boot file selects and follows its references,
// while aOpenBootConfigsFile opens the boot file alone.
TEST_F(ClientCommandsTest, WithAClientInAWinePrefixOneCommandLoadsItsActiveConfig)
{
    writeMod(true, false);
    startWith([](TOptions &) {});
    EXPECT_EQ(CurrentClient().GamePath, m_game);
    EXPECT_EQ(options().userWOTPath, m_game);
    ASSERT_TRUE(enabled("aLoadActiveConfig"));
    EXPECT_EQ(m_window->actions()->action("aLoadActiveConfig")->shortcut(), QKeySequence("Ctrl+M"));
    ASSERT_TRUE(trigger("aLoadActiveConfig"));
    EXPECT_EQ(bootFile(), m_xvm + "default/@xvm.xc");
    // File links follow the option: the configuration's own reference is read too.
    EXPECT_EQ(m_window->manager().config()->count(), 2);
    EXPECT_TRUE(m_boxes.questions.isEmpty());

    ASSERT_TRUE(trigger("aOpenBootConfigsFile"));
    EXPECT_EQ(bootFile(), m_xvm + "xvm.xc");
    // The boot file alone: its references are not followed.
    EXPECT_EQ(m_window->manager().config()->count(), 1);
}

TEST_F(ClientCommandsTest, StartupChoiceKeepsCommandsDisabledWithoutAClient)
{
    writeMod(true, false);
    // Never created, so the saved path points at nothing.
    const QString gone = path("gone/World_of_Tanks/");
    const struct
    {
        const char *name;
        std::function<void(TOptions &)> change;
        QString userWOTPath;
    } cases[] = {
        {"every search option off",
         [](TOptions &o) {
             o.wotSearchLocal = false;
             o.wotSearchGameCenter = false;
             o.wotSearchRegistry = false;
         },
         ""},
        {"a saved path that no longer exists is not replaced by a search",
         [gone](TOptions &o) { o.userWOTPath = gone; }, gone},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        setCurrentClient(RWOTInfo());
        startWith(row.change);
        // No client becomes current, yet a saved path stays in the options. The config commands
        // are disabled while both ways of choosing a client stay enabled.
        EXPECT_EQ(CurrentClient().GamePath, "");
        EXPECT_EQ(options().userWOTPath, row.userWOTPath);
        EXPECT_FALSE(enabled("aLoadActiveConfig"));
        EXPECT_FALSE(enabled("aOpenBootConfigsFile"));
        EXPECT_TRUE(enabled("aSelectWOTPath"));
        EXPECT_TRUE(enabled("aSetWOTPath"));
        // Each case closes its window and resets the options before the next one starts.
        m_window.reset();
        optionsSet().assign(TOptions{});
    }
}

TEST_F(ClientCommandsTest, OnlyTheSampleAsksWhetherToRenameIt)
{
    writeMod(false, true);
    const struct
    {
        TMessageBoxes::TAnswer answer;
        QString boot; // empty: nothing loaded
        bool renamed;
    } cases[] = {
        {TMessageBoxes::mbNo, "default/@xvm.xc", false},
        {TMessageBoxes::mbCancel, "", false},
        {TMessageBoxes::mbYes, "default/@xvm.xc", true},
    };
    startWith([](TOptions &) {});
    for (const auto &row : cases) {
        SCOPED_TRACE(int(row.answer));
        m_boxes.questions.clear();
        m_boxes.answer = row.answer;
        ASSERT_TRUE(trigger("aLoadActiveConfig"));
        EXPECT_EQ(m_boxes.questions, QStringList{localized(TextId::MsgRenameBootSample)});
        EXPECT_EQ(bootFile(), row.boot.isEmpty() ? QString() : m_xvm + row.boot);
        EXPECT_EQ(QFileInfo::exists(m_xvm + "xvm.xc"), row.renamed);
        EXPECT_EQ(QFileInfo::exists(m_xvm + "xvm.xc.sample"), !row.renamed);
    }
    // Once renamed, nothing is asked.
    m_boxes.questions.clear();
    ASSERT_TRUE(trigger("aOpenBootConfigsFile"));
    EXPECT_TRUE(m_boxes.questions.isEmpty());
    EXPECT_EQ(bootFile(), m_xvm + "xvm.xc");
}

TEST_F(ClientCommandsTest, ChoosingAnExecutableMakesItsClientCurrent)
{
    writeMod(true, false);
    // With game center search off, start-up finds no client, so the executable chosen below is
    // what makes one current.
    startWith([](TOptions &o) { o.wotSearchGameCenter = false; });
    ASSERT_EQ(CurrentClient().GamePath, "");
    // The registry files of a prefix may take seconds to read: never on the window's thread.
    QMutex mutex;
    bool readOnWindowThread = false;
    const GameClientEnvironmentFactory search = gameClientEnvironmentFactory();
    // The wrapper still runs the original search, and records under a mutex because it may be
    // called off the window's thread.
    setGameClientEnvironmentFactory([&, search] {
        const QMutexLocker lock(&mutex);
        readOnWindowThread |= QThread::currentThread() == qApp->thread();
        return search();
    });

    // An executable in the client's win64 folder selects that client.
    m_dialogs.chosen = m_game + "win64/WorldOfTanks.exe";
    ASSERT_TRUE(trigger("aSetWOTPath"));
    EXPECT_EQ(m_dialogs.openFilter, "WorldOfTanks.exe|WorldOfTanks.exe");
    EXPECT_EQ(m_dialogs.openFolder, executableFolder());
    // The client is set after a search away from the window's thread, so QTRY_COMPARE waits for it
    // to arrive.
    QTRY_COMPARE(CurrentClient().GamePath, m_game);
    EXPECT_EQ(CurrentClient().GamePath, m_game);
    EXPECT_EQ(options().userWOTPath, m_game);
    EXPECT_TRUE(enabled("aLoadActiveConfig"));

    // The next dialog starts in the chosen client's folder; an executable outside any client
    // empties the choice.
    m_dialogs.chosen = writeFile(path("elsewhere"), "Launcher.exe", "x");
    ASSERT_TRUE(trigger("aSetWOTPath"));
    EXPECT_EQ(m_dialogs.openFolder, QDir::cleanPath(m_game));
    QTRY_COMPARE(CurrentClient().GamePath, QString());
    EXPECT_EQ(CurrentClient().GamePath, "");
    EXPECT_EQ(options().userWOTPath, "");
    EXPECT_FALSE(enabled("aLoadActiveConfig"));

    // A cancelled dialog changes nothing.
    m_dialogs.chosen.clear();
    // The client is set directly so the cancelled dialog has a current client it must leave alone.
    setCurrentClient(clientOfPath(m_game, search()));
    ASSERT_TRUE(trigger("aSetWOTPath"));
    EXPECT_EQ(CurrentClient().GamePath, m_game);
    // Read under the same mutex the wrapper holds while it writes the flag.
    const QMutexLocker lock(&mutex);
    EXPECT_FALSE(readOnWindowThread);
}

TEST_F(ClientCommandsTest, ChoosingFromTheListUsesTheSearchOptions)
{
    writeMod(true, false);
    startWith([](TOptions &o) {
        o.wotSearchLocal = false;
        o.wotSearchRegistry = true;
        o.wotSearchCommonTest = false;
    });
    m_clientDialogs.chosen = m_game;
    ASSERT_TRUE(trigger("aSelectWOTPath"));
    QTRY_COMPARE(CurrentClient().GamePath, m_game);
    // The dialog receives the current client path and all four search switches from the options;
    // game center search, left unchanged, arrives on.
    EXPECT_EQ(m_clientDialogs.currentPath, m_game);
    EXPECT_FALSE(m_clientDialogs.searchedWith.SearchLocal);
    EXPECT_TRUE(m_clientDialogs.searchedWith.SearchGameCenter);
    EXPECT_TRUE(m_clientDialogs.searchedWith.SearchRegistry);
    EXPECT_FALSE(m_clientDialogs.searchedWith.SearchCommonTest);
    EXPECT_EQ(CurrentClient().GamePath, m_game);

    // Cancel keeps the client.
    m_clientDialogs.chosen.clear();
    ASSERT_TRUE(trigger("aSelectWOTPath"));
    // The dialog was shown for both triggers, and the empty answer left the client as it was.
    EXPECT_EQ(m_clientDialogs.shown, 2);
    EXPECT_EQ(CurrentClient().GamePath, m_game);
}

TEST_F(ClientCommandsTest, SearchOptionsSwitchTheirOptionAndMirrorIt)
{
    startWith([](TOptions &) {});
    const struct
    {
        const char *id;
        bool TOptions::*option;
    } switches[] = {
        {"aWOTSearchLocal", &TOptions::wotSearchLocal},
        {"aWOTSearchGameCenter", &TOptions::wotSearchGameCenter},
        {"aWOTSearchRegistry", &TOptions::wotSearchRegistry},
        {"aWOTSearchCommonTest", &TOptions::wotSearchCommonTest},
    };
    // Each switch flips its own option, stays enabled and shows the new value as its checked state
    // right after the trigger.
    for (const auto &row : switches) {
        SCOPED_TRACE(row.id);
        QAction *action = m_window->actions()->action(row.id);
        const bool before = options().*row.option;
        ASSERT_TRUE(trigger(row.id));
        EXPECT_EQ(options().*row.option, !before);
        EXPECT_TRUE(enabled(row.id));
        EXPECT_EQ(action->isChecked(), !before);
    }
}

} // namespace
