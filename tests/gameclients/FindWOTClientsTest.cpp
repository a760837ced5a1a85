/*
 * Tests FindWOTClients, which replaces a list with client folders gathered from the sources chosen
 * by a bit mask. The sources are the program's own folder, the Lesta and Wargaming.net game
 * centers' game lists, the replay file association, and registry uninstall entries. Files that
 * cannot be read can be reported through an optional problem list. The fixture builds a
 * FakeWinePrefix in a temporary folder. environment() writes that prefix and wraps it as the only
 * computer, and find() runs a search and checks that the returned count equals the list's size.
 * Other tests cover the order of sources and prefixes, removing duplicate folders under Windows
 * path rules, iconLocationFile, and how GetWOTInfo picks the preferences of the prefix that holds
 * a client.
 */
#include "gameclients/FindWOTClients.h"

#include "gameclients/GameCenter.h"
#include "gameclients/GetWOTInfo.h"

#include "platform/WinePrefix.h"
#include "support/FakeClients.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

const QString uninstall = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
// All five source bits; used where every source should run.
const int allSources = wsLocal | wsLestaGC | wsWargamingGC | wsReplays | wsUninstall;

// A null current omits current_game. The spaces around its value show that the value is trimmed
// before use.
QByteArray gameList(const QString &current, const QStringList &workingDirs)
{
    QByteArray xml = "<protocol>\n";
    if (!current.isNull())
        xml += "  <current_game> " + current.toUtf8() + " </current_game>\n";
    xml += "  <games_manager>\n    <games>\n";
    for (const QString &dir : workingDirs)
        xml += "      <game><working_dir>" + dir.toUtf8() + "</working_dir></game>\n";
    return xml + "    </games>\n  </games_manager>\n</protocol>\n";
}

class FindWOTClientsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_prefix = std::make_unique<FakeWinePrefix>(m_folder.path() + "/pfx");
    }

    // Writes the prefix on each call, so clients and registry entries added before the call are
    // included.
    GameClientEnvironment environment(const QString &programFolder = QString())
    {
        m_prefix->write();
        GameClientEnvironment result;
        result.programFolder = programFolder;
        result.computers.push_back(std::make_shared<WinePrefix>(m_prefix->root(), "tester"));
        return result;
    }

    SArray find(int sources, bool includeTests, QList<ClientSearchProblem> *problems = nullptr)
    {
        // The stale entry appears in no expected result, which shows that FindWOTClients replaces
        // the list rather than appending to it.
        SArray list = {"left over from before"};
        const int count = FindWOTClients(list, sources, includeTests, environment(), problems);
        EXPECT_EQ(count, list.size());
        return list;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<FakeWinePrefix> m_prefix;
};

TEST_F(FindWOTClientsTest, TheProgramInsideAClientFindsThatClientAlone)
{
    const QString game = writeFakeClient(m_folder.path() + "/World_of_Tanks");
    // A second client nested inside the first must not be listed.
    writeFakeClient(game + "nested");
    QDir().mkpath(game + "win64");
    writeFile(game, "win64/WorldOfTanks.exe", "x");
    // The program may sit in the client folder itself or in its win64 folder, with or without a
    // trailing slash. Each case must find the same single client.
    for (const QString &programFolder : {game, game + "win64", game + "win64/"}) {
        SCOPED_TRACE(programFolder.toStdString());
        SArray list;
        GameClientEnvironment env;
        env.programFolder = programFolder;
        EXPECT_EQ(FindWOTClients(list, wsLocal, false, env), 1);
        EXPECT_EQ(list, SArray({game}));
    }
}

TEST_F(FindWOTClientsTest, TheProgramBesideClientsFindsEachSubfolderClient)
{
    const QString programs = m_folder.path() + "/programs";
    const QString first = writeFakeClient(programs + "/WoT");
    const QString second = writeFakeClient(programs + "/Tanki");
    // An empty subfolder is skipped, and so is an executable two levels down, because only the
    // program folder's immediate subfolders are examined.
    QDir().mkpath(programs + "/Other");
    writeFile(programs, "deep/er/WorldOfTanks.exe", "x");
    SArray list;
    GameClientEnvironment env;
    env.programFolder = programs;
    EXPECT_EQ(FindWOTClients(list, wsLocal, false, env), 2);
    // The order of subfolder clients is not checked.
    EXPECT_THAT(list, ::testing::UnorderedElementsAre(first, second));
}

