/*
 * Tests `check --game`, which reports a configuration the way the mod would take it. It prints
 * every error and warning as file:line:column, then a final verdict line saying whether the
 * configuration loads or is dropped. The fixture writes a default configuration in xvm/default,
 * and each test writes its own xvm/mine/@xvm.xc beside it. Exit status is 1 when the configuration
 * is dropped, 0 when it loads with at most warnings, and 2 when the command line is refused;
 * `--format json` gives the same result as an object.
 */
#include "app/CliRunner.h"
#include "support/TestFolders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The verdict is always the last line of the text output and is compared in full.
const QString loadsLine = u"XVM loads this configuration"_qs;
const QString dropsLine = u"XVM drops this configuration and uses its defaults"_qs;

// A user's configuration in "mine" beside XVM's "default" one, as XVM installs them.
class GameCheckCommand : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        writeFile(m_folder.path(), "xvm/default/@xvm.xc",
                  R"({"hangar": ${"hangar.xc":"hangar"}, "flag": true})");
        writeFile(m_folder.path(), "xvm/default/hangar.xc",
                  R"({"hangar": {"enabled": true, "list": [1]}})");
        // Only the path is set here. Each test writes the boot file itself.
        m_boot = m_folder.path() + "/xvm/mine/@xvm.xc";
    }

    QTemporaryDir m_folder;
    QString m_boot;
};

} // namespace

TEST_F(GameCheckCommand, PrintsEveryErrorAndTheVerdict)
{
    writeFile(m_folder.path(), "xvm/mine/@xvm.xc",
              "{\n  \"hangar\": ${\"Hangar.xc\":\"hangar\"},\n  \"flag\": true,\n}");
    // Column 24 is the `y` of `yes`, after `{"hangar": {"enabled": `.
    writeFile(m_folder.path(), "xvm/mine/hangar.xc", R"({"hangar": {"enabled": yes}})");
    const CliRun run = runTolvane({u"check"_qs, u"--game"_qs, m_boot});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    // XVM stops at the first; the check shows all, the file it leads to included.
    const QStringList expected = {
        u"@xvm.xc:2:13: Bad reference: file \"hangar.xc\" does not load"_qs,
        u"@xvm.xc:3:15: a comma before \"}\""_qs,
        u"hangar.xc:1:24: illegal character \"y\""_qs,
        dropsLine,
    };
    // trimmed() removes the final newline, so split() yields no empty last element.
    EXPECT_EQ(run.out.trimmed().split(u'\n'), expected);
}

TEST_F(GameCheckCommand, WarnsAboutKeysAgainstTheDefaultsAndLoads)
{
    // Column 37 is the key "flag", whose value is a string where the default has a boolean. Column
    // 59 is the `$` of the first "own" value, a reference to gone.xc, which does not exist; exit
    // status is still 0.
    writeFile(
        m_folder.path(), "xvm/mine/@xvm.xc",
        R"({"hangar": ${"hangar.xc":"hangar"}, "flag": "yes", "own": ${"gone.xc":"x"}, "own": 1})");
    // The misspelled key "enabeld" starts at column 13 and gets a suggestion. The key "list" at
    // column 30 holds a number where the default holds a list.
    writeFile(m_folder.path(), "xvm/mine/hangar.xc", R"({"hangar": {"enabeld": true, "list": 5}})");
    const CliRun run = runTolvane({u"check"_qs, u"--game"_qs, m_boot});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 5) << run.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"@xvm.xc:1:37: warning: XVM expects true or false"));
    EXPECT_TRUE(lines[1].startsWith(u"@xvm.xc:1:59: warning: XVM does not use this value"));
    EXPECT_EQ(lines[2],
              u"hangar.xc:1:13: warning: XVM ignores this key; did you mean \"enabled\"?"_qs);
    EXPECT_TRUE(lines[3].startsWith(u"hangar.xc:1:30: warning: XVM expects a list"));
    EXPECT_EQ(lines[4], loadsLine);
}

TEST_F(GameCheckCommand, WritesJson)
{
    // hangar.xc is never written under mine, so the reference at column 12 (the `$`) is an error
    // and the configuration is dropped.
    writeFile(m_folder.path(), "xvm/mine/@xvm.xc", R"({"hangar": ${"hangar.xc":"hangar"}})");
    const CliRun run = runTolvane({u"check"_qs, u"--game"_qs, u"--format"_qs, u"json"_qs, m_boot});
    EXPECT_EQ(run.exitCode, 1);
    const QJsonObject out = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // The fallback is true, so the check fails both when "loads" is true and when it is absent.
    EXPECT_FALSE(out.value(u"loads").toBool(true));
    const QJsonArray findings = out.value(u"findings").toArray();
    ASSERT_EQ(findings.size(), 1);
    const QJsonObject finding = findings.at(0).toObject();
    EXPECT_EQ(finding.value(u"file").toString(), u"@xvm.xc"_qs);
    EXPECT_EQ(finding.value(u"line").toInt(), 1);
    EXPECT_EQ(finding.value(u"column").toInt(), 12);
    EXPECT_EQ(finding.value(u"severity").toString(), u"error"_qs);
    EXPECT_TRUE(finding.value(u"message").toString().contains(u"hangar.xc"));
}

TEST_F(GameCheckCommand, RefusesWhatItCannotCheck)
{
    writeFile(m_folder.path(), "xvm/mine/@xvm.xc", "{}");
    // Each of these is refused: two boot files, --references together with --game, --defaults
    // without --game, --game with --defaults naming the temporary root, and a boot file that does
    // not exist. Every one must give status 2 and an empty stdout.
    const QStringList wrong[] = {
        {u"check"_qs, u"--game"_qs, m_boot, m_boot},
        {u"check"_qs, u"--game"_qs, u"--references"_qs, m_boot},
        {u"check"_qs, u"--defaults"_qs, m_folder.path(), m_boot},
        {u"check"_qs, u"--game"_qs, u"--defaults"_qs, m_folder.path(), m_boot},
        {u"check"_qs, u"--game"_qs, m_folder.path() + u"/none.xc"_qs},
    };
    for (const QStringList &arguments : wrong) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const CliRun run = runTolvane(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(GameCheckRealConfiguration, TheDefaultConfigurationLoadsWithoutAWarning)
{
    REQUIRE_TEST_DATA(u"xvm-default/@xvm.xc"_qs);
    const CliRun run =
        runTolvane({u"check"_qs, u"--game"_qs, u"--defaults"_qs, testDataPath(u"xvm-default"_qs),
                    testDataPath(u"xvm-default/@xvm.xc"_qs)});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Checked against itself, the default configuration gives no finding, so the only line printed
    // is the verdict.
    EXPECT_EQ(run.out, loadsLine + u'\n');
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}
