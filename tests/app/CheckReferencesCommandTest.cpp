/*
 * Runs check --references over a boot file and a file in a subfolder that refer to each other. It
 * checks the findings as text lines and as JSON, the summary and the exit status. Findings are
 * located as file:line:column of the reference's dollar sign. A reference that reaches a broken
 * one is reported again with the chain it came through. The expected exit status is 1 when any
 * reference is broken, a near miss included, and 2 when output options are used without
 * --references.
 */
#include "app/CliRunner.h"
#include "support/TestFolders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A configuration with one broken reference, one near miss and one that resolves (its path
// with stray blanks, dots and slashes at its ends), across a subfolder.
class CheckReferencesCommand : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        writeFile(m_folder.path(), "@xvm.xc", R"({
  "a": ${"sub/b.xc":"b.c"},
  "n": ${"sub/b.xc":"b. enabled"},
  "s": ${"sub/b.xc":" ./b/enabled. "}
})");
        // The reference back to a leads on to the broken b.c, and the expected 3:10 shows that
        // each \r\n counts as one line break.
        writeFile(m_folder.path(), "sub/b.xc",
                  "{\r\n  \"b\": {\"enabled\": true,\r\n    \"x\": ${\"../@xvm.xc\":\"a\"}}\r\n}");
        m_boot = m_folder.path() + "/@xvm.xc";
    }

    QTemporaryDir m_folder;
    QString m_boot;
};

TEST_F(CheckReferencesCommand, TextLinesAndExitStatus)
{
    const QString broken =
        R"(@xvm.xc:2:8: reference ${"sub/b.xc":"b.c"}: key "c" not found in sub/b.xc)";
    const QString nearMiss =
        R"(@xvm.xc:3:8: reference ${"sub/b.xc":"b. enabled"}: key " enabled" not found in sub/b.xc; did you mean "enabled"?)";
    const QString through =
        R"(sub/b.xc:3:10: reference ${"../@xvm.xc":"a"}: key "c" not found in sub/b.xc (through ${"sub/b.xc":"b.c"} at @xvm.xc:2:8))";
    // Three references in the boot file and one in sub/b.xc make 4; a, n and x, which reaches a,
    // are the 3 broken ones, while s resolves.
    const QString summary = "4 references in 2 files, 3 broken";
    const struct
    {
        const char *name;
        QStringList options;
        QStringList lines;
    } cases[] = {
        {"near misses are errors", {}, {broken, nearMiss, through, summary}},
        // Once it made near misses errors; it is still accepted.
        {"strict", {"--strict"}, {broken, nearMiss, through, summary}},
        {"Russian",
         {"--lang", "ru"},
         {R"(@xvm.xc:2:8: ссылка ${"sub/b.xc":"b.c"}: ключ "c" не найден в sub/b.xc)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run =
            runTolvane(QStringList{"check", "--references"} + c.options + QStringList{m_boot});
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        // Only the first translated line is compared.
        if (c.options.contains("ru"))
            EXPECT_EQ(lines.value(0), c.lines.value(0));
        else
            EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

TEST_F(CheckReferencesCommand, ExitStatusAndSummaryOfCleanAndNearMissConfigurations)
{
    const struct
    {
        const char *name;
        const char *target;
        int exitCode;
        QString last;
    } cases[] = {
        {"a near miss alone is an error", R"({"b": {"enabled": true, "c": 1}})", 1,
         "3 references in 2 files, 1 broken"},
        {"clean", R"({"b": {"enabled": true, " enabled": 2, "c": 1}})", 0,
         "3 references in 2 files, 0 broken"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the SetUp version and drops its reference back, so 3 references remain; the
        // second case overwrites the first.
        writeFile(m_folder.path(), "sub/b.xc", c.target);
        const CliRun run = runTolvane({"check", "--references", m_boot});
        EXPECT_EQ(run.exitCode, c.exitCode);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        // Guards against empty output before taking the last line.
        EXPECT_EQ(lines.isEmpty() ? QString() : lines.last(), c.last) << run.out.toStdString();
    }
}

TEST_F(CheckReferencesCommand, JsonOutput)
{
    const CliRun run = runTolvane({"check", "--references", "--format", "json", m_boot});
    EXPECT_EQ(run.exitCode, 1);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    const QJsonArray findings = document.array();
    // One finding per broken reference, matching the 3 in the summary.
    ASSERT_EQ(findings.size(), 3);
    const QJsonObject first = findings[0].toObject();
    EXPECT_EQ(first["file"].toString(), "@xvm.xc");
    EXPECT_EQ(first["line"].toInt(), 2);
    EXPECT_EQ(first["column"].toInt(), 8);
    EXPECT_EQ(first["kind"].toString(), "key-not-found");
    EXPECT_EQ(first["severity"].toString(), "error");
    EXPECT_EQ(first["message"].toString(),
              R"(reference ${"sub/b.xc":"b.c"}: key "c" not found in sub/b.xc)");
    const QJsonObject second = findings[1].toObject();
    // The near miss comes second, in source order, and counts as an error like a plain missing
    // key.
    EXPECT_EQ(second["kind"].toString(), "near-miss");
    EXPECT_EQ(second["severity"].toString(), "error");
    EXPECT_EQ(findings[2].toObject()["file"].toString(), "sub/b.xc");
    // The summary stays out of the JSON document.
    EXPECT_EQ(run.err, "4 references in 2 files, 3 broken\n");
}

// --strict and --format need --references, and xml is not an accepted format; each is expected as
// a usage error with exit status 2.
TEST_F(CheckReferencesCommand, OptionsThatNeedReferences)
{
    for (const QStringList &options : {QStringList{"--strict"}, QStringList{"--format", "json"},
                                       QStringList{"--references", "--format", "xml"}}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const CliRun run = runTolvane(QStringList{"check"} + options + QStringList{m_boot});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("tolvane check: ")) << run.err.toStdString();
    }
}

} // namespace
