/*
 * Builds a fake Wine prefix with game clients, game-center preference files and uninstall entries.
 * It then runs tolvane clients with HOME, WINEPREFIX, USER and TOLVANE_HOME pointing into a
 * temporary folder. run writes the prefix before every launch, so anything a test adds between two
 * runs is seen by the second. The tests check the listing's order and fields, the message when
 * nothing is found, a source that cannot be read, and rejected arguments.
 */
#include "support/FakeClients.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CommandOutput
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs `tolvane clients` with a home and a Wine prefix of the test's own.
class ClientsCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_home = m_folder.path() + "/home";
        QDir().mkpath(m_home);
        m_prefix = std::make_unique<FakeWinePrefix>(m_folder.path() + "/pfx");
    }

    CommandOutput run(const QStringList &arguments)
    {
        m_prefix->write();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", m_home);
        environment.insert("WINEPREFIX", m_prefix->root());
        environment.insert("USER", "tester");
        environment.insert("TOLVANE_HOME", m_folder.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TOLVANE_BINARY_DIR) + "/bin/tolvane",
                      QStringList{"clients"} + arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir m_folder;
    QString m_home;
    std::unique_ptr<FakeWinePrefix> m_prefix;
};

TEST_F(ClientsCommandTest, ListsTheClientsOfTheWinePrefixInDiscoveryOrder)
{
    FakeClient lesta;
    lesta.publisher = "lesta";
    lesta.versionText = "v.1.30.0.0 #1450";
    // In the expected listing the version text loses its "v." prefix and the publisher is
    // capitalized.
    const QString tanki = m_prefix->addClient(R"(C:\Games\Tanki)", lesta);
    // Only this client gets a boot file, so the listing shows exists here and missing for WoT.
    writeFile(tanki, "res_mods/configs/xvm/xvm.xc", "{}");
    FakeClient test;
    test.realm = "CT";
    // The CT realm makes this a test client, listed only with --tests.
    const QString common = m_prefix->addClient(R"(C:\Games\WoT_CT)", test);
    FakeClient damaged;
    // With no packages the client is expected to show intact: no.
    damaged.packages.clear();
    const QString wot = m_prefix->addClient(R"(C:\Games\WoT)", damaged);
    const QString uninstalled = m_prefix->addClient(R"(C:\Games\Uninstalled)");
    // The game centers' files give the discovery order: Tanki from the Lesta center, then WoT_CT
    // and WoT in the order of their working_dir entries.
    m_prefix->addGameCenter("Lesta Game Center", R"(C:\Lesta)", "lgc.exe",
                            "<current_game>C:\\Games\\Tanki</current_game>");
    m_prefix->addGameCenter("Wargaming.net Game Center", R"(C:\WGC)", "wgc.exe",
                            "<games_manager><working_dir>C:\\Games\\WoT_CT</working_dir>"
                            "<working_dir>C:\\Games\\WoT</working_dir></games_manager>");
    m_prefix->addUninstallEntry("WOT.RU.PRODUCTION",
                                {{"InstallLocation", R"(C:\Games\Uninstalled)"}});

    const CommandOutput output = run({});
    EXPECT_EQ(output.exitCode, 0);
    EXPECT_EQ(output.err, "");
    // The expected boot file path follows the client path directly. The default run lists neither
    // the test client nor the one known only from the uninstall entry.
    EXPECT_EQ(output.out, tanki +
                              "\n"
                              "  version:   1.30.0.0 #1450\n"
                              "  publisher: Lesta\n"
                              "  kind:      release\n"
                              "  intact:    yes\n"
                              "  boot file: " +
                              tanki +
                              "res_mods/configs/xvm/xvm.xc (exists)\n"
                              "\n" +
                              wot +
                              "\n"
                              "  version:   1.24.1.0 #1234\n"
                              "  publisher: Wargaming\n"
                              "  kind:      release\n"
                              "  intact:    no\n"
                              "  boot file: " +
                              wot + "res_mods/configs/xvm/xvm.xc (missing)\n");

    const CommandOutput withTests = run({"--tests", "--sources", "gamecenter,registry"});
    EXPECT_EQ(withTests.exitCode, 0);
    const qsizetype testAt =
        withTests.out.indexOf(common + "\n  version:   1.24.1.0 #1234\n"
                                       "  publisher: Wargaming\n  kind:      test\n");
    // The test client falls between Tanki and WoT, as in the game center's file, and the
    // uninstalled client, found through the registry source, comes after them.
    EXPECT_GT(testAt, withTests.out.indexOf(tanki + "\n"));
    EXPECT_LT(testAt, withTests.out.indexOf(wot + "\n"));
    EXPECT_GT(withTests.out.indexOf(uninstalled + "\n"), withTests.out.indexOf(wot + "\n"));
}

TEST_F(ClientsCommandTest, SaysSoWhenNothingIsFound)
{
    const CommandOutput output = run({"--sources=registry"});
    EXPECT_EQ(output.exitCode, 0);
    // With no uninstall entries in the prefix, the registry source alone finds nothing, and this
    // is not an error.
    EXPECT_EQ(output.out, "No game clients found.\n");
}

TEST_F(ClientsCommandTest, AnUnreadableSourceIsReportedAndTheOthersListed)
{
    const QString wot = m_prefix->addClient(R"(C:\Games\WoT)");
    const QString wgc =
        m_prefix->addGameCenter("Wargaming.net Game Center", R"(C:\WGC)", "wgc.exe", QByteArray());
    // Root may read any file, so a folder stands for a file that cannot be read.
    QDir().mkpath(wgc + "/preferences.xml");
    m_prefix->addUninstallEntry("WOT.EU.PRODUCTION", {{"InstallLocation", R"(C:\Games\WoT)"}});

    const CommandOutput output = run({"--sources", "local,gamecenter,registry"});
    EXPECT_EQ(output.exitCode, 0);
    // The read error goes to standard error with the file's path, and the exit status stays 0.
    EXPECT_TRUE(output.err.startsWith("tolvane clients: cannot read " + wgc + "/preferences.xml: "))
        << output.err.toStdString();
    EXPECT_TRUE(output.out.startsWith(wot + "\n")) << output.out.toStdString();
}

TEST_F(ClientsCommandTest, RejectsUnknownArguments)
{
    for (const QStringList &arguments :
         {QStringList{"--sources", "steam"}, QStringList{"--verbose"}, QStringList{"--sources"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const CommandOutput output = run(arguments);
        // An unknown source, an unknown option and --sources without a value are each rejected
        // with exit status 2 and no listing.
        EXPECT_EQ(output.exitCode, 2);
        EXPECT_EQ(output.out, "");
        EXPECT_FALSE(output.err.isEmpty());
    }
}

} // namespace
