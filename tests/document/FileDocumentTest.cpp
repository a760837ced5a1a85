/*
 * Checks FileDocument's load, edit and save cycle: each encoding survives a round trip byte for
 * byte, isModified compares the text with what the file holds rather than counting edits, and each
 * signal fires once per change. Saves must refuse, or fail and leave the file as it was, when the
 * text was never read, holds bytes that did not decode, cannot be encoded, cannot go where asked,
 * or cannot be written in full. Each test writes its files into a fresh temporary folder through
 * the fixture's helpers.
 */
#include "document/FileDocument.h"

#include "support/FileSizeLimit.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FileDocumentTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString write(const QString &name, const QByteArray &bytes)
    {
        return writeFile(m_folder.path(), name, bytes);
    }
    QString path(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
};

TEST_F(FileDocumentTest, LoadEditSaveAndReopenKeepEveryByte)
{
    const QString cyrillic = QStringLiteral("// Привет, мир\r\n{ \"a\": 1 }\r\n\r\n");
    // One file per row: its bytes, the read options passed to load, and the encoding load must
    // find.
    struct Row
    {
        const char *name;
        const char *fileName;
        QByteArray bytes;
        TextReadOptions read;
        TXCEncoding encoding;
    };
    const Row rows[] = {
        {"UTF-8 .xc with mark", "a.xc", utf8Mark + cyrillic.toUtf8(), {}, xeUTF8},
        {"UTF-16 .xc as the editor saves it", "u.xc", utf16Mark + utf16(cyrillic), {}, xeUnicode},
        {"UTF-16 text file with LF", "u.txt", utf16Mark + utf16(u"a\nb"_qs), {}, xeUnicode},
        {"ANSI text file, old Mac breaks",
         "m.txt",
         QByteArray("caf\xE9\rline\r"),
         {xeANSI, true},
         xeANSI},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString fileName = write(QString::fromLatin1(row.fileName), row.bytes);
        FileDocument document(fileName);
        ASSERT_TRUE(document.load(row.read).ok());
        EXPECT_EQ(document.encoding(), row.encoding);
        EXPECT_FALSE(document.isModified());

        // A change and its reversal leave the text as the file holds it.
        document.replace(0, 0, u"x");
        EXPECT_TRUE(document.isModified());
        document.replace(0, 1, u"");
        EXPECT_FALSE(document.isModified());

        // Saving must reproduce the bytes exactly, with the byte order mark and line breaks as
        // they were.
        ASSERT_TRUE(document.save(fileName, false).ok());
        EXPECT_EQ(readAll(fileName), row.bytes);

        // A second document reads and saves the file again, so the bytes hold across a second
        // round trip too.
        FileDocument reopened(fileName);
        ASSERT_TRUE(reopened.load(row.read).ok());
        EXPECT_EQ(reopened.text(), document.text());
        EXPECT_EQ(reopened.encoding(), row.encoding);
        ASSERT_TRUE(reopened.save(fileName, false).ok());
        EXPECT_EQ(readAll(fileName), row.bytes);
    }
}

