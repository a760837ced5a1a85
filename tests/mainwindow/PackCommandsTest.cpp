/*
 * Drives the window's pack-all command end to end, using the fixture's scripted dialogs and
 * message boxes. The tests check which questions it asks, which texts reach the archive, and what
 * it refuses or reports. Each test sets the archive path that the save dialog returns, triggers
 * aPackAll and waits until the command is enabled again, which marks the end of the engine's run.
 * Tests that need a real 7-Zip skip when findSevenZip finds none; the refusal and error cases run
 * without it.
 */
#include "WindowFixture.h"
#include "WindowParts.h"
#include "mainwindow/EditorManager.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "mainwindow/MainStatusBar.h"
#include "packing/ArchiveListing.h"
#include "packing/SevenZip.h"
#include "settings/Language.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Polls every 20 ms through QTest::qWait, so the window's event loop keeps running and
// asynchronous work can advance. Returns true as soon as done() holds, and false once more than
// timeoutMs has elapsed (default 60000 ms, one minute). The condition is checked before the first
// wait, so an already-true condition returns at once.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

class PackCommandsTest : public WindowTest
{
protected:
    // Text of the main status bar's message panel. Packing reports the written archive's path or
    // the cancellation there.
    [[nodiscard]] QString message() const
    {
        return statusPanels(*m_window)->panelText(TMainStatusBar::MessagePanel);
    }
    // Packs and waits until the command is offered again, that is, until the engine ended.
    void packAll()
    {
        ASSERT_TRUE(trigger("aPackAll"));
        // Uses waitUntil's one-minute default as the limit for a whole packing run.
        ASSERT_TRUE(waitUntil([this] { return enabled("aPackAll"); }));
    }
};

} // namespace

