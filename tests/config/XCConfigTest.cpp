/*
 * Drives TXCConfig through whole sessions on a temporary folder: loading a boot file and the files
 * it refers to into documents, saving one or all of them, backups and reloads, saving under
 * another name, the checks switched per file kind and the date kept in the boot file. Loaded
 * documents are compared against a separate TXCConfigInformation walk of the same boot file. The
 * fixture gives every test its own folder and configuration; writeSample lays out a boot file
 * referring to a.xc, sub/b.xc and a file that does not exist, which the tests reach as documents 0
 * to 3 in that order.
 */
#include "config/XCConfig.h"

#include "config/ConfigInformation.h"

#include "document/FileDocument.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class XCConfigTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    // Only the check switches are set; the read options, such as a size limit, keep their
    // defaults.
    void load(const QString &boot, const RValidationOptions &validation = {})
    {
        ConfigLoadOptions options;
        options.validation = validation;
        m_config.LoadConfig(boot, 0, true, options);
    }

    // @xvm.xc refers to a.xc, sub/b.xc and missing.xc.
    QString writeSample()
    {
        writeFile(m_folder.path(), u"a.xc"_qs, "{ \"a\": 1 }\r\n");
        writeFile(m_folder.path(), u"sub/b.xc"_qs, "{ \"b\": 2 }\r\n");
        return writeFile(m_folder.path(), u"@xvm.xc"_qs,
                         "{\r\n  \"a\": ${\"a.xc\":\"a\"},\r\n  \"b\": ${\"sub/b.xc\":\"b\"},\r\n"
                         "  \"c\": ${\"missing.xc\":\"c\"}\r\n}\r\n");
    }

    QString path(const QString &relative) const { return m_folder.filePath(relative); }

    QTemporaryDir m_folder;
    TXCConfig m_config;
};

// Configuration and walk are built with the same arguments, so their entries must match index for
// index in names and references and, for files that exist, in the text and encoding readTextFile
// gives.
TEST_F(XCConfigTest, EveryFileGetsADocumentWithTheTextTheWalkRead)
{
    ASSERT_TRUE(copyTree(QStringLiteral(TOLVANE_SOURCE_DIR "/examples"), m_folder.path()));
    m_config.LoadConfig(path(u"@xvm.xc"_qs), 2, true, {});
    TXCConfigInformation walk(path(u"@xvm.xc"_qs), true);
    walk.BuildFileList(2);
    ASSERT_EQ(m_config.count(), walk.Count());
    int missing = 0;
    for (int i = 0; i < walk.Count(); ++i) {
        const TXCFileInformation &entry = walk.Items[size_t(i)];
        const FileDocument *document = m_config.documentAt(i);
        SCOPED_TRACE(entry.RelativeName.toStdString());
        EXPECT_EQ(document->fileName(), entry.FileName);
        EXPECT_EQ(document->relativeName(), entry.RelativeName);
        EXPECT_EQ(document->references(), entry.References);
        EXPECT_FALSE(document->isModified());
        if (entry.Missing) {
            ++missing;
            EXPECT_EQ(document->state(), FileDocument::State::Missing);
            EXPECT_TRUE(document->text().isEmpty());
        } else {
            EXPECT_EQ(document->state(), FileDocument::State::Read);
            const Result<DecodedText> read = readTextFile(entry.FileName, {});
            ASSERT_TRUE(read.ok());
            EXPECT_EQ(document->text(), read.value().text);
            EXPECT_EQ(document->encoding(), read.value().encoding);
        }
    }
    EXPECT_EQ(missing, 1) << "the sample names one file that does not exist";
    // The examples hold at least two existing files, so the full view, not the single one, is
    // expected.
    EXPECT_FALSE(m_config.singleView());
}

TEST_F(XCConfigTest, FewerThanTwoExistingFilesGiveTheSingleView)
{
    // Boot file plus the absent gone.xc: two documents but only one existing file.
    load(writeFile(m_folder.path(), u"xvm.xc"_qs, "{ \"a\": ${\"gone.xc\":\"a\"} }"));
    EXPECT_EQ(m_config.count(), 2);
    EXPECT_TRUE(m_config.singleView());
    EXPECT_EQ(m_config.documentAt(1)->encoding(), xeUTF8) << "the encoding it would be made in";
}

