#include "app/CliRunner.h"
#include "support/TestFolders.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A name with a line break would split a line of the listing and could pass for an entry of
// its own; every line-oriented command writes such characters as escapes.
TEST(EscapedOutput, ControlCharactersInNamesNeverSplitALine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = QStringLiteral("@x\ny.xc JSON\nfake\x1B.xc");
    const QString escaped = QStringLiteral("@x\\ny.xc JSON\\nfake\\x1B.xc");
    const QString boot =
        writeFile(folder.path(), name, R"({ "a": ${"gone.xc":"b"}, "c": ${"d"} })");

    const struct
    {
        const char *name;
        QStringList arguments;
        QString firstLine;
    } rows[] = {
        {"files", {QStringLiteral("files"), boot}, escaped + QStringLiteral(" JSON")},
        {"check", {QStringLiteral("check"), boot}, escaped + QStringLiteral(": JSON: Verified")},
        {"check --references", {QStringLiteral("check"), QStringLiteral("--references"), boot},
         escaped + QStringLiteral(":1:")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun run = runTolvane(row.arguments);
        ASSERT_GE(run.exitCode, 0) << run.err.toStdString();
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty()) << run.err.toStdString();
        EXPECT_TRUE(lines.front().startsWith(row.firstLine)) << lines.front().toStdString();
        for (const QString &line : lines)
            EXPECT_FALSE(line.contains(u'\x1B'));
        EXPECT_FALSE(run.out.contains(QStringLiteral("\nfake")));
    }
}