TEST_F(FileDocumentTest, ModifiedMeansTheTextDiffersFromTheFileOnDisk)
{
    const QString fileName = write(u"a.xc"_qs, "{ \"a\": 1 }");
    write(u"a.xc.backup"_qs, "{ \"a\": 0 }");
    FileDocument document(fileName);
    ASSERT_TRUE(document.load({}).ok());

    // A backup's text is not what the file holds, whatever is typed and undone after it.
    ASSERT_TRUE(document.loadFrom(path(u"a.xc.backup"_qs)).ok());
    EXPECT_EQ(document.text(), u"{ \"a\": 0 }"_qs);
    EXPECT_TRUE(document.isModified());
    document.replace(0, 0, u" ");
    document.replace(0, 1, u"");
    EXPECT_TRUE(document.isModified());
    ASSERT_TRUE(document.save(fileName, false).ok());
    EXPECT_FALSE(document.isModified());
    // The file had no mark, yet the save writes a .xc file as UTF-8 with a byte order mark.
    EXPECT_EQ(readAll(fileName), utf8Mark + "{ \"a\": 0 }");

    // A missing file asked for stays modified until it is written, even when emptied again.
    FileDocument created(path(u"new.xc"_qs));
    EXPECT_FALSE(created.load({}).ok());
    EXPECT_EQ(created.state(), FileDocument::State::Missing);
    EXPECT_FALSE(created.isModified()) << "nobody asked for it yet";
    // Marks the missing file as wanted; only then does it count as modified.
    created.setModified(true);
    created.replace(0, 0, u"{}");
    created.replace(0, 2, u"");
    EXPECT_TRUE(created.isModified());
    ASSERT_TRUE(created.save(created.fileName(), false).ok());
    EXPECT_FALSE(created.isModified());
    // Empty text saved as UTF-8 leaves only the byte order mark in the file.
    EXPECT_EQ(readAll(path(u"new.xc"_qs)), utf8Mark);

    // A copy writes elsewhere and leaves the document as it was.
    document.replace(0, 0, u"//\n");
    // The second argument makes this a copy, so the document keeps its own modified state.
    ASSERT_TRUE(document.save(path(u"copy.xc"_qs), true).ok());
    EXPECT_TRUE(document.isModified());
}

TEST_F(FileDocumentTest, SignalsTellEachChangeOnce)
{
    const QString fileName = write(u"s.xc"_qs, "{ \"a\": 1 }");
    FileDocument document(fileName);
    // JSON checking with checking on load, so the first load already yields a result.
    document.setCheckKind(fkJSONExtended);
    document.enableCheckOnLoad();
    QSignalSpy reset(&document, &FileDocument::textReset);
    QSignalSpy contents(&document, &FileDocument::contentsChanged);
    QSignalSpy modified(&document, &FileDocument::modifiedChanged);
    QSignalSpy checked(&document, &FileDocument::validationChanged);
    QSignalSpy saved(&document, &FileDocument::saved);

    ASSERT_TRUE(document.load({}).ok());
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(checked.count(), 1) << "the first result";
    EXPECT_FALSE(document.validationFailed());
    EXPECT_EQ(saved.count(), 1);

    document.replace(7, 1, u"12");
    ASSERT_EQ(contents.count(), 1);
    // The arguments are position, removed length and inserted length: one character at offset 7 is
    // replaced by two.
    EXPECT_EQ(contents.at(0), (QVariantList{qsizetype(7), qsizetype(1), qsizetype(2)}));
    EXPECT_EQ(document.text(), u"{ \"a\": 12 }"_qs);
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(checked.count(), 1) << "still valid: nothing to show anew";

    // Inserting 3 at offset 8 gives 123.
    document.replace(8, 0, u"3");
    EXPECT_EQ(modified.count(), 1) << "already modified";

    // An opening [ against a closing } fails the check and emits validationChanged.
    document.replace(0, 1, u"[");
    EXPECT_EQ(checked.count(), 2);
    EXPECT_TRUE(document.validationFailed());
    // A space appended at the end keeps the same error, so no signal is emitted.
    document.replace(document.text().size(), 0, u" ");
    EXPECT_EQ(checked.count(), 2) << "the error stays where it was";

    document.replace(0, 1, u"{");
    EXPECT_EQ(checked.count(), 3);
    EXPECT_FALSE(document.validationFailed());

    // Saving emits saved and a second modifiedChanged, as the document is no longer modified.
    ASSERT_TRUE(document.save(fileName, false).ok());
    EXPECT_EQ(saved.count(), 2);
    EXPECT_EQ(modified.count(), 2);
    EXPECT_FALSE(document.isModified());

    // Turning checking off emits one more validationChanged; after that no failure is reported for
    // any text.
    document.setCheckEnabled(false);
    EXPECT_EQ(checked.count(), 4);
    document.replace(0, 1, u"[");
    EXPECT_EQ(checked.count(), 4) << "checking is off";
    EXPECT_FALSE(document.validationFailed());
}

