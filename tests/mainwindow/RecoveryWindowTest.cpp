/*
 * Tests the recovery copies kept for unsaved edits. Copies are written after a delay and offered
 * file by file at the next start, where the answer restores or discards them. A close that decides
 * removes them, they survive a killed process, and they are left alone while another running
 * instance owns them. copies() counts the *.recovery files in the data folder's recovery
 * subfolder, which is what a later start finds. A window dropped with reset() stands for an end
 * that skips the close.
 */
#include "WindowFixture.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "document/RecoveryStore.h"
#include "platform/DataFolder.h"
#include "platform/ProcessIdentity.h"
#include "settings/Language.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <QUrl>

#include <csignal>

namespace {

// Inserted at offset 0 with a CRLF line end; the checks look for texts that start with it.
const QString Typed = QStringLiteral("// typed before the end\r\n");

class RecoveryWindowTest : public WindowTest
{
protected:
    [[nodiscard]] qsizetype copies() const
    {
        return QDir(dataFilePath(QStringLiteral("recovery")))
            .entryList({QStringLiteral("*.recovery")}, QDir::Files)
            .size();
    }
};

} // namespace

TEST_F(RecoveryWindowTest, OfferedAtTheNextStartFileByFile)
{
    for (const auto answer : {TMessageBoxes::mbNo, TMessageBoxes::mbYes}) {
        SCOPED_TRACE(answer == TMessageBoxes::mbYes ? "Yes restores" : "No discards");
        start();
        // A 20 ms delay makes the copies appear quickly; QTRY_COMPARE polls until both exist.
        m_window->recovery()->setDelay(20);
        documentAt(1)->replace(0, 0, Typed);
        documentAt(2)->replace(0, 0, Typed);
        QTRY_COMPARE(copies(), 2);
        // The window goes without its close: as after an error the user chose to close on.
        m_window.reset();
        // Dropping the window must leave both copies in place.
        ASSERT_EQ(copies(), 2);

        m_boxes.questions.clear();
        m_boxes.answer = answer;
        start();
        // One question per copy. Their order is not fixed, so the first question may name either
        // file.
        ASSERT_EQ(m_boxes.questions.size(), 2);
        EXPECT_TRUE(m_boxes.questions.first().contains(
                        QDir::toNativeSeparators(documentAt(1)->fileName())) ||
                    m_boxes.questions.first().contains(
                        QDir::toNativeSeparators(documentAt(2)->fileName())));
        for (const int index : {1, 2}) {
            // Yes puts the copy's text into the document and leaves it modified, because it is not
            // saved; No leaves the text as loaded.
            EXPECT_EQ(documentAt(index)->text().startsWith(Typed), answer == TMessageBoxes::mbYes);
            EXPECT_EQ(documentAt(index)->isModified(), answer == TMessageBoxes::mbYes);
        }
        if (answer == TMessageBoxes::mbNo) {
            // No deletes the copies at once; after Yes they stay until the close below.
            EXPECT_EQ(copies(), 0);
        }
        // A close that decides (No: give the changes up) leaves nothing for the next start.
        m_boxes.answer = TMessageBoxes::mbNo;
        // CloseConfig, with No to its save question, gives up the changes and deletes whatever
        // copies remain.
        ASSERT_TRUE(m_window->CloseConfig());
        EXPECT_EQ(copies(), 0);
        m_window.reset();
    }
}

