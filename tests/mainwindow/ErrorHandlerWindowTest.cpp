/*
 * Runs the error handler together with the main window. A command whose handler throws is
 * triggered from an event loop. The error handler then shows one error box through the fixture's
 * message boxes and writes the exception to a log in the test folder. Yes quits the program and No
 * continues. The debug mode command makes the handler name the throwing function. The log is read
 * after deactivating the handler, which writes the closing line the tests look for.
 */
#include "WindowFixture.h"

#include "mainwindow/ErrorQuestions.h"
#include "mainwindow/MainActions.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "support/DebugInfo.h"
#include "system/ErrorHandler.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <stdexcept>

namespace {

class ErrorHandlerWindowTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The log goes into the test folder and questions go to the fixture's boxes. English makes
        // the box text comparable with the expected strings.
        m_handler = std::make_unique<TErrorHandler>(m_folder.filePath("tolvane_debug.log"));
        m_handler->setQuestions(&m_questions);
        m_handler->setLanguage(liEnglish);
        m_handler->Activate(true);
    }
    void TearDown() override
    {
        // The handler goes before the fixture's own teardown.
        m_handler.reset();
        WindowTest::TearDown();
    }

    // Triggers the command from the event loop, as a click does; the loop's exit code.
    int triggerFromTheLoop(const char *id)
    {
        QAction *action = m_window->actions()->action(QString::fromLatin1(id));
        QEventLoop loop;
        // A zero delay posts the trigger into this loop, so the exception leaves the command
        // inside the loop, as with a click. The 50 ms timer ends the loop with 0 if nothing else
        // ends it first.
        QTimer::singleShot(0, action, &QAction::trigger);
        QTimer::singleShot(50, &loop, [&loop] { loop.exit(0); });
        const int code = loop.exec();
        // A quit leaves the application quitting until its own loop has run once; the next
        // loops of the test must run.
        if (code != 0) {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
        return code;
    }

    [[nodiscard]] QString log() const
    {
        QFile file(m_folder.filePath("tolvane_debug.log"));
        // Gives an empty string when the log cannot be opened.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Questions the handler asks are answered from m_boxes, the same as the window's own boxes.
    TWindowErrorQuestions m_questions{m_boxes};
    std::unique_ptr<TErrorHandler> m_handler;
};

} // namespace

TEST_F(ErrorHandlerWindowTest, ExceptionFromACommandIsReportedAndLogged)
{
    start();
    m_window->actions()->setHandlers(
        QStringLiteral("aAbout"), [] { throw std::runtime_error("!E000777 the command broke"); });
    struct Case
    {
        const char *name;
        TMessageBoxes::TAnswer answer;
        int exitCode; // 3: the program quits
    };
    // After Yes the loop ends with code 3, which triggerFromTheLoop returns.
    const Case cases[] = {
        {"No continues", TMessageBoxes::mbNo, 0},
        {"Yes closes the program", TMessageBoxes::mbYes, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.errors.clear();
        m_boxes.answer = c.answer;
        EXPECT_EQ(triggerFromTheLoop("aAbout"), c.exitCode);
        ASSERT_EQ(m_boxes.errors.size(), 1);
        const QString box = m_boxes.errors.first();
        EXPECT_TRUE(box.startsWith(localized(TextId::MsgErrorUnexpected, liEnglish)));
        EXPECT_TRUE(box.contains(QStringLiteral("\n\rMessage:  the command broke\n\r")));
        EXPECT_TRUE(box.contains(QStringLiteral("\"tolvane_debug.log\"")));
        EXPECT_TRUE(m_handler->ErrorOccurred());
    }
    EXPECT_TRUE(m_window->isVisible()) << "the window goes only when the loop ends";

    // Deactivating writes the closing line. Each case logged one exception, so each entry appears
    // twice.
    m_handler->Activate(false);
    const QString written = log();
    EXPECT_TRUE(written.startsWith(QStringLiteral("========= Error handler is running ")));
    EXPECT_EQ(written.count(QStringLiteral("> Exception\n\n  ID: E000777\n")), 2);
    EXPECT_EQ(written.count(QStringLiteral("  Class: std::runtime_error\n")), 2);
    EXPECT_TRUE(written.contains(QStringLiteral("========= Error handler is stopped ")));
}

TEST_F(ErrorHandlerWindowTest, DebugModeNamesTheThrowingFunction)
{
    start();
    // The command flips both the option and the handler's debug mode, and names the mode in the
    // window title.
    trigger("aDebugMod");
    EXPECT_TRUE(options().debugMod);
    EXPECT_TRUE(m_handler->DebugMode());
    EXPECT_TRUE(m_window->windowTitle().contains(QStringLiteral(" [") +
                                                 localized(TextId::aDebugMod) + QLatin1Char(']')));
    m_window->actions()->setHandlers(QStringLiteral("aAbout"),
                                     [] { throw std::logic_error("in debug mode"); });
    EXPECT_EQ(triggerFromTheLoop("aAbout"), 0);
    ASSERT_EQ(m_boxes.errors.size(), 1);
    const QString box = m_boxes.errors.first();

    trigger("aDebugMod");
    EXPECT_FALSE(m_handler->DebugMode());
    m_handler->Activate(false);
    const QString written = log();
    EXPECT_TRUE(written.contains(QStringLiteral("********* Debug Mode True ")));
    EXPECT_TRUE(written.contains(QStringLiteral("********* Debug Mode False ")));
    EXPECT_TRUE(written.contains(QStringLiteral("  Procedure: ")));

    // The source file and line come from the executable's debug information, so without it the
    // checks below cannot hold.
    if (!hasDebugLines(QStringLiteral("/proc/self/exe")))
        GTEST_SKIP() << "this build has no debug information (a Release build) to name the "
                        "throw's source file and line from";
    // The throw happens in the lambda of this test, which its debug information names.
    EXPECT_TRUE(box.contains(QStringLiteral("ErrorHandlerWindowTest.cpp"))) << box.toStdString();
    EXPECT_FALSE(box.contains(QStringLiteral("Line: 0\n"))) << box.toStdString();
}
