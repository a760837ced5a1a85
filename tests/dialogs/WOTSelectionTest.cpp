/*
 * Tests the game client selection dialog against a fake prefix whose launcher lists a damaged
 * client and an intact one. The fixture installs an environment factory so the dialog's search
 * sees only that prefix and the test's program folder. The search runs off the GUI thread and ends
 * with searchFinished, which tests wait for before reading the list. Message boxes go through a
 * stub that records each damaged-client warning and returns an answer the test chooses.
 */
#include "dialogs/WOTSelection.h"

#include "mainwindow/MessageBoxes.h"
#include "platform/WinePrefix.h"
#include "settings/Language.h"
#include "support/FakeClients.h"
#include "support/TestFolders.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Answers the damaged-client question and counts it.
class TWarningAnswers final : public TMessageBoxes
{
public:
    // Ask returns cancel and the other boxes do nothing, so no window opens during a test.
    TAnswer Ask(QWidget *, const QString &, bool) override { return mbCancel; }
    void ShowError(QWidget *, const QString &) override {}
    void ShowInformation(QWidget *, const QString &) override {}
    void ShowWarning(QWidget *, const QString &) override {}
    // Records the question text and returns the answer set by the test, which is No by default.
    TAnswer AskWarning(QWidget *, const QString &text) override
    {
        questions << text;
        return answer;
    }

    TAnswer answer = mbNo;
    QStringList questions;
};

// Builds the launcher's game list XML with one game element per working directory, in the given
// order.
QByteArray gameList(const QStringList &workingDirs)
{
    QByteArray xml = "<protocol><games_manager>\n";
    for (const QString &dir : workingDirs)
        xml += "<game><working_dir>" + dir.toUtf8() + "</working_dir></game>\n";
    return xml + "</games_manager></protocol>\n";
}

// Clients in a fake Wine prefix, listed by its Game Center: a damaged one first, then an
// intact Lesta test client.
class WOTSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_prefix = std::make_unique<FakeWinePrefix>(m_folder.path() + "/pfx");
        FakeClient damaged;
        damaged.packages.clear();
        // The damaged client differs only by an empty package list.
        m_damaged = m_prefix->addClient(R"(C:\Games\Damaged)", damaged);
        FakeClient intact;
        intact.publisher = "lesta";
        intact.realm = "CT";
        // The intact client has its publisher and realm set, so those columns can be checked.
        m_intact = m_prefix->addClient(R"(C:\Games\Intact)", intact);
        m_prefix->addGameCenter("Lesta Game Center", R"(C:\Lesta\GameCenter)", "lgc.exe",
                                gameList({R"(C:\Games\Damaged)", R"(C:\Games\Intact)"}));
        // write puts the prefix on disk before any dialog searches.
        m_prefix->write();
        const QString root = m_prefix->root();
        const QString program = m_folder.path();
        // Root and folder are captured by value because the factory runs later, when the dialog
        // searches.
        setGameClientEnvironmentFactory([root, program] {
            GameClientEnvironment environment;
            environment.programFolder = program;
            // The temporary folder is the program folder and the prefix is the only computer.
            environment.computers.push_back(std::make_shared<WinePrefix>(root, "tester"));
            return environment;
        });
    }

    void TearDown() override
    {
        // The dialog is destroyed before the factory is cleared, and the empty factory keeps later
        // tests from seeing this prefix.
        m_dialog.reset();
        setGameClientEnvironmentFactory({});
    }

    // Shows the dialog and waits for its first search.
    void showAndWait(const QString &currentPath, const RWOTSearchOptions &options,
                     int language = liEnglish)
    {
        m_dialog =
            std::make_unique<TFWOTSelection>(nullptr, language, currentPath, options, m_boxes);
        // The spy is attached before show, because show starts the search. The wait allows 10 s,
        // and a timeout fails the test.
        QSignalSpy finished(m_dialog.get(), &TFWOTSelection::searchFinished);
        m_dialog->show();
        ASSERT_TRUE(finished.wait(10000));
    }

    [[nodiscard]] QTreeWidget *list() const
    {
        return m_dialog->findChild<QTreeWidget *>("lvClientsPaths");
    }
    [[nodiscard]] QPushButton *button(const char *name) const
    {
        return m_dialog->findChild<QPushButton *>(name);
    }
    [[nodiscard]] QAction *action(const char *name) const
    {
        return m_dialog->findChild<QAction *>(name);
    }
    [[nodiscard]] int selectedRow() const
    {
        const QList<QTreeWidgetItem *> rows = list()->selectedItems();
        // Index of the first selected row, or -1 when nothing is selected.
        return rows.isEmpty() ? -1 : list()->indexOfTopLevelItem(rows.first());
    }

    QTemporaryDir m_folder;
    std::unique_ptr<FakeWinePrefix> m_prefix;
    QString m_damaged;
    QString m_intact;
    TWarningAnswers m_boxes;
    std::unique_ptr<TFWOTSelection> m_dialog;
};

