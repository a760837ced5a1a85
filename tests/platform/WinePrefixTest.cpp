/*
 * Tests how a Wine prefix folder maps Windows paths to native ones, reads its user and machine
 * registry files, finds the roaming application data folder, decides which paths lie inside it,
 * and how prefixes are discovered under a home folder. The fixture builds a prefix in a temporary
 * folder. It has a drive_c tree and a dosdevices folder whose c: link is relative, whose d: link
 * points outside the prefix and whose z: link points at the filesystem root. Each test writes the
 * files it needs before it constructs the WinePrefix it checks, and the prefix is then only
 * queried.
 */
#include "platform/WinePrefix.h"

#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Prepended to every registry body written in this file, since parsed registry text without such a
// header holds no keys.
const QByteArray header = "WINE REGISTRY Version 2\n\n";

class WinePrefixTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ASSERT in SetUp ends the test at once, because every path built below would otherwise
        // point into a folder that does not exist.
        ASSERT_TRUE(m_folder.isValid());
        // The prefix sits one level below the temporary folder so that disk_d can be its sibling,
        // outside the prefix, which the containment test depends on.
        m_root = m_folder.path() + "/prefix";
        QDir().mkpath(m_root + "/drive_c/Games/World_of_Tanks");
        QDir().mkpath(m_root + "/dosdevices");
        QDir().mkpath(m_folder.path() + "/disk_d/Games");
        // The relative target is resolved against the dosdevices folder, so c: reaches
        // prefix/drive_c; this checks that relative links are followed.
        QFile::link("../drive_c", m_root + "/dosdevices/c:");
        // d: leads outside the prefix, giving a drive whose native paths are not under m_root.
        QFile::link(m_folder.path() + "/disk_d", m_root + "/dosdevices/d:");
        // z: leads to the filesystem root, so Z:\tmp is expected to map to /tmp.
        QFile::link("/", m_root + "/dosdevices/z:");
    }

    // QTemporaryDir removes the folder and its contents when the fixture is destroyed, so every
    // test starts from a fresh tree.
    QTemporaryDir m_folder;
    QString m_root;
};

// An empty expected string means the Windows path has no native counterpart. A part written in
// another letter case is matched to the folder that exists, while parts that do not exist keep
// their spelling, so "New Folder\x" comes out as written.
TEST_F(WinePrefixTest, MapsWindowsPathsIntoThePrefix)
{
    const WinePrefix prefix(m_root);
    const QString driveC = m_root + "/drive_c";
    struct Case
    {
        const char *name;
        QString windowsPath;
        QString expected;
    };
    const Case cases[] = {
        {"folder with trailing backslash", R"(C:\Games\World_of_Tanks\)",
         driveC + "/Games/World_of_Tanks/"},
        {"file", R"(C:\Games\World_of_Tanks\WorldOfTanks.exe)",
         driveC + "/Games/World_of_Tanks/WorldOfTanks.exe"},
        {"other letter case finds the folder", R"(c:\GAMES\world_of_tanks\)",
         driveC + "/Games/World_of_Tanks/"},
        {"missing parts keep their spelling", R"(C:\Games\New Folder\x)",
         driveC + "/Games/New Folder/x"},
        {"forward slashes", "C:/Games/World_of_Tanks/", driveC + "/Games/World_of_Tanks/"},
        {"dots", R"(C:\Games\.\Other\..\World_of_Tanks)", driveC + "/Games/World_of_Tanks"},
        {"drive root", R"(C:\)", driveC + "/"},
        {"bare drive", "C:", driveC + "/"},
        {"long path form", R"(\\?\C:\Games)", driveC + "/Games"},
        {"drive linked elsewhere", R"(D:\Games\)", m_folder.path() + "/disk_d/Games/"},
        {"drive linked to the root", R"(Z:\tmp)", "/tmp"},
        {"unknown drive", R"(Q:\Games)", ""},
        {"relative path", R"(Games\World_of_Tanks)", ""},
        {"drive-relative path", R"(C:Games)", ""},
        {"network path", R"(\\server\share\x)", ""},
        {"empty", "", ""},
    };
    for (const Case &c : cases) {
        // All cases share one EXPECT, so the trace names the failing case in the message.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(prefix.nativePath(c.windowsPath), c.expected);
    }
}

// With dosdevices gone, C: still maps to drive_c, but no other letter maps at all, so D: gives an
// empty string.
TEST_F(WinePrefixTest, DriveCWithoutDosDevicesIsTheDriveFolder)
{
    QDir(m_root + "/dosdevices").removeRecursively();
    const WinePrefix prefix(m_root);
    EXPECT_EQ(prefix.nativePath(R"(C:\Games)"), m_root + "/drive_c/Games");
    EXPECT_EQ(prefix.nativePath(R"(D:\Games)"), "");
}