TEST_F(FindWOTClientsTest, GameCenterListsCurrentGameFirstAndFiltersTests)
{
    const QString release = m_prefix->addClient(R"(C:\Games\World_of_Tanks_EU)");
    FakeClient test;
    test.realm = "CT";
    const QString common = m_prefix->addClient(R"(C:\Games\World_of_Tanks_CT)", test);
    const QString other = m_prefix->addClient(R"(C:\Games\World_of_Tanks_NA)");
    // The game list names the test client's folder as current even though it is third among the
    // working folders. The EU entry has a trailing backslash, the NA entry is lower case, and
    // C:\Games\Missing does not exist.
    m_prefix->addGameCenter(
        "Wargaming.net Game Center", R"(C:\ProgramData\Wargaming.net\GameCenter)", "wgc.exe",
        gameList(R"(C:\Games\World_of_Tanks_CT)",
                 {R"(C:\Games\World_of_Tanks_EU\)", R"(C:\Games\Missing)",
                  R"(C:\Games\World_of_Tanks_CT)", R"(c:\games\world_of_tanks_na)"}));
    // Without tests the CT client is dropped. The trailing backslash and the lower-case spelling
    // still reach existing folders, and the missing folder is skipped.
    EXPECT_EQ(find(wsWargamingGC, false), SArray({release, other}));
    // With tests, the current game is listed first and is not repeated at its own place in the
    // list.
    EXPECT_EQ(find(wsWargamingGC, true), SArray({common, release, other}));
    // The Lesta Game Center is another source.
    EXPECT_EQ(find(wsLestaGC, true), SArray());
}

TEST_F(FindWOTClientsTest, GameListStopsAtAnUnclosedWorkingDir)
{
    const QString first = m_prefix->addClient(R"(C:\Games\A)");
    m_prefix->addClient(R"(C:\Games\B)");
    m_prefix->addClient(R"(C:\Games\C)");
    m_prefix->addGameCenter(
        "Lesta Game Center", R"(C:\Lesta\GameCenter)", "lgc.exe",
        "<current_game>C:\\Games\\A\n<games_manager><working_dir>C:\\Games\\A</working_dir>"
        "<working_dir>C:\\Games\\B<working_dir>C:\\Games\\C</working_dir>");
    // The current game has no closing tag, the second working folder runs into the third.
    EXPECT_EQ(find(wsLestaGC, true), SArray({first}));
}

TEST_F(FindWOTClientsTest, GameCenterFoundThroughItsProtocolIcon)
{
    const QString game = m_prefix->addClient(R"(C:\Games\Tanki)");
    // The host folder that C:\Lesta\GameCenter maps to inside the prefix.
    const QString lgc = m_prefix->native(R"(C:\Lesta\GameCenter)");
    writeFile(lgc, "lgc.exe", "x");
    // The game center's preferences.xml holds the game list; here it has only the current game.
    writeFile(lgc, "preferences.xml", gameList(R"(C:\Games\Tanki)", {}));
    // An uninstall entry whose icon names no file falls back to the protocol's icon.
    m_prefix->addUninstallEntry("Lesta Game Center", {{"DisplayIcon", R"(C:\Gone\lgc.exe,0)"}});
    m_prefix->addMachineKey(R"(Software\Classes\lgc\DefaultIcon)",
                            {{"", R"("C:\Lesta\GameCenter\lgc.exe",0)"}});
    EXPECT_EQ(find(wsLestaGC, false), SArray({game}));
}

