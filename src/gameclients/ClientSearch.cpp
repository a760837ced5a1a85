/*
 * Runs client discovery and client reading on a worker thread and hands the results back through
 * signals. searchClientRows does the work in one go: discovery fills the folder list, then each
 * folder is read into a row. TClientSearch and TStartupClientChoice each own one QFutureWatcher.
 * Each start first cancels and detaches any earlier task, then attaches a new QtConcurrent task.
 * The environment factory is fetched on the calling thread and run on the worker.
 */
#include "gameclients/ClientSearch.h"

#include "gameclients/FindWOTClients.h"
#include "gameclients/GetWOTInfo.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

RClientSearchResult searchClientRows(int sources, bool includeTests,
                                     const GameClientEnvironment &environment,
                                     const std::function<bool()> &cancelled)
{
    RClientSearchResult result;
    SArray folders;
    FindWOTClients(folders, sources, includeTests, environment, &result.problems);
    for (const QString &folder : std::as_const(folders)) {
        // Checked before each folder, so a cancel takes effect after at most one more GetWOTInfo
        // call; the rows read so far stay in the result.
        if (cancelled())
            break;
        RWOTInfo info;
        GetWOTInfo(folder, info, environment);
        result.rows.append(clientRow(folder, info));
    }
    return result;
}

TClientSearch::TClientSearch(QObject *parent) : QObject(parent)
{
    // The handler runs on this object's thread; a cancelled future, or one that ended with no
    // result, emits nothing.
    connect(&m_watcher, &QFutureWatcher<RClientSearchResult>::finished, this, [this] {
        const QFuture<RClientSearchResult> future = m_watcher.future();
        if (!future.isCanceled() && future.resultCount() > 0)
            emit finished(future.result());
    });
}

TClientSearch::~TClientSearch()
{
    cancel();
}

void TClientSearch::start(int sources, bool includeTests)
{
    cancel();
    // Fetched here because the factory slot is global state; only the call to this copy happens on
    // the worker.
    const GameClientEnvironmentFactory factory = gameClientEnvironmentFactory();
    m_watcher.setFuture(
        QtConcurrent::run([factory, sources, includeTests](QPromise<RClientSearchResult> &promise) {
            const GameClientEnvironment environment = factory();
            // A cancel that arrives while the environment is being built skips discovery and adds
            // no result.
            if (promise.isCanceled())
                return;
            promise.addResult(searchClientRows(sources, includeTests, environment,
                                               [&promise] { return promise.isCanceled(); }));
        }));
}

void TClientSearch::cancel()
{
    // The worker sees the flag between folders; whatever it still delivers is dropped.
    m_watcher.cancel();
    // After this the watcher no longer follows the old task.
    m_watcher.setFuture(QFuture<RClientSearchResult>());
}

bool TClientSearch::isRunning() const
{
    return m_watcher.isRunning();
}

TStartupClientChoice::TStartupClientChoice(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<std::optional<RClientChoice>>::finished, this, [this] {
        const QFuture<std::optional<RClientChoice>> future = m_watcher.future();
        if (future.isCanceled())
            return;
        if (future.resultCount() > 0) {
            if (const std::optional<RClientChoice> choice = future.result())
                emit chosen(*choice);
        }
        // When both signals fire, done follows chosen; done also fires when the worker returned no
        // choice.
        emit done();
    });
}

TStartupClientChoice::~TStartupClientChoice()
{
    cancel();
}

void TStartupClientChoice::start(const RStartupClientSearch &search)
{
    cancel();
    const GameClientEnvironmentFactory factory = gameClientEnvironmentFactory();
    m_watcher.setFuture(
        QtConcurrent::run([factory, search] { return chooseStartupClient(search, factory()); }));
}

void TStartupClientChoice::cancel()
{
    m_watcher.cancel();
    m_watcher.setFuture(QFuture<std::optional<RClientChoice>>());
}

bool TStartupClientChoice::isRunning() const
{
    return m_watcher.isRunning();
}