TEST_F(WinePrefixTest, ReadsTheRootsFromTheirFiles)
{
    // Both files define wgc\DefaultIcon with different values, while lgc exists only in
    // system.reg, so ClassesRoot must merge Software\Classes from the two files.
    writeFile(m_root, "user.reg", header + R"([Software\\Classes\\wgc\\DefaultIcon] 1
@="C:\\user\\wgc.exe,0"

[Software\\Wine] 1
"Version"="user"
)");
    writeFile(m_root, "system.reg", header + R"([Software\\Classes\\wgc\\DefaultIcon] 1
@="C:\\machine\\wgc.exe,0"

[Software\\Classes\\lgc\\DefaultIcon] 1
@="C:\\machine\\lgc.exe,0"

[Software\\Classes\\lgc\\Shell] 1

[Software\\Wine] 1
"Version"="machine"
)");
    const WinePrefix prefix(m_root);
    const RegistryReader &registry = prefix.registry();
    EXPECT_EQ(registry.readString(RegistryRoot::CurrentUser, "Software\\Wine", "Version"), "user");
    EXPECT_EQ(registry.readString(RegistryRoot::LocalMachine, "Software\\Wine", "Version"),
              "machine");
    // The user's classes win over the machine's.
    EXPECT_EQ(registry.readString(RegistryRoot::ClassesRoot, "wgc\\DefaultIcon", ""),
              "C:\\user\\wgc.exe,0");
    EXPECT_EQ(registry.readString(RegistryRoot::ClassesRoot, "lgc\\DefaultIcon", ""),
              "C:\\machine\\lgc.exe,0");
    // Wine lies under Software, not under Software\Classes, so ClassesRoot must not find it.
    EXPECT_TRUE(registry.openKey(RegistryRoot::ClassesRoot, "lgc"));
    EXPECT_FALSE(registry.openKey(RegistryRoot::ClassesRoot, "Wine"));
    // Subkeys come in the order the file writes them, and Shell counts although its section holds
    // no values.
    EXPECT_EQ(registry.subkeyNames(RegistryRoot::ClassesRoot, "lgc"),
              QStringList({"DefaultIcon", "Shell"}));
    // Both files were readable, so no problem is recorded.
    EXPECT_TRUE(prefix.problems().isEmpty());
}

TEST_F(WinePrefixTest, AnUnreadableRegistryFileIsAProblemNotAFailure)
{
    // Root may read any file, so a folder stands for a file that cannot be read.
    QDir().mkpath(m_root + "/user.reg");
    writeFile(m_root, "system.reg", header + "[Software\\\\Wine] 1\n\"Version\"=\"machine\"\n");
    // The prefix still builds: the unreadable user.reg becomes one recorded problem with a reason,
    // and values from system.reg remain readable.
    const WinePrefix prefix(m_root);
    ASSERT_EQ(prefix.problems().size(), 1);
    EXPECT_EQ(prefix.problems().first().fileName, m_root + "/user.reg");
    EXPECT_FALSE(prefix.problems().first().reason.isEmpty());
    EXPECT_EQ(prefix.registry().readString(RegistryRoot::LocalMachine, "Software\\Wine", "Version"),
              "machine");
}

// The cases show which source wins. The AppData entry of user.reg's Shell Folders beats a profile
// named after the user. That profile beats another one. An older profile that has only Application
// Data is used. When the user has no profile, the single profile other than Public is taken. With
// only Public present, nothing is found.
TEST_F(WinePrefixTest, FindsTheApplicationDataFolder)
{
    struct Case
    {
        const char *name;
        QStringList folders;
        QByteArray userReg;
        QString userName;
        QString expected;
    };
    const QString users = "/drive_c/users/";
    const Case cases[] = {
        {"named by the shell folders",
         {users + "steamuser/AppData/Roaming", users + "alice/AppData/Roaming"},
         R"([Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders] 1
"AppData"="C:\\users\\steamuser\\AppData\\Roaming"
)",
         "alice",
         users + "steamuser/AppData/Roaming"},
        {"the Unix user's profile",
         {users + "bob/AppData/Roaming", users + "alice/AppData/Roaming"},
         "",
         "alice",
         users + "alice/AppData/Roaming"},
        {"an older prefix",
         {users + "alice/Application Data"},
         "",
         "alice",
         users + "alice/Application Data"},
        {"the only profile besides Public",
         {users + "Public/AppData/Roaming", users + "carol/AppData/Roaming"},
         "",
         "alice",
         users + "carol/AppData/Roaming"},
        {"none", {users + "Public/AppData/Roaming"}, "", "alice", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The profiles of the previous case are removed and user.reg is rewritten below, so each
        // case sees only its own folders and registry text.
        QDir(m_root + "/drive_c/users").removeRecursively();
        for (const QString &folder : c.folders)
            QDir().mkpath(m_root + folder);
        writeFile(m_root, "user.reg", header + c.userReg);
        // The second argument is the user name whose profile is looked for when the registry names
        // no folder.
        const WinePrefix prefix(m_root, c.userName);
        // No folder found must be a null QString, not m_root with nothing appended.
        EXPECT_EQ(prefix.appDataFolder(), c.expected.isEmpty() ? QString() : m_root + c.expected);
    }
}

