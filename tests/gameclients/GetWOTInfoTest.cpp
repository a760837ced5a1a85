/*
 * Tests GetWOTInfo, which fills an RWOTInfo from a client path and a GameClientEnvironment, and
 * cutVersionText, which cuts the version string out of version.xml text. The fixture builds a fake
 * Wine prefix in a temporary folder. Each test adds clients, game centers and AppData files to it,
 * then calls environment() to put them on disk and wrap the prefix as the only computer. The
 * expectations cover how the path is normalised, the flags taken from publisher and realm, which
 * preferences file is chosen, the package scan that paths.xml drives, and HasError on an
 * unreadable file, where fields filled before the failure stay set.
 */
#include "gameclients/GetWOTInfo.h"

#include "platform/WinePrefix.h"
#include "support/FakeClients.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GetWOTInfoTest : public ::testing::Test
{
protected:
    // A temporary folder that could not be created would leave every later path pointing nowhere,
    // so the test stops here; the prefix lives in its "pfx" subfolder and goes away with it.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_prefix = std::make_unique<FakeWinePrefix>(m_folder.path() + "/pfx");
    }

    // The environment of the fake prefix, read after the test has filled it.
    GameClientEnvironment environment()
    {
        // write() runs before the WinePrefix is opened on the root, so the clients, game centers
        // and files added so far are on disk when GetWOTInfo looks for them.
        m_prefix->write();
        GameClientEnvironment result;
        // The user name "tester" has to match the users/tester segment used by appData(), since
        // preferences files are looked for under that user.
        result.computers.push_back(std::make_shared<WinePrefix>(m_prefix->root(), "tester"));
        return result;
    }

    // Roaming AppData of user "tester" inside drive_c; tests write preferences.xml variants below
    // it to see which one GetWOTInfo picks.
    QString appData() const { return m_prefix->root() + "/drive_c/users/tester/AppData/Roaming"; }

    // Declared before m_prefix, so it is destroyed after it and the folder outlives the prefix
    // object that points into it.
    QTemporaryDir m_folder;
    std::unique_ptr<FakeWinePrefix> m_prefix;
};

TEST_F(GetWOTInfoTest, DescribesAnIntactClient)
{
    FakeClient client;
    // The blanks around the publisher still give IsLesta below, so the publisher is matched with
    // surrounding blanks ignored.
    client.publisher = " Lesta ";
    client.win32 = true;
    const QString game = m_prefix->addClient(R"(C:\Games\Tanki)", client);
    // With WoTLauncher.exe present HasLauncher is expected true, and LauncherCfg is expected to be
    // WoTLauncher.cfg beside it, although no such file is written.
    writeFile(game, "WoTLauncher.exe", "");
    writeFile(appData(), "Lesta/MirTankov/preferences.xml", "<root/>");
    // LGCExe is expected to be this game center folder plus its exe name; WGCExe stays empty
    // because no Wargaming center is added.
    const QString lgc = m_prefix->addGameCenter(
        "Lesta Game Center", R"(C:\ProgramData\Lesta\GameCenter)", "lgc.exe", QByteArray());

    RWOTInfo info;
    GetWOTInfo(game, info, environment());

    EXPECT_FALSE(info.HasError);
    EXPECT_EQ(info.GamePath, game);
    // GameDir is GamePath without its trailing slash.
    EXPECT_EQ(info.GameDir, game.chopped(1));
    EXPECT_EQ(info.GameExe, game + "WorldOfTanks.exe");
    EXPECT_TRUE(info.HasLauncher);
    EXPECT_EQ(info.LauncherCfg, game + "WoTLauncher.cfg");
    EXPECT_EQ(info.LGCExe, lgc + "/lgc.exe");
    EXPECT_EQ(info.WGCExe, "");
    EXPECT_EQ(info.Version, "1.24.1.0");
    EXPECT_EQ(info.Build, "1234");
    // Version text " v.1.24.1.0 #1234": VersionRaw keeps the leading blank, while Version, Build
    // and VersionTitle come from the trimmed text, with "#" written as "build".
    EXPECT_EQ(info.VersionTitle, "v.1.24.1.0 build 1234");
    EXPECT_EQ(info.VersionRaw, " v.1.24.1.0 #1234");
    EXPECT_TRUE(info.IsLesta);
    EXPECT_FALSE(info.IsWargaming);
    EXPECT_FALSE(info.IsTest);
    EXPECT_EQ(info.PreferencesXml, appData() + "/Lesta/MirTankov/preferences.xml");
    // Win32 and win64 each carry their own version, and RunExe is the win64 executable; Win64Size
    // is checked against the real size of that file.
    EXPECT_EQ(info.Win32Path, game + "win32/");
    EXPECT_EQ(info.Win32Version, "1.24.1.32");
    EXPECT_EQ(info.Win64Exe, game + "win64/WorldOfTanks.exe");
    EXPECT_EQ(info.Win64Version, "1.24.1.64");
    EXPECT_EQ(info.Win64Size, QFileInfo(info.Win64Exe).size());
    EXPECT_EQ(info.RunExe, info.Win64Exe);
    EXPECT_EQ(info.PathsXml, game + "paths.xml");
    EXPECT_EQ(info.AppTypeXml, game + "app_type.xml");
    EXPECT_EQ(info.ReplaysPath, game + "replays/");
    EXPECT_EQ(info.ResModsDir, game + "res_mods/1.24.1.0");
    EXPECT_EQ(info.ResModsPath, game + "res_mods/1.24.1.0/");
    EXPECT_EQ(info.ModsDir, game + "mods/1.24.1.0");
    EXPECT_EQ(info.ModsPath, game + "mods/1.24.1.0/");
    EXPECT_EQ(info.XvmBootFile, game + "res_mods/configs/xvm/xvm.xc");
    EXPECT_EQ(info.XvmSampleFile, game + "res_mods/configs/xvm/xvm.xc.sample");
    // The default fake client gives packages, none of which counts as HD.
    EXPECT_TRUE(info.PackagesFound);
    EXPECT_FALSE(info.HasHDPackages);
}

