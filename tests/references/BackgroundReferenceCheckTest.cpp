#include "references/BackgroundReferenceCheck.h"

#include <QTest>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

TReferenceFiles makeFiles()
{
    TReferenceFiles files(u"/cfg/"_qs);
    files.addFile(u"/cfg/@xvm.xc"_qs, uR"({"a": ${"t.xc":"x"}, "b": ${"u.xc":"q"}})"_qs);
    files.addFile(u"/cfg/t.xc"_qs, uR"({"x": 1})"_qs);
    files.addFile(u"/cfg/u.xc"_qs, uR"({"q": 1, "w": ${"z"}})"_qs);
    return files;
}

// The reports of a check, in the order they came.
class Reports
{
public:
    explicit Reports(BackgroundReferenceCheck &check)
    {
        QObject::connect(&check, &BackgroundReferenceCheck::checked, &m_context,
                         [this](quint64 revision, const ReferenceFindings &findings) {
                             m_reports.emplace_back(revision, findings);
                         });
    }

    // Lets the event loop run until a report of `revision` comes; returns its findings.
    ReferenceFindings waitFor(quint64 revision)
    {
        const auto has = [&] { return !m_reports.empty() && m_reports.back().first >= revision; };
        if (!QTest::qWaitFor(has, 10000)) {
            ADD_FAILURE() << "no report of revision " << revision;
            return {};
        }
        EXPECT_EQ(m_reports.back().first, revision);
        return m_reports.back().second;
    }

private:
    QObject m_context;
    std::vector<std::pair<quint64, ReferenceFindings>> m_reports;
};

} // namespace

TEST(BackgroundReferenceCheck, ReportsTheFindingsOfTheLatestRevisionHandedOver)
{
    BackgroundReferenceCheck check;
    Reports reports(check);
    check.reset(makeFiles());
    check.submit(1);
    const ReferenceFindings first = reports.waitFor(1);
    ASSERT_EQ(first.fileCount(), 3);
    EXPECT_EQ(first.brokenCount(), 1);
    ASSERT_EQ(first.findings(2).size(), 1u); // u.xc's own ${"z"}
    EXPECT_TRUE(first.findings(0).empty());

    // Several hand-overs in a row: whatever reports come, the last one is of the last
    // revision and agrees with the last texts.
    check.setText(1, uR"({"y": 1})"_qs);
    check.submit(2);
    check.setText(1, uR"({"X": 1})"_qs);
    check.submit(3);
    const ReferenceFindings last = reports.waitFor(3);
    ASSERT_EQ(last.findings(0).size(), 1u);
    EXPECT_EQ(last.findings(0)[0].result.status, ReferenceStatus::NearMiss);
    EXPECT_EQ(last.brokenCount(), 2);
    EXPECT_EQ(last.nearMissCount(), 1);
    // u.xc was not looked at again: its list is the one reported before.
    EXPECT_TRUE(last.sharesFile(first, 2));
    EXPECT_FALSE(last.sharesFile(first, 0));

    // A missing file and one that cannot be read are told apart.
    check.setText(1, QString(), true);
    check.submit(4);
    const ReferenceFindings missing = reports.waitFor(4);
    ASSERT_EQ(missing.findings(0).size(), 1u);
    EXPECT_EQ(missing.findings(0)[0].result.status, ReferenceStatus::FileMissing);
    check.setText(1, QString(), true, Failure{FailureCode::NotRegularFile, {}});
    check.submit(5);
    const ReferenceFindings unreadable = reports.waitFor(5);
    ASSERT_EQ(unreadable.findings(0).size(), 1u);
    EXPECT_EQ(unreadable.findings(0)[0].result.status, ReferenceStatus::FileUnreadable);
}
