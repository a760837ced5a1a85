/*
 * Packs a plan's files into a ZIP archive by running the 7-Zip engine as a child process.
 * PackFiles names a hidden partial file after the archive and this process's id, starts the engine
 * in the plan's root, and returns. readProgress turns the percentages the engine prints into
 * progress signals, and engineFinished renames the partial file over the archive. finish is the
 * exit for a running process: it drops the process, removes the partial file unless packing
 * succeeded, and emits finished. removeAbandonedArchives clears partial files whose process no
 * longer exists, and PackFiles calls it before each run.
 */
#include "packing/ArchivePacker.h"

#include "packing/SevenZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <QCoreApplication>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace {

// Marker that both the partial name and the matching pattern are built from.
const QString partialMark = QStringLiteral(".tolvane-partial-");

bool processIsGone(qint64 pid)
{
#ifdef Q_OS_UNIX
    // Signal 0 only probes. ESRCH means no such process, while any other error, or success, keeps
    // the file. Off Unix, no file counts as abandoned.
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
#else
    Q_UNUSED(pid);
    return false;
#endif
}

} // namespace

QStringList removeAbandonedArchives(const QString &folder)
{
    // For example, ".pack.zip.tolvane-partial-4211-a1B2c3" matches and captures 4211.
    static const QRegularExpression partial(QStringLiteral("^\\..+") +
                                            QRegularExpression::escape(partialMark) +
                                            QStringLiteral("(\\d+)-[^-]{6}$"));
    QStringList removed;
    const QDir dir(folder);
    // Hidden must be listed, since every partial name starts with a dot.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = partial.match(name);
        // A name is reported only when its removal succeeded.
        if (match.hasMatch() && processIsGone(match.captured(1).toLongLong()) &&
            QFile::remove(dir.filePath(name)))
            removed << dir.filePath(name);
    }
    return removed;
}

TArchivePacker::TArchivePacker(QString engine, QObject *parent)
    : QObject(parent), m_engine(std::move(engine))
{
}

TArchivePacker::~TArchivePacker()
{
    // Disconnecting first keeps the finished signal of the killed engine from reaching finish. The
    // partial file is removed after a wait of up to five seconds.
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(5000);
        QFile::remove(m_partialName);
    }
}

void TArchivePacker::PackFiles(const RPackPlan &plan, const QString &archiveName)
{
    // A call made while a run is active emits nothing.
    if (m_process)
        return;
    // Every outcome arrives through the event loop, so callers connect before or after alike.
    const auto later = [this](TPackOutcome outcome, const QString &detail = {}) {
        QMetaObject::invokeMethod(
            this, [this, outcome, detail] { emit finished(outcome, detail); },
            Qt::QueuedConnection);
    };
    if (m_engine.isEmpty())
        return later(TPackOutcome::EngineMissing);
    const QString folder = QFileInfo(archiveName).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return later(TPackOutcome::FolderNotCreated, folder);

    // The removed names are not needed here, so the result is dropped.
    removeAbandonedArchives(folder);
    // The engine adds to an archive that exists, so it writes a new one under a free name
    // that replaces the chosen file only at the end. The name holds the process id, so that a
    // later run can tell the leftover of a killed run from the work of a living one.
    {
        // For the folder "/out", the archive "pack.zip" and pid 4211, the template is
        // "/out/.pack.zip.tolvane-partial-4211-XXXXXX". QTemporaryFile removes its file when
        // reserve leaves the block, so only the unique name is kept and the engine finds no file
        // there.
        QTemporaryFile reserve(folder + u'/' + u'.' + QFileInfo(archiveName).fileName() +
                               partialMark + QString::number(QCoreApplication::applicationPid()) +
                               QStringLiteral("-XXXXXX"));
        if (!reserve.open())
            return later(TPackOutcome::EngineFailed, reserve.errorString());
        m_partialName = reserve.fileName();
    }
    QStringList files;
    for (const RPackEntry &entry : plan.Entries)
        files << entry.ArchivePath;

    // An absolute name keeps the final rename independent of the current folder.
    m_archiveName = QFileInfo(archiveName).absoluteFilePath();
    m_errors.clear();
    m_cancelled = false;
    m_process = new QProcess(this);
    // The entries' archive paths are relative to the root, so the engine must run there to find
    // them.
    m_process->setWorkingDirectory(plan.Root);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The engine reads the names in its arguments through the locale.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    m_process->setProcessEnvironment(environment);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &TArchivePacker::readProgress);
    // Error output is collected over the whole run so that a failure can report it.
    connect(m_process, &QProcess::readyReadStandardError, this,
            [this] { m_errors += m_process->readAllStandardError(); });
    connect(m_process, &QProcess::finished, this, &TArchivePacker::engineFinished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a failure to start ends the run here, because no finished signal follows in that
        // case.
        if (error == QProcess::FailedToStart)
            finish(TPackOutcome::EngineFailed, m_process->errorString());
    });
    m_process->start(m_engine, sevenZipPackArguments(m_partialName, files));
}

void TArchivePacker::cancel()
{
    if (!m_process)
        return;
    // The flag is set before the kill so that engineFinished reports Cancelled rather than a
    // failure.
    m_cancelled = true;
    m_process->kill();
}

void TArchivePacker::readProgress()
{
    // The last percentage in a chunk wins; "12% 37%" emits 37, and a chunk with none emits
    // nothing.
    static const QRegularExpression percent(QStringLiteral("(\\d+)%"));
    const QString output = QString::fromUtf8(m_process->readAllStandardOutput());
    int last = -1;
    for (const QRegularExpressionMatch &match : percent.globalMatch(output))
        last = match.captured(1).toInt();
    if (last >= 0)
        emit progress(last);
}

void TArchivePacker::engineFinished(int exitCode, QProcess::ExitStatus status)
{
    // A cancelled run is reported as cancelled whatever exit code the kill produced.
    if (m_cancelled)
        return finish(TPackOutcome::Cancelled, QString());
    if (status != QProcess::NormalExit || exitCode != 0) {
        const QString reason = QString::fromUtf8(m_errors).trimmed();
        return finish(TPackOutcome::EngineFailed,
                      reason.isEmpty() ? QStringLiteral("exit code %1").arg(exitCode) : reason);
    }
    // One rename replaces an older archive, so that it is never gone before the new one is there.
    if (std::rename(QFile::encodeName(m_partialName).constData(),
                    QFile::encodeName(m_archiveName).constData()) != 0 &&
        !(QFile::remove(m_archiveName) && QFile::rename(m_partialName, m_archiveName)))
        return finish(TPackOutcome::EngineFailed, m_archiveName);
    finish(TPackOutcome::Packed, m_archiveName);
}

void TArchivePacker::finish(TPackOutcome outcome, const QString &detail)
{
    // After the first call the process is null, so a run ends through here at most once.
    if (!m_process)
        return;
    m_process->disconnect(this);
    // The process is deleted through the event loop, since this may run inside one of its own
    // signals.
    m_process->deleteLater();
    m_process = nullptr;
    // After a successful packing the partial name has already been renamed away.
    if (outcome != TPackOutcome::Packed)
        QFile::remove(m_partialName);
    emit finished(outcome, detail);
}
