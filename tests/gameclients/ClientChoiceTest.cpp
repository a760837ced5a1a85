/*
 * Tests how a client is chosen: chooseStartupClient weighs the saved path against a search,
 * clientOfPath maps a chosen file to its client folder, clientRow and preselectedRow build and
 * preselect the list rows, wotSearchSources combines source flags into a mask, and TClientSearch
 * runs the search in the background. The fixture creates a FakeWinePrefix and an empty program
 * folder inside one temporary folder. environment() writes the prefix and returns a
 * GameClientEnvironment with that prefix as its only computer and the program folder as the place
 * to search locally. Clients and game centers must therefore be added before environment() is
 * called.
 */
#include "gameclients/ClientRows.h"
#include "gameclients/ClientSearch.h"
#include "gameclients/CurrentClient.h"

#include "platform/WinePrefix.h"
#include "support/FakeClients.h"
#include "support/TestFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Builds a minimal game-center preferences file with one working_dir per given Windows folder, in
// the given order.
QByteArray gameList(const QStringList &workingDirs)
{
    QByteArray xml = "<protocol>\n  <games_manager>\n";
    for (const QString &dir : workingDirs)
        xml += "    <game><working_dir>" + dir.toUtf8() + "</working_dir></game>\n";
    return xml + "  </games_manager>\n</protocol>\n";
}

// A damaged client: no packages where the intact one has them.
FakeClient damagedClient()
{
    FakeClient client;
    // With no packages, rows built from this client show intact as false, as the background search
    // test expects.
    client.packages.clear();
    return client;
}

// A client whose version file cannot be read (root reads any file, so a folder stands for it).
QString makeUnreadable(const QString &game)
{
    // The version file is replaced by a folder of the same name, so opening it fails. The game
    // path is returned so the call can wrap addClient directly.
    QFile::remove(game + "version.xml");
    QDir().mkpath(game + "version.xml");
    return game;
}

// Fake clients in a Wine prefix, listed by its Wargaming.net Game Center, and one client beside
// the program.
class ClientChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An assertion in SetUp ends the test before any test body runs on a missing folder.
        ASSERT_TRUE(m_folder.isValid());
        m_prefix = std::make_unique<FakeWinePrefix>(m_folder.path() + "/pfx");
        m_programFolder = m_folder.path() + "/program";
        QDir().mkpath(m_programFolder);
    }

    // Registers a Wargaming.net Game Center whose game list names these Windows folders in this
    // order.
    void listInGameCenter(const QStringList &windowsFolders)
    {
        m_prefix->addGameCenter("Wargaming.net Game Center",
                                R"(C:\ProgramData\Wargaming.net\GameCenter)", "wgc.exe",
                                gameList(windowsFolders));
    }

    GameClientEnvironment environment() const
    {
        // Writes the prefix on every call, so clients added earlier in the test are on disk before
        // the environment is used.
        m_prefix->write();
        GameClientEnvironment result;
        result.programFolder = m_programFolder;
        result.computers.push_back(std::make_shared<WinePrefix>(m_prefix->root(), "tester"));
        return result;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<FakeWinePrefix> m_prefix;
    QString m_programFolder;
};

TEST(ClientSearchOptions, GiveTheSourceBitsOfDiscovery)
{
    // Each flag maps to its own bits: the first to 1, the second to 6 (2 and 4), the third to 24
    // (8 and 16). The three never overlap, and all of them together give 31.
    EXPECT_EQ(wotSearchSources(false, false, false), 0);
    EXPECT_EQ(wotSearchSources(true, false, false), 1);
    EXPECT_EQ(wotSearchSources(false, true, false), 6);
    EXPECT_EQ(wotSearchSources(false, false, true), 24);
    EXPECT_EQ(wotSearchSources(true, true, true), 31);
}