// Skipped when the real configuration is not with the test data; otherwise it expects more than 30
// files, all read cleanly and passing their checks.
TEST_F(XCConfigTest, TheDefaultConfigurationLoadsEveryFile)
{
    if (!QFileInfo::exists(testDataPath(u"xvm-default/@xvm.xc"_qs)))
        GTEST_SKIP() << "the real configuration is not in "
                     << qPrintable(testDataPath(u"xvm-default"_qs));
    ASSERT_TRUE(copyTree(testDataPath(u"xvm-default"_qs), m_folder.path()));
    load(path(u"@xvm.xc"_qs));
    ASSERT_GT(m_config.count(), 30);
    for (int i = 0; i < m_config.count(); ++i) {
        const FileDocument *document = m_config.documentAt(i);
        SCOPED_TRACE(document->fileName().toStdString());
        EXPECT_FALSE(document->isModified());
        EXPECT_FALSE(document->hasUndecodableBytes());
        EXPECT_FALSE(document->validationFailed());
    }
    EXPECT_EQ(m_config.documentAt(0)->text().left(3), u"/**"_qs);
    const QString last = m_config.documentAt(m_config.count() - 1)->fileName();
    const QByteArray before = readAll(last);
    // Saving the last file unedited must give back exactly the bytes that were on disk, whatever
    // mark or encoding they had.
    ASSERT_TRUE(
        m_config.SaveFile(m_config.documentAt(m_config.count() - 1), {}, false, false).ok());
    EXPECT_EQ(readAll(last), before);
}

TEST_F(XCConfigTest, SaveAllReportsEachFileThatCannotBeWritten)
{
    load(writeSample());
    m_config.documentAt(1)->replace(0, 0, u"// a\r\n");
    m_config.documentAt(2)->replace(0, 0, u"// b\r\n");
    // The file becomes a folder, which no save can replace.
    const QString a = path(u"a.xc"_qs);
    ASSERT_TRUE(QFile::remove(a));
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(u"a.xc"_qs));

    // Only a.xc fails, as NotRegularFile; it stays modified while sub/b.xc is written, and
    // missing.xc, never typed into, is not created.
    const std::vector<RSaveFailure> failures = m_config.SaveAllFiles(false);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].FileName, a);
    EXPECT_EQ(failures[0].Reason.code, FailureCode::NotRegularFile);
    EXPECT_TRUE(m_config.documentAt(1)->isModified());
    EXPECT_FALSE(m_config.documentAt(2)->isModified());
    EXPECT_TRUE(readAll(path(u"sub/b.xc"_qs)).contains("// b"));
    EXPECT_FALSE(QFile::exists(path(u"missing.xc"_qs)))
        << "a missing file that was not typed into is not created";

    // Asking to create the missing file counts as a change, so the next save all writes it: just
    // the UTF-8 mark, after which the document is Read.
    m_config.createMissingFile(m_config.documentAt(3));
    EXPECT_TRUE(m_config.anyModified());
    (void)m_config.SaveAllFiles(false);
    EXPECT_EQ(readAll(path(u"missing.xc"_qs)), utf8Mark) << "asked for, it is created";
    EXPECT_EQ(m_config.documentAt(3)->state(), FileDocument::State::Read);
}

// With a folder where a.xc should be, the load marks it Unreadable; save all passes over it
// without a failure and leaves the folder, while saving it alone is refused as NotRead.
TEST_F(XCConfigTest, AFileThatCouldNotBeReadIsNeverSaved)
{
    writeSample();
    const QString a = path(u"a.xc"_qs);
    ASSERT_TRUE(QFile::remove(a));
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(u"a.xc"_qs));
    load(path(u"@xvm.xc"_qs));
    EXPECT_EQ(m_config.documentAt(1)->state(), FileDocument::State::Unreadable);
    EXPECT_EQ(m_config.documentAt(1)->encoding(), xeUTF8) << "the name's, as it would be read";
    m_config.documentAt(0)->replace(0, 0, u" ");
    EXPECT_TRUE(m_config.SaveAllFiles(false).empty()) << "skipped, not reported as failed";
    EXPECT_TRUE(QFileInfo(a).isDir());
    const Result<void> saved = m_config.SaveFile(m_config.documentAt(1), {}, false, false);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.failure().code, FailureCode::NotRead);
}

