/*
 * Tests error reporting: splitting a message into id and text, formatting the report block and the
 * message box, reading /proc values, and appending to a log file in the encoding it already has.
 * The handler tests follow one run of TErrorHandler: Activate makes it the one errorHandler()
 * returns, Report logs and asks whether to close, and destroying the handler stops the run and
 * clears errorHandler(). Further checks cover an unwritable log, recording where an exception was
 * thrown, and the log and hooks written when a fatal signal kills the process.
 */
#include "system/ErrorHandler.h"
#include "settings/Language.h"
#include "support/DebugInfo.h"
#include "system/FatalSignals.h"
#include "system/FaultLocation.h"
#include "system/LogFile.h"
#include "system/SystemInformation.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

namespace {

// Records each close question and each not-saved notice, so the handler's dialogs can be checked
// without a screen.
class RecordingQuestions final : public TErrorQuestions
{
public:
    bool askCloseAfterError(const QString &text) override
    {
        asked << text;
        return close;
    }
    void showLogNotSaved(const QString &text) override { notSaved << text; }

    // With this default each close question is answered No, and Report then returns false.
    bool close = false;
    QStringList asked;
    QStringList notSaved;
};

QByteArray readAll(const QString &fileName)
{
    // A file that cannot be opened reads as an empty array, so a missing log compares as empty.
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ErrorReport, MessageIdAndText)
{
    struct Case
    {
        const char *message;
        const char *id;
        const char *text;
    };
    // !E000123 gives the id E000123, and the text after it keeps its leading space; a leading ?x
    // is dropped whether or not an id came first. A mark as short as !short is no id and stays in
    // the text. n/a fills the text only for an empty message, while an id with nothing after it
    // leaves the text empty.
    const Case cases[] = {
        {"", "n/a", "n/a"},
        {"plain words", "n/a", "plain words"},
        {"!E000123 the file is gone", "E000123", " the file is gone"},
        {"!E000123?xtext", "E000123", "text"},
        {"?xtext without id", "n/a", "text without id"},
        {"!short", "n/a", "!short"},
        {"!E000123", "E000123", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        const RErrorMessage split = splitErrorMessage(QString::fromUtf8(c.message));
        EXPECT_EQ(split.id, QString::fromUtf8(c.id));
        EXPECT_EQ(split.text, QString::fromUtf8(c.text));
    }
}

TEST(ErrorReport, BlockAndBoxText)
{
    const QDateTime moment(QDate(2026, 3, 4), QTime(5, 6, 7));
    RFaultLocation location;
    // With no known address the block is nine lines: header, ID and time, message and class, with
    // a blank line after each group.
    EXPECT_EQ(errorReportBlock({"n/a", "boom"}, "std::runtime_error", location, moment),
              (QStringList{"> Exception", "", "  ID: n/a", "  DataTime: " + logDateTime(moment), "",
                           "  Message: boom", "", "  Class: std::runtime_error", ""}));
    location.addressKnown = true;
    location.address = 0x1234abcd;
    location.mapAddress = 0xabc;
    location.procedure = "TMain::LoadConfigFile";
    location.line = 42;
    const QStringList block = errorReportBlock({"E000001", "boom"}, "X", location, moment);
    // With the address known, the address lines follow Class directly and the closing blank line
    // moves after Line. The address prints as eight upper-case hex digits, the map address is
    // padded to eight so 0xabc gives 00000ABC, and an empty module or unit prints Not found.
    EXPECT_EQ(
        block.mid(8),
        (QStringList{"  Address: 1234ABCD", "  MAP-Address: 00000ABC", "  Module: Not found",
                     "  Procedure: TMain::LoadConfigFile", "  Unit: Not found", "  Line: 42", ""}));

    const QString question =
        localized(TextId::MsgErrorCloseQuestion, liEnglish)
            .replace(QStringLiteral("%s"), QStringLiteral("tolvane_debug.log"));
    const QString unexpected = localized(TextId::MsgErrorUnexpected, liEnglish);
    // Box lines are separated by a line feed followed by a carriage return. The short form shows
    // only Address and Message, the detailed one adds ID, Module, Procedure, Unit and Line, and
    // both end with the close question, whose %s becomes the log file name, quoted in the English
    // text.
    EXPECT_EQ(errorBoxText({"E1", "boom"}, location, false, "tolvane_debug.log", liEnglish),
              unexpected + "\n\r\n\rAddress: 1234ABCD\n\rMessage: boom\n\r\n\r" + question);
    EXPECT_EQ(errorBoxText({"E1", "boom"}, location, true, "tolvane_debug.log", liEnglish),
              unexpected +
                  "\n\r\n\rID: E1\n\rAddress: 1234ABCD\n\rModule: Not found\n\rProcedure: "
                  "TMain::LoadConfigFile\n\rUnit: Not found\n\rLine: 42\n\rMessage: boom\n\r\n\r" +
                  question);
    EXPECT_TRUE(question.contains(QStringLiteral("\"tolvane_debug.log\"")));
}

TEST(SystemInformation, ProcFileValues)
{
    const QString meminfo = QStringLiteral("MemTotal:       16318816 kB\nMemFree: 1 kB\n"
                                           "MemAvailable:    8159408 kB\n");
    // Values are in kB and shown in whole Mb: 16318816 / 1024 is about 15936.3, shown as 15936 Mb,
    // and 8159408 gives 7968. An absent key shows Unknown.
    EXPECT_EQ(megabytesOf(procFileValue(meminfo, u"MemTotal")), QStringLiteral("15936 Mb"));
    EXPECT_EQ(megabytesOf(procFileValue(meminfo, u"MemAvailable")), QStringLiteral("7968 Mb"));
    EXPECT_EQ(megabytesOf(procFileValue(meminfo, u"Missing")), QStringLiteral("Unknown"));
    const QString cpuinfo = QStringLiteral("processor\t: 0\nmodel name\t: Some CPU @ 2.0GHz\n"
                                           "cpu MHz\t\t: 1999.998\nmodel name\t: second\n");
    // Tabs before the colon are skipped, and a key that repeats gives its first value.
    EXPECT_EQ(procFileValue(cpuinfo, u"model name"), QStringLiteral("Some CPU @ 2.0GHz"));
    EXPECT_EQ(procFileValue(cpuinfo, u"cpu MHz"), QStringLiteral("1999.998"));

    // On this machine the block reads real values from /proc.
    const QStringList block = startBlock(QDateTime::currentDateTime());
    // The system part is not the first line, the program part comes after it following a blank
    // line, exactly one MemorySize line holds a whole number, and the block ends blank.
    const qsizetype system = block.indexOf(QStringLiteral("> Operation System"));
    const qsizetype program = block.indexOf(QStringLiteral("> Main program"));
    ASSERT_GT(system, 0);
    ASSERT_GT(program, system);
    EXPECT_TRUE(block.at(program - 1).isEmpty());
    EXPECT_EQ(block.filter(QRegularExpression(QStringLiteral("^ • MemorySize: \\d+ Mb$"))).size(),
              1);
    EXPECT_TRUE(block.last().isEmpty());
}

TEST(LogFile, AppendsInTheFilesEncoding)
{
    QTemporaryDir folder;
    const QString text = QStringLiteral("Ошибка • line\n");
    struct Case
    {
        const char *name;
        QByteArray existing; // empty: no file
        QByteArray expected;
    };
    // A new file gets UTF-8 with no byte order mark; a file that starts with the UTF-16LE mark
    // gets the new text in UTF-16LE with no second mark.
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const QByteArray utf16Bom("\xff\xfe", 2);
    const QByteArray oldUtf16 = utf16Bom + QByteArray(utf16(QStringLiteral("old\n")));
    const QByteArray newUtf16 = utf16(text);
    const Case cases[] = {
        {"new file in UTF-8", {}, text.toUtf8()},
        {"UTF-8 file", QByteArray("old ü\n"), QByteArray("old ü\n") + text.toUtf8()},
        {"UTF-16 file with its mark", oldUtf16, oldUtf16 + newUtf16},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The sub folder does not exist yet, so appendToLogFile must create it: the first case
        // needs that directly, and the others get folder and file from an empty append before the
        // prepared bytes overwrite the file.
        const QString fileName = folder.filePath(QStringLiteral("sub/%1.log").arg(++n));
        if (!c.existing.isEmpty()) {
            ASSERT_TRUE(appendToLogFile(fileName, QString()).ok());
            QFile file(fileName);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.existing);
        }
        ASSERT_TRUE(appendToLogFile(fileName, text).ok());
        EXPECT_EQ(readAll(fileName), c.expected);
    }
}

TEST(ErrorHandler, RunsAndTheirLogs)
{
    QTemporaryDir folder;
    struct Case
    {
        const char *name;
        bool error;
        bool debugMode;
        bool expectLog;
    };
    const Case cases[] = {
        {"no error, debug mode off: no log", false, false, false},
        {"one error answered No", true, false, true},
        {"debug mode on, no error", false, true, true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString logFile = folder.filePath(QStringLiteral("%1/tolvane_debug.log").arg(++n));
        RecordingQuestions questions;
        {
            // The handler lives only in this block, so errorHandler() must point at it inside the
            // block and be null right after. A log must appear only after an error or with debug
            // mode on.
            TErrorHandler handler(logFile);
            handler.setQuestions(&questions);
            handler.setLanguage(liEnglish);
            handler.Activate(true);
            EXPECT_EQ(errorHandler(), &handler);
            if (c.debugMode)
                handler.SetDebugMode(true);
            if (c.error) {
                EXPECT_FALSE(handler.Report("!E000042 broken", "std::logic_error", {}));
            }
        }
        EXPECT_EQ(errorHandler(), nullptr);
        EXPECT_EQ(QFile::exists(logFile), c.expectLog);
        EXPECT_EQ(questions.asked.size(), c.error ? 1 : 0);
        if (!c.expectLog)
            continue;
        const QString log = QString::fromUtf8(readAll(logFile));
        EXPECT_TRUE(log.startsWith("========= Error handler is running ")) << log.toStdString();
        EXPECT_TRUE(log.contains("\n> Operation System\n"));
        EXPECT_EQ(log.contains("> Exception\n\n  ID: E000042\n"), c.error);
        // The id is cut from the message and the rest keeps its leading space, which is why two
        // spaces follow Message:.
        EXPECT_EQ(log.contains("  Message:  broken\n\n  Class: std::logic_error\n"), c.error);
        EXPECT_EQ(log.contains("********* Debug Mode True "), c.debugMode);
        // The stopped line, followed by one blank line, must close the log, written when the
        // handler is destroyed.
        EXPECT_TRUE(log.contains(QRegularExpression("========= Error handler is stopped "
                                                    "[^\\n]* =========\\n\\n$")));
    }
}

TEST(ErrorHandler, SecondRunIsAppended)
{
    QTemporaryDir folder;
    const QString logFile = folder.filePath(QStringLiteral("tolvane_debug.log"));
    // Two handlers use one file in turn; the second run appends, so the header and the exception
    // are each found twice.
    for (int run = 0; run < 2; ++run) {
        TErrorHandler handler(logFile);
        handler.Activate(true);
        EXPECT_TRUE(handler.Report("run", "E", {})) << "without questions it closes";
    }
    const QString log = QString::fromUtf8(readAll(logFile));
    EXPECT_EQ(log.count("Error handler is running"), 2);
    EXPECT_EQ(log.count("> Exception"), 2);
}

TEST(ErrorHandler, UnwritableLogIsReported)
{
    QTemporaryDir folder;
    // A plain file named file stands where the log's folder would go, so the log cannot be
    // written; the handler must say so once through showLogNotSaved, in the language set on it.
    QFile blocker(folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    RecordingQuestions questions;
    {
        TErrorHandler handler(folder.filePath(QStringLiteral("file/tolvane_debug.log")));
        handler.setQuestions(&questions);
        handler.setLanguage(liRussian);
        handler.Activate(true);
        (void)handler.Report("x", "E", {});
    }
    EXPECT_EQ(questions.notSaved, QStringList{localized(TextId::MsgLogNotSaved, liRussian)});
}

namespace {

// noinline keeps this function's own frame, so the throw address it records lies inside it and can
// be named.
[[gnu::noinline]] void throwFromHere()
{
    throw std::runtime_error("thrown on purpose");
}

} // namespace

TEST(FaultLocation, ThrowSiteIsNamed)
{
    RFaultLocation location;
    try {
        throwFromHere();
    } catch (const std::exception &) {
        // lastThrowLocation hands over the place of the most recent throw and forgets it, so the
        // call below gets no address.
        location = lastThrowLocation();
    }
    EXPECT_FALSE(lastThrowLocation().addressKnown) << "taken once";
#ifdef __GLIBC__
    ASSERT_TRUE(location.addressKnown) << "the throw was not seen";
    if (!hasDebugLines(QStringLiteral("/proc/self/exe")))
        GTEST_SKIP() << "this build has no debug information (a Release build) to name the "
                        "throw's function, file and line from";
    describeFaultLocation(location);
    EXPECT_TRUE(location.procedure.contains(QStringLiteral("throwFromHere")))
        << location.procedure.toStdString();
    EXPECT_TRUE(location.unit.endsWith(QStringLiteral("ErrorHandlerTest.cpp")))
        << location.unit.toStdString();
    EXPECT_GT(location.line, 0);
    EXPECT_EQ(location.module, QStringLiteral("system_tests"));
#endif
}

TEST(FatalSignals, LogAndHooksWrittenBeforeDying)
{
    QTemporaryDir folder;
    const QString logFile = folder.filePath(QStringLiteral("tolvane_debug.log"));
    const QString marker = folder.filePath(QStringLiteral("hook-ran"));
    // A fork, so that the child writes into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The child logs one report, adds a hook and raises SIGSEGV, and must still die by that
    // signal. Its handler is never destroyed, so the log ends with the line naming the signal
    // number rather than the stopped line, and the marker file shows the hook ran first.
    EXPECT_EXIT(
        {
            TErrorHandler handler(logFile);
            handler.Activate(true);
            (void)handler.Report("before the crash", "E", {});
            addFatalSignalHook([marker] {
                QFile file(marker);
                (void)file.open(QIODevice::WriteOnly);
            });
            std::raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "");
    const QString log = QString::fromUtf8(readAll(logFile));
    EXPECT_TRUE(log.startsWith("========= Error handler is running "));
    EXPECT_TRUE(log.contains("  Message: before the crash\n"));
    EXPECT_TRUE(log.endsWith("********* Fatal signal 11 *********\n\n")) << log.toStdString();
    EXPECT_TRUE(QFile::exists(marker));
}