TEST_F(FileDocumentTest, AFileThatCouldNotBeReadIsNeverWrittenOver)
{
    // A folder where the file should be cannot be read; the same holds for a file without
    // read permission, which root can always read.
    const QString fileName = path(u"locked.xc"_qs);
    // A folder placed at the file's path makes the load fail.
    ASSERT_TRUE(QDir().mkdir(fileName));
    FileDocument document(fileName);
    EXPECT_FALSE(document.load({}).ok());
    EXPECT_EQ(document.state(), FileDocument::State::Unreadable);
    EXPECT_EQ(document.readFailure().code, FailureCode::NotRegularFile);
    EXPECT_FALSE(document.isEditable());

    // A document that could not be read ignores edits and is never saved, whatever the target.
    document.replace(0, 0, u"typed");
    EXPECT_TRUE(document.text().isEmpty()) << "read-only";
    const Result<void> saved = document.save(path(u"elsewhere.xc"_qs), false);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.failure().code, FailureCode::NotRead);
    EXPECT_FALSE(QFile::exists(path(u"elsewhere.xc"_qs)));
}

TEST_F(FileDocumentTest, BytesThatDidNotDecodeAreNeverWrittenOverSilently)
{
    struct Row
    {
        const char *name;
        const char *fileName;
        QByteArray bytes;
    };
    const Row rows[] = {
        // An ANSI (Windows-1251) file named .xc is read as UTF-8 by its name.
        {"an ANSI file read as UTF-8", "ansi.xc",
         QByteArray("{ \"name\": \"\xCF\xF0\xE8\xE2\xE5\xF2\" }")},
        {"a UTF-8 file cut off in its last character", "cut.xc", QByteArray("{ \"e\": \"\xE2\x82")},
        {"a UTF-16 file with an odd last byte", "odd.txt", utf16Mark + utf16(u"{}"_qs) + '\n'},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString fileName = write(QString::fromLatin1(row.fileName), row.bytes);
        FileDocument document(fileName);
        ASSERT_TRUE(document.load({}).ok());
        EXPECT_TRUE(document.hasUndecodableBytes());
        document.replace(0, 0, u" ");
        // The save is refused with UndecodableBytes, the file keeps its bytes, and the document
        // stays modified.
        const Result<void> saved = document.save(fileName, false);
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.failure().code, FailureCode::UndecodableBytes);
        EXPECT_EQ(readAll(fileName), row.bytes);
        EXPECT_TRUE(document.isModified());

        // Once the replacement characters are gone, the text may be written.
        QString cleaned = document.text();
        // Removing every U+FFFD character leaves text that can be written.
        cleaned.remove(QChar::ReplacementCharacter);
        document.replaceAll(cleaned);
        EXPECT_TRUE(document.save(fileName, false).ok());
    }
}

