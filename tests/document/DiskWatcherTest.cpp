/*
 * Checks that a DiskWatcher notices files that other programs change, delete, create or rename,
 * brings each watched FileDocument to the expected state, and names the file in one list of the
 * DiskPassReport it emits with passFinished. The fixture writes files into a fresh temporary
 * folder, builds the watcher over raw document pointers, and lets a QSignalSpy queue the reports
 * so that nextReport can take them one at a time. Further tests cover conflicts with typed text
 * and how they end, saves made through TXCConfig that must not count as outside changes, and
 * bursts of writes merged into one pass. The last test checks how checkDisk uses a DiskStamp's
 * times and bytes to decide whether a file changed.
 */
#include "document/DiskWatcher.h"

#include "config/XCConfig.h"
#include "document/DiskStamp.h"
#include "document/FileDocument.h"
#include "support/TestFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// original and theirs differ in one digit only, so they have the same size; the stamp test relies
// on this to show that an equal size alone does not hide a change.
const QByteArray original = "{\n  \"a\": 1,\n  \"b\": 2\n}\n";
const QByteArray theirs = "{\n  \"a\": 1,\n  \"b\": 3\n}\n";
// typed is inserted at offset 0 to modify a document, and its length is used later to remove it
// again.
const QString typed = u"// mine\n"_qs;

class DiskWatcherTest : public testing::Test
{
protected:
    // Each test gets its own folder; QTemporaryDir removes it when the fixture is destroyed.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString write(const QString &name, const QByteArray &bytes)
    {
        // Tests use the returned path as the document's file name.
        return writeFile(m_folder.path(), name, bytes);
    }
    [[nodiscard]] QString path(const QString &name) const { return m_folder.filePath(name); }

    // Watches `documents` and waits for the first pass, which finds nothing new.
    void watch(const QList<FileDocument *> &documents)
    {
        // Every call replaces the previous watcher and its spy, so tests with several rows can
        // watch one document per row.
        m_watcher = std::make_unique<DiskWatcher>(documents, TextReadOptions{});
        m_passes = std::make_unique<QSignalSpy>(m_watcher.get(), &DiskWatcher::passFinished);
        // The first report is taken here, so each later nextReport shows only what the test did
        // after watching; an ASSERT in this helper leaves only the helper, not the calling test.
        ASSERT_TRUE(nextReport().isEmpty());
    }

    // What the next pass did.
    DiskPassReport nextReport()
    {
        // A report that is already queued is taken without waiting; otherwise the helper waits up
        // to five seconds for the next pass.
        if (m_passes->isEmpty()) {
            EXPECT_TRUE(m_passes->wait(5000)) << "no pass came";
        }
        // On a timeout an empty report comes back, so the caller's expectations fail instead of
        // takeFirst running on an empty spy.
        return m_passes->isEmpty() ? DiskPassReport{}
                                   : m_passes->takeFirst().at(0).value<DiskPassReport>();
    }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir m_folder;
    // Holds raw pointers to the documents, so it must be reset before any of them is destroyed.
    std::unique_ptr<DiskWatcher> m_watcher;
    // Each entry holds the arguments of one passFinished; argument 0 is the pass's DiskPassReport.
    std::unique_ptr<QSignalSpy> m_passes;
};

// The kinds of change another program makes to a watched file.
enum class Outside
{
    Change,
    Delete,
    Create,
    RenameAway,
};

