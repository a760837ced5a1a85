/*
 * Tests how the main window handles configuration files outside the boot file's folder, boot files
 * that cannot be opened, and files above the size limit. `startNested` writes a boot file in
 * `config/` that refers to one file beside it and one file in the folder above. The tests then
 * type into panels, trigger save and close commands, and read back both the files on disk and the
 * questions recorded by the fixture's message boxes. Where a test runs several cases in one loop,
 * it resets the window at the end of each case, and the case rewrites the files before starting
 * again. The size test sets the option first and then reloads, because the limit applies when
 * files are read.
 */
#include "WindowFixture.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "mainwindow/OpenFilesModel.h"
#include "mainwindow/OpenFilesTree.h"
#include "settings/FailureText.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <algorithm>

namespace {

class OutsideFolderTest : public WindowTest
{
protected:
    // config/@xvm.xc refers to config/inside.xc and then to ../above.xc.
    void startNested()
    {
        // The boot file is file 0, `inside.xc` is 1 and `above.xc` is 2.
        writeFile(m_folder.path(), "config/@xvm.xc",
                  R"({ "a": ${"inside.xc"}, "b": ${"../above.xc":"x"} })");
        writeFile(m_folder.path(), "config/inside.xc", "{}");
        writeFile(m_folder.path(), "above.xc", "{}");
        start(m_folder.path() + "/config/@xvm.xc");
    }
};

TEST_F(OutsideFolderTest, TheTreeMarksFilesOutsideTheBootFolder)
{
    startNested();
    ASSERT_EQ(m_window->manager().config()->count(), 3);
    const auto outside = [&](int index) {
        return openFilesOf(*m_window)->nodeOf(index).data(OpenFilesModel::OutsideRole).toBool();
    };
    EXPECT_FALSE(outside(0));
    EXPECT_FALSE(outside(1));
    EXPECT_TRUE(outside(2));
    const QModelIndex above = openFilesOf(*m_window)->nodeOf(2);
    // A file outside is shown in italics with a tooltip saying so. A file inside has no tooltip at
    // all.
    EXPECT_TRUE(above.data(Qt::FontRole).value<QFont>().italic());
    EXPECT_TRUE(
        above.data(Qt::ToolTipRole).toString().contains(localized(TextId::MsgOutsideConfigFolder)));
    EXPECT_FALSE(openFilesOf(*m_window)->nodeOf(1).data(Qt::ToolTipRole).isValid());
}

// The first save into a file outside the folder asks; "no" leaves the file as it was, "yes"
// writes it and is not asked again. Files inside are saved without a question.
TEST_F(OutsideFolderTest, TheFirstSaveIntoAFileOutsideAsksOnce)
{
    startNested();
    const QString above = m_folder.path() + "/above.xc";

    activate(1);
    typeInto(1);
    ASSERT_TRUE(trigger("aSave"));
    // Saving `inside.xc` asked nothing.
    EXPECT_TRUE(m_boxes.questions.isEmpty());
    EXPECT_TRUE(readAll(m_folder.path() + "/config/inside.xc").contains("// typed"));

    activate(2);
    typeInto(2);
    // "No" to the question leaves `above.xc` as written and its document still modified.
    m_boxes.answer = TMessageBoxes::mbNo;
    ASSERT_TRUE(trigger("aSave"));
    ASSERT_EQ(m_boxes.questions.size(), 1);
    EXPECT_TRUE(m_boxes.questions[0].contains(QDir::toNativeSeparators(above)));
    EXPECT_EQ(readAll(above), "{}");
    EXPECT_TRUE(documentAt(2)->isModified());

    // Save all asks again, since no "yes" has been given yet.
    ASSERT_TRUE(trigger("aSaveAll"));
    EXPECT_EQ(m_boxes.questions.size(), 2) << "save all asks too";
    EXPECT_EQ(readAll(above), "{}");

    m_boxes.answer = TMessageBoxes::mbYes;
    // "Yes" writes the file and ends the asking for it: the later saves below write with the
    // answer still set to "No", and the question count stays at 3.
    ASSERT_TRUE(trigger("aSave"));
    EXPECT_EQ(m_boxes.questions.size(), 3);
    EXPECT_TRUE(readAll(above).contains("// typed"));

    typeInto(2, QStringLiteral("// again\r\n"));
    m_boxes.answer = TMessageBoxes::mbNo;
    ASSERT_TRUE(trigger("aSave"));
    EXPECT_TRUE(readAll(above).contains("// again"));
    typeInto(2, QStringLiteral("// third\r\n"));
    ASSERT_TRUE(trigger("aSaveAll"));
    EXPECT_TRUE(readAll(above).contains("// third"));
    EXPECT_EQ(m_boxes.questions.size(), 3) << "asked once only";
}

// Save all asks about each file outside the folder on its own, with a Cancel: "no" leaves
// that file unwritten and modified while the others are saved; "cancel" writes nothing more.
TEST_F(OutsideFolderTest, SaveAllAsksAboutEachFileOutsideOnItsOwn)
{
    using A = TMessageBoxes::TAnswer;
    const struct
    {
        const char *name;
        // Answers are consumed one per question, in the order the questions come.
        QList<A> answers; // for the first and the second file outside, in list order
        bool firstWritten;
        bool secondWritten;
        int questions;
    } cases[] = {
        {"no, then yes", {A::mbNo, A::mbYes}, false, true, 2},
        {"yes, then no", {A::mbYes, A::mbNo}, true, false, 2},
        {"no to both", {A::mbNo, A::mbNo}, false, false, 2},
        {"cancel at the first", {A::mbCancel}, false, false, 1},
        {"yes, then cancel", {A::mbYes, A::mbCancel}, true, false, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The files are rewritten for each case, since the case before it may have written typed
        // text into them.
        writeFile(
            m_folder.path(), "config/@xvm.xc",
            R"({ "a": ${"inside.xc"}, "b": ${"../above.xc":"x"}, "c": ${"../beyond.xc":"x"} })");
        writeFile(m_folder.path(), "config/inside.xc", "{}");
        writeFile(m_folder.path(), "above.xc", "{}");
        writeFile(m_folder.path(), "beyond.xc", "{}");
        start(m_folder.path() + "/config/@xvm.xc");
        const TXCConfig *config = m_window->manager().config();
        const auto indexOf = [config](const QString &fileName) {
            return config->indexOf(config->document(fileName));
        };
        const int inside = indexOf(m_folder.path() + "/config/inside.xc");
        const int above = indexOf(m_folder.path() + "/above.xc");
        const int beyond = indexOf(m_folder.path() + "/beyond.xc");
        ASSERT_GE(inside, 0);
        ASSERT_GE(above, 0);
        ASSERT_GE(beyond, 0);
        // The file inside must come first so that it is saved before any cancel. The cases expect
        // it written even when the first answer outside is Cancel.
        ASSERT_LT(inside, std::min(above, beyond)) << "the file inside comes before a cancel";
        const int first = std::min(above, beyond);
        const int second = std::max(above, beyond);
        for (const int index : {inside, first, second})
            typeInto(index);
        m_boxes.questions.clear();
        m_boxes.offeredCancel.clear();
        m_boxes.answers = c.answers;

        ASSERT_TRUE(trigger("aSaveAll"));

        ASSERT_EQ(m_boxes.questions.size(), c.questions);
        EXPECT_TRUE(
            m_boxes.questions[0].contains(QDir::toNativeSeparators(documentAt(first)->fileName())));
        // Every question offered Cancel.
        EXPECT_EQ(m_boxes.offeredCancel, QList<bool>(c.questions, true));
        EXPECT_TRUE(readAll(m_folder.path() + "/config/inside.xc").contains("// typed"))
            << "a file inside the folder is saved whatever the answers";
        const auto written = [&](int index) {
            return readAll(documentAt(index)->fileName()).contains("// typed");
        };
        EXPECT_EQ(written(first), c.firstWritten);
        EXPECT_EQ(documentAt(first)->isModified(), !c.firstWritten);
        EXPECT_EQ(written(second), c.secondWritten);
        EXPECT_EQ(documentAt(second)->isModified(), !c.secondWritten);
        m_boxes.answers.clear();
        m_boxes.answer = TMessageBoxes::mbNo;
        // The next case starts a fresh window.
        m_window.reset();
    }
}

// Closing with "save changes" asks about a file outside the folder as Save all does: "no"
// leaves it unwritten and closes, "cancel" keeps the configuration open.
TEST_F(OutsideFolderTest, ClosingAsksAboutEachFileOutsideAsSaveAllDoes)
{
    using A = TMessageBoxes::TAnswer;
    const struct
    {
        const char *name;
        QList<A> answers; // to "save changes?", then to the file outside
        // `closed` means the configuration is gone after Close all.
        bool closed;
        bool insideWritten;
        bool outsideWritten;
    } cases[] = {
        {"yes to both", {A::mbYes, A::mbYes}, true, true, true},
        {"no to the file outside", {A::mbYes, A::mbNo}, true, true, false},
        {"cancel at the file outside", {A::mbYes, A::mbCancel}, false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        startNested();
        typeInto(1);
        typeInto(2);
        m_boxes.questions.clear();
        m_boxes.offeredCancel.clear();
        m_boxes.answers = c.answers;

        ASSERT_TRUE(trigger("aCloseAll"));

        // The first question is whether to save changes, and the second is about `above.xc`.
        ASSERT_EQ(m_boxes.questions.size(), 2);
        EXPECT_EQ(m_boxes.questions[0], localized(TextId::MsgSaveConfigChanges));
        EXPECT_TRUE(
            m_boxes.questions[1].contains(QDir::toNativeSeparators(m_folder.path() + "/above.xc")));
        EXPECT_EQ(m_boxes.offeredCancel, (QList<bool>{true, true}));
        EXPECT_EQ(m_window->manager().config() == nullptr, c.closed);
        EXPECT_EQ(readAll(m_folder.path() + "/config/inside.xc").contains("// typed"),
                  c.insideWritten);
        EXPECT_EQ(readAll(m_folder.path() + "/above.xc").contains("// typed"), c.outsideWritten);
        // After a cancel, the file outside still has its unsaved changes.
        if (!c.closed) {
            EXPECT_TRUE(documentAt(2)->isModified());
        }
        m_boxes.answers.clear();
        m_boxes.answer = TMessageBoxes::mbNo;
        m_window.reset();
    }
}

// A boot file given on the command line that is missing or no readable file is named in an
// error message with why, and the window stays usable without a configuration.
TEST_F(OutsideFolderTest, ABootFileThatCannotBeOpenedIsReported)
{
    // Two paths that cannot be opened as a file: a directory with an `.xc` name, and a symbolic
    // link that points at itself.
    QDir(m_folder.path()).mkdir("folder.xc");
    ASSERT_TRUE(QFile::link(m_folder.path() + "/loop.xc", m_folder.path() + "/loop.xc"));
    const struct
    {
        const char *name;
        TextId reason;
    } cases[] = {
        {"absent.xc", TextId::StatusFileNotFound},
        {"folder.xc", TextId::MsgNotRegularFile},
        {"loop.xc", TextId::MsgSymlinkLoop},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.errors.clear();
        const QString boot = m_folder.path() + u'/' + QLatin1String(c.name);
        makeWindow(boot);
        // The spy is made before `show()`, because startup runs after the window is shown and
        // could finish before a later spy existed.
        QSignalSpy finished(m_window.get(), &TMain::startupFinished);
        m_window->show();
        // Either startup has already finished, or the test waits up to five seconds for it.
        ASSERT_TRUE(finished.count() > 0 || finished.wait(5000));
        EXPECT_EQ(m_window->manager().config(), nullptr);
        // With no configuration, the window still offers Open.
        EXPECT_TRUE(enabled("aOpen"));
        ASSERT_EQ(m_boxes.errors.size(), 1);
        EXPECT_TRUE(m_boxes.errors[0].contains(QDir::toNativeSeparators(boot)));
        // The error names the boot file with native separators and gives the reason for each kind
        // of failure.
        EXPECT_TRUE(m_boxes.errors[0].contains(localized(c.reason)))
            << m_boxes.errors[0].toStdString();
    }
}

} // namespace

namespace {

using SizeLimitTest = WindowTest;

// The editor reads no configuration file above the size limit of its options; the file is
// listed as unreadable with its size, and the files after it are read.
TEST_F(SizeLimitTest, FilesAboveTheOptionsLimitAreNotRead)
{
    // The boot file refers to a file of just over 3 MiB of spaces and then to a small file.
    writeFile(m_folder.path(), "limit/@xvm.xc",
              R"({ "a": ${"big.xc":"x"}, "b": ${"small.xc":"x"} })");
    writeFile(m_folder.path(), "limit/big.xc", QByteArray(3 * 1024 * 1024, ' ') + "{}");
    writeFile(m_folder.path(), "limit/small.xc", "{}");
    start();
    // The limit is 2, set before the reload because files are read at load time.
    optionsSet().set(&TOptions::maxFileSizeMB, 2);
    m_window->CloseConfig();
    m_window->LoadConfigFile(m_folder.path() + "/limit/@xvm.xc", true);
    ASSERT_NE(m_window->manager().config(), nullptr);
    ASSERT_EQ(m_window->manager().config()->count(), 3);
    const FileDocument *big = documentAt(1);
    // Boot file, big file and small file make 3. The big file is listed as unreadable because it
    // is too large, and the small one after it is still read.
    EXPECT_EQ(big->state(), FileDocument::State::Unreadable);
    EXPECT_EQ(big->readFailure().code, FailureCode::FileTooLarge);
    EXPECT_NE(documentAt(2)->state(), FileDocument::State::Unreadable);
}

} // namespace
