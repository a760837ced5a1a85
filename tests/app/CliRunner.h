/*
 * Starts the built tolvane executable with the given arguments and environment, waits up to 60
 * seconds, and returns its exit code and both outputs decoded as UTF-8.
 */
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs the built `tolvane` executable and collects what it printed.
struct CliRun
{
    // Stays -1 when the process times out or does not exit normally.
    int exitCode = -1;
    QString out;
    QString err;
};

inline CliRun
runTolvane(const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TOLVANE_BINARY_DIR "/bin/tolvane"), arguments);
    CliRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
