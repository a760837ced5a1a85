/*
 * Records a process as its id plus its start time, and later tells whether that same process still
 * runs. The platform-specific startOf checks that the id is alive and reads its start time.
 * currentProcess stamps the running program, toString and fromString carry the pair through text,
 * and isRunning compares a fresh start time with the stored one.
 */
#include "platform/ProcessIdentity.h"

#include <QCoreApplication>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace {

#ifdef Q_OS_WIN
quint64 startOf(qint64 id, bool &running)
{
    running = false;
    // A process that cannot be opened, because it is missing or access is refused, counts as not
    // running.
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(id));
    if (!process)
        return 0;
    DWORD code = 0;
    FILETIME created = {}, exited = {}, kernel = {}, user = {};
    quint64 started = 0;
    // The exit code decides: STILL_ACTIVE marks a process that has not exited. The creation
    // FILETIME's two halves become one 64-bit number.
    if (GetExitCodeProcess(process, &code) && code == STILL_ACTIVE) {
        running = true;
        if (GetProcessTimes(process, &created, &exited, &kernel, &user))
            started = (quint64(created.dwHighDateTime) << 32) | created.dwLowDateTime;
    }
    CloseHandle(process);
    return started;
}
#else
// The 22nd field of /proc/<id>/stat; the second field, the program's name in parentheses, may
// hold blanks and parentheses itself, so the count starts after the last ')'.
quint64 startOf(qint64 id, bool &running)
{
    // Signal 0 only checks that the id exists. EPERM means it exists but may not be signalled,
    // which still counts as running.
    running = ::kill(pid_t(id), 0) == 0 || errno == EPERM;
    if (!running)
        return 0;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const qsizetype name = line.lastIndexOf(')');
    if (name < 0)
        return 0;
    const QList<QByteArray> fields = line.mid(name + 1).simplified().split(' ');
    // Counted from the state, the third field.
    constexpr qsizetype StartField = 22 - 3;
    // A short line or an unparsable number gives 0, the value for an unknown start.
    return fields.size() > StartField ? fields.at(StartField).toULongLong() : 0;
}
#endif

} // namespace

QString ProcessIdentity::toString() const
{
    return QStringLiteral("%1 %2").arg(id).arg(started);
}

ProcessIdentity ProcessIdentity::fromString(QStringView text)
{
    const QList<QStringView> parts = text.trimmed().split(u' ');
    if (parts.size() != 2)
        return {};
    bool idRead = false;
    bool startRead = false;
    ProcessIdentity identity{parts.at(0).toLongLong(&idRead), parts.at(1).toULongLong(&startRead)};
    // Both numbers must parse and the id must be positive. "1234 5678" gives id 1234, started
    // 5678, while "1234" alone or "0 5" gives id 0.
    if (!idRead || !startRead || identity.id <= 0)
        return {};
    return identity;
}

ProcessIdentity currentProcess()
{
    const qint64 id = QCoreApplication::applicationPid();
    bool running = false;
    // The flag is ignored because the program asking is itself running.
    return {id, startOf(id, running)};
}

bool isRunning(const ProcessIdentity &process)
{
    if (process.id <= 0)
        return false;
    bool running = false;
    const quint64 started = startOf(process.id, running);
    // A start of 0 on either side means unknown, so only the id counts then. Two known starts that
    // differ mean the id now belongs to a later process.
    return running && (process.started == 0 || started == 0 || started == process.started);
}