TEST_F(GetWOTInfoTest, AcceptsEveryFormOfThePath)
{
    const QString game = m_prefix->addClient(R"(C:\Games\World_of_Tanks)");
    // A client outside the prefix, in a folder whose name contains a dot.
    writeFakeClient(m_folder.path() + "/World_of_Tanks.EU");
    const GameClientEnvironment env = environment();
    struct Case
    {
        const char *name;
        QString path;
        QString expected;
    };
    const QString dotted = m_folder.path() + "/World_of_Tanks.EU";
    // A path whose last segment has a dot and no trailing slash is taken as a file, so its folder,
    // the temporary root, is searched and no client is found; with the slash the same name is a
    // folder. Every failing form leaves GamePath empty.
    const Case cases[] = {
        {"folder", game, game},
        {"folder without trailing slash", game.chopped(1), game},
        {"win64 folder", game + "win64", game},
        {"win64 folder with slash", game + "win64/", game},
        {"executable in win64", game + "win64/WorldOfTanks.exe", game},
        {"root executable", game + "WorldOfTanks.exe", game},
        {"a name with a dot is taken as a file", dotted, ""},
        {"the same with a trailing slash is a folder", dotted + "/", dotted + "/"},
        {"not a client", m_folder.path() + "/", ""},
        {"missing folder", m_folder.path() + "/missing/", ""},
        {"empty", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RWOTInfo info;
        GetWOTInfo(c.path, info, env);
        EXPECT_EQ(info.GamePath, c.expected);
        // No form, not even the empty or missing path, sets HasError.
        EXPECT_FALSE(info.HasError);
    }
}

// A folder holding no client still gets the game center executables from the environment, while
// GamePath, the XVM paths and the publisher flags stay unset.
TEST_F(GetWOTInfoTest, ANonClientPathKeepsOnlyTheGameCenters)
{
    const QString wgc = m_prefix->addGameCenter("Wargaming.net Game Center",
                                                R"(C:\ProgramData\Wargaming.net\GameCenter)",
                                                "wgc.exe", QByteArray());
    RWOTInfo info;
    // The temporary root has no trailing slash and is not a client folder.
    GetWOTInfo(m_folder.path(), info, environment());
    EXPECT_EQ(info.WGCExe, wgc + "/wgc.exe");
    EXPECT_EQ(info.GamePath, "");
    EXPECT_EQ(info.XvmBootFile, "");
    EXPECT_FALSE(info.IsWargaming);
    EXPECT_FALSE(info.HasError);
}

// With win64 off, Win64Path is still built from GamePath, but size, version and RunExe stay empty,
// and so do PathsXml, Version, the XVM paths and the package scan.
TEST_F(GetWOTInfoTest, AnOlderLayoutHasNoDescriptorPaths)
{
    FakeClient client;
    client.win64 = false;
    const QString game = m_prefix->addClient(R"(C:\Games\Old)", client);
    RWOTInfo info;
    GetWOTInfo(game, info, environment());
    EXPECT_EQ(info.GamePath, game);
    EXPECT_EQ(info.Win64Path, game + "win64/");
    EXPECT_EQ(info.Win64Size, 0);
    EXPECT_EQ(info.Win64Version, "");
    EXPECT_EQ(info.RunExe, "");
    EXPECT_EQ(info.PathsXml, "");
    EXPECT_EQ(info.Version, "");
    EXPECT_FALSE(info.IsWargaming);
    EXPECT_EQ(info.XvmBootFile, "");
    EXPECT_FALSE(info.PackagesFound);
}

TEST_F(GetWOTInfoTest, WithoutVersionTextKeepsTheDefaultsButGetsPaths)
{
    FakeClient client;
    client.versionText = "   ";
    client.realm = "CT";
    const QString game = m_prefix->addClient(R"(C:\Games\NoVersion)", client);
    writeFile(appData(), "Wargaming.net/WorldOfTanks/preferences_ct.xml", "<root/>");
    RWOTInfo info;
    GetWOTInfo(game, info, environment());
    EXPECT_EQ(info.VersionRaw, "   ");
    EXPECT_EQ(info.VersionTitle, "");
    EXPECT_FALSE(info.IsTest);
    EXPECT_EQ(info.PreferencesXml, "");
    EXPECT_FALSE(info.PackagesFound);
    EXPECT_TRUE(info.Packages.isEmpty());
    EXPECT_TRUE(info.IsWargaming);
    EXPECT_EQ(info.ResModsDir, game + "res_mods/1.24.1.0");
    EXPECT_EQ(info.XvmBootFile, game + "res_mods/configs/xvm/xvm.xc");
}

// Realm is matched with blanks and case ignored, and both CT and RPT mark a test client that uses
// preferences_ct.xml. A Lesta publisher in any case switches to Lesta/MirTankov; any other
// publisher, or none, falls back to Wargaming.net and sets IsWargaming.
TEST_F(GetWOTInfoTest, RealmAndPublisherDecideTestAndPreferences)
{
    struct Case
    {
        const char *name;
        QByteArray realm;
        QByteArray publisher;
        bool isTest;
        bool isLesta;
        QString preferences;
    };
    const Case cases[] = {
        {"release", "EU", "wargaming", false, false, "/Wargaming.net/WorldOfTanks/preferences.xml"},
        {"common test", " ct ", "wargaming", true, false,
         "/Wargaming.net/WorldOfTanks/preferences_ct.xml"},
        {"public test", "RPT", "wargaming", true, false,
         "/Wargaming.net/WorldOfTanks/preferences_ct.xml"},
        {"no realm", QByteArray(), "wargaming", false, false,
         "/Wargaming.net/WorldOfTanks/preferences.xml"},
        {"Lesta test", "CT", "LESTA", true, true, "/Lesta/MirTankov/preferences_ct.xml"},
        {"no game_info.xml", "RU", QByteArray(), false, false,
         "/Wargaming.net/WorldOfTanks/preferences.xml"},
        {"another publisher", "RU", "steam", false, false,
         "/Wargaming.net/WorldOfTanks/preferences.xml"},
    };
    // All four preferences files exist, so each case shows which one is chosen, not whether it
    // exists.
    for (const char *file :
         {"/Wargaming.net/WorldOfTanks/preferences.xml",
          "/Wargaming.net/WorldOfTanks/preferences_ct.xml", "/Lesta/MirTankov/preferences.xml",
          "/Lesta/MirTankov/preferences_ct.xml"})
        writeFile(appData(), file, "<root/>");
    const GameClientEnvironment env = environment();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeClient client;
        client.realm = c.realm;
        client.publisher = c.publisher;
        // Each client is written straight into the prefix drive, in a folder named after its case,
        // after environment() has already run.
        const QString game = writeFakeClient(m_prefix->root() + "/drive_c/Games/" + c.name, client);
        RWOTInfo info;
        GetWOTInfo(game, info, env);
        EXPECT_EQ(info.IsTest, c.isTest);
        EXPECT_EQ(info.IsLesta, c.isLesta);
        EXPECT_EQ(info.IsWargaming, !c.isLesta);
        EXPECT_EQ(info.PreferencesXml, appData() + c.preferences);
    }
}