// Runs recovery_child in its own process on the same data folder and boot file. The child prints
// READY once a copy exists and is then killed with SIGKILL, so it cannot clean up. A start here
// then answers Yes to the one copy it finds.
TEST_F(RecoveryWindowTest, AnEditSurvivesAKill)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TOLVANE_HOME"), dataFolder());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(TOLVANE_BINARY_DIR "/bin/recovery_child"), {m_boot, Typed});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray said;
    // Standard output may arrive in pieces, so it is gathered until READY appears or 20 s pass
    // without output.
    while (!said.contains("READY\n") && child.waitForReadyRead(20000))
        said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains("READY\n")) << said.constData();
    ::kill(pid_t(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished(10000));
    // A process ended by a signal is reported as a crash exit.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    m_boxes.answer = TMessageBoxes::mbYes;
    start();
    ASSERT_EQ(m_boxes.questions.size(), 1);
    EXPECT_TRUE(documentAt(1)->text().startsWith(Typed));
    EXPECT_TRUE(documentAt(1)->isModified());
    EXPECT_TRUE(editor(1) != nullptr);
}

// A restored text is on disk at once: a crash right after Yes does not lose it with the copy.
TEST_F(RecoveryWindowTest, ARestoredTextIsKeptFromTheMomentItIsRestored)
{
    start();
    m_window->recovery()->setDelay(20);
    documentAt(1)->replace(0, 0, Typed);
    // Exactly one copy, for document 1.
    QTRY_COMPARE(copies(), 1);
    m_window.reset();

    m_boxes.questions.clear();
    m_boxes.answer = TMessageBoxes::mbYes;
    start();
    ASSERT_EQ(m_boxes.questions.size(), 1);
    ASSERT_TRUE(documentAt(1)->text().startsWith(Typed));
    // Looked at before the window's loop runs again, as a kill would find it.
    ASSERT_EQ(copies(), 1) << "the restored text has no copy on disk";
    const QDir folder(dataFilePath(QStringLiteral("recovery")));
    QFile copy(folder.filePath(folder.entryList({QStringLiteral("*.recovery")}).first()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The copy ends with the restored text as UTF-8, after its header lines, so the text Yes
    // restored is already kept where a kill would find it.
    EXPECT_TRUE(copy.readAll().endsWith(documentAt(1)->text().toUtf8()));
}

// Another instance with the same configuration keeps its own copies while it runs: they are
// neither offered nor deleted here, and the user is told that it has the configuration open.
TEST_F(RecoveryWindowTest, AnotherRunningInstanceKeepsItsCopiesAndIsNamed)
{
    const QString folder = dataFilePath(QStringLiteral("recovery"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Builds the recovery folder by hand: an owner file naming a process and a boot file, and two
    // copies. The second line of each copy says whether its run is running or ended.
    const auto write = [&folder](const QString &name, const QByteArray &bytes) {
        QFile file(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Paths are percent-encoded in these files.
    const QByteArray boot = QUrl::toPercentEncoding(m_boot);
    const QByteArray a = QUrl::toPercentEncoding(QFileInfo(m_boot).absolutePath() + "/a.xc");
    // This process stands in for the other instance, which runs.
    write(QStringLiteral("running.owner"),
          "Tolvane owner 1\n" + currentProcess().toString().toLatin1() + '\n' + boot + '\n');
    write(QStringLiteral("a-running.recovery"),
          "Tolvane recovery 2\nrunning\n" + a + '\n' + boot + "\nthe other window's text");
    write(QStringLiteral("a-ended.recovery"),
          "Tolvane recovery 2\nended\n" + a + '\n' + boot + "\nan ended run's text");

    // No to the one offered copy, the ended run's, deletes it. The running run's copy stays and is
    // not asked about.
    m_boxes.answer = TMessageBoxes::mbNo;
    start();
    ASSERT_EQ(m_boxes.questions.size(), 1) << "only the ended run's copy is offered";
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/a-running.recovery")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/a-ended.recovery")));
    // The information names the boot file and the owning process id.
    const QString told =
        localized(TextId::MsgConfigOpenElsewhere)
            .arg(QDir::toNativeSeparators(m_boot), QString::number(currentProcess().id));
    EXPECT_TRUE(m_boxes.information.contains(told)) << m_boxes.information.join(u'|').toStdString();
    // The running instance's text is not put into the document.
    EXPECT_FALSE(documentAt(1)->isModified());
}