TEST_F(ClientChoiceTest, StartupKeepsTheSavedClientOrTakesTheFirstFound)
{
    const QString first = m_prefix->addClient(R"(C:\Games\First)");
    const QString second = m_prefix->addClient(R"(C:\Games\Second)");
    // Broken is not in the game list, so a search never finds it. It can only be reached as a
    // saved path.
    const QString broken = makeUnreadable(m_prefix->addClient(R"(C:\Games\Broken)"));
    listInGameCenter({R"(C:\Games\First)", R"(C:\Games\Second)"});
    // Lies beside the program, so the local source finds it. With all sources on, it comes before
    // the game center's clients.
    const QString local = writeFakeClient(m_programFolder + "/WoT");
    // An existing folder that holds no client.
    const QString notAClient = m_folder.path() + "/empty";
    QDir().mkpath(notAClient);
    const int all = wotSearchSources(true, true, true);
    const int gameCenter = wotSearchSources(false, true, false);

    struct Case
    {
        const char *name;
        RStartupClientSearch search;
        // Whether a choice is returned at all. When it is not, the settings stay as they are.
        bool changes;
        QString client;      // GamePath of the chosen record
        QString userWOTPath; // what the settings then keep
        bool hasError;
    };
    // A saved path that is a file, or that no longer exists, returns no choice and starts no
    // search. A saved folder without a client gives way to the first client found, or to an empty
    // path if none is found. A broken saved client is kept with HasError set, unless the settings
    // were reset. In that case a search replaces it, and if the search finds nothing it is still
    // returned, but userWOTPath is left empty.
    const Case cases[] = {
        {"nothing saved and every search option off finds nothing",
         {"", false, 0, true},
         false,
         "",
         "",
         false},
        {"nothing saved: the first client found",
         {"", false, gameCenter, false},
         true,
         first,
         first,
         false},
        {"the local source comes first", {"", false, all, false}, true, local, local, false},
        {"a saved client is kept without a search",
         {second, false, all, false},
         true,
         second,
         second,
         false},
        {"a saved executable folder gives its client",
         {second + "win64", false, all, false},
         true,
         second,
         second,
         false},
        {"a saved path to a file is not a folder: kept, no search runs",
         {second + "win64/WorldOfTanks.exe", false, all, false},
         false,
         "",
         "",
         false},
        {"a saved path that no longer exists is kept, no search runs",
         {m_folder.path() + "/gone/", false, all, false},
         false,
         "",
         "",
         false},
        {"a saved folder without a client is replaced by the first found",
         {notAClient, false, gameCenter, false},
         true,
         first,
         first,
         false},
        {"a saved folder without a client and nothing found empties the path",
         {notAClient, false, 0, false},
         true,
         "",
         "",
         false},
        {"a saved client with an error is kept",
         {broken, false, gameCenter, false},
         true,
         broken,
         broken,
         true},
        {"a saved client with an error after a reset of the settings gives way to a search",
         {broken, true, gameCenter, false},
         true,
         first,
         first,
         false},
        {"a client with an error after a reset, nothing found: kept, but not saved",
         {broken, true, 0, false},
         true,
         broken,
         "",
         true},
    };
    // Built once, after every client is in place, and shared by all rows.
    const GameClientEnvironment env = environment();
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const std::optional<RClientChoice> choice = chooseStartupClient(row.search, env);
        ASSERT_EQ(choice.has_value(), row.changes);
        // No choice returned: the row has no fields left to compare.
        if (!choice)
            continue;
        EXPECT_EQ(choice->client.GamePath, row.client);
        EXPECT_EQ(choice->userWOTPath, row.userWOTPath);
        EXPECT_EQ(choice->client.HasError, row.hasError);
    }
}

TEST_F(ClientChoiceTest, AChosenExecutableGivesItsClientFolder)
{
    const QString game = m_prefix->addClient(R"(C:\Games\World_of_Tanks_RU)");
    // Only the executable exists here, which is the older layout with no mod paths.
    const QString lone = writeFile(m_folder.path(), "lone/WorldOfTanks.exe", "x");
    // An executable with another name does not identify a client.
    const QString other = writeFile(m_folder.path(), "elsewhere/Launcher.exe", "x");
    const QString steam =
        writeFakeClient(m_folder.path() + "/Steam/steamapps/common/World of Tanks");
    const GameClientEnvironment env = environment();
    struct Case
    {
        QString chosen;
        QString gamePath;
        bool hasBootFile;
    };
    // Both win64/WorldOfTanks.exe and a WorldOfTanks.exe directly in the folder give the client
    // folder with a trailing slash. A path through the prefix's dosdevices link keeps that
    // spelling instead of being resolved to drive_c. A file or folder that is not a client gives
    // an empty GamePath.
    const Case cases[] = {
        {game + "win64/WorldOfTanks.exe", game, true},
        {game + "WorldOfTanks.exe", game, true},
        // The same file reached through the prefix's drive link.
        {m_prefix->root() + "/dosdevices/c:/Games/World_of_Tanks_RU/win64/WorldOfTanks.exe",
         m_prefix->root() + "/dosdevices/c:/Games/World_of_Tanks_RU/", true},
        // A Steam library keeps the client outside the game's Proton prefix.
        {steam + "win64/WorldOfTanks.exe", steam, true},
        // A client of the older layout: a folder, but no mod paths.
        {lone, m_folder.path() + "/lone/", false},
        {other, "", false},
        {m_folder.path() + "/elsewhere/", "", false},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.chosen.toStdString());
        const RWOTInfo client = clientOfPath(row.chosen, env);
        EXPECT_EQ(client.GamePath, row.gamePath);
        // The boot file path is set only for clients that have the mod paths; the older layout
        // gets a folder but no boot file.
        EXPECT_EQ(!client.XvmBootFile.isEmpty(), row.hasBootFile);
    }
}

