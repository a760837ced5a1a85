/*
 * Runs the `files`, `check` and `pack` commands on a configuration whose entries cannot be read as
 * ordinary files, built by HostileConfiguration. Each such entry must be named together with its
 * reason, as failureText renders it. expectedLines builds the expected output from the entry
 * table: the boot file first, then one line per entry in table order, then after.xc and behind.xc.
 * Entries with a non-empty skip reason are passed to noteSkipped and are expected to read as plain
 * JSON. The file also tests the `--max-size` limit and a hostile entry given as the boot file
 * itself.
 */
#include "app/CliRunner.h"
#include "packing/SevenZip.h"
#include "settings/FailureText.h"
#include "settings/Language.h"
#include "support/HostileEntries.h"
#include "support/TestFolders.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The lines of an output that do not start with a space (the references of `files` do).
QStringList entryLines(const QString &out)
{
    // The references that `files` prints under a file start with a space, so they are dropped
    // here.
    QStringList lines;
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(u' '))
            lines.append(line);
    return lines;
}

class HostileEntriesCommand : public testing::Test
{
protected:
    QTemporaryDir m_folder;
    // m_hostile is built from m_folder's path. m_folder is declared first, so it exists before
    // m_hostile is constructed.
    HostileConfiguration m_hostile{m_folder.path()};

    // Each entry's expected line, made by `line` from its name and its reason's text; entries
    // that cannot fail here take `readable` instead.
    template <typename Line, typename Readable>
    QStringList expectedLines(const QString &boot, const QString &after, const QString &behind,
                              Line line, Readable readable) const
    {
        // This assumes the walk reaches the entries in table order, between the boot file and
        // after.xc.
        QStringList lines{boot};
        for (const HostileConfiguration::Entry &row : m_hostile.entries()) {
            if (row.skip.isEmpty()) {
                lines << line(row.relativeName, Failure{row.reason, row.detail});
            } else {
                // A skipped row is still expected in the output, as a readable file.
                HostileConfiguration::noteSkipped(row);
                lines << readable(row.relativeName);
            }
        }
        return lines << after << behind;
    }
};