// Raw is the text after <version> up to the next </version>, searched from at least one character
// on, so an empty tag reaches the following closing tag. Found is false for blank or unclosed
// text. Version takes the characters after the first two up to the first blank; Build collects
// every digit after the first "#" ("#1 #2" gives "12", "#12a3" gives "123"); Title is trimmed Raw
// with that first "#" written as "build ".
TEST(VersionText, IsCutAsTheGameWritesIt)
{
    struct Case
    {
        const char *name;
        QByteArray xml;
        bool found;
        QString version;
        QString build;
        QString title;
        QString raw;
    };
    const Case cases[] = {
        {"release", "<version>v.1.2.0.1 #1234</version>", true, "1.2.0.1", "1234",
         "v.1.2.0.1 build 1234", "v.1.2.0.1 #1234"},
        {"padded", "<version>\t v.1.24.1.0 #1234\r\n</version>", true, "1.24.1.0", "1234",
         "v.1.24.1.0 build 1234", "\t v.1.24.1.0 #1234\r\n"},
        {"letters in the build", "<version>v.1.9.1 CT #12a3</version>", true, "1.9.1", "123",
         "v.1.9.1 CT build 12a3", "v.1.9.1 CT #12a3"},
        {"only the first hash", "<version>v.1.0 #1 #2</version>", true, "1.0", "12",
         "v.1.0 build 1 #2", "v.1.0 #1 #2"},
        {"no build", "<version>v.1.0</version>", true, "1.0", "", "v.1.0", "v.1.0"},
        {"single character", "<version>7</version>", true, "", "", "7", "7"},
        {"two characters", "<version>v.</version>", true, "", "", "v.", "v."},
        {"blank", "<version>  </version>", false, "", "", "", "  "},
        {"empty tag takes at least one character", "<version></version>\n</root>", true, "", "",
         "</version>", "</version>\n"},
        {"no closing", "<version>v.1.0", false, "", "", "", ""},
        {"tag at the end", "<version>", false, "", "", "", ""},
        {"no tag", "<root><realm>RU</realm></root>", false, "", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const WOTVersionText text = cutVersionText(c.xml);
        EXPECT_EQ(text.found, c.found);
        EXPECT_EQ(text.version, c.version);
        EXPECT_EQ(text.build, c.build);
        EXPECT_EQ(text.title, c.title);
        EXPECT_EQ(text.raw, c.raw);
    }
}

// Only packages that paths.xml names are scanned; unlisted.pkg and readme.txt on disk are ignored.
// The HD names are left out of Packages but set HasHDPackages. NumberedPackages holds the single
// numbered non-HD package, and ContentPackages holds the numbered and shared_content packages, HD
// ones included.
TEST_F(GetWOTInfoTest, ScansOnlyThePackagesThatPathsXmlNames)
{
    FakeClient client;
    client.packages = {"shared_content.pkg", "shared_content_hd.pkg", "1_misc.pkg",
                       "2_hd-part1.pkg",     "gui-part1.pkg",         "vehicles_level_10_hd.pkg"};
    const QString game = m_prefix->addClient(R"(C:\Games\Packages)", client);
    writeFile(game, "res/packages/unlisted.pkg", "PK");
    writeFile(game, "res/packages/readme.txt", "not a package");
    RWOTInfo info;
    GetWOTInfo(game, info, environment());
    const QString packages = game + "res/packages/";
    // The scan order is not fixed, so lists are sorted before they are compared; NumberedPackages
    // has a single entry and is compared as it is.
    const auto sorted = [](QStringList list) {
        list.sort();
        return list;
    };
    EXPECT_TRUE(info.PackagesFound);
    EXPECT_TRUE(info.HasHDPackages);
    EXPECT_EQ(sorted(info.Packages),
              QStringList({packages + "1_misc.pkg", packages + "gui-part1.pkg",
                           packages + "shared_content.pkg"}));
    EXPECT_EQ(info.NumberedPackages, QStringList({packages + "1_misc.pkg"}));
    EXPECT_EQ(sorted(info.ContentPackages),
              QStringList({packages + "1_misc.pkg", packages + "2_hd-part1.pkg",
                           packages + "shared_content.pkg", packages + "shared_content_hd.pkg"}));
}

TEST_F(GetWOTInfoTest, PackageScanEdgeCases)
{
    struct Case
    {
        const char *name;
        bool pathsXml;
        bool listPackages;
        QStringList packages;
        bool found;
        int packageCount;
    };
    // A paths.xml that names no package makes every .pkg count, no paths.xml means no scan at all,
    // and an empty packages folder gives PackagesFound false.
    const Case cases[] = {
        {"paths.xml lists none: every package counts", true, false, {"a.pkg", "b.pkg"}, true, 2},
        {"no paths.xml: no scan", false, false, {"a.pkg"}, false, 0},
        {"no packages", true, true, {}, false, 0},
    };
    const GameClientEnvironment env = environment();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeClient client;
        client.pathsXml = c.pathsXml;
        client.listPackagesInPathsXml = c.listPackages;
        client.resModsVersion = QByteArray();
        client.packages = c.packages;
        const QString game = writeFakeClient(m_folder.path() + "/" + c.name, client);
        // The empty paths.xml replaces any the fake wrote, so it names no package.
        if (c.pathsXml && !c.listPackages)
            writeFile(game, "paths.xml", "");
        RWOTInfo info;
        GetWOTInfo(game, info, env);
        EXPECT_EQ(info.PackagesFound, c.found);
        EXPECT_EQ(info.Packages.size(), c.packageCount);
    }
}