TEST_F(DiskWatcherTest, EachChangeByAnotherProgramReachesItsDocument)
{
    // One scenario: whether the document was typed into, what the other program does, and the
    // document's expected state, text, modified flag and conflict flag afterwards.
    struct Row
    {
        const char *name;
        bool modified;
        Outside change;
        FileDocument::State state;
        QString text; // what the document holds afterwards
        bool modifiedAfter;
        bool conflict;
        // Pointer to the member list of DiskPassReport that must name the file; for example
        // &DiskPassReport::conflicts for a modified document whose file changed.
        QStringList DiskPassReport::*reported;
    };
    // The text a modified document holds once typed is inserted at offset 0.
    const QString mine = typed + QString::fromUtf8(original);
    // Deleted and renamed rows keep the text but become modified, because the disk no longer holds
    // it; a modified document keeps its own text on any change, and a change to existing bytes or
    // a newly created file then counts as a conflict.
    const Row rows[] = {
        {"unmodified, changed", false, Outside::Change, FileDocument::State::Read,
         QString::fromUtf8(theirs), false, false, &DiskPassReport::reloaded},
        {"modified, changed", true, Outside::Change, FileDocument::State::Read, mine, true, true,
         &DiskPassReport::conflicts},
        {"unmodified, deleted", false, Outside::Delete, FileDocument::State::Missing,
         QString::fromUtf8(original), true, false, &DiskPassReport::deleted},
        {"modified, deleted", true, Outside::Delete, FileDocument::State::Missing, mine, true,
         false, &DiskPassReport::deleted},
        {"missing, created", false, Outside::Create, FileDocument::State::Read,
         QString::fromUtf8(theirs), false, false, &DiskPassReport::created},
        {"missing and typed into, created", true, Outside::Create, FileDocument::State::Missing,
         typed, true, true, &DiskPassReport::conflicts},
        {"unmodified, renamed away", false, Outside::RenameAway, FileDocument::State::Missing,
         QString::fromUtf8(original), true, false, &DiskPassReport::deleted},
        {"modified, renamed away", true, Outside::RenameAway, FileDocument::State::Missing, mine,
         true, false, &DiskPassReport::deleted},
    };
    // Numbers the per-row folders case0 to case7, so no row sees the files of another.
    int n = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString folder = QStringLiteral("case%1").arg(n++);
        const QString name = folder + u"/a.xc"_qs;
        // For Create only the folder is made, so load finds the file missing.
        if (row.change != Outside::Create)
            write(name, original);
        else
            ASSERT_TRUE(QDir(m_folder.path()).mkpath(folder));
        FileDocument document(path(name));
        (void)document.load({});
        if (row.modified) {
            // A missing file is typed into once it was made ready to be created.
            if (document.state() == FileDocument::State::Missing)
                document.setModified(true);
            // Inserting at offset 0 turns original into mine.
            document.replace(0, 0, typed);
        }
        // Watching starts after the typing, so the first pass already sees the document as
        // modified.
        watch({&document});

        switch (row.change) {
        case Outside::Change:
        case Outside::Create:
            write(name, theirs);
            break;
        case Outside::Delete:
            ASSERT_TRUE(QFile::remove(path(name)));
            break;
        case Outside::RenameAway:
            // The file stays in the same folder under another name, yet the watched path is gone,
            // and the rows expect this to count as a deletion.
            ASSERT_TRUE(QFile::rename(path(name), path(folder + u"/a.xc.old"_qs)));
            break;
        }
        const DiskPassReport report = nextReport();
        // The chosen list must name exactly this one file.
        EXPECT_EQ(report.*row.reported, QStringList{document.fileName()});
        EXPECT_EQ(document.state(), row.state);
        EXPECT_EQ(document.text(), row.text);
        EXPECT_EQ(document.isModified(), row.modifiedAfter);
        EXPECT_EQ(document.changedOnDisk(), row.conflict);
        // Nothing of ours was written: the file holds what the other program left.
        if (row.change == Outside::Change || row.change == Outside::Create) {
            EXPECT_EQ(readAll(path(name)), theirs);
        }
        // Dropped before this row's document is destroyed at the end of the iteration, so the
        // watcher never holds a pointer to it afterwards.
        m_watcher.reset();
    }
}

