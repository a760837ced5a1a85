#pragma once

#include "system/ErrorReport.h"

#include <QString>
#include <QStringList>

#include <functional>

// The boxes the error handler shows; the window gives the real ones, tests their own.
class TErrorQuestions
{
public:
    virtual ~TErrorQuestions() = default;
    // The report: an error box with Yes and No; true for Yes, close the program.
    virtual bool askCloseAfterError(const QString &text) = 0;
    virtual void showLogNotSaved(const QString &text) = 0;
};

// The program's error handler: every exception that escapes an event handler is reported here,
// with a box that asks whether to close the program. It keeps the run's log in memory (start
// block, errors, changes of debug mode, stop line) and appends it to the log file when it is
// switched off, if an error happened or debug mode was on. One exists for the whole run, made
// first and destroyed last; while it is active a fatal signal still writes the log (and what
// else was registered with the fatal-signal handler) before the process dies.
class TErrorHandler
{
public:
    explicit TErrorHandler(const QString &LogFile);
    ~TErrorHandler();
    TErrorHandler(const TErrorHandler &) = delete;
    TErrorHandler &operator=(const TErrorHandler &) = delete;

    // On: becomes the handler that errorHandler() returns, writes the start block, and takes
    // over fatal signals. Off: writes the stop line and saves the log when it has to.
    void Activate(bool on);
    // Reports one error; true when the user chose to close the program. A failure inside the
    // report is logged and closes the program too.
    bool Report(const QString &message, const QString &className, RFaultLocation location);
    void SetDebugMode(bool on);
    // A line of another part of the program (the settings file's steps in debug mode).
    void AddLogLine(const QString &line);

    [[nodiscard]] bool Active() const { return m_active; }
    [[nodiscard]] bool DebugMode() const { return m_debugMode; }
    [[nodiscard]] bool ErrorOccurred() const { return m_errorOccurred; }
    [[nodiscard]] const QStringList &LogLines() const { return m_logLines; }
    [[nodiscard]] const QString &LogFile() const { return m_logFile; }

    void setLanguage(int language) { m_language = language; }
    // Not owned; without them a report closes the program without asking.
    void setQuestions(TErrorQuestions *questions) { m_questions = questions; }

private:
    void append(const QStringList &lines);
    void saveLog();

    bool m_active = false;
    bool m_debugMode = false;
    bool m_errorOccurred = false;
    QStringList m_logLines;
    QString m_logFile;
    int m_language = 1;
    TErrorQuestions *m_questions = nullptr;
};

// The active handler; null when none is active.
[[nodiscard]] TErrorHandler *errorHandler();
