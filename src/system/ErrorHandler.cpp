/*
 * Keeps the program's log lines in memory and, while a handler is active, hands the whole log so
 * far to the fatal-signal code after every addition, so a crash can still write it. Activate(true)
 * makes this object the one errorHandler() returns and installs the signal handlers.
 * Activate(false), also run on destruction, logs a stop line, withdraws the signal log, and writes
 * the lines to the log file only when an error was reported or debug mode is on. Report logs an
 * error block and asks, through m_questions when set, whether to close.
 */
#include "system/ErrorHandler.h"

#include "system/FatalSignals.h"
#include "system/FaultLocation.h"
#include "system/LogFile.h"
#include "system/SystemInformation.h"

#include "settings/Language.h"

#include <QFileInfo>

namespace {

// One handler at a time; Activate(false) clears it only while it still points to the object being
// deactivated.
TErrorHandler *ActiveHandler = nullptr;

} // namespace

TErrorHandler *errorHandler()
{
    return ActiveHandler;
}

TErrorHandler::TErrorHandler(const QString &LogFile) : m_logFile(LogFile) {}

TErrorHandler::~TErrorHandler()
{
    if (m_active)
        Activate(false);
}

void TErrorHandler::Activate(bool on)
{
    if (on == m_active)
        return;
    m_active = on;
    if (on) {
        ActiveHandler = this;
        installFatalSignalHandlers();
        append(startBlock(QDateTime::currentDateTime()));
        return;
    }
    append({stopLine(QDateTime::currentDateTime()), QString()});
    setFatalSignalLog({}, {});
    if (ActiveHandler == this)
        ActiveHandler = nullptr;
    if (m_errorOccurred || m_debugMode)
        saveLog();
}

bool TErrorHandler::Report(const QString &message, const QString &className,
                           RFaultLocation location)
{
    m_errorOccurred = true;
    bool close = true;
    // Any exception while building or showing the report is logged with one line and answered with
    // closing, so the caller always gets a decision.
    try {
        if (location.addressKnown && m_debugMode)
            describeFaultLocation(location);
        const RErrorMessage split = splitErrorMessage(message);
        append(errorReportBlock(split, className, location, QDateTime::currentDateTime()));
        const QString text =
            errorBoxText(split, location, m_debugMode, QFileInfo(m_logFile).fileName(), m_language);
        close = m_questions ? m_questions->askCloseAfterError(text) : true;
    } catch (...) {
        append({QString::fromLatin1(RaiseInHandlerLine), QString()});
        close = true;
    }
    return close;
}

void TErrorHandler::SetDebugMode(bool on)
{
    // The program's own debug information stands in for a separate library: nothing is
    // fetched, and without it the places of errors are "Not found".
    m_debugMode = on;
    // Only an active handler logs the change; the mode itself is set either way.
    if (m_active)
        append({debugModeLine(on, QDateTime::currentDateTime()), QString()});
}

void TErrorHandler::AddLogLine(const QString &line)
{
    append({line});
}

void TErrorHandler::append(const QStringList &lines)
{
    m_logLines << lines;
    if (m_active) {
        // What a fatal signal writes: the log so far and the line that says what happened.
        setFatalSignalLog(m_logFile,
                          (m_logLines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
}

void TErrorHandler::saveLog()
{
    const Result<void> saved =
        appendToLogFile(m_logFile, m_logLines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    if (!saved && m_questions)
        m_questions->showLogNotSaved(localized(TextId::MsgLogNotSaved, m_language));
}