TEST_F(HostileEntriesCommand, FilesNamesEachReasonAndListsTheFilesAfterThem)
{
    // Unreadable entries do not make `files` fail: the exit status stays 0.
    const CliRun run = runTolvane({"files", m_hostile.bootFile()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The first callback builds "name JSON unreadable (reason)". The second builds the plain line
    // for a skipped entry.
    const QStringList expected = expectedLines(
        "@xvm.xc JSON", "after.xc JSON", "behind.xc JSON",
        [](const QString &name, const Failure &failure) {
            // zero.xc is a symbolic link to /dev/zero, outside the configuration's folder
            return name + " JSON unreadable (" + failureText(failure, liEnglish) + ')' +
                   (name == u"zero.xc" ? " outside" : "");
        },
        [](const QString &name) { return name + " JSON"; });
    EXPECT_EQ(entryLines(run.out), expected);
}

TEST_F(HostileEntriesCommand, CheckNamesEachReasonInEitherLanguage)
{
    for (const auto &[flag, language] : {std::pair{"en", liEnglish}, std::pair{"ru", liRussian}}) {
        SCOPED_TRACE(flag);
        const CliRun run = runTolvane({"check", "--lang", flag, m_hostile.bootFile()});
        // In either language, the unreadable entries make `check` end with status 1.
        EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
        const QStringList lines = entryLines(run.out);
        // The boot file and the two plain files are checked as usual; only the names matter.
        ASSERT_EQ(lines.size(), m_hostile.walkOrder().size()) << run.out.toStdString();
        const QStringList expected = expectedLines(
            lines.front(), lines[lines.size() - 2], lines.back(),
            [language](const QString &name, const Failure &failure) {
                return name + ": unreadable (" + failureText(failure, language) + ')';
            },
            [&lines](const QString &name) {
                for (const QString &line : lines)
                    if (line.startsWith(name + ": JSON"))
                        return line;
                return name + ": (checked as JSON)";
            });
        EXPECT_EQ(lines, expected);
        // behind.xc comes last, so the walk went on past every hostile entry.
        EXPECT_TRUE(lines.back().startsWith("behind.xc: "));
    }
}

TEST(CheckCommandSizeLimit, MaxSizeDecidesWhetherAFileIsRead)
{
    QTemporaryDir folder;
    // The text is 10 bytes long, so `--max-size 10` accepts the file and `--max-size 9` refuses
    // it.
    const QByteArray text = "{ \"a\": 1 }";
    const QString file = writeFile(folder.path(), "@xvm.xc", text);
    // The FileTooLarge reason carries the file's size as its detail.
    const QString tooLarge =
        failureText(Failure{FailureCode::FileTooLarge, QString::number(text.size())}, liEnglish);
    // The limit is inclusive. Anything below the file's size is refused with status 2 and a line
    // naming the path and the reason. A non-numeric, negative or missing value is a usage error
    // with only the command prefix checked.
    const struct
    {
        const char *name;
        QStringList options;
        int exitCode;
        QString out;
        QString errStart;
    } cases[] = {
        {"default limit", {}, 0, "@xvm.xc: JSON: Verified\n", {}},
        {"limit of the file's size",
         {"--max-size", QString::number(text.size())},
         0,
         "@xvm.xc: JSON: Verified\n",
         {}},
        {"one byte less",
         {"--max-size", QString::number(text.size() - 1)},
         2,
         {},
         "tolvane check: " + file + ": cannot read: " + tooLarge},
        {"not a number", {"--max-size", "big"}, 2, {}, "tolvane check: "},
        {"negative", {"--max-size", "-5"}, 2, {}, "tolvane check: "},
        {"no value", {"--max-size"}, 2, {}, "tolvane check: "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run =
            runTolvane(QStringList{"check", "--lang", "en"} + c.options + QStringList{file});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, c.out);
        // An empty errStart matches any stderr, so the cases that succeed do not constrain it.
        EXPECT_TRUE(run.err.startsWith(c.errStart)) << run.err.toStdString();
    }
}

} // namespace

namespace {

// Every hostile entry given as the boot file itself: both commands refuse it with exit status 2
// and its reason, and never wait on it or read it whole.
TEST_F(HostileEntriesCommand, BootFileThatIsNoReadableFileIsRefusedWithItsReason)
{
    for (const HostileConfiguration::Entry &row : m_hostile.entries()) {
        SCOPED_TRACE(row.relativeName.toStdString());
        if (!row.skip.isEmpty()) {
            HostileConfiguration::noteSkipped(row);
            continue;
        }
        // The entry itself is given as the boot file.
        const QString boot = m_folder.path() + u'/' + row.relativeName;
        const QString reason = failureText(Failure{row.reason, row.detail}, liEnglish);
        for (const char *command : {"files", "check"}) {
            SCOPED_TRACE(command);
            const CliRun run = runTolvane({command, boot});
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(run.out.isEmpty());
            EXPECT_TRUE(run.err.contains(reason)) << run.err.toStdString();
        }
    }
    // A path that does not exist is refused too, with "no such file" as its reason.
    for (const char *command : {"files", "check"}) {
        const CliRun run = runTolvane({command, m_folder.path() + "/absent.xc"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains("no such file")) << run.err.toStdString();
    }
}

} // namespace

namespace {

// A reference into an entry that is there but cannot be read says why, not that it is missing.
TEST_F(HostileEntriesCommand, ReferencesIntoUnreadableEntriesNameTheReason)
{
    const CliRun run =
        runTolvane({"check", "--references", "--format", "json", m_hostile.bootFile()});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    QJsonParseError error;
    const QJsonArray findings = QJsonDocument::fromJson(run.out.toUtf8(), &error).array();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    for (const HostileConfiguration::Entry &row : m_hostile.entries()) {
        SCOPED_TRACE(row.relativeName.toStdString());
        if (!row.skip.isEmpty()) {
            HostileConfiguration::noteSkipped(row);
            continue;
        }
        // The entry's reference is written exactly as it appears in the boot file, for example
        // ${"zero.xc":"a"}, and the findings are matched on that text.
        const QString reference = "${\"" + row.relativeName + "\":\"a\"}";
        QJsonObject found;
        // If no finding matches, found stays empty and the "kind" check fails.
        for (const QJsonValue &finding : findings)
            if (finding.toObject()["message"].toString().contains(reference))
                found = finding.toObject();
        EXPECT_EQ(found["kind"].toString(), "file-unreadable");
        EXPECT_EQ(found["message"].toString(),
                  "reference " + reference + ": file " + row.relativeName + " cannot be read: " +
                      failureText(Failure{row.reason, row.detail}, liEnglish));
    }
    // The plain files after them resolve.
    for (const QJsonValue &finding : findings)
        EXPECT_FALSE(finding.toObject()["message"].toString().contains("after.xc"));
}

// Entries the walk could not read are left out of the archive, each named with its reason.
TEST_F(HostileEntriesCommand, PackLeavesOutEachEntryThatCannotBeReadAndSaysWhy)
{
    // Packing needs the external 7-Zip program.
    if (findSevenZip().isEmpty())
        GTEST_SKIP() << "no 7-Zip engine (7zz or 7z) on PATH";
    const QString archive = m_folder.path() + "/out.zip";
    const CliRun run = runTolvane({"pack", "--lang", "en", m_hostile.bootFile(), archive});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const HostileConfiguration::Entry &entry : m_hostile.entries()) {
        if (!entry.skip.isEmpty())
            continue;
        SCOPED_TRACE(entry.relativeName.toStdString());
        // Each left-out entry gets a stderr line that starts with the command name and the entry's
        // full path.
        const QString line = "tolvane pack: " + m_folder.path() + u'/' + entry.relativeName + ": ";
        const qsizetype at = run.err.indexOf(line);
        ASSERT_GE(at, 0) << run.err.toStdString();
        // The message is cut at the next newline, so the reason check looks only at this entry's
        // line.
        const QString said = run.err.mid(at, run.err.indexOf(u'\n', at) - at);
        EXPECT_TRUE(said.contains(failureText(Failure{entry.reason, entry.detail}, liEnglish)))
            << said.toStdString();
    }
    // Leaving entries out does not stop the archive from being written.
    EXPECT_TRUE(QFileInfo::exists(archive));
}

} // namespace
