/*
 * Checks how bootConfigFile and activeConfigFile choose the XVM boot file of a client folder, and
 * when they call a TRenameQuestion to offer renaming the sample file into the boot file. Each
 * table row writes its files into a fresh temporary folder, runs one of the two functions, and
 * compares four things: the returned path, whether the question was asked, and which of the boot
 * and sample files exist afterwards. hasBootConfigFile is expected to be true exactly when the row
 * wrote the boot file or the sample file. A default RWOTInfo, which has no boot file paths, must
 * give empty results without asking.
 */
#include "gameclients/ActiveConfig.h"

#include "support/TestFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// Both names are relative to the client folder: clientIn prefixes them with GamePath, and the
// table rows key their files by these same strings.
const QString bootName = "res_mods/configs/xvm/xvm.xc";
const QString sampleName = "res_mods/configs/xvm/xvm.xc.sample";

// A client folder reduced to what the boot-file commands read.
RWOTInfo clientIn(const QString &folder)
{
    RWOTInfo client;
    // The trailing slash lets the relative names be appended directly, so GamePath + bootName
    // equals folder.filePath(bootName), the form the expected results are built in.
    client.GamePath = folder + "/";
    client.XvmBootFile = client.GamePath + bootName;
    client.XvmSampleFile = client.GamePath + sampleName;
    return client;
}

struct ActiveConfigCase
{
    const char *name;
    std::map<QString, QByteArray> files; // relative to the client folder
    // Returned from the question callback whenever it runs; ignored when it does not.
    TRenameAnswer answer;
    QString openResult;   // bootConfigFile, relative; empty: nothing to load
    QString activeResult; // activeConfigFile, relative; empty: nothing to load
    // Whether the question callback ran at all.
    bool asked;
    bool renamed; // the sample file became the boot file
};

// Three references, all CRLF-terminated: one on a commented-out line, one to a file no row
// creates, one to default/@xvm.xc. The first row also writes commented/out.xc, so finding
// default/@xvm.xc shows that commented lines are skipped even when their file exists.
const QByteArray xvmBoot = "{\r\n  \"configVersion\": \"6.1.0\",\r\n"
                           "  // ${\"commented/out.xc\":\".\"}\r\n"
                           "  ${\"missing/@xvm.xc\":\".\"},\r\n"
                           "  ${\"default/@xvm.xc\":\".\"}\r\n}\r\n";

// In the backslash row, "..\XVM\Mine\@XVM.xc" goes up from the xvm folder and back down, and it
// matches mine/@xvm.xc despite the letter case. In the last row, a folder now occupies the boot
// file's name, so the rename fails even though the answer is Yes.
const ActiveConfigCase activeConfigCases[] = {
    {"the first existing reference becomes the boot file",
     {{bootName, xvmBoot},
      {"res_mods/configs/xvm/default/@xvm.xc", "{}"},
      {"res_mods/configs/xvm/commented/out.xc", "{}"}},
     TRenameAnswer::No,
     bootName,
     "res_mods/configs/xvm/default/@xvm.xc",
     false,
     false},
    {"references only to missing files load the boot file itself",
     {{bootName, "{ ${\"gone.xc\":\".\"}, ${\"../nowhere/x.xc\":\".\"} }"}},
     TRenameAnswer::No,
     bootName,
     bootName,
     false,
     false},
    {"a boot file without references is loaded itself",
     {{bootName, "{ \"configVersion\": \"6.1.0\" }"}},
     TRenameAnswer::No,
     bootName,
     bootName,
     false,
     false},
    {"a reference written with backslashes and other letter case is found",
     {{bootName, "{ ${\"..\\XVM\\Mine\\@XVM.xc\":\".\"} }"},
      {"res_mods/configs/xvm/mine/@xvm.xc", "{}"}},
     TRenameAnswer::No,
     bootName,
     "res_mods/configs/xvm/mine/@xvm.xc",
     false,
     false},
    {"only the sample, No: loads from the sample without renaming it",
     {{sampleName, xvmBoot}, {"res_mods/configs/xvm/default/@xvm.xc", "{}"}},
     TRenameAnswer::No,
     sampleName,
     "res_mods/configs/xvm/default/@xvm.xc",
     true,
     false},
    {"only the sample, Yes: renames it and loads the renamed boot file",
     {{sampleName, "{ \"configVersion\": \"6.1.0\" }"}},
     TRenameAnswer::Yes,
     bootName,
     bootName,
     true,
     true},
    {"only the sample, Cancel: nothing is loaded or renamed",
     {{sampleName, xvmBoot}},
     TRenameAnswer::Cancel,
     "",
     "",
     true,
     false},
    {"neither file: nothing is asked or loaded",
     {{"res_mods/configs/xvm/other.xc", "{}"}},
     TRenameAnswer::Yes,
     "",
     "",
     false,
     false},
    {"a rename that fails loads nothing",
     {{sampleName, xvmBoot}, {bootName + "/inside", "a folder took the boot file's name"}},
     TRenameAnswer::Yes,
     "",
     "",
     true,
     false},
};

TEST(ActiveConfig, OpenAndLoadChooseTheirBootFileAndAskAboutTheSample)
{
    for (const ActiveConfigCase &row : activeConfigCases) {
        SCOPED_TRACE(row.name);
        // Each row runs once through each function. Because the Yes rows rename files, every pass
        // builds its own temporary folder, so the first pass cannot change what the second one
        // sees.
        for (const bool active : {false, true}) {
            SCOPED_TRACE(active ? "load current config" : "open boot file");
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            for (const auto &[name, bytes] : row.files)
                writeFile(folder.path(), name, bytes);
            const RWOTInfo client = clientIn(folder.path());
            // The expectation depends only on which files were written, before any rename happens.
            EXPECT_EQ(hasBootConfigFile(client),
                      row.files.count(bootName) > 0 || row.files.count(sampleName) > 0);
            bool asked = false;
            // Records the call so the row can check whether the question was asked, and not only
            // what the answer was.
            const TRenameQuestion ask = [&] {
                asked = true;
                return row.answer;
            };
            const QString result =
                active ? activeConfigFile(client, ask) : bootConfigFile(client, ask);
            const QString expected = active ? row.activeResult : row.openResult;
            // An empty expectation means a null QString. Otherwise the relative name is resolved
            // inside this pass's temporary folder.
            EXPECT_EQ(result, expected.isEmpty() ? QString() : folder.filePath(expected));
            EXPECT_EQ(asked, row.asked);
            // After a successful rename the boot file exists and the sample no longer does. Any
            // other outcome leaves both exactly as written.
            EXPECT_EQ(QFileInfo(client.XvmBootFile).isFile(),
                      row.files.count(bootName) > 0 || row.renamed);
            EXPECT_EQ(QFileInfo(client.XvmSampleFile).isFile(),
                      row.files.count(sampleName) > 0 && !row.renamed);
        }
    }
}

TEST(ActiveConfig, AClientWithoutBootFilePathsHasNothingToLoad)
{
    // A client of the older layout, or no client at all, has no boot file names.
    const RWOTInfo none;
    bool asked = false;
    const TRenameQuestion ask = [&] {
        asked = true;
        return TRenameAnswer::Yes;
    };
    // None of the three functions may ask the question when there is no boot file name to rename
    // into.
    EXPECT_FALSE(hasBootConfigFile(none));
    EXPECT_EQ(bootConfigFile(none, ask), QString());
    EXPECT_EQ(activeConfigFile(none, ask), QString());
    EXPECT_FALSE(asked);
}

} // namespace