// @xvm.xc includes a.xc through ${"a.xc":"a"}, so loading it yields two documents: the root at
// index 0 and a.xc at index 1.
TEST_F(DiskWatcherTest, OurOwnSavesAreNoChange)
{
    write(u"@xvm.xc"_qs, "{ \"a\": ${\"a.xc\":\"a\"} }\n");
    write(u"a.xc"_qs, original);
    TXCConfig config;
    config.LoadConfig(path(u"@xvm.xc"_qs), 0, true, {});
    ASSERT_EQ(config.count(), 2);
    FileDocument *document = config.documentAt(1);
    // The root is watched as well, so a pass over either file would show up in the report.
    watch({config.documentAt(0), document});

    struct Row
    {
        const char *name;
        bool withBackup;
    };
    const Row rows[] = {{"save", false}, {"save with backup", true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The second row types again on top of the first row's save.
        document->replace(0, 0, typed);
        ASSERT_TRUE(config.SaveFile(config.documentAt(1), {}, false, row.withBackup).ok());
        // Taken before the pass, so that a reload by the watcher would show up as a different
        // text.
        const QString written = document->text();
        // A pass must still come after the save, and its report must be empty.
        const DiskPassReport report = nextReport();
        EXPECT_TRUE(report.isEmpty());
        EXPECT_EQ(document->text(), written);
        EXPECT_FALSE(document->isModified());
        EXPECT_FALSE(document->changedOnDisk());
        // The save renewed what the document recorded of the file, so a look at the disk finds
        // nothing new.
        EXPECT_FALSE(document->fileChangedSinceRead(defaultMaxFileSize));
    }
}

TEST_F(DiskWatcherTest, ABurstOfChangesIsOnePass)
{
    // 120 files spread over seven folders by i % 7; for example i = 9 goes to d2/f9.xc.
    constexpr int files = 120;
    QByteArray boot = "{\n";
    for (int i = 0; i < files; ++i) {
        const QString name = QStringLiteral("d%1/f%2.xc").arg(i % 7).arg(i);
        write(name, original);
        // Adds a line such as "f9": ${"d2/f9.xc":"a"}, and the closing "end" entry keeps the JSON
        // free of a trailing comma.
        boot += "  \"f" + QByteArray::number(i) + "\": ${\"" + name.toUtf8() + "\":\"a\"},\n";
    }
    write(u"@xvm.xc"_qs, boot + "  \"end\": 0\n}\n");
    TXCConfig config;
    config.LoadConfig(path(u"@xvm.xc"_qs), 0, true, {});
    // One document per included file plus the root.
    ASSERT_EQ(config.count(), files + 1);
    QList<FileDocument *> documents;
    for (int i = 0; i < config.count(); ++i)
        documents << config.documentAt(i);
    watch(documents);

    // Written without the event loop running, as fast as a patcher writes them: every
    // notification is waiting when the loop comes back.
    for (int i = 1; i < config.count(); ++i)
        write(QDir(m_folder.path()).relativeFilePath(config.documentAt(i)->fileName()), theirs);
    // All 120 writes must end up in this one report; the root was not written, so it is not among
    // them.
    const DiskPassReport report = nextReport();
    EXPECT_EQ(report.reloaded.size(), files);
    for (int i = 1; i < config.count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(config.documentAt(i)->text(), QString::fromUtf8(theirs));
        EXPECT_FALSE(config.documentAt(i)->isModified());
    }
}

TEST_F(DiskWatcherTest, AConflictEndsByReloadKeepingOwnTextOrUndoing)
{
    const QString fileName = write(u"a.xc"_qs, original);
    FileDocument document(fileName);
    ASSERT_TRUE(document.load({}).ok());
    watch({&document});
    // Types into the document, lets another program write the file, and requires the pass to leave
    // a conflict; the report itself is not checked.
    const auto conflict = [&](const QByteArray &written) {
        document.replace(0, 0, typed);
        write(u"a.xc"_qs, written);
        (void)nextReport();
        ASSERT_TRUE(document.changedOnDisk());
    };

    // Keep mine: the text stays modified, and the file as it is now is what a save replaces
    // without asking.
    conflict(theirs);
    // Ends the conflict in favour of the typed text.
    m_watcher->keepOwnText(&document);
    EXPECT_FALSE(document.changedOnDisk());
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.text(), typed + QString::fromUtf8(original));
    // The file as it is now counts as read, so a later look finds no change.
    EXPECT_FALSE(document.fileChangedSinceRead(defaultMaxFileSize));
    // Removing the typed text gives original again, but the disk holds theirs, so the document
    // stays modified.
    document.replace(0, typed.size(), u"");
    EXPECT_TRUE(document.isModified()) << "the file holds another text";

    // Another program that writes just our text leaves nothing to decide.
    write(u"a.xc"_qs, original);
    EXPECT_EQ(nextReport().reloaded, QStringList{fileName});
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.changedOnDisk());

    // Reload: the file's text, unmodified.
    conflict(theirs);
    // Ends the conflict by taking the file's text.
    ASSERT_TRUE(m_watcher->reload(&document).ok());
    EXPECT_EQ(document.text(), QString::fromUtf8(theirs));
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.changedOnDisk());

    // Undoing every change makes the text the one that was read: the file's change is then
    // taken as for an unmodified document.
    conflict(original);
    document.replace(0, typed.size(), u"");
    ASSERT_FALSE(document.isModified());
    // The pass that follows the undo reloads the file as it would for an unmodified document.
    EXPECT_EQ(nextReport().reloaded, QStringList{fileName});
    EXPECT_EQ(document.text(), QString::fromUtf8(original));
    EXPECT_FALSE(document.changedOnDisk());
}