// Without the version marker in paths.xml, res_mods and mods are named with no version subfolder.
TEST_F(GetWOTInfoTest, PathsXmlWithoutMarkerNamesTheBareFolders)
{
    FakeClient client;
    client.resModsVersion = QByteArray();
    const QString game = m_prefix->addClient(R"(C:\Games\Bare)", client);
    RWOTInfo info;
    GetWOTInfo(game, info, environment());
    EXPECT_EQ(info.ResModsDir, game + "res_mods");
    EXPECT_EQ(info.ResModsPath, game + "res_mods/");
    EXPECT_EQ(info.ModsDir, game + "mods");
    EXPECT_EQ(info.ModsPath, game + "mods/");
}

// Reading version.xml fails, so HasError is set; GamePath, IsWargaming and ResModsDir, filled
// earlier, stay set, while Version, the package scan and the XVM paths stay empty.
TEST_F(GetWOTInfoTest, AnUnreadableFileSetsHasErrorAndKeepsWhatWasFilled)
{
    const QString game = m_prefix->addClient(R"(C:\Games\Broken)");
    // Root may read any file, so a folder stands for a file that cannot be read.
    QFile::remove(game + "version.xml");
    QDir().mkpath(game + "version.xml");
    RWOTInfo info;
    GetWOTInfo(game, info, environment());
    EXPECT_TRUE(info.HasError);
    EXPECT_EQ(info.GamePath, game);
    EXPECT_TRUE(info.IsWargaming);
    EXPECT_EQ(info.ResModsDir, game + "res_mods/1.24.1.0");
    EXPECT_EQ(info.Version, "");
    EXPECT_FALSE(info.PackagesFound);
    EXPECT_EQ(info.XvmBootFile, "");
}

} // namespace