// Options under which this fixture yields its two launcher clients. NothingFound also turns the
// second flag off, and the refresh test sets only the first flag, which finds a client in the
// program folder.
const RWOTSearchOptions gameCenterOnly{false, true, false, true};

TEST_F(WOTSelectionTest, ShowsASearchingRowUntilTheClientsArrive)
{
    m_dialog =
        std::make_unique<TFWOTSelection>(nullptr, liEnglish, QString(), gameCenterOnly, m_boxes);
    QSignalSpy finished(m_dialog.get(), &TFWOTSelection::searchFinished);
    m_dialog->show();
    // The search runs on a worker thread: until its result is delivered, the list says so.
    EXPECT_TRUE(m_dialog->Searching());
    // Until searchFinished, a single placeholder row is shown and OK and Refresh are disabled,
    // while Cancel stays enabled.
    ASSERT_EQ(list()->topLevelItemCount(), 1);
    EXPECT_EQ(list()->topLevelItem(0)->text(0), "Searching for game clients...");
    EXPECT_FALSE(button("bOK")->isEnabled());
    EXPECT_FALSE(button("bRefresh")->isEnabled());
    EXPECT_TRUE(button("bCancel")->isEnabled());
    ASSERT_TRUE(finished.wait(10000));

    EXPECT_FALSE(m_dialog->Searching());
    EXPECT_EQ(m_dialog->ClientsCount(), 2);
    ASSERT_EQ(list()->topLevelItemCount(), 2);
    const QTreeWidgetItem *damaged = list()->topLevelItem(0);
    const QTreeWidgetItem *intact = list()->topLevelItem(1);
    // Columns are path, publisher, realm and version. The damaged client shows no version.
    EXPECT_EQ(damaged->text(0), m_damaged);
    EXPECT_EQ(damaged->text(1), "Wargaming");
    EXPECT_EQ(damaged->text(3), "");
    EXPECT_EQ(intact->text(0), m_intact);
    EXPECT_EQ(intact->text(1), "Lesta");
    EXPECT_EQ(intact->text(2), "CT");
    EXPECT_EQ(intact->text(3), "1.24.1.0 #1234");
    // Each row has a picture, and the two kinds differ.
    EXPECT_FALSE(damaged->icon(0).isNull());
    // Damaged and intact rows get different icons, compared as 16-pixel images.
    EXPECT_NE(damaged->icon(0).pixmap(16).toImage(), intact->icon(0).pixmap(16).toImage());
    EXPECT_TRUE(button("bOK")->isEnabled());
    EXPECT_TRUE(button("bRefresh")->isEnabled());
}

TEST_F(WOTSelectionTest, PreselectsTheCurrentClientElseTheFirstIntactOne)
{
    const struct
    {
        const char *name;
        QString currentPath;
        int selected;
    } cases[] = {
        {"nothing current: the intact client after the damaged one", "", 1},
        {"the current client, even damaged", m_damaged, 0},
        {"the current client's executable", m_intact + "win64/WorldOfTanks.exe", 1},
        {"a current path that is no longer listed", "/elsewhere/", 1},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Each case builds a new dialog. A current path selects its row when it is the client
        // folder or a file under it; otherwise the first intact row is selected, so an unlisted
        // path gives row 1.
        showAndWait(row.currentPath, gameCenterOnly);
        EXPECT_EQ(selectedRow(), row.selected);
    }
}

