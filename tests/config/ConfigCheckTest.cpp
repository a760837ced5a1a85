/*
 * Checks that checkConfigurationFiles, run on a TXCConfigInformation, gives each file the same
 * validation result as the documents of a loaded TXCConfig. documentChecks builds the expected
 * results by loading the configuration. expectSameChecks compares the two lists item by item,
 * requiring the same order and count. The cases cover awkward encodings and marks, missing,
 * unreadable and folder entries under each sort type, and every file of the real default
 * configuration.
 */
#include "config/ConfigCheck.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "support/TestFolders.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The checks the editor's documents hold after loading the configuration, the yardstick for
// the check that keeps no text.
std::vector<RValidInfo> documentChecks(const QString &boot, bool follow,
                                       const RValidationOptions &validation, int sortType)
{
    // Loading with the same validation options and sort type as the check keeps the documents'
    // order and results comparable.
    TXCConfig config;
    ConfigLoadOptions options;
    options.validation = validation;
    config.LoadConfig(boot, sortType, follow, options);
    std::vector<RValidInfo> checks;
    for (int i = 0; i < config.count(); ++i)
        checks.push_back(config.documentAt(i)->validInfo());
    return checks;
}

void expectSameChecks(const QString &boot, bool follow, const RValidationOptions &validation,
                      int sortType = 0)
{
    const std::vector<RValidInfo> expected = documentChecks(boot, follow, validation, sortType);
    TXCConfigInformation information(boot, follow);
    const std::vector<RValidInfo> checks =
        checkConfigurationFiles(information, {}, validation, sortType);
    // Equal counts for both lists and for the information's items keep the index pairing below
    // valid.
    ASSERT_EQ(checks.size(), expected.size());
    ASSERT_EQ(information.Items.size(), expected.size());
    for (size_t i = 0; i < checks.size(); ++i) {
        SCOPED_TRACE(information.Items[i].RelativeName.toStdString());
        const RValidInfo &got = checks[i];
        const RValidInfo &want = expected[i];
        // Every field of the result is compared, including an error's line, column and offset,
        // which a difference in decoding would move.
        EXPECT_EQ(got.Enabled, want.Enabled);
        EXPECT_EQ(got.HasResult, want.HasResult);
        EXPECT_EQ(got.Result.Kind, want.Result.Kind);
        EXPECT_EQ(got.Result.Failed, want.Result.Failed);
        EXPECT_EQ(got.Result.Line, want.Result.Line);
        EXPECT_EQ(got.Result.Column, want.Result.Column);
        EXPECT_EQ(got.Result.Offset, want.Result.Offset);
        EXPECT_EQ(got.Result.Str, want.Result.Str);
    }
}

// The two option sets differ only in their last flag, and each file is checked under both.
const RValidationOptions extended{true, true, true, true};
const RValidationOptions canonical{true, true, true, false};

struct FileCase
{
    const char *name;
    const char *fileName;
    // The raw bytes are written as they stand, with no encoding applied.
    QByteArray bytes;
};

// Texts where bytes and decoded text could part: marks, characters of several UTF-16 units,
// bytes that do not decode, blanks, and the kinds whose checkers read text.
const FileCase fileCases[] = {
    {"error after Cyrillic, with a mark", "a.xc",
     "\xEF\xBB\xBF{ \"\xD0\x96\xD0\x96\": 1, \"x\": \xD0\x96 ,}"},
    {"error after a character outside the BMP", "a.xc", "{\"e\": \"\xF0\x9F\x98\x80\", x: nul}"},
    {"bytes that do not decode", "a.xc", "{\"a\": \"\xFF\xFE\", \"b\": 1,}"},
    {"a second mark is text", "a.xc", "\xEF\xBB\xBF\xEF\xBB\xBF{}"},
    {"blanks only", "a.xc", " \r\n\t "},
    {"a mark and blanks", "a.xc", "\xEF\xBB\xBF \r\n"},
    {"nothing", "a.xc", ""},
    {"a cut-off last character", "a.xc", "{\"a\": 1}\xD0"},
    {"UTF-16 by its mark", "a.xc", QByteArray("\xFF\xFE{\0}\0x\0", 8)},
    {"XML in UTF-8", "a.xml", "\xEF\xBB\xBF<a>\xD0\x96</b>"},
    {"XML without a mark", "a.xml", "<a><b></a>"},
    {"INI in UTF-8", "a.ini", "\xEF\xBB\xBF[s]\nk=\xD0\x96\n[bad\n"},
    {"a kind that is not checked", "a.txt", "{"},
    {"comments before the error", "a.json", "/* \xD0\x96 */ {\"a\": 1 // x\n ]"},
};

TEST(ConfigCheckTest, EachTextGivesTheDocumentsResultInBothNotations)
{
    for (const FileCase &c : fileCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        writeFile(folder.path(), QString::fromLatin1(c.fileName), c.bytes);
        // The boot file refers to the test file through a $ref object, so the test file is checked
        // as a followed, referenced file.
        const QString boot = writeFile(folder.path(), u"@xvm.xc"_qs,
                                       "{\"a\": {\"$ref\": {\"file\": \"" + QByteArray(c.fileName) +
                                           "\", \"path\": \"p\"}}}");
        expectSameChecks(boot, true, extended);
        expectSameChecks(boot, true, canonical);
        // The file as the boot file itself.
        expectSameChecks(folder.filePath(QString::fromLatin1(c.fileName)), false, extended);
    }
}

TEST(ConfigCheckTest, MissingAndUnreadableFilesHaveNoResultAndSortingKeepsResultsWithTheirFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeFile(folder.path(), u"z.xc"_qs, "{\"z\": ,}");
    writeFile(folder.path(), u"sub/b.xc"_qs, "{\"b\": 1}");
    // A folder with a config file's name gives an entry that exists but cannot be read as a file.
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"dir.xc"_qs));
    const QString boot = writeFile(folder.path(), u"@xvm.xc"_qs,
                                   "{\"a\": ${\"z.xc\":\"z\"}, \"b\": ${\"sub/b.xc\":\"b\"}, "
                                   "\"c\": ${\"missing.xc\":\"c\"}, \"d\": ${\"dir.xc\":\"d\"}}");
    // Each sort type must keep every result paired with its own file.
    for (int sortType : {0, 1, 2})
        expectSameChecks(boot, true, extended, sortType);

    TXCConfigInformation information(boot, true);
    const std::vector<RValidInfo> checks = checkConfigurationFiles(information, {}, extended, 1);
    for (size_t i = 0; i < checks.size(); ++i) {
        const TXCFileInformation &entry = information.Items[i];
        SCOPED_TRACE(entry.RelativeName.toStdString());
        // A result exists exactly for files that are present and readable. Only z.xc, whose text
        // has an error, fails.
        EXPECT_EQ(checks[i].HasResult, !entry.Missing && !entry.Unreadable);
        EXPECT_EQ(checks[i].HasResult && checks[i].Result.Failed, entry.ShortName == u"z.xc");
    }
}

// Every file of the real configurations, each as a boot file of its own and followed, gives
// what the editor's documents give.
TEST(ConfigCheckTest, RealConfigurationsGiveTheDocumentsResults)
{
    REQUIRE_TEST_DATA(u"xvm-default"_qs);
    // Every file under the data folder, subfolders included, is checked as its own boot file.
    QDirIterator files(testDataPath(u"xvm-default"_qs), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        SCOPED_TRACE(file.toStdString());
        expectSameChecks(file, true, extended);
        expectSameChecks(file, true, canonical);
    }
}

} // namespace
