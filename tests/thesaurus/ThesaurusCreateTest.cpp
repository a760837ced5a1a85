#include "thesaurus/BuiltinThesaurus.h"
#include "thesaurus/Thesaurus.h"

#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AnswerRecorder : public TThesaurusQuestions
{
public:
    explicit AnswerRecorder(bool answer) : m_answer(answer) {}
    bool confirmThesaurusUpdate() override
    {
        ++asked;
        return m_answer;
    }
    int asked = 0;

private:
    bool m_answer;
};

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray stamped(const char *version, const char *date)
{
    return QByteArray("\xEF\xBB\xBF{ system: { version: \"") + version + "\", date: \"" + date +
           "\" } }";
}

} // namespace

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
