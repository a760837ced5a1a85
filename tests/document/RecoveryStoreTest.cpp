/*
 * Tests TRecoveryStore. The store writes a copy of each watched, modified FileDocument into a
 * folder after a delay, removes that copy when the document is saved, reverted or given up, and at
 * start offers the copies left by instances that have ended. The fixture gives each test a
 * temporary folder and builds documents that look freshly read from disk. It can also write copy
 * files and owner records as another instance would leave them, in either header form. asFound
 * copies the copies into a scratch folder before reading them, since the live folder offers
 * nothing while the store that wrote it still runs. The timed tests pass because QTRY_ macros and
 * qWait spin the event loop.
 */
#include "document/RecoveryStore.h"
#include "document/FileDocument.h"
#include "platform/ProcessIdentity.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The store's wait before writing a copy; kept short, so QTRY_ waits end soon and qWait(Delay * 3)
// is well past it.
constexpr int Delay = 30;

class RecoveryStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Without a temporary folder, every path below would be meaningless.
        ASSERT_TRUE(m_folder.isValid());
        // The recovery subfolder is not made here; the store or writeCopy creates it.
        m_recovery = m_folder.filePath(QStringLiteral("recovery"));
        // Only compared back: copies record it as bootFile, and owner records and
        // otherInstancesWith use it.
        m_boot = m_folder.filePath(QStringLiteral("@xvm.xc"));
    }

    // A document read from disk with `text`.
    std::unique_ptr<FileDocument> document(const QString &name, const QString &text)
    {
        auto made = std::make_unique<FileDocument>(m_folder.filePath(name));
        // setRead gives the document UTF-8 text with LF breaks, as if read from its file, so it
        // starts unmodified and nothing exists on disk until a save.
        DecodedText read;
        read.text = text;
        read.encoding = xeUTF8;
        read.lineBreak = QStringLiteral("\n");
        made->setRead(read);
        return made;
    }

    [[nodiscard]] qsizetype copies() const
    {
        // Counts only *.recovery files, so owner records are not counted; a missing folder gives
        // 0.
        return QDir(m_recovery).entryList({QStringLiteral("*.recovery")}, QDir::Files).size();
    }

    // A copy of `fileName`'s text as another instance, tagged `tag`, would leave it; with an
    // empty tag in the first form, which names no owner.
    void writeCopy(const QString &tag, const QString &fileName, const QByteArray &text) const
    {
        ASSERT_TRUE(QDir().mkpath(m_recovery));
        // The tagged form adds a line naming the owner tag. Then come the file name and the boot
        // path, percent-encoded on one line each so that no character in a path breaks the line
        // layout, and then the raw text.
        const QByteArray head = tag.isEmpty() ? QByteArray("Tolvane recovery 1\n")
                                              : "Tolvane recovery 2\n" + tag.toLatin1() + '\n';
        // The file is named after the tag, or "old" for the untagged form, which matches how
        // copies pair with "<tag>.owner" records.
        QFile file(m_recovery + QLatin1Char('/') + (tag.isEmpty() ? QStringLiteral("old") : tag) +
                   QStringLiteral(".recovery"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(head + QUrl::toPercentEncoding(fileName) + '\n' +
                   QUrl::toPercentEncoding(m_boot) + '\n' + text);
    }

    // The copies as the next start finds them once the store that wrote them has ended.
    [[nodiscard]] std::vector<RRecoveredText> asFound() const
    {
        const QString scratch = m_folder.filePath(QStringLiteral("found"));
        // Cleared on every call, so copies from an earlier call do not linger in the scratch
        // folder.
        QDir(scratch).removeRecursively();
        QDir().mkpath(scratch);
        const QDir folder(m_recovery);
        for (const QString &name : folder.entryList({QStringLiteral("*.recovery")}, QDir::Files))
            QFile::copy(folder.filePath(name), scratch + QLatin1Char('/') + name);
        // Owner records are not copied over, so every copy here has no record and is offered, as
        // in the "no record of the owner" row below.
        return TRecoveryStore::recovered(scratch);
    }

    // The record another instance keeps while it runs.
    void writeOwner(const QString &tag, const ProcessIdentity &process, const QString &boot) const
    {
        ASSERT_TRUE(QDir().mkpath(m_recovery));
        QFile file(m_recovery + QLatin1Char('/') + tag + QStringLiteral(".owner"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Format line, the process identity as text, then the percent-encoded boot path.
        file.write("Tolvane owner 1\n" + process.toString().toLatin1() + '\n' +
                   QUrl::toPercentEncoding(boot) + '\n');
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

    // Replaces the "1" at index 7 of the text with "2".
    doc->replace(7, 1, u"2");
    // Checked before the event loop runs, so the delayed write cannot have happened yet.
    EXPECT_EQ(copies(), 0) << "written after a pause, not at the keystroke";
    QTRY_COMPARE(copies(), 1);
    std::vector<RRecoveredText> found = asFound();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].fileName, doc->fileName());
    EXPECT_EQ(found[0].bootFile, m_boot);
    EXPECT_EQ(found[0].text, QStringLiteral("{ \"a\": 2 }\n"));

    // Changes in a quick row: the next copy holds them all.
    doc->replace(0, 0, u"// ü\n");
    doc->replace(0, 0, u"// second\n");
    QTRY_COMPARE(asFound().at(0).text, QStringLiteral("// second\n// ü\n{ \"a\": 2 }\n"));

    // Undoing every change brings the document back to the file: the copy goes.
    doc->replaceAll(QStringLiteral("{ \"a\": 1 }\n"));
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(copies(), 0);
}

TEST_F(RecoveryStoreTest, SavingOrGivingUpRemovesTheCopy)
{
    // Held by a pointer so that the store's end can be chosen, at the reset further down.
    auto owned = std::make_unique<TRecoveryStore>(m_recovery, Delay);
    TRecoveryStore &store = *owned;
    auto saved = document(QStringLiteral("saved.xc"), QStringLiteral("one"));
    auto abandoned = document(QStringLiteral("abandoned.xc"), QStringLiteral("two"));
    auto kept = document(QStringLiteral("kept.xc"), QStringLiteral("three"));
    for (FileDocument *doc : {saved.get(), abandoned.get(), kept.get()}) {
        store.watch(doc, m_boot);
        doc->replace(0, 0, u"x");
    }
    QTRY_COMPARE(copies(), 3);
    // A save writes the file and clears the modified state; that document's copy goes at once.
    ASSERT_TRUE(saved->save(saved->fileName(), false).ok());
    EXPECT_EQ(copies(), 2);

    // A document that goes without a decision (a close after an error) keeps its copy.
    kept.reset();
    EXPECT_EQ(copies(), 2);
    // The store stops watching and removes the copies of the documents still watched: abandoned's
    // goes, while kept's stays because its document is already gone.
    store.forgetAll();
    EXPECT_EQ(copies(), 1);
    abandoned->replace(0, 0, u"y");
    // Three delays pass, so a copy would have been written by now if the document were still
    // watched.
    QTest::qWait(Delay * 3);
    EXPECT_EQ(copies(), 1) << "a forgotten document is no longer copied";
    EXPECT_TRUE(TRecoveryStore::recovered(m_recovery).empty()) << "its store still runs";
    // Once the store has ended, its remaining copy is offered: kept's text with its "x".
    owned.reset();
    ASSERT_EQ(TRecoveryStore::recovered(m_recovery).size(), 1u);
    EXPECT_EQ(TRecoveryStore::recovered(m_recovery).at(0).text, QStringLiteral("xthree"));
}

TEST_F(RecoveryStoreTest, FlushWritesWhatIsWaiting)
{
    // A one-minute delay means no timer write can happen during the test, so only flush can write
    // the copy.
    auto store = std::make_unique<TRecoveryStore>(m_recovery, 60 * 1000);
    auto doc = document(QStringLiteral("a.xc"), QStringLiteral("text"));
    store->watch(doc.get(), m_boot);
    doc->replace(0, 0, u"more ");
    EXPECT_EQ(copies(), 0);
    store->flush();
    ASSERT_EQ(copies(), 1);
    // The store ends first so that its copy is offered; discard then deletes that copy file.
    store.reset();
    const RRecoveredText copy = TRecoveryStore::recovered(m_recovery).at(0);
    EXPECT_EQ(copy.text, QStringLiteral("more text"));
    TRecoveryStore::discard(copy);
    EXPECT_EQ(copies(), 0);
}

TEST_F(RecoveryStoreTest, ForeignFilesInTheFolderAreIgnored)
{
    ASSERT_TRUE(QDir().mkpath(m_recovery));
    // A file without a known header, a copy cut short after its first field, and a well-formed
    // copy without the .recovery suffix; none of them is offered.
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

// Steady typing is copied while it goes on: the wait runs from the first change a copy does not
// hold, not from the last one.
TEST_F(RecoveryStoreTest, ACopyIsWrittenWhileTypingGoesOn)
{
    // If the wait restarted at every keystroke, a pause this short under Delay * 3 would keep the
    // copy from ever being written.
    constexpr int Pause = 10; // between keystrokes, well under the delay
    TRecoveryStore store(m_recovery, Delay * 3);
    auto doc = document(QStringLiteral("a.xc"), QStringLiteral("text"));
    store.watch(doc.get(), m_boot);
    // The raw bytes of the first copy, header included; empty while there is none.
    const auto copied = [this] {
        const QDir folder(m_recovery);
        const QStringList names = folder.entryList({QStringLiteral("*.recovery")}, QDir::Files);
        if (names.isEmpty())
            return QByteArray();
        QFile file(folder.filePath(names.first()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QByteArray first;
    QByteArray later;
    // Types up to 300 keys until the copy has changed once after it first appeared.
    for (int key = 0; key < 300 && later.isEmpty(); ++key) {
        doc->replace(0, 0, u"k");
        QTest::qWait(Pause);
        const QByteArray now = copied();
        if (first.isEmpty())
            first = now;
        else if (now != first)
            later = now;
    }
    ASSERT_FALSE(first.isEmpty()) << "no copy while typing went on";
    EXPECT_FALSE(later.isEmpty()) << "the copy was written once and not again while typing";
    // The copy's text ends the file, so it ends with at least one typed "k" before the original
    // text.
    EXPECT_TRUE(first.endsWith("ktext"));
}

TEST_F(RecoveryStoreTest, OnlyCopiesWhoseInstanceHasEndedAreOffered)
{
    QProcess ended;
    // A process that exits at once, so its id names a process that has ended.
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    // Taken before the process finishes, because QProcess reports id 0 once no process runs.
    const ProcessIdentity endedProcess{ended.processId(), 0};
    ASSERT_TRUE(ended.waitForFinished());
    const ProcessIdentity self = currentProcess();
    struct Row
    {
        const char *name;
        std::optional<ProcessIdentity> owner; // none: no record
        bool firstForm;
        bool offered;
    };
    // A matching id with another start time counts as another process, so a reused id does not
    // keep a copy hidden.
    const Row rows[] = {
        {"this process, as it started", self, false, false},
        {"this id, but started at another time", ProcessIdentity{self.id, self.started + 1}, false,
         true},
        {"a process that has ended", endedProcess, false, true},
        {"no record of the owner", std::nullopt, false, true},
        {"the first form, without an owner", std::nullopt, true, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from an empty folder, so no row sees another row's files.
        QDir(m_recovery).removeRecursively();
        const QString tag = row.firstForm ? QString() : QStringLiteral("t1");
        writeCopy(tag, m_folder.filePath(QStringLiteral("a.xc")), "typed");
        if (row.owner)
            writeOwner(tag, *row.owner, m_boot);

        const std::vector<RRecoveredText> found = TRecoveryStore::recovered(m_recovery);
        ASSERT_EQ(found.size(), row.offered ? 1u : 0u);
        if (row.offered) {
            EXPECT_EQ(found[0].text, QStringLiteral("typed"));
            // Holds trivially where no record was written, and for the first form, whose copy is
            // named "old".
            EXPECT_FALSE(QFileInfo::exists(m_recovery + QStringLiteral("/t1.owner")))
                << "the record of an ended instance goes";
        } else {
            EXPECT_EQ(copies(), 1) << "a running instance's copy stays";
        }
    }
}

TEST_F(RecoveryStoreTest, AnotherInstanceWithTheConfigurationIsSeen)
{
    const QString other = m_folder.filePath(QStringLiteral("other/@xvm.xc"));
    TRecoveryStore first(m_recovery, Delay);
    // Two stores of one process on one folder act as two instances.
    TRecoveryStore second(m_recovery, Delay);
    EXPECT_TRUE(second.otherInstancesWith(m_boot).isEmpty()) << "nothing open yet";
    // Records that this store has the boot file open, which the other store can see in the folder.
    first.setOpenConfiguration(m_boot);
    ASSERT_EQ(second.otherInstancesWith(m_boot).size(), 1);
    // Both stores run in this process, so the other instance carries this process's id.
    EXPECT_EQ(second.otherInstancesWith(m_boot).first().process.id, currentProcess().id);
    EXPECT_TRUE(second.otherInstancesWith(other).isEmpty());
    EXPECT_TRUE(first.otherInstancesWith(m_boot).isEmpty()) << "not itself";

    // Each keeps its own copy of one file; neither offers nor removes the other's.
    auto mine = document(QStringLiteral("a.xc"), QStringLiteral("text"));
    auto theirs = document(QStringLiteral("a.xc"), QStringLiteral("text"));
    first.watch(mine.get(), m_boot);
    second.watch(theirs.get(), m_boot);
    mine->replace(0, 0, u"first ");
    theirs->replace(0, 0, u"second ");
    first.flush();
    second.flush();
    EXPECT_EQ(copies(), 2);
    // Both owners are still running, so neither copy is offered.
    EXPECT_TRUE(TRecoveryStore::recovered(m_recovery).empty());
    // Removes only the second store's own copy.
    second.forgetAll();
    EXPECT_EQ(copies(), 1);

    first.setOpenConfiguration({});
    EXPECT_TRUE(second.otherInstancesWith(m_boot).isEmpty()) << "closed there";
}

// A restored text stays on disk all the time: the old copy goes only once the new one is
// written, or once the text is saved or undone.
TEST_F(RecoveryStoreTest, AnAdoptedCopyStaysUntilTheTextIsOnDiskAgain)
{
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "own copy written" : "own copy cannot be written");
        writeCopy(QString(), m_folder.filePath(QStringLiteral("a.xc")), "restored");
        const RRecoveredText copy = TRecoveryStore::recovered(m_recovery).at(0);
        const QString folder =
            writable ? m_recovery : m_folder.filePath(QStringLiteral("plain-file"));
        if (!writable) {
            QFile blocker(folder);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        TRecoveryStore store(folder, 60 * 1000);
        auto doc = document(QStringLiteral("a.xc"), QStringLiteral("text"));
        store.watch(doc.get(), m_boot);
        doc->replaceAll(copy.text);
        // Marks the document modified whether or not replaceAll already did.
        doc->setModified(true);
        // The adopted copy goes only once the store has written its own copy; otherwise it stays
        // until a save.
        store.adopt(doc.get(), copy);
        if (writable) {
            EXPECT_FALSE(QFileInfo::exists(copy.copyFile)) << "replaced by the store's own";
            EXPECT_EQ(copies(), 1);
            continue;
        }
        EXPECT_TRUE(QFileInfo::exists(copy.copyFile)) << "the only copy of the text stays";
        ASSERT_TRUE(doc->save(doc->fileName(), false).ok());
        EXPECT_FALSE(QFileInfo::exists(copy.copyFile)) << "saved: nothing left to keep";
    }
}