// One window per case. The answer to the single save-before-packing question decides whether
// anything is packed and whether the unsaved typed line reaches a.xc. Cancel writes no archive, No
// packs the files as the disk holds them, and Yes saves first, so a.xc in the archive holds the
// typed line.
TEST_F(PackCommandsTest, TheSaveQuestionDecidesWhichTextIsPacked)
{
    if (findSevenZip().isEmpty())
        GTEST_SKIP() << "no 7-Zip engine (7zz or 7z) on PATH";
    const struct
    {
        const char *name;
        TMessageBoxes::TAnswer answer;
        bool packed;
        bool typedTextPacked;
    } cases[] = {
        {"Cancel ends the command", TMessageBoxes::mbCancel, false, false},
        {"No packs what is on disk", TMessageBoxes::mbNo, true, false},
        {"Yes saves first", TMessageBoxes::mbYes, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts the window again and resets the recorded dialog and question state, so
        // one case's records do not reach the next.
        start();
        // The case name becomes the archive file name, for example "archives/Yes saves first.zip",
        // so every case writes its own archive.
        const QString archive = path(QStringLiteral("archives/") + c.name + ".zip");
        m_dialogs.chosen = archive;
        m_dialogs.proposedName.clear();
        m_boxes.questions.clear();
        // Leaves unsaved text in panel 1, which is what makes the save question appear; the check
        // on a.xc below looks for this line.
        typeInto(1, QStringLiteral("// typed\r\n"));

        m_boxes.answer = c.answer;
        packAll();
        // Puts back the default answer right after packing, so any question asked later gets No
        // instead of this case's answer.
        m_boxes.answer = TMessageBoxes::mbNo;
        EXPECT_EQ(m_boxes.questions, QStringList{localized(TextId::MsgSaveBeforePacking)});
        // proposedName is filled exactly when the save dialog was reached, which happens only in
        // the cases that pack.
        EXPECT_EQ(!m_dialogs.proposedName.isEmpty(), c.packed);
        ASSERT_EQ(QFileInfo::exists(archive), c.packed);
        if (!c.packed)
            continue;
        // The save dialog gets its filter in the "description|pattern" form.
        EXPECT_EQ(m_dialogs.saveFilter, QStringLiteral("ZIP Files (*.zip)|*.zip"));
        EXPECT_EQ(message(), archive);
        // Entry names are relative to the boot folder: the boot file @xvm.xc, a.xc, and b.xc under
        // its subfolder sub.
        EXPECT_EQ(listArchive(archive).keys(),
                  (QStringList{QStringLiteral("@xvm.xc"), QStringLiteral("a.xc"),
                               QStringLiteral("sub/b.xc")}));
        // Saving may put a byte-order mark in front.
        EXPECT_EQ(extractFromArchive(archive, QStringLiteral("a.xc")).contains("// typed"),
                  c.typedTextPacked);
        EXPECT_TRUE(m_boxes.errors.isEmpty()) << m_boxes.errors.join(u'\n').toStdString();
    }
}

// Saving before packing asks about a file outside the boot folder as Save all does: "no"
// packs that file as the disk holds it, "cancel" packs nothing. Packing then asks whether the
// files outside go in at all; without a yes the archive holds the boot folder only.
TEST_F(PackCommandsTest, SavingAndPackingAskAboutEachFileOutside)
{
    if (findSevenZip().isEmpty())
        GTEST_SKIP() << "no 7-Zip engine (7zz or 7z) on PATH";
    using A = TMessageBoxes::TAnswer;
    // Answers are consumed in order, and a Cancel ends the command, so "cancel at the file
    // outside" scripts only two answers. typedOutsidePacked is checked on above.xc on disk, so it
    // also shows whether that file was saved when a later Cancel leaves no archive.
    const struct
    {
        const char *name;
        // to "save before packing?", to the file outside, to "pack the files outside?"
        QList<A> answers;
        bool packed;
        bool typedOutsidePacked;
        bool outsidePacked;
    } cases[] = {
        {"yes to all", {A::mbYes, A::mbYes, A::mbYes}, true, true, true},
        {"no to saving the file outside", {A::mbYes, A::mbNo, A::mbYes}, true, false, true},
        {"cancel at the file outside", {A::mbYes, A::mbCancel}, false, false, false},
        {"no to packing the file outside", {A::mbYes, A::mbYes, A::mbNo}, true, true, false},
        {"cancel at packing the file outside", {A::mbYes, A::mbYes, A::mbCancel}, false, true,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The boot file in config/ refers to inside.xc beside it and to ../above.xc one folder up,
        // outside the boot folder. All three files are rewritten each case, so text saved by an
        // earlier Yes does not carry over.
        writeFile(m_folder.path(), "config/@xvm.xc",
                  R"({ "a": ${"inside.xc"}, "b": ${"../above.xc":"x"} })");
        writeFile(m_folder.path(), "config/inside.xc", "{}");
        writeFile(m_folder.path(), "above.xc", "{}");
        start(path(QStringLiteral("config/@xvm.xc")));
        // Three documents: the boot file, inside.xc and above.xc.
        ASSERT_EQ(m_window->manager().config()->count(), 3);
        const QString archive = path(QStringLiteral("archives/") + c.name + ".zip");
        m_dialogs.chosen = archive;
        // Unsaved edits in panels 1 and 2, the two referenced files; the checks below expect the
        // default typed text to contain "// typed".
        typeInto(1);
        typeInto(2);
        m_boxes.questions.clear();
        m_boxes.answers = c.answers;

        packAll();

        // One question per scripted answer: nothing is asked after a Cancel, and the third
        // question comes only after the first two are answered.
        ASSERT_EQ(m_boxes.questions.size(), c.answers.size());
        EXPECT_EQ(m_boxes.questions[0], localized(TextId::MsgSaveBeforePacking));
        // The second question is the per-file save question for the outside file, recognised by
        // its native path.
        EXPECT_TRUE(m_boxes.questions[1].contains(QDir::toNativeSeparators(path("above.xc"))));
        if (c.answers.size() > 2) {
            // Only the part of the localized question before its first % placeholder is compared,
            // because the placeholder is filled with the outside file's path, checked on the next
            // line.
            EXPECT_TRUE(m_boxes.questions[2].startsWith(
                localized(TextId::MsgPackOutsideQuestion).section(u'%', 0, 0)));
            EXPECT_TRUE(m_boxes.questions[2].contains(QDir::toNativeSeparators(path("above.xc"))));
        }
        EXPECT_EQ(readAll(path("above.xc")).contains("// typed"), c.typedOutsidePacked);
        ASSERT_EQ(QFileInfo::exists(archive), c.packed);
        // Clears the scripted answers and restores the default No before the next case.
        m_boxes.answers.clear();
        m_boxes.answer = TMessageBoxes::mbNo;
        if (!c.packed)
            continue;
        // Without a yes to the outside files only the boot folder is packed, and its entries are
        // then named relative to config/ itself.
        if (!c.outsidePacked) {
            EXPECT_EQ(listArchive(archive).keys(),
                      (QStringList{QStringLiteral("@xvm.xc"), QStringLiteral("inside.xc")}));
            continue;
        }
        // With the outside file packed, entry names are relative to the folder above config/, so
        // inside.xc appears as config/inside.xc and above.xc sits at the top.
        EXPECT_TRUE(
            extractFromArchive(archive, QStringLiteral("config/inside.xc")).contains("// typed"));
        const QByteArray above = extractFromArchive(archive, QStringLiteral("above.xc"));
        if (c.typedOutsidePacked)
            EXPECT_TRUE(above.contains("// typed")) << above.toStdString();
        else
            EXPECT_EQ(above, "{}") << "packed as the disk holds it";
    }
}

// An archive named like a file of the configuration would replace it: refused, file intact.
TEST_F(PackCommandsTest, AnArchiveOverAFileOfTheConfigurationIsRefused)
{
    start();
    const QString target = path(QStringLiteral("a.xc"));
    // Kept to show that the refused pack left the file's bytes as they were.
    const QByteArray before = readAll(target);
    m_dialogs.chosen = target;
    m_boxes.errors.clear();
    packAll();
    // This test does not skip without 7-Zip, so the refusal is expected before any engine is
    // looked for; the error names the chosen path in native separators.
    ASSERT_EQ(m_boxes.errors.size(), 1);
    EXPECT_EQ(m_boxes.errors.front(), localized(TextId::MsgPackArchiveIsConfigFile)
                                          .arg(QDir::toNativeSeparators(target)));
    EXPECT_EQ(readAll(target), before);
}

// Two failures, each told by exactly one error box. First, no engine is found on PATH and the
// download message appears. Second, a file of the configuration is gone and the missing-files
// message appears; no archive is written.
TEST_F(PackCommandsTest, FilesGoneOrNoEngineAreToldAndNothingIsWritten)
{
    start();
    const QString archive = path(QStringLiteral("out/config.zip"));
    m_dialogs.chosen = archive;

    QTemporaryDir noEngine;
    ASSERT_TRUE(noEngine.isValid());
    const QByteArray pathVariable = qgetenv("PATH");
    // PATH holds only the empty temporary folder, so neither 7zz nor 7z can be found.
    qputenv("PATH", QFile::encodeName(noEngine.path()));
    packAll();
    // Restored at once, so the second half of this test and the tests after it see the real PATH.
    qputenv("PATH", pathVariable);
    EXPECT_EQ(m_boxes.errors, QStringList{localized(TextId::MsgArchiverDownloadFailed)});

    m_boxes.errors.clear();
    // Deletes a file of the loaded configuration from disk behind the window's back.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("sub/b.xc"))));
    packAll();
    EXPECT_EQ(m_boxes.errors, QStringList{localized(TextId::MsgPackFilesMissing)});
    EXPECT_FALSE(QFileInfo::exists(archive));
}

// Clicks the cancel button while the engine runs. Afterwards the command comes back, the status
// bar says the run was cancelled, out/ holds no file (hidden ones included), and the button goes
// away.
TEST_F(PackCommandsTest, TheCancelButtonStopsTheEngineAndLeavesNoArchive)
{
    if (findSevenZip().isEmpty())
        GTEST_SKIP() << "no 7-Zip engine (7zz or 7z) on PATH";
    start();
    const QString archive = path(QStringLiteral("out/config.zip"));
    m_dialogs.chosen = archive;
    ASSERT_TRUE(trigger("aPackAll"));
    // The command stays disabled from the trigger until the engine ends; packAll waits on this
    // state.
    EXPECT_FALSE(enabled("aPackAll"));
    auto *cancel = m_window->findChild<QPushButton *>(QStringLiteral("bPackCancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), localized(TextId::PackCancel));
    cancel->click();
    ASSERT_TRUE(waitUntil([this] { return enabled("aPackAll"); }));
    EXPECT_EQ(message(), localized(TextId::MsgPackCancelled));
    EXPECT_TRUE(QDir(path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // The button's removal is polled instead of checked at once.
    EXPECT_TRUE(waitUntil(
        [this] { return !m_window->findChild<QPushButton *>(QStringLiteral("bPackCancel")); }));
}