// Optional quotes and a trailing icon index, including a negative one, are removed, while a comma
// inside the folder name is kept.
TEST(IconLocation, NamesTheFile)
{
    const struct
    {
        const char *name;
        QString location;
        QString file;
    } cases[] = {
        {"index", R"(C:\lgc\lgc.exe,0)", R"(C:\lgc\lgc.exe)"},
        {"quoted", R"("C:\Games\WoT\win64\WorldOfTanks.exe",1)",
         R"(C:\Games\WoT\win64\WorldOfTanks.exe)"},
        {"negative resource id", R"(C:\lgc\lgc.exe,-101)", R"(C:\lgc\lgc.exe)"},
        {"no index", R"(C:\lgc\lgc.exe)", R"(C:\lgc\lgc.exe)"},
        {"comma in the folder", R"(C:\a,b\lgc.exe)", R"(C:\a,b\lgc.exe)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(iconLocationFile(c.location), c.file);
    }
}

TEST_F(FindWOTClientsTest, ReplayAssociationNamesTheClient)
{
    const QString game = m_prefix->addClient(R"(C:\Games\World_of_Tanks)");
    // The icon names win64\WorldOfTanks.exe, and the client is the folder above win64.
    m_prefix->addMachineKey(R"(Software\Classes\.wotreplay\DefaultIcon)",
                            {{"", R"("C:\Games\World_of_Tanks\win64\WorldOfTanks.exe",0)"}});
    EXPECT_EQ(find(wsReplays, false), SArray({game}));
}

TEST_F(FindWOTClientsTest, UninstallEntriesByPublisherAndByName)
{
    // Adds a client under C:\Games\<name> and returns its host folder.
    const auto client = [&](const QString &name) {
        return m_prefix->addClient("C:\\Games\\" + name);
    };
    const QString lestaRelease = client("Tanki");
    const QString lestaTest = client("TankiTest");
    client("LestaOther");
    const QString wgRelease = client("WoT_EU");
    const QString wgTest = client("WoT_CT");
    client("OtherPublisher");
    const QString knownRu = client("WoT_RU");
    const QString knownEu = client("WoT_EU2");
    const QString knownCt = client("WoT_CT2");
    const QString knownCtIs = client("WoT_CT3");

    // Publisher matching ignores letter case ("lesta games", "WARGAMING.NET"). A Lesta entry whose
    // name is not the tank game is ignored, and so is a tank name from another publisher. An
    // install location ending in win64 or in a backslash still gives the client folder.
    m_prefix->addUninstallEntry("{aaa}", {{"DisplayName", "Мир танков"},
                                          {"Publisher", "lesta games"},
                                          {"InstallLocation", R"(C:\Games\Tanki\win64)"}});
    m_prefix->addUninstallEntry("{bbb}", {{"DisplayName", "ОБЩИЙ ТЕСТ"},
                                          {"Publisher", "Lesta Games"},
                                          {"InstallLocation", R"(C:\Games\TankiTest)"}});
    m_prefix->addUninstallEntry("{ccc}", {{"DisplayName", "Мир кораблей"},
                                          {"Publisher", "Lesta Games"},
                                          {"InstallLocation", R"(C:\Games\LestaOther)"}});
    // A fixed name is never examined by the publisher rule, even when tests are excluded.
    m_prefix->addUninstallEntry("wot.ct.production", {{"DisplayName", "World of Tanks"},
                                                      {"Publisher", "Wargaming.net"},
                                                      {"InstallLocation", R"(C:\Games\WoT_CT2)"}});
    m_prefix->addUninstallEntry("{ddd}", {{"DisplayName", "World of Tanks Common Test"},
                                          {"Publisher", "WARGAMING.NET"},
                                          {"InstallLocation", R"(C:\Games\WoT_CT\)"}});
    m_prefix->addUninstallEntry("{eee}", {{"DisplayName", "World of Tanks EU"},
                                          {"Publisher", "Wargaming.net"},
                                          {"InstallLocation", R"(C:\Games\WoT_EU)"}});
    m_prefix->addUninstallEntry("{fff}", {{"DisplayName", "World of Tanks"},
                                          {"Publisher", "Someone"},
                                          {"InstallLocation", R"(C:\Games\OtherPublisher)"}});
    // This fixed key and wot.ct.production are test clients: they are listed only when tests are
    // included.
    m_prefix->addUninstallEntry("{1EAC1D02-C6AC-4FA6-9A44-96258C37C812ct}_is1",
                                {{"InstallLocation", R"(C:\Games\WoT_CT3)"}});
    m_prefix->addUninstallEntry("WOT.EU.PRODUCTION", {{"InstallLocation", R"(C:\Games\WoT_EU2)"}});
    m_prefix->addUninstallEntry("WOT.RU.PRODUCTION", {{"InstallLocation", R"(C:\Games\WoT_RU)"}});
    // Points to a folder that does not exist, so it never appears.
    m_prefix->addUninstallEntry("WOT.NA.PRODUCTION", {{"InstallLocation", R"(C:\Games\Missing)"}});

    // Enumerated entries first, then the known release names in their fixed order, then tests.
    EXPECT_EQ(find(wsUninstall, false), SArray({lestaRelease, wgRelease, knownRu, knownEu}));
    // The Lesta and Wargaming.net test entries are listed in enumeration order between the
    // releases. The fixed test names come last, after RU and EU.
    EXPECT_EQ(find(wsUninstall, true), SArray({lestaRelease, lestaTest, wgTest, wgRelease, knownRu,
                                               knownEu, knownCt, knownCtIs}));
}

TEST_F(FindWOTClientsTest, SourcesRunInOrderAndEachFolderIsListedOnce)
{
    const QString programs = m_folder.path() + "/programs";
    const QString local = writeFakeClient(programs + "/Local");
    const QString lesta = m_prefix->addClient(R"(C:\Games\Tanki)");
    const QString wg = m_prefix->addClient(R"(C:\Games\WoT)");
    const QString replay = m_prefix->addClient(R"(C:\Games\Replay)");
    const QString uninstalled = m_prefix->addClient(R"(C:\Games\Uninstalled)");
    // On a case-sensitive file system this is another folder, but not to Windows.
    m_prefix->addClient(R"(C:\GAMES\TANKI)");
    m_prefix->addGameCenter("Lesta Game Center", R"(C:\Lesta)", "lgc.exe",
                            gameList(R"(C:\Games\Tanki)", {}));
    m_prefix->addGameCenter("Wargaming.net Game Center", R"(C:\WGC)", "wgc.exe",
                            gameList(R"(C:\Games\WoT)", {R"(C:\GAMES\TANKI)"}));
    m_prefix->addMachineKey(R"(Software\Classes\.wotreplay\DefaultIcon)",
                            {{"", R"("C:\Games\Replay\win64\WorldOfTanks.exe",0)"}});
    m_prefix->addUninstallEntry("WOT.RU.PRODUCTION",
                                {{"InstallLocation", R"(C:\Games\Uninstalled)"}});
    m_prefix->addUninstallEntry("WOT.EU.PRODUCTION", {{"InstallLocation", R"(C:\Games\WoT\)"}});
    // The same client reached through another spelling of its folder counts once.
    m_prefix->addUninstallEntry("WOT.NA.PRODUCTION", {{"InstallLocation", R"(c:\games\replay)"}});

    SArray list;
    const GameClientEnvironment env = environment(programs);
    // The sources run in this order: local, Lesta Game Center, Wargaming.net Game Center, replays,
    // uninstall. The WoT_EU entry repeats the WGC client, and the NA entry repeats the replay
    // client in lower case, so both are dropped and five remain.
    EXPECT_EQ(FindWOTClients(list, allSources, false, env), 5);
    EXPECT_EQ(list, SArray({local, lesta, wg, replay, uninstalled}));

    // With only these two sources, the replay comes first, then RU and EU in their fixed order.
    // The NA entry repeats the replay client and is dropped.
    EXPECT_EQ(FindWOTClients(list, wsReplays | wsUninstall, false, env), 3);
    EXPECT_EQ(list, SArray({replay, uninstalled, wg}));
}

TEST_F(FindWOTClientsTest, EachPrefixIsSearchedInTurn)
{
    const QString shared = m_folder.path() + "/shared";
    const QString sharedGame = writeFakeClient(shared + "/WoT");
    const QString first = m_prefix->addClient(R"(C:\Games\First)");
    m_prefix->addUninstallEntry("WOT.RU.PRODUCTION", {{"InstallLocation", R"(C:\Games\First)"}});
    m_prefix->addUninstallEntry("WOT.EU.PRODUCTION", {{"InstallLocation", R"(D:\WoT)"}});
    // Both prefixes map drive D: to the same shared folder, so one client can be named from both
    // prefixes.
    QFile::link(shared, m_prefix->root() + "/dosdevices/d:");

    FakeWinePrefix second(m_folder.path() + "/second");
    const QString secondGame = second.addClient(R"(C:\Games\Second)");
    second.addMachineKey(R"(Software\Classes\.wotreplay\DefaultIcon)",
                         {{"", R"("D:\WoT\win64\WorldOfTanks.exe",0)"}});
    second.addUninstallEntry("WOT.RU.PRODUCTION", {{"InstallLocation", R"(C:\Games\Second)"}});
    QFile::link(shared, second.root() + "/dosdevices/d:");
    second.write();

    GameClientEnvironment env = environment();
    env.computers.push_back(std::make_shared<WinePrefix>(second.root()));
    SArray list;
    EXPECT_EQ(FindWOTClients(list, allSources, false, env), 3);
    // Every source of the first prefix runs before any source of the second. That is why the
    // second prefix's replay entry, which names the shared client, does not move it ahead of the
    // first prefix's uninstall entries. It only repeats it and is dropped.
    EXPECT_EQ(list, SArray({first, sharedGame, secondGame}));
}

TEST_F(FindWOTClientsTest, AnUnreadableGameListIsReportedAndTheOtherSourcesStillRun)
{
    const QString game = m_prefix->addClient(R"(C:\Games\WoT)");
    // Returns the game center's host folder, which is used below to build the expected file name.
    const QString wgc =
        m_prefix->addGameCenter("Wargaming.net Game Center", R"(C:\WGC)", "wgc.exe", QByteArray());
    // Root may read any file, so a folder stands for a file that cannot be read.
    QDir().mkpath(wgc + "/preferences.xml");
    m_prefix->addUninstallEntry("WOT.EU.PRODUCTION", {{"InstallLocation", R"(C:\Games\WoT)"}});
    QList<ClientSearchProblem> problems;
    // The failing game list does not stop the search: the uninstall source still finds the client.
    EXPECT_EQ(find(allSources, false, &problems), SArray({game}));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems.first().source, wsWargamingGC);
    EXPECT_EQ(problems.first().fileName, wgc + "/preferences.xml");
    // The reason text is only checked to be non-empty.
    EXPECT_FALSE(problems.first().reason.isEmpty());
}

