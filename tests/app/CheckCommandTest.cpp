/*
 * Runs the built tolvane check command on files in a temporary folder and compares its output,
 * error text and exit status with fixed expectations. SetUp writes a boot file whose references
 * name one file per outcome. The expected exit status is 0 when everything passes. It is 1 when a
 * checked or referenced file fails or is missing, and 2 for usage errors and for unreadable files
 * named on the command line.
 */
#include "app/CliRunner.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A configuration with one file of every outcome: passed, failed, missing, other formats and
// a kind that is not checked.
class CheckCommand : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // The comment line is why this file verifies in the default extended notation but fails at
        // 1:1 under --canonical.
        writeFile(m_folder.path(), "@xvm.xc", R"(// the boot file
{
  "a": ${"ok.xc":"a"},
  "b": ${"sub/hangar.xc":"b"},
  "c": ${"missing.xc":"c"},
  "d": ${"cfg.xml":"d"},
  "e": ${"bad.ini":"e"},
  "f": ${"notes.txt":"f"}
})");
        // Begins with a UTF-8 byte order mark, which must not fail the check.
        writeFile(m_folder.path(), "ok.xc", "\xEF\xBB\xBF{ \"a\": 1 }");
        // The missing comma is found at the 2: two blanks, "b", colon, blank, bracket, 1 and blank
        // fill columns 1 to 10, so the expected position is 2:11.
        writeFile(m_folder.path(), "sub/hangar.xc", "{\n  \"b\": [1 2]\n}");
        writeFile(m_folder.path(), "cfg.xml", "<a><b/></a>");
        writeFile(m_folder.path(), "bad.ini", "key=value\n[s]\n");
        // The expected "skipped" line shows that a .txt file is not parsed, whatever it holds.
        writeFile(m_folder.path(), "notes.txt", "not checked {{{");
    }

    [[nodiscard]] QString path(const QString &name) const { return m_folder.path() + '/' + name; }

    QTemporaryDir m_folder;
};

// With --no-follow only the boot file is read, so the exit status depends on the notation alone.
TEST_F(CheckCommand, OneLinePerFileInListOrder)
{
    const struct
    {
        const char *name;
        QStringList options;
        int exitCode;
        QStringList lines;
    } cases[] = {
        {"extended notation by default",
         {},
         1,
         {"@xvm.xc: JSON: Verified", "ok.xc: JSON: Verified", "sub/hangar.xc: JSON: <2> (2:11)",
          "missing.xc: File not found", "cfg.xml: XML: Verified", "bad.ini: INI: <k> (1:1)",
          "notes.txt: skipped"}},
        {"canonical notation",
         {"--canonical"},
         1,
         {"@xvm.xc: JSON: </> (1:1)", "ok.xc: JSON: Verified", "sub/hangar.xc: JSON: <2> (2:11)",
          "missing.xc: File not found", "cfg.xml: XML: Verified", "bad.ini: INI: <k> (1:1)",
          "notes.txt: skipped"}},
        {"Russian",
         {"--lang", "ru", "--extended"},
         1,
         {"@xvm.xc: JSON: Проверен", "ok.xc: JSON: Проверен", "sub/hangar.xc: JSON: <2> (2:11)",
          "missing.xc: Файл не найден", "cfg.xml: XML: Проверен", "bad.ini: INI: <k> (1:1)",
          "notes.txt: skipped"}},
        {"boot file alone", {"--no-follow"}, 0, {"@xvm.xc: JSON: Verified"}},
        {"boot file alone, canonical",
         {"--no-follow", "--canonical"},
         1,
         {"@xvm.xc: JSON: </> (1:1)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run =
            runTolvane(QStringList{"check"} + c.options + QStringList{path("@xvm.xc")});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_EQ(run.out.split('\n', Qt::SkipEmptyParts), c.lines);
        // Failures of listed files go to standard output; standard error stays empty even at exit
        // status 1.
        EXPECT_TRUE(run.err.isEmpty());
    }
}

TEST_F(CheckCommand, PassingConfigurationExitsWithZero)
{
    const CliRun run = runTolvane({"check", path("ok.xc"), path("cfg.xml")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "ok.xc: JSON: Verified\ncfg.xml: XML: Verified\n");
}

TEST_F(CheckCommand, LineBreakAtTheErrorStaysOnOneLine)
{
    writeFile(m_folder.path(), "open.ini", "[s]\r\nkey=\r\n");
    const CliRun run = runTolvane({"check", path("open.ini")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "open.ini: INI: <\\n> (3:0)\n");
}

TEST_F(CheckCommand, EmptyFileIsNotExamined)
{
    // The EMPT kind shows that a file of only line breaks is not parsed, so even --canonical
    // passes it.
    writeFile(m_folder.path(), "blank.xc", "\r\n\r\n");
    const CliRun run = runTolvane({"check", "--canonical", path("blank.xc")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "blank.xc: EMPT: Verified\n");
}

TEST_F(CheckCommand, UsageAndFileErrors)
{
    QDir(m_folder.path()).mkdir("folder.xc"); // exists, but is no readable file
    const struct
    {
        const char *name;
        QStringList arguments;
    } cases[] = {
        {"no file", {"check"}},
        {"unknown option", {"check", "--fast", path("ok.xc")}},
        {"unknown language", {"check", "--lang", "de", path("ok.xc")}},
        {"language missing", {"check", path("ok.xc"), "--lang"}},
        {"both notations", {"check", "--canonical", "--extended", path("ok.xc")}},
        {"file does not exist", {"check", path("none.xc")}},
        {"folder instead of a file", {"check", path("folder.xc")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = runTolvane(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("tolvane check: ")) << run.err.toStdString();
    }
}

TEST_F(CheckCommand, MissingFileAmongOthersStillChecksThem)
{
    // A missing file named on the command line gives exit status 2, unlike a missing reference,
    // yet the other files are still checked.
    const CliRun run = runTolvane({"check", path("none.xc"), path("ok.xc")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "ok.xc: JSON: Verified\n");
    EXPECT_EQ(run.err.count('\n'), 1);
}

TEST(CheckCommandOnRealData, DefaultConfigurationPasses)
{
    REQUIRE_TEST_DATA("xvm-default/@xvm.xc");
    const CliRun run = runTolvane({"check", testDataPath("xvm-default/@xvm.xc")});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 46);
    for (const QString &line : lines)
        EXPECT_TRUE(line.endsWith(": JSON: Verified")) << line.toStdString();
}

TEST(CheckCommandOnRealData, SampleConfigurationReportsItsMissingFile)
{
    // The sample's reference to sounds.xc has no file, so the run exits 1 while the boot file
    // itself verifies.
    const CliRun run = runTolvane({"check", TOLVANE_SOURCE_DIR "/examples/@xvm.xc"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("\nsounds.xc: File not found\n"));
    EXPECT_TRUE(run.out.startsWith("@xvm.xc: JSON: Verified\n"));
}

} // namespace