// A file that has grown past the size limit the configuration was loaded with is refused on
// reload too, in its own encoding and in a chosen one.
TEST_F(XCConfigTest, ReloadsKeepTheSizeLimitOfTheLoad)
{
    writeSample();
    ConfigLoadOptions options;
    // 1000 bytes is the limit; a.xc is rewritten below with over 2000, so both reloads, in the
    // file's own encoding and in UTF-8, must refuse it.
    options.read.maxFileSize = 1000;
    m_config.LoadConfig(path(u"@xvm.xc"_qs), 0, true, options);
    ASSERT_NE(m_config.documentAt(1), nullptr);
    ASSERT_EQ(m_config.documentAt(1)->state(), FileDocument::State::Read);
    writeFile(m_folder.path(), u"a.xc"_qs, QByteArray(2000, ' ') + "{ \"a\": 1 }");

    const Result<void> reloaded = m_config.ReloadFile(m_config.documentAt(1), false);
    ASSERT_FALSE(reloaded.ok());
    EXPECT_EQ(reloaded.failure().code, FailureCode::FileTooLarge);
    const Result<void> reloadedAs = m_config.reloadFileAs(m_config.documentAt(1), xeUTF8);
    ASSERT_FALSE(reloadedAs.ok());
    EXPECT_EQ(reloadedAs.failure().code, FailureCode::FileTooLarge);
    EXPECT_EQ(m_config.documentAt(1)->text(), u"{ \"a\": 1 }\r\n") << "the text read before stays";
}

TEST_F(XCConfigTest, SaveWithBackupAndRecoveryFromIt)
{
    load(writeSample());
    FileDocument *a = m_config.documentAt(1);
    a->replaceAll(u"{ \"a\": 2 }\r\n"_qs);
    // The backup keeps the old bytes as read, unmarked, while the file gets the mark and the new
    // text.
    ASSERT_TRUE(m_config.SaveFile(m_config.documentAt(1), {}, false, true).ok());
    const QString fileName = path(u"a.xc"_qs);
    EXPECT_EQ(readAll(fileName + u".backup"_qs), "{ \"a\": 1 }\r\n");
    EXPECT_EQ(readAll(fileName), utf8Mark + "{ \"a\": 2 }\r\n");

    // Reloading with true reads the backup: the document shows the old text yet stays modified,
    // since the file on disk still holds the new one.
    ASSERT_TRUE(m_config.ReloadFile(m_config.documentAt(1), true).ok());
    EXPECT_EQ(a->text(), u"{ \"a\": 1 }\r\n"_qs);
    EXPECT_TRUE(a->isModified()) << "the backup's text is not yet in the file";
    a->replace(0, 0, u" ");
    a->replace(0, 1, u"");
    EXPECT_TRUE(a->isModified()) << "typing and undoing does not make it the file's text";
    // Index 7 is past the sample's four documents; the reload is expected to fail.
    EXPECT_FALSE(m_config.ReloadFile(m_config.documentAt(7), false).ok());
    EXPECT_FALSE(m_config.BackupAllFiles().has_value());
}

TEST_F(XCConfigTest, SaveAsRenamesTheDocumentAndTellsSo)
{
    load(writeSample());
    // Watches documentRenamed, which must fire once with the document.
    QSignalSpy renamed(&m_config, &TXCConfig::documentRenamed);
    FileDocument *a = m_config.documentAt(1);
    const QString newName = path(u"other/renamed.xc"_qs);
    ASSERT_TRUE(m_config.SaveFile(a, newName, false, false).ok());
    EXPECT_EQ(a->fileName(), newName);
    EXPECT_EQ(a->relativeName(), u"other/renamed.xc"_qs);
    EXPECT_EQ(a->shortName(), u"renamed.xc"_qs);
    // OTHER/ finds the document saved under other/, so the lookup by name is expected to ignore
    // case.
    EXPECT_EQ(m_config.document(path(u"OTHER/renamed.xc"_qs)), a) << "found by its new name";
    EXPECT_EQ(m_config.document(path(u"a.xc"_qs)), nullptr) << "and no longer by the old one";
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.at(0).at(0).value<FileDocument *>(), a);

    // bootFileName follows the boot file to its new place.
    ASSERT_TRUE(
        m_config.SaveFile(m_config.documentAt(0), path(u"sub/boot.xc"_qs), false, false).ok());
    EXPECT_EQ(m_config.documentAt(0)->relativeName(), u"boot.xc"_qs)
        << "the boot file's relative name is its short name wherever it goes";
    EXPECT_EQ(m_config.bootFileName(), path(u"sub/boot.xc"_qs));
    EXPECT_EQ(m_config.documentAt(2)->relativeName(), u"sub/b.xc"_qs)
        << "the others stay relative to the folder the configuration was loaded from";
}

