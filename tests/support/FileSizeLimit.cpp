/*
 * Runs work in a forked child under a file-size limit and carries its result back through a pipe
 * as bytes. The stream operators let a Result<void> make that trip: the ok flag goes first, and
 * the code, detail and position follow only on failure. On a system without Unix the runner
 * returns no value.
 */
#include "support/FileSizeLimit.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

QDataStream &operator<<(QDataStream &out, const Result<void> &result)
{
    out << result.ok();
    if (!result.ok()) {
        out << qint32(result.failure().code) << result.failure().detail
            << result.failure().position;
    }
    return out;
}

QDataStream &operator>>(QDataStream &in, Result<void> &result)
{
    bool ok = false;
    in >> ok;
    if (ok) {
        result = Result<void>();
        return in;
    }
    // Fields are read in the order operator<< writes them, so any change must be made to both
    // operators.
    qint32 text = 0;
    Failure failure;
    in >> text >> failure.detail >> failure.position;
    failure.code = FailureCode(text);
    result = Result<void>(failure);
    return in;
}

#ifdef Q_OS_UNIX

namespace {

// The child leaves with _exit: it must not run the parent's destructors, which would remove the
// test's temporary folders, nor flush the parent's buffered output a second time.
[[noreturn]] void runChild(int pipeOut, qint64 limit, const std::function<QByteArray()> &work)
{
    rlimit size{};
    getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = rlim_t(limit);
    // Only the soft limit changes. If it cannot be set, or SIGXFSZ cannot be ignored, the child
    // exits with status 2 before running the work; it exits with 3 if a pipe write fails.
    if (setrlimit(RLIMIT_FSIZE, &size) != 0 || signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
        _exit(2);
    const QByteArray reply = work();
    qsizetype sent = 0;
    while (sent < reply.size()) {
        const ssize_t chunk =
            ::write(pipeOut, reply.constData() + sent, size_t(reply.size() - sent));
        if (chunk <= 0)
            _exit(3);
        sent += chunk;
    }
    _exit(0);
}

} // namespace

std::optional<QByteArray> runInChildWithFileSizeLimit(qint64 limit,
                                                      const std::function<QByteArray()> &work)
{
    int ends[2];
    if (pipe(ends) != 0) {
        ADD_FAILURE() << "no pipe to the child";
        return QByteArray();
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        runChild(ends[1], limit, work);
    }
    // The parent closes its copy of the write end so that its read sees end of file once the child
    // exits.
    close(ends[1]);
    QByteArray reply;
    char buffer[4096];
    // Reads until end of file, retrying a read interrupted by a signal. The bytes gathered are
    // returned even when the child failed, with a test failure added.
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            reply.append(buffer, got);
        else if (errno != EINTR)
            break;
    }
    close(ends[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        ADD_FAILURE() << "the child under the file size limit gave no result (status " << status
                      << ")";
    return reply;
}

#else

std::optional<QByteArray> runInChildWithFileSizeLimit(qint64, const std::function<QByteArray()> &)
{
    return std::nullopt;
}

#endif
