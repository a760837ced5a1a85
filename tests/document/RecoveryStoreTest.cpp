#include "document/RecoveryStore.h"
#include "document/FileDocument.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int Delay = 30;

class RecoveryStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_recovery = m_folder.filePath(QStringLiteral("recovery"));
        m_boot = m_folder.filePath(QStringLiteral("@xvm.xc"));
    }

    // A document read from disk with `text`.
    std::unique_ptr<FileDocument> document(const QString &name, const QString &text)
    {
        auto made = std::make_unique<FileDocument>(m_folder.filePath(name));
        DecodedText read;
        read.text = text;
        read.encoding = xeUTF8;
        read.lineBreak = QStringLiteral("\n");
        made->setRead(read);
        return made;
    }

    [[nodiscard]] qsizetype copies() const
    {
        return QDir(m_recovery).entryList(QDir::Files).size();
    }

    QTemporaryDir m_folder;
    QString m_recovery;
    QString m_boot;
};

} // namespace

TEST_F(RecoveryStoreTest, CopyFollowsTheModifiedText)
{
    TRecoveryStore store(m_recovery, Delay);
    auto doc = document(QStringLiteral("a.xc"), QStringLiteral("{ \"a\": 1 }\n"));
    store.watch(doc.get(), m_boot);
    EXPECT_EQ(copies(), 0) << "an unmodified document has no copy";

    doc->replace(7, 1, u"2");
    EXPECT_EQ(copies(), 0) << "written after a pause, not at the keystroke";
    QTRY_COMPARE(copies(), 1);
    std::vector<RRecoveredText> found = TRecoveryStore::recovered(m_recovery);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].fileName, doc->fileName());
    EXPECT_EQ(found[0].bootFile, m_boot);
    EXPECT_EQ(found[0].text, QStringLiteral("{ \"a\": 2 }\n"));

    // Changes in a quick row: the copy waits for the last one.
    doc->replace(0, 0, u"// ü\n");
    doc->replace(0, 0, u"// second\n");
    QTRY_COMPARE(TRecoveryStore::recovered(m_recovery).at(0).text,
                 QStringLiteral("// second\n// ü\n{ \"a\": 2 }\n"));

    // Undoing every change brings the document back to the file: the copy goes.
    doc->replaceAll(QStringLiteral("{ \"a\": 1 }\n"));
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(copies(), 0);
}

TEST_F(RecoveryStoreTest, SavingOrGivingUpRemovesTheCopy)
{
    TRecoveryStore store(m_recovery, Delay);
    auto saved = document(QStringLiteral("saved.xc"), QStringLiteral("one"));
    auto abandoned = document(QStringLiteral("abandoned.xc"), QStringLiteral("two"));
    auto kept = document(QStringLiteral("kept.xc"), QStringLiteral("three"));
    for (FileDocument *doc : {saved.get(), abandoned.get(), kept.get()}) {
        store.watch(doc, m_boot);
        doc->replace(0, 0, u"x");
    }
    QTRY_COMPARE(copies(), 3);
    ASSERT_TRUE(saved->save(saved->fileName(), false).ok());
    EXPECT_EQ(copies(), 2);

    // A document that goes without a decision (a close after an error) keeps its copy.
    kept.reset();
    EXPECT_EQ(copies(), 2);
    store.forgetAll();
    EXPECT_EQ(copies(), 1);
    ASSERT_EQ(TRecoveryStore::recovered(m_recovery).size(), 1u);
    EXPECT_EQ(TRecoveryStore::recovered(m_recovery).at(0).text, QStringLiteral("xthree"));
    abandoned->replace(0, 0, u"y");
    QTest::qWait(Delay * 3);
    EXPECT_EQ(copies(), 1) << "a forgotten document is no longer copied";
}

TEST_F(RecoveryStoreTest, FlushWritesWhatIsWaiting)
{
    TRecoveryStore store(m_recovery, 60 * 1000);
    auto doc = document(QStringLiteral("a.xc"), QStringLiteral("text"));
    store.watch(doc.get(), m_boot);
    doc->replace(0, 0, u"more ");
    EXPECT_EQ(copies(), 0);
    store.flush();
    ASSERT_EQ(copies(), 1);
    const RRecoveredText copy = TRecoveryStore::recovered(m_recovery).at(0);
    EXPECT_EQ(copy.text, QStringLiteral("more text"));
    TRecoveryStore::discard(copy);
    EXPECT_EQ(copies(), 0);
}

TEST_F(RecoveryStoreTest, ForeignFilesInTheFolderAreIgnored)
{
    ASSERT_TRUE(QDir().mkpath(m_recovery));
    for (const auto &[name, bytes] :
         {std::pair{"a.recovery", QByteArray("not a copy\n")},
          std::pair{"b.recovery", QByteArray("Tolvane recovery 1\nonly a name")},
          std::pair{"c.txt", QByteArray("Tolvane recovery 1\na\nb\ntext")}}) {
        QFile file(m_recovery + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    EXPECT_TRUE(TRecoveryStore::recovered(m_recovery).empty());
}