// On a file system that ignores case, A.xc exists as soon as a.xc does, so the test is skipped
// there.
TEST_F(XCConfigTest, ANameThatDiffersOnlyInCaseIsAnotherFileHere)
{
    load(writeSample());
    const QString upper = path(u"A.xc"_qs);
    if (QFile::exists(upper))
        GTEST_SKIP() << "this file system ignores case";
    m_config.documentAt(1)->replaceAll(u"{ \"a\": 3 }\r\n"_qs);
    // With true the text goes to A.xc but the document keeps its name; with false, below, the
    // document takes the new name, and a.xc is untouched either way.
    ASSERT_TRUE(m_config.SaveFile(m_config.documentAt(1), upper, true, false).ok());
    EXPECT_EQ(readAll(upper), utf8Mark + "{ \"a\": 3 }\r\n");
    EXPECT_EQ(readAll(path(u"a.xc"_qs)), "{ \"a\": 1 }\r\n") << "the old file is left alone";
    ASSERT_TRUE(m_config.SaveFile(m_config.documentAt(1), upper, false, false).ok());
    EXPECT_EQ(m_config.documentAt(1)->fileName(), upper);
    EXPECT_EQ(readAll(path(u"a.xc"_qs)), "{ \"a\": 1 }\r\n");
}

// x.xml has mismatched tags and a.xc opens with a comment, so each fails exactly when the check
// for its own kind is on in the strict form.
TEST_F(XCConfigTest, ChecksFollowTheSwitchesOfEachKind)
{
    writeFile(m_folder.path(), u"x.xml"_qs, "<a></b>\r\n");
    writeFile(m_folder.path(), u"a.xc"_qs, "// note\r\n{ \"a\": 1 }\r\n");
    const QString boot = writeFile(m_folder.path(), u"@xvm.xc"_qs,
                                   "{ \"x\": ${\"x.xml\":\"x\"}, \"a\": ${\"a.xc\":\"a\"} }\r\n");
    RValidationOptions validation;
    validation.XML = false;
    load(boot, validation);
    ASSERT_EQ(m_config.count(), 3);
    const FileDocument *xml = m_config.documentAt(1);
    const FileDocument *xc = m_config.documentAt(2);
    // With the XML check off, the XML file is neither checked nor given a result.
    EXPECT_FALSE(xml->validInfo().Enabled);
    EXPECT_FALSE(xml->validInfo().HasResult);
    EXPECT_FALSE(xc->validationFailed()) << "comments pass in the extended notation";
    EXPECT_EQ(xc->validInfo().Result.Kind, fkJSONExtended);

    validation.XML = true;
    m_config.setValidationOptions(validation);
    EXPECT_TRUE(xml->validationFailed());
    EXPECT_EQ(xml->validInfo().Result.Kind, fkXML);

    validation.ExtendedJSON = false;
    m_config.setValidationOptions(validation);
    EXPECT_TRUE(xc->validationFailed()) << "checked again in the canonical notation";
    // The failure is placed at offset 1, where the leading comment starts.
    EXPECT_EQ(xc->validInfo().Result.Offset, 1);

    // Switching off hides the result but keeps it for the record.
    validation.XML = false;
    m_config.setValidationOptions(validation);
    EXPECT_FALSE(xml->validationFailed());
    EXPECT_TRUE(xml->validInfo().Result.Failed);
}