TEST_F(FileDocumentTest, AFailedSaveLeavesTheFileWholeAndTheDocumentModified)
{
    const QString fileName = write(u"ansi.txt"_qs, "old");
    FileDocument document(fileName);
    // Read as ANSI, so saving Cyrillic text must go through the ANSI code page.
    ASSERT_TRUE(document.load({xeANSI, false}).ok());
    document.replaceAll(u"Кириллица"_qs);

    const Result<void> ansi = document.save(fileName, false);
    ASSERT_FALSE(ansi.ok()) << "the ANSI code page cannot hold Cyrillic here";
    EXPECT_EQ(ansi.failure().code, FailureCode::AnsiCannotHold);
    EXPECT_EQ(readAll(fileName), "old");
    EXPECT_TRUE(document.isModified());

    document.setEncoding(xeUTF8);
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(u"folder.xc"_qs));
    // A folder at the target path stops the save.
    const Result<void> blocked = document.save(path(u"folder.xc"_qs), false);
    ASSERT_FALSE(blocked.ok());
    EXPECT_EQ(blocked.failure().code, FailureCode::NotRegularFile);
    EXPECT_TRUE(document.isModified());

    write(u"plain"_qs, "x");
    // plain is a file, so plain/sub cannot be created as a folder.
    const Result<void> noFolder = document.save(path(u"plain/sub/a.xc"_qs), false);
    ASSERT_FALSE(noFolder.ok());
    EXPECT_EQ(noFolder.failure().code, FailureCode::CannotCreateFolder);
    EXPECT_TRUE(document.isModified());

    // Missing folders along the path are created, and the UTF-8 file starts with its byte order
    // mark.
    ASSERT_TRUE(document.save(path(u"new/deeper/a.xc"_qs), false).ok())
        << "missing folders are created";
    EXPECT_EQ(readAll(path(u"new/deeper/a.xc"_qs)), utf8Mark + u"Кириллица"_qs.toUtf8());
    EXPECT_FALSE(document.isModified());
}

TEST_F(FileDocumentTest, ASaveOntoAFullDiskFailsAndLeavesTheFileWhole)
{
    const QByteArray old = utf8Mark + QByteArray("{ \"old\": 1 }\r\n");
    const QString fileName = write(u"full.xc"_qs, old);
    FileDocument document(fileName);
    ASSERT_TRUE(document.load({}).ok());
    // 4096 characters, well over the 1024-byte limit used below.
    document.replaceAll(QString(4096, u'x'));
    // The child's disk takes 1 KB more: the text is cut short as on a full disk.
    const std::optional<Result<void>> saved = runWithFileSizeLimit(
        1024, [&document] { return document.save(document.fileName(), false); });
    // runWithFileSizeLimit gives no result where the system cannot limit the size of a file.
    if (!saved)
        GTEST_SKIP() << "this system cannot limit the size of a file";
    ASSERT_FALSE(saved->ok()) << "a short write is a failure, not a success";
    EXPECT_FALSE(saved->failure().detail.isEmpty());
    EXPECT_EQ(readAll(fileName), old);
    // Only the original file remains in the folder, so nothing half-written was left beside it.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{u"full.xc"_qs})
        << "no half-written file is left behind";
    EXPECT_TRUE(document.isModified());
}

TEST_F(FileDocumentTest, AReloadThatFailsKeepsTheText)
{
    const QString fileName = write(u"kept.txt"_qs, "kept");
    FileDocument document(fileName);
    ASSERT_TRUE(document.load({xeANSI, false}).ok());
    // The file is removed, so the next load fails.
    QFile::remove(fileName);
    EXPECT_FALSE(document.load({xeANSI, false}).ok());
    EXPECT_EQ(document.text(), u"kept"_qs);
    // The failed load keeps the text and the state from the first read.
    EXPECT_EQ(document.state(), FileDocument::State::Read);
}

TEST_F(FileDocumentTest, ReplaceAllChangesOnlyThePartThatDiffers)
{
    const QString fileName = write(u"d.xc"_qs, "{ \"date\": \"01.01.2020\", \"x\": 1 }");
    FileDocument document(fileName);
    ASSERT_TRUE(document.load({}).ok());
    QSignalSpy contents(&document, &FileDocument::contentsChanged);
    // Only the date differs: it starts at offset 11 and is 10 characters long in both texts, so
    // one change of 10 characters for 10 is reported.
    document.replaceAll(u"{ \"date\": \"12.12.2026\", \"x\": 1 }"_qs);
    ASSERT_EQ(contents.count(), 1);
    EXPECT_EQ(contents.at(0), (QVariantList{qsizetype(11), qsizetype(10), qsizetype(10)}));
    // Identical text yields no change and no signal.
    document.replaceAll(document.text());
    EXPECT_EQ(contents.count(), 1) << "nothing differs";
}

} // namespace