// Each row removes the file, optionally types while it is gone, then writes it back with other
// bytes.
TEST_F(DiskWatcherTest, AFileThatComesBackAfterItWentIsReadUnlessTypedInto)
{
    struct Row
    {
        const char *name;
        bool typeWhileGone;
        bool conflict;
    };
    const Row rows[] = {
        {"untouched while gone", false, false},
        {"typed into while gone", true, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString fileName = write(u"back.xc"_qs, original);
        FileDocument document(fileName);
        ASSERT_TRUE(document.load({}).ok());
        watch({&document});
        ASSERT_TRUE(QFile::remove(fileName));
        // The removal on its own is reported before the file comes back.
        ASSERT_EQ(nextReport().deleted, QStringList{fileName});
        if (row.typeWhileGone)
            document.replace(0, 0, typed);
        write(u"back.xc"_qs, theirs);
        (void)nextReport();
        EXPECT_EQ(document.changedOnDisk(), row.conflict);
        EXPECT_EQ(document.isModified(), row.conflict);
        // The document holds the disk's text exactly when it has no conflict.
        EXPECT_EQ(document.text() == QString::fromUtf8(theirs), !row.conflict);
        m_watcher.reset();
    }
}

TEST_F(DiskWatcherTest, ChangesBeforeWatchingOrUnnotifiedAreFoundByALook)
{
    const QString fileName = write(u"a.xc"_qs, original);
    FileDocument document(fileName);
    ASSERT_TRUE(document.load({}).ok());
    // Changed between the read and the watch: the first pass finds it.
    write(u"a.xc"_qs, theirs);
    // Built here rather than by watch, because watch requires the first report to be empty and
    // this one must name the file.
    m_watcher = std::make_unique<DiskWatcher>(QList<FileDocument *>{&document}, TextReadOptions{});
    m_passes = std::make_unique<QSignalSpy>(m_watcher.get(), &DiskWatcher::passFinished);
    EXPECT_EQ(nextReport().reloaded, QStringList{fileName});
    EXPECT_EQ(document.text(), QString::fromUtf8(theirs));

    // checkNow looks at once, without waiting for notifications.
    write(u"a.xc"_qs, original);
    // checkNow looks before returning, so the text can be checked right away without nextReport.
    m_watcher->checkNow();
    EXPECT_EQ(document.text(), QString::fromUtf8(original));
}

TEST_F(DiskWatcherTest, AReloadTakesTheEncodingTheOtherProgramWrote)
{
    const QString fileName = write(u"u.xc"_qs, original);
    FileDocument document(fileName);
    ASSERT_TRUE(document.load({}).ok());
    // The UTF-8 .xc file is read as UTF-8; the watcher must switch it to the encoding found on
    // disk.
    ASSERT_EQ(document.encoding(), xeUTF8);
    watch({&document});
    const QString cyrillic = u"{ \"имя\": 1 }\r\n"_qs;
    // UTF-16 with a byte order mark and CRLF breaks; the reloaded text must keep the CRLF as
    // written.
    write(u"u.xc"_qs, utf16WithMark(cyrillic));
    (void)nextReport();
    EXPECT_EQ(document.text(), cyrillic);
    EXPECT_EQ(document.encoding(), xeUnicode);
    EXPECT_FALSE(document.isModified());
}

TEST_F(DiskWatcherTest, AMissingFileThatAppearsJoinsTheConfiguration)
{
    write(u"@xvm.xc"_qs, "{ \"m\": ${\"sub/missing.xc\":\"m\"} }\n");
    TXCConfig config;
    ConfigLoadOptions options;
    // JSON validation is on, so the file that appears later is checked when it is read.
    options.validation.JSON = true;
    config.LoadConfig(path(u"@xvm.xc"_qs), 0, true, options);
    ASSERT_EQ(config.count(), 2);
    // The include still becomes a document, though its file is missing.
    ASSERT_EQ(config.documentAt(1)->state(), FileDocument::State::Missing);
    watch({config.documentAt(0), config.documentAt(1)});

    // Its folder is missing too: the watch of the folder above sees both come.
    write(u"sub/missing.xc"_qs, "{ \"m\": [ }\n");
    const DiskPassReport report = nextReport();
    EXPECT_EQ(report.created, QStringList{config.documentAt(1)->fileName()});
    EXPECT_EQ(config.documentAt(1)->state(), FileDocument::State::Read);
    EXPECT_TRUE(config.documentAt(1)->validationFailed()) << "checked as the walk's files are";

    // Removing it again returns the document to Missing and reports it as deleted.
    ASSERT_TRUE(QFile::remove(path(u"sub/missing.xc"_qs)));
    EXPECT_EQ(nextReport().deleted, QStringList{config.documentAt(1)->fileName()});
    EXPECT_EQ(config.documentAt(1)->state(), FileDocument::State::Missing);
}

TEST(DiskStampTest, TheTimesSettleOnlyWhatTheyCan)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = writeFile(folder.path(), u"a.xc"_qs, original);
    // Sets the file's modification time to one hour before now.
    const auto putTimeBack = [&] {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    };
    struct Row
    {
        const char *name;
        const char *after; // written over the file after the stamp; null: nothing
        bool timeBack;     // the modification time is an hour old when the stamp is taken and
                           // is put back to that after the write, as unpackers do
        DiskChange expected;
    };
    const Row rows[] = {
        {"untouched", nullptr, true, DiskChange::None},
        {"rewritten with the same bytes", original.constData(), false, DiskChange::None},
        {"other bytes of the same size", theirs.constData(), false, DiskChange::Changed},
        {"other bytes, time put back", theirs.constData(), true, DiskChange::Changed},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(folder.path(), u"a.xc"_qs, original);
        if (row.timeBack)
            putTimeBack();
        // The stamp records the file as it is with original's bytes, after the time was put back
        // where a row asks for it.
        const DiskStamp stamp = DiskStamp::ofBytes(fileName, original);
        if (row.after)
            writeFile(folder.path(), u"a.xc"_qs, row.after);
        if (row.timeBack)
            putTimeBack();
        // For example, other bytes of the same size with the time put back must still come out as
        // Changed.
        EXPECT_EQ(checkDisk(fileName, stamp, defaultMaxFileSize).change, row.expected);
    }

    // A stamp old enough is settled by its times alone: the bytes are not read.
    DiskStamp settled = DiskStamp::metadataOf(fileName);
    settled.hash = DiskStamp::hashOf("other bytes");
    settled.racy = false;
    EXPECT_EQ(checkDisk(fileName, settled, defaultMaxFileSize).change, DiskChange::None);

    const DiskStamp present = DiskStamp::ofBytes(fileName, readAll(fileName));
    ASSERT_TRUE(QFile::remove(fileName));
    // A file that was there when stamped and is gone now is Gone.
    EXPECT_EQ(checkDisk(fileName, present, defaultMaxFileSize).change, DiskChange::Gone);
    // A default stamp and a missing file agree, so nothing changed.
    EXPECT_EQ(checkDisk(fileName, DiskStamp{}, defaultMaxFileSize).change, DiskChange::None);
    ASSERT_TRUE(QDir().mkdir(fileName));
    // A folder where the stamped file was cannot be read as a file.
    EXPECT_EQ(checkDisk(fileName, present, defaultMaxFileSize).change, DiskChange::Unreadable);
}

} // namespace