TEST_F(XCConfigTest, SaveAsChecksByTheNewKindFromTheNextEdit)
{
    // Canonical JSON, so the INI text fails as a.xc; after saving under a.ini, it is the next edit
    // that checks it as INI and passes.
    RValidationOptions canonical;
    canonical.ExtendedJSON = false;
    load(writeSample(), canonical);
    FileDocument *document = m_config.documentAt(1);
    document->replaceAll(u"[section]\r\nkey=1\r\n"_qs);
    ASSERT_TRUE(document->validationFailed());
    ASSERT_TRUE(m_config.SaveFile(m_config.documentAt(1), path(u"a.ini"_qs), false, false).ok());
    EXPECT_TRUE(document->validationFailed()) << "saving checks nothing";
    document->replace(0, 0, u";\r\n");
    EXPECT_FALSE(document->validationFailed());
    EXPECT_EQ(document->validInfo().Result.Kind, fkINI);
}

TEST_F(XCConfigTest, EverySaveWritesTodaysDateIntoTheBootFile)
{
    load(writeSample());
    // The date value follows a comment; the update is still expected to find and replace it.
    m_config.documentAt(0)->replaceAll(
        u"{\r\n  \"date\": /* last change */ \"01.01.2020\",\r\n  \"a\": ${\"a.xc\":\"a\"}\r\n}\r\n"_qs);
    ASSERT_TRUE(m_config.SaveFile(m_config.documentAt(0), {}, false, false).ok());
    // With the date update on, saving a.xc also writes the boot file, which therefore ends
    // unmodified and with no date failures.
    m_config.setDateUpdate(true);
    m_config.documentAt(1)->replace(0, 0, u" ");
    ASSERT_TRUE(m_config.SaveFile(m_config.documentAt(1), {}, false, false).ok());
    EXPECT_TRUE(m_config.takeDateFailures().empty());
    const QString boot = QString::fromUtf8(readAll(path(u"@xvm.xc"_qs)));
    EXPECT_FALSE(boot.contains(u"01.01.2020"_qs)) << boot.toStdString();
    EXPECT_FALSE(m_config.documentAt(0)->isModified()) << "the boot file was saved with it";

    // A copy never changes the date.
    m_config.setDateUpdate(false);
    m_config.documentAt(0)->replaceAll(u"{ \"date\": \"x\" }"_qs);
    ASSERT_TRUE(m_config.SaveFile(m_config.documentAt(0), {}, false, false).ok());
    m_config.setDateUpdate(true);
    // A copy (third argument true) must leave the boot text, date included, as it was.
    ASSERT_TRUE(m_config.SaveFile(m_config.documentAt(1), path(u"copy.xc"_qs), true, false).ok());
    EXPECT_EQ(m_config.documentAt(0)->text(), u"{ \"date\": \"x\" }"_qs);
}

TEST_F(XCConfigTest, TheDateUpdateNeverWritesOverAnotherProgramsChange)
{
    load(writeSample());
    m_config.documentAt(0)->replaceAll(u"{ \"date\": \"01.01.2020\" }\r\n"_qs);
    ASSERT_TRUE(m_config.SaveFile(m_config.documentAt(0), {}, false, false).ok());
    m_config.setDateUpdate(true);
    // Another program rewrites @xvm.xc after its last save; the date update must then report
    // ChangedOnDisk through takeDateFailures and leave both the file and the boot document as they
    // were.
    const QByteArray theirs = "{ \"date\": \"02.02.2022\", \"theirs\": 1 }\r\n";
    writeFile(m_folder.path(), u"@xvm.xc"_qs, theirs);
    const QString before = m_config.documentAt(0)->text();
    m_config.documentAt(1)->replace(0, 0, u" ");
    ASSERT_TRUE(m_config.SaveFile(m_config.documentAt(1), {}, false, false).ok());
    const std::vector<RSaveFailure> failures = m_config.takeDateFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Document, m_config.documentAt(0));
    EXPECT_EQ(failures[0].Reason.code, FailureCode::ChangedOnDisk);
    EXPECT_EQ(readAll(path(u"@xvm.xc"_qs)), theirs);
    EXPECT_EQ(m_config.documentAt(0)->text(), before) << "the date is not put in either";
}

} // namespace