TEST_F(WOTSelectionTest, NothingFoundWithEverySourceOff)
{
    for (const int language : {liRussian, liEnglish}) {
        SCOPED_TRACE(language);
        // With every flag but the last off, nothing is found in either language. The result is one
        // localized placeholder row, with OK and copy disabled and Refresh still available.
        showAndWait(QString(), {false, false, false, true}, language);
        EXPECT_EQ(m_dialog->ClientsCount(), 0);
        ASSERT_EQ(list()->topLevelItemCount(), 1);
        EXPECT_EQ(list()->topLevelItem(0)->text(0),
                  localized(TextId::WOTSelectionNotFound, language));
        EXPECT_EQ(m_dialog->windowTitle(), localized(TextId::WOTSelectionCaption, language));
        EXPECT_EQ(button("bRefresh")->text(), localized(TextId::WOTSelectionRefresh, language));
        EXPECT_FALSE(button("bOK")->isEnabled());
        EXPECT_FALSE(action("aPMPathCopy")->isEnabled());
        EXPECT_TRUE(button("bRefresh")->isEnabled());
    }
}

TEST_F(WOTSelectionTest, ADamagedClientIsChosenOnlyAfterTheQuestion)
{
    showAndWait(m_damaged, gameCenterOnly);
    ASSERT_EQ(selectedRow(), 0);

    // Answering No keeps the dialog open with no path chosen. The question asked is the localized
    // damaged-client warning.
    m_boxes.answer = TMessageBoxes::mbNo;
    button("bOK")->click();
    EXPECT_EQ(m_boxes.questions, QStringList{localized(TextId::WOTSelectionDamaged, liEnglish)});
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->SelectedPath(), "");

    // Answering Yes accepts and returns the damaged client's path.
    m_boxes.answer = TMessageBoxes::mbYes;
    button("bOK")->click();
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog->SelectedPath(), m_damaged);
}

TEST_F(WOTSelectionTest, AnIntactClientIsChosenWithoutAQuestion)
{
    showAndWait(m_damaged, gameCenterOnly);
    list()->setCurrentItem(list()->topLevelItem(1));
    // The double-click signal is emitted directly. An intact client is then accepted with no
    // question asked.
    list()->itemDoubleClicked(list()->topLevelItem(1), 0);
    EXPECT_TRUE(m_boxes.questions.isEmpty());
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog->SelectedPath(), m_intact);
}

TEST_F(WOTSelectionTest, CancelWhileSearchingAbandonsTheSearch)
{
    m_dialog =
        std::make_unique<TFWOTSelection>(nullptr, liEnglish, QString(), gameCenterOnly, m_boxes);
    QSignalSpy finished(m_dialog.get(), &TFWOTSelection::searchFinished);
    m_dialog->show();
    // Cancel during the search rejects at once and ends the searching state.
    button("bCancel")->click();
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(m_dialog->Searching());
    // Waiting for the pool and processing events lets any late result arrive. searchFinished must
    // still not fire, and no path is set.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(m_dialog->SelectedPath(), "");
}

TEST_F(WOTSelectionTest, RefreshSearchesAgainAndCopyTakesThePath)
{
    showAndWait(QString(), {true, false, false, true});
    EXPECT_EQ(m_dialog->ClientsCount(), 0);
    // A client written into the program folder after the first search is found only after Refresh
    // searches again. It is then selected, and the copy action puts its path on the clipboard.
    const QString local = writeFakeClient(m_folder.path() + "/Local");
    QSignalSpy finished(m_dialog.get(), &TFWOTSelection::searchFinished);
    button("bRefresh")->click();
    EXPECT_TRUE(m_dialog->Searching());
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_EQ(m_dialog->ClientsCount(), 1);
    EXPECT_EQ(selectedRow(), 0);
    action("aPMPathCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), local);
}

} // namespace
