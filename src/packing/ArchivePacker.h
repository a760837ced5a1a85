#pragma once

#include "packing/PackFiles.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// Removes the unfinished archives that runs of the program killed while packing left in the
// folder (hidden files whose names hold the id of a process that is gone); returns their names.
QStringList removeAbandonedArchives(const QString &folder);

// How a packing ended.
enum class TPackOutcome
{
    Packed,
    EngineMissing,    // no 7-Zip engine on the system
    FolderNotCreated, // the archive's folder could not be made; nothing was written
    Cancelled,
    EngineFailed, // the engine did not start or reported an error; the detail says what
};

// Writes the files of a plan into a ZIP archive through the 7-Zip engine, in the background:
// the caller's event loop keeps running, `progress` reports the engine's percentage and
// `finished` comes once. The archive appears under its name only when complete, so a cancelled
// or failed run leaves neither a partial archive nor a changed older one.
class TArchivePacker : public QObject
{
    Q_OBJECT

public:
    // `engine`: the engine's executable; empty reports EngineMissing.
    explicit TArchivePacker(QString engine, QObject *parent = nullptr);
    ~TArchivePacker() override;

    // Starts packing a ready plan into archiveName; ignored while a packing runs.
    void PackFiles(const RPackPlan &plan, const QString &archiveName);
    void cancel();
    [[nodiscard]] bool isRunning() const { return m_process != nullptr; }

signals:
    void progress(int percent);
    void finished(TPackOutcome outcome, const QString &detail);

private:
    void readProgress();
    void engineFinished(int exitCode, QProcess::ExitStatus status);
    void finish(TPackOutcome outcome, const QString &detail);

    QString m_engine;
    QProcess *m_process = nullptr;
    QString m_archiveName;
    QString m_partialName;
    QByteArray m_errors;
    bool m_cancelled = false;
};
