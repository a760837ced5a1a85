#include "system/FatalSignals.h"

#include <QFile>

#include <atomic>
#include <csignal>
#include <map>
#include <memory>
#include <mutex>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

struct RPreparedLog
{
    QByteArray fileName;
    QByteArray text;
};

// The handler reads the current log through this pointer; the one before stays alive, so that
// a signal taken while it is replaced still reads a whole buffer.
std::atomic<const RPreparedLog *> Prepared{nullptr};
std::unique_ptr<RPreparedLog> Current;
std::unique_ptr<RPreparedLog> Previous;

std::mutex HooksLock;
std::map<int, std::function<void()>> Hooks;
int NextHookId = 1;

#ifdef Q_OS_UNIX

constexpr int FatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= size_t(written);
    }
}

// "********* Fatal signal 11 *********", formatted without the allocator.
void writeSignalLine(int fd, int signalNumber)
{
    char line[64] = "********* Fatal signal ";
    size_t length = sizeof("********* Fatal signal ") - 1;
    char digits[12];
    int count = 0;
    unsigned value = unsigned(signalNumber);
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0 && count < 11);
    while (count > 0)
        line[length++] = digits[--count];
    const char tail[] = " *********\n\n";
    for (const char c : tail) {
        if (c != '\0')
            line[length++] = c;
    }
    writeAll(fd, line, length);
}

void onFatalSignal(int signalNumber)
{
    static std::atomic_flag entered = ATOMIC_FLAG_INIT;
    if (!entered.test_and_set()) {
        if (const RPreparedLog *log = Prepared.load(); log && !log->fileName.isEmpty()) {
            const int fd =
                ::open(log->fileName.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
            if (fd >= 0) {
                writeAll(fd, log->text.constData(), size_t(log->text.size()));
                writeSignalLine(fd, signalNumber);
                ::close(fd);
            }
        }
        // A lock that the faulting thread holds would hang here; try it, never wait for it.
        if (HooksLock.try_lock()) {
            for (const auto &[id, hook] : Hooks)
                hook();
            HooksLock.unlock();
        }
    }
    // The action was reset to the default on entry: the signal kills the process once it is
    // delivered again, on return for a fault and here for the others.
    std::raise(signalNumber);
}

#endif

} // namespace

void installFatalSignalHandlers()
{
#ifdef Q_OS_UNIX
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // A stack overflow leaves no stack to run the handler on.
    static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof(alternateStack);
    sigaltstack(&stack, nullptr);
    struct sigaction action
    {
    };
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (const int signalNumber : FatalSignals)
        sigaction(signalNumber, &action, nullptr);
#endif
}

void setFatalSignalLog(const QString &fileName, const QByteArray &text)
{
    auto next = std::make_unique<RPreparedLog>(RPreparedLog{QFile::encodeName(fileName), text});
    Prepared.store(next.get());
    Previous = std::move(Current);
    Current = std::move(next);
}

int addFatalSignalHook(std::function<void()> hook)
{
    const std::lock_guard lock(HooksLock);
    const int id = NextHookId++;
    Hooks.emplace(id, std::move(hook));
    return id;
}

void removeFatalSignalHook(int id)
{
    const std::lock_guard lock(HooksLock);
    Hooks.erase(id);
}
