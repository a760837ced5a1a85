/*
 * Runs the `files` command as a child process and compares what it prints with the expected lines.
 * Each file gets one line: its name relative to the boot file's folder, its format, and markers
 * such as "missing", "unreadable (…)" or "outside". The file's references follow it on lines
 * indented by four spaces. The tests cover the sample configuration, the sort and follow options,
 * usage errors (exit status 2 with an empty stdout) and files reached from outside the boot
 * folder.
 */
#include "app/CliRunner.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FilesCommand, ListsTheSampleConfigurationInOrder)
{
    // The macro is a string literal, so it joins the literal beside it into one path at compile
    // time.
    const CliRun run = runTolvane({"files", TOLVANE_SOURCE_DIR "/examples/@xvm.xc"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The boot file comes first, with its five references indented beneath it. Then each file is
    // listed in the order it was first referenced. battle/labels.xc comes last because only
    // battle/battle.xc refers to it. A missing file still gets its own line, marked "missing".
    const QStringList expected = {
        "@xvm.xc JSON",          "    login.xc",         "    hangar.xc",  "    battle/battle.xc",
        "    colors.xc",         "    sounds.xc",        "login.xc JSON",  "hangar.xc JSON",
        "battle/battle.xc JSON", "    battle/labels.xc", "colors.xc JSON", "sounds.xc JSON missing",
        "battle/labels.xc JSON",
    };
    // SkipEmptyParts drops the empty piece after the final newline, so the output's trailing
    // newline does not count as an extra line.
    EXPECT_EQ(run.out.split('\n', Qt::SkipEmptyParts), expected);
}

TEST(FilesCommand, OptionsAndErrors)
{
    QTemporaryDir folder;
    // b.xc is referenced before sub/a.xc, so discovery order differs from name order.
    writeFile(folder.path(), "@xvm.xc", R"({ "b": ${"b.xc"}, "a": ${"sub/a.xc"} })");
    writeFile(folder.path(), "b.xc", "{}");
    writeFile(folder.path(), "sub/a.xc", "{}");
    const QString boot = folder.path() + "/@xvm.xc";

    // The boot file stays first under every sort. Sorting "by name" puts sub/a.xc before b.xc (a <
    // b), and "by path" puts b.xc first (b.xc < sub/a.xc).
    const struct
    {
        const char *name;
        QStringList arguments;
        int exitCode;
        QStringList lines; // file lines only, references left out
    } cases[] = {
        {"discovery order", {"files", boot}, 0, {"@xvm.xc JSON", "b.xc JSON", "sub/a.xc JSON"}},
        {"by name",
         {"files", "--sort", "name", boot},
         0,
         {"@xvm.xc JSON", "sub/a.xc JSON", "b.xc JSON"}},
        {"by path",
         {"files", "--sort", "path", boot},
         0,
         {"@xvm.xc JSON", "b.xc JSON", "sub/a.xc JSON"}},
        {"no follow", {"files", "--no-follow", boot}, 0, {"@xvm.xc JSON"}},
        {"missing boot file", {"files", folder.path() + "/none.xc"}, 2, {}},
        {"no boot file", {"files"}, 2, {}},
        {"bad sort", {"files", "--sort", "size", boot}, 2, {}},
        {"unknown option", {"files", "--fast", boot}, 2, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = runTolvane(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        QStringList fileLines;
        // Indented lines are references, so only the file lines are compared.
        for (const QString &line : run.out.split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith(' '))
                fileLines.append(line);
        EXPECT_EQ(fileLines, c.lines);
        // A usage or boot-file error prints nothing on stdout and a message on stderr.
        if (c.exitCode == 2) {
            EXPECT_TRUE(run.out.isEmpty());
            EXPECT_FALSE(run.err.isEmpty());
        }
    }
}

TEST(FilesCommand, UnreadableBootFileIsAnError)
{
    QTemporaryDir folder;
    // A folder under the boot file's name exists on disk but cannot be read as a file.
    QDir(folder.path()).mkdir("@xvm.xc"); // exists, but is no readable file
    const CliRun run = runTolvane({"files", folder.path() + "/@xvm.xc"});
    EXPECT_EQ(run.exitCode, 2);
    // The refusal is exactly one line of stderr.
    EXPECT_EQ(run.err.count('\n'), 1);
}

} // namespace

namespace {

// Files reached through "../" or through a symbolic link that leads out of the boot file's
// folder are still listed and followed, and marked.
TEST(FilesCommand, MarksFilesOutsideTheBootFolder)
{
    QTemporaryDir folder;
    writeFile(folder.path(), "config/@xvm.xc",
              R"({ "a": ${"inside.xc"}, "b": ${"../above.xc":"x"}, "c": ${"linked.xc"} })");
    writeFile(folder.path(), "config/inside.xc", "{}");
    writeFile(folder.path(), "above.xc", R"({ "d": ${"config/back.xc":"x"} })");
    writeFile(folder.path(), "config/back.xc", "{}");
    writeFile(folder.path(), "elsewhere.xc", "{}");
    // Creates a symbolic link inside config/ that points at a file outside it. The test stops if
    // the link cannot be made.
    ASSERT_TRUE(QFile::link(folder.path() + "/elsewhere.xc", folder.path() + "/config/linked.xc"));
    const CliRun run = runTolvane({"files", folder.path() + "/config/@xvm.xc"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList fileLines;
    for (const QString &line : run.out.split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith(' '))
            fileLines.append(line);
    // above.xc is named "../above.xc" and marked because it lies above the boot folder. back.xc is
    // reached from above.xc but lies inside config/ again, so it gets no marker. linked.xc lies
    // inside by its path, yet it is marked because its link target is outside.
    const QStringList expected = {"@xvm.xc JSON", "inside.xc JSON", "../above.xc JSON outside",
                                  "linked.xc JSON outside", "back.xc JSON"};
    EXPECT_EQ(fileLines, expected);
}

} // namespace