TEST_F(FindWOTClientsTest, AGameListEntryWithAnUnreadableVersionIsReportedAndSkipped)
{
    const QString game = m_prefix->addClient(R"(C:\Games\WoT)");
    const QString broken = m_prefix->addClient(R"(C:\Games\Broken)");
    QFile::remove(broken + "version.xml");
    QDir().mkpath(broken + "version.xml");
    m_prefix->addGameCenter("Wargaming.net Game Center", R"(C:\WGC)", "wgc.exe",
                            gameList(QString(), {R"(C:\Games\Broken)", R"(C:\Games\WoT)"}));
    QList<ClientSearchProblem> problems;
    // Without tests, each listed client's version file is read to check its realm. The unreadable
    // one is reported and left out.
    EXPECT_EQ(find(wsWargamingGC, false, &problems), SArray({game}));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems.first().fileName, broken + "version.xml");
    problems.clear();
    // With test clients included the realm is not read.
    EXPECT_EQ(find(wsWargamingGC, true, &problems), SArray({broken, game}));
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(FindWOTClientsTest, AnUnreadableRegistryFileIsReported)
{
    m_prefix->write();
    // The replay association is looked up in this registry file, which here cannot be read.
    QFile::remove(m_prefix->root() + "/system.reg");
    QDir().mkpath(m_prefix->root() + "/system.reg");
    GameClientEnvironment env;
    env.computers.push_back(std::make_shared<WinePrefix>(m_prefix->root()));
    SArray list;
    QList<ClientSearchProblem> problems;
    EXPECT_EQ(FindWOTClients(list, wsReplays, false, env, &problems), 0);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems.first().fileName, m_prefix->root() + "/system.reg");
}