TEST_F(WinePrefixTest, ContainsOnlyPathsInsideThePrefix)
{
    const WinePrefix prefix(m_root);
    // A trailing slash and the root itself both count as inside.
    EXPECT_TRUE(prefix.contains(m_root + "/drive_c/Games/"));
    EXPECT_TRUE(prefix.contains(m_root));
    // contains must compare whole path parts: m_root followed by "-other" shares the text at the
    // start but is another folder.
    EXPECT_FALSE(prefix.contains(m_root + "-other/drive_c"));
    // disk_d is reachable through d:, yet it lies outside the prefix folder, so it is not
    // contained.
    EXPECT_FALSE(prefix.contains(m_folder.path() + "/disk_d/Games"));
}

// The expected order is the explicit prefix, then ~/.wine, then the compatdata prefixes of the
// default library, then those of a library listed in libraryfolders.vdf, and last a prefix named
// by a game file under .config/lutris. A folder counts as a prefix only when it holds system.reg.
TEST(WinePrefixes, AreFoundInTheirOrderEachOnce)
{
    QTemporaryDir folder;
    const QString home = folder.path() + "/home";
    // The header alone is enough for a folder to count as a prefix.
    const auto makePrefix = [](const QString &root) { writeFile(root, "system.reg", header); };
    makePrefix(folder.path() + "/explicit");
    makePrefix(home + "/.wine");
    makePrefix(home + "/.local/share/Steam/steamapps/compatdata/1407200/pfx");
    makePrefix(home + "/.local/share/Steam/steamapps/compatdata/2000/pfx");
    // This pfx folder has no system.reg, so it must not appear in the list.
    QDir().mkpath(home + "/.local/share/Steam/steamapps/compatdata/3000/pfx"); // no registry
    QDir().mkpath(home + "/.steam");
    // The link reaches the default library a second time; its prefixes must still be listed once.
    QFile::link(home + "/.local/share/Steam", home + "/.steam/steam"); // the same library twice
    makePrefix(folder.path() + "/library/steamapps/compatdata/4000/pfx");
    // The vdf text names the second library by its absolute path, which leads to the 4000 prefix.
    writeFile(home, ".local/share/Steam/steamapps/libraryfolders.vdf",
              "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + folder.path().toUtf8() +
                  "/library\"\n\t}\n}\n");
    makePrefix(home + "/Games/world-of-tanks");
    // The prefix is written with ~, which must be expanded against the home folder given to
    // findWinePrefixes.
    writeFile(home, ".config/lutris/games/world-of-tanks-1700000000.yml",
              "game:\n  exe: drive_c/Games/World_of_Tanks/WorldOfTanks.exe\n  prefix: "
              "~/Games/world-of-tanks\n");
    // Names ~/.wine again, quoted; ~/.wine is already in the list, and the expected list shows it
    // only once.
    writeFile(home, ".config/lutris/games/other-1.yml",
              "game:\n  prefix: '" + home.toUtf8() + "/.wine'\n");

    const QStringList expected = {
        folder.path() + "/explicit",
        home + "/.wine",
        home + "/.local/share/Steam/steamapps/compatdata/1407200/pfx",
        home + "/.local/share/Steam/steamapps/compatdata/2000/pfx",
        folder.path() + "/library/steamapps/compatdata/4000/pfx",
        home + "/Games/world-of-tanks",
    };
    EXPECT_EQ(findWinePrefixes(folder.path() + "/explicit", home), expected);
    // $WINEPREFIX naming ~/.wine does not list it twice.
    EXPECT_EQ(findWinePrefixes(home + "/.wine/", home), expected.mid(1));
    // With no explicit prefix and a home folder that holds nothing, the result is an empty list.
    EXPECT_EQ(findWinePrefixes("", folder.path() + "/nobody"), QStringList());
}

} // namespace