TEST(ClientRows, ShowPublisherTestAndVersionOfIntactClientsOnly)
{
    RWOTInfo intactLesta;
    intactLesta.PackagesFound = true;
    intactLesta.IsLesta = true;
    intactLesta.IsTest = true;
    intactLesta.Version = "1.24.1.0";
    intactLesta.Build = "1234";
    RWOTInfo damaged;
    damaged.IsWargaming = true;
    damaged.Version = "1.0";
    // Copies the damaged record and adds an error, so the two rows differ only in HasError.
    RWOTInfo failed = damaged;
    failed.HasError = true;
    struct Case
    {
        const char *name;
        RWOTInfo info;
        RClientRow row;
    };
    const Case cases[] = {
        {"intact", intactLesta, {"/g/", true, "Lesta", "CT", "1.24.1.0 #1234"}},
        {"damaged", damaged, {"/g/", false, "Wargaming", "", ""}},
        {"failed while read", failed, {"/g/", false, "", "", ""}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const RClientRow shown = clientRow("/g/", row.info);
        EXPECT_EQ(shown.folder, row.row.folder);
        EXPECT_EQ(shown.intact, row.row.intact);
        EXPECT_EQ(shown.publisher, row.row.publisher);
        EXPECT_EQ(shown.test, row.row.test);
        EXPECT_EQ(shown.version, row.row.version);
    }
}

TEST(ClientRows, PreselectTheCurrentClientElseTheFirstIntactOne)
{
    const auto row = [](const char *folder, bool intact) {
        RClientRow result;
        result.folder = folder;
        result.intact = intact;
        return result;
    };
    struct Case
    {
        const char *name;
        QList<RClientRow> rows;
        QString currentPath;
        int selected;
    };
    // A row wins if its folder occurs anywhere in the current path, compared case-sensitively:
    // "/mnt/games/b/win64/" contains "/games/b/" and selects row 1, but "/Games/B/" matches
    // nothing. Without a match, the first intact row is chosen, then row 0, and -1 for an empty
    // list.
    const Case cases[] = {
        {"empty list", {}, "/a/", -1},
        {"the first row when it is intact", {row("/a/", true), row("/b/", true)}, "", 0},
        {"a damaged first row gives way to the first intact later one",
         {row("/a/", false), row("/b/", false), row("/c/", true), row("/d/", true)},
         "",
         2},
        {"all damaged: the first", {row("/a/", false), row("/b/", false)}, "", 0},
        {"a single damaged row", {row("/a/", false)}, "", 0},
        {"the current path wins over the intact rule",
         {row("/a/", false), row("/b/", true)},
         "/a/",
         0},
        {"the current path matches as a substring",
         {row("/a/", true), row("/games/b/", true)},
         "/mnt/games/b/win64/",
         1},
        {"the current path is compared with letter case",
         {row("/a/", true), row("/games/b/", true)},
         "/Games/B/",
         0},
        {"a current path matching no row falls back",
         {row("/a/", false), row("/b/", true)},
         "/x/",
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(preselectedRow(c.rows, c.currentPath), c.selected);
    }
}

TEST_F(ClientChoiceTest, TheBackgroundSearchDeliversRowsInDiscoveryOrder)
{
    const QString damaged = m_prefix->addClient(R"(C:\Games\Damaged)", damagedClient());
    const QString intact = m_prefix->addClient(R"(C:\Games\Intact)");
    listInGameCenter({R"(C:\Games\Damaged)", R"(C:\Games\Intact)"});
    const GameClientEnvironment env = environment();
    // TClientSearch gets its environment from this factory. The factory is cleared at the end so
    // that later tests do not receive this prefix.
    setGameClientEnvironmentFactory([env] { return env; });

    TClientSearch search;
    QSignalSpy finished(&search, &TClientSearch::finished);
    // Searches only the game centers. Rows come back in the game list's order, so the damaged
    // client is first.
    search.start(wotSearchSources(false, true, false), false);
    // The result arrives through the finished signal as an RClientSearchResult. The wait allows up
    // to ten seconds.
    ASSERT_TRUE(finished.wait(10000));
    const auto result = finished.takeFirst().at(0).value<RClientSearchResult>();
    ASSERT_EQ(result.rows.size(), 2);
    EXPECT_EQ(result.rows[0].folder, damaged);
    EXPECT_FALSE(result.rows[0].intact);
    EXPECT_EQ(result.rows[1].folder, intact);
    EXPECT_TRUE(result.rows[1].intact);
    EXPECT_FALSE(search.isRunning());

    // A cancelled search reports nothing, the next one does.
    search.start(wotSearchSources(false, true, false), false);
    // Cancelling sets isRunning to false at once, while the cancelled work may still be running in
    // the thread pool.
    search.cancel();
    EXPECT_FALSE(search.isRunning());
    // With a mask of 0 this search finds nothing, but it still reports an empty result.
    search.start(0, false);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(finished.takeFirst().at(0).value<RClientSearchResult>().rows.isEmpty());
    // Waiting for the pool and handling pending events gives the cancelled search every chance to
    // emit late. No further finished signal must arrive.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);
    setGameClientEnvironmentFactory({});
}

} // namespace