TEST_F(FindWOTClientsTest, TheSystemEnvironmentSearchesWinePrefixThenTheHomePrefixes)
{
    const QString home = m_folder.path() + "/home";
    const QString explicitGame = m_prefix->addClient(R"(C:\Games\Explicit)");
    m_prefix->addUninstallEntry("WOT.RU.PRODUCTION", {{"InstallLocation", R"(C:\Games\Explicit)"}});
    m_prefix->write();
    FakeWinePrefix wine(home + "/.wine");
    const QString wineGame = wine.addClient(R"(C:\Games\Wine)");
    wine.addUninstallEntry("WOT.RU.PRODUCTION", {{"InstallLocation", R"(C:\Games\Wine)"}});
    wine.write();
    FakeWinePrefix steam(home + "/.local/share/Steam/steamapps/compatdata/1407200/pfx");
    const QString steamGame = steam.addClient(R"(C:\Games\Steam)");
    steam.addUninstallEntry("WOT.EU.PRODUCTION", {{"InstallLocation", R"(C:\Games\Steam)"}});
    steam.write();

    // HOME and WINEPREFIX are set before fromSystem reads them.
    const ScopedEnvironment homeVariable("HOME", home.toUtf8());
    const ScopedEnvironment prefixVariable("WINEPREFIX", m_prefix->root().toUtf8());
    const GameClientEnvironment env = GameClientEnvironment::fromSystem();
    SArray list;
    // The prefix named by WINEPREFIX is searched first, then HOME/.wine, then the Steam compatdata
    // prefix under HOME.
    EXPECT_EQ(FindWOTClients(list, wsUninstall, false, env), 3);
    EXPECT_EQ(list, SArray({explicitGame, wineGame, steamGame}));

    // A client's preferences are those of the prefix that holds it.
    const QString preferences =
        "/drive_c/users/tester/AppData/Roaming/Wargaming.net/WorldOfTanks/preferences.xml";
    writeFile(m_prefix->root(), preferences, "<root/>");
    writeFile(steam.root(), preferences, "<root/>");
    RWOTInfo info;
    // Both the WINEPREFIX prefix and the Steam prefix have a preferences file. The Steam one is
    // expected because that prefix holds the client.
    GetWOTInfo(steamGame, info, env);
    EXPECT_EQ(info.GamePath, steamGame);
    EXPECT_EQ(info.PreferencesXml, steam.root() + preferences);
}

} // namespace
