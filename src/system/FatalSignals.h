#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The last resort of the error handler: on SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT the log
// prepared beforehand is appended to its file, the registered hooks run, and the process dies
// as the signal asks (its default action, core dump included).
void installFatalSignalHandlers();

// The log text a fatal signal appends to fileName, already encoded, so that the handler itself
// only opens, writes and closes. An empty fileName writes nothing.
void setFatalSignalLog(const QString &fileName, const QByteArray &text);

// Runs at a fatal signal after the log is written, on whatever thread took the signal. It may
// do more than is safe in a signal handler: the process is lost anyway, and it runs last.
// Returns an id for removeFatalSignalHook.
int addFatalSignalHook(std::function<void()> hook);
void removeFatalSignalHook(int id);
