/*
 * Tests how constructing a TThesaurus creates or replaces its file. When the file is missing, the
 * built-in text is written without asking, creating missing folders. An existing file is offered
 * for replacement through a TThesaurusQuestions object only under new settings and when its stamp
 * is older than the built-in one. Write failures surface through Load's WriteFailure, and neither
 * a partial file nor a temporary file may remain. AnswerRecorder gives a fixed answer and counts
 * how often it was asked.
 */
#include "thesaurus/BuiltinThesaurus.h"
#include "thesaurus/Thesaurus.h"

#include "support/FileSizeLimit.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

class AnswerRecorder : public TThesaurusQuestions
{
public:
    explicit AnswerRecorder(bool answer) : m_answer(answer) {}
    // Counts each question so tests can require exactly one question or none.
    bool confirmThesaurusUpdate() override
    {
        ++asked;
        return m_answer;
    }
    int asked = 0;

private:
    bool m_answer;
};

// Builds a file holding only a system member with the given version and date, preceded by the same
// leading bytes as the built-in text.
QByteArray stamped(const char *version, const char *date)
{
    return QByteArray("\xEF\xBB\xBF{ system: { version: \"") + version + "\", date: \"" + date +
           "\" } }";
}

} // namespace

// A missing file is written byte for byte from the built-in text, with no question, and then loads
// completely.
TEST(ThesaurusCreate, WritesTheBuiltInFileWhenMissing)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("thesaurus.tolvane"));
    AnswerRecorder questions(true);
    TThesaurus thesaurus(fileName, true, &questions);
    EXPECT_EQ(readAll(fileName), builtinThesaurus());
    EXPECT_EQ(questions.asked, 0);
    EXPECT_TRUE(thesaurus.Load(liEnglish).Complete);

    // On the first start the data folder itself does not exist yet.
    const QString firstStart = folder.filePath(QStringLiteral("new/folder/thesaurus.tolvane"));
    TThesaurus fresh(firstStart, true, &questions);
    EXPECT_EQ(readAll(firstStart), builtinThesaurus());
}

TEST(ThesaurusCreate, OffersTheBuiltInFileOnlyWhenItIsNewer)
{
    struct Case
    {
        const char *name;
        QByteArray present;
        bool newSettings;
        bool expectAsked;
    };
    // Each case runs with both answers, and the file is replaced only when a question was asked
    // and answered yes. An earlier date, or a lower version with the same number of components,
    // leads to a question even when the file's date is later. With the same date, a version with
    // more components is not taken as lower. No question is asked without new settings, or for an
    // unreadable date, a component too large, a missing system member or text that is not JSON.
    const Case cases[] = {
        {"earlier date", stamped("1.4", "11.11.2023"), true, true},
        {"same date, lower version", stamped("1.3", "12.11.2023"), true, true},
        {"same date, more version components", stamped("1.3.9", "12.11.2023"), true, false},
        {"later date, lower version", stamped("1.3", "13.11.2023"), true, true},
        {"same date and version", stamped("1.4", "12.11.2023"), true, false},
        {"later date, higher version", stamped("1.10", "01.01.2024"), true, false},
        {"earlier date without new settings", stamped("1.0", "01.01.2020"), false, false},
        {"unreadable date", stamped("1.0", "2020-01-01"), true, false},
        {"version component too large", stamped("1.70000", "01.01.2020"), true, false},
        {"no system member", QByteArray("{ property: {} }"), true, false},
        {"not JSON", QByteArray("{ [ }"), true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool answer : {false, true}) {
            QTemporaryDir folder;
            const QString fileName =
                writeFile(folder.path(), QStringLiteral("thesaurus.tolvane"), c.present);
            AnswerRecorder questions(answer);
            TThesaurus thesaurus(fileName, c.newSettings, &questions);
            EXPECT_EQ(questions.asked, c.expectAsked ? 1 : 0);
            const bool replaced = c.expectAsked && answer;
            EXPECT_EQ(readAll(fileName), replaced ? builtinThesaurus() : c.present);
        }
    }
}

TEST(ThesaurusCreate, AFileThatCannotBeWrittenIsReportedAndNeverLeftHalfWritten)
{
    // The limit is below the size of the built-in text, so writing it must fail with EFBIG. The
    // first case uses a limit of 1 << 30, so only the folder creation can fail there.
    constexpr qint64 Limit = 1024;
    ASSERT_GT(builtinThesaurus().size(), Limit);
    struct Case
    {
        const char *name;
        const char *where;  // the thesaurus file, under the test folder
        QByteArray present; // empty: no file yet
        qint64 limit;
        bool folderFails; // else the write itself fails
    };
    const Case cases[] = {
        {"first start, the data folder cannot be made",
         "plain/data/thesaurus.tolvane",
         {},
         1 << 30,
         true},
        {"first start, the disk is full", "thesaurus.tolvane", {}, Limit, false},
        {"accepted update, the disk is full", "thesaurus.tolvane", stamped("1.0", "01.01.2020"),
         Limit, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        // A plain file named "plain" makes creating the "plain/data" folder fail in the first
        // case. It is written in every case, so every expected listing includes it.
        writeFile(folder.path(), QStringLiteral("plain"), "x");
        const QString fileName = folder.filePath(QString::fromUtf8(c.where));
        if (!c.present.isEmpty())
            writeFile(folder.path(), QString::fromUtf8(c.where), c.present);

        const std::optional<Result<void>> created = runWithFileSizeLimit(c.limit, [&] {
            AnswerRecorder questions(true);
            TThesaurus thesaurus(fileName, true, &questions);
            const ThLoadResult loaded = thesaurus.Load(liEnglish);
            return loaded.WriteFailure ? Result<void>(*loaded.WriteFailure) : Result<void>();
        });
        // runWithFileSizeLimit gives no result when the platform cannot cap file sizes, and the
        // case is then skipped.
        if (!created)
            GTEST_SKIP() << "this system cannot limit the size of a file";
        ASSERT_FALSE(created->ok());
        // A folder failure reports the native path of the file's folder. A write failure reports
        // the native file name, a colon and the system text for EFBIG.
        const Failure expected =
            c.folderFails ? Failure{FailureCode::CannotCreateFolder,
                                    QDir::toNativeSeparators(QFileInfo(fileName).absolutePath())}
                          : Failure{FailureCode::SystemReason, QDir::toNativeSeparators(fileName) +
                                                                   QStringLiteral(": ") +
                                                                   qt_error_string(EFBIG)};
        EXPECT_EQ(created->failure().code, expected.code);
        EXPECT_EQ(created->failure().detail, expected.detail);
        EXPECT_EQ(readAll(fileName), c.present);
        // The folder must hold exactly what was there before, so neither the new file nor a
        // temporary copy may remain.
        EXPECT_EQ(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            c.present.isEmpty()
                ? QStringList{QStringLiteral("plain")}
                : (QStringList{QStringLiteral("plain"), QStringLiteral("thesaurus.tolvane")}))
            << "no temporary file is left behind";
    }
}
