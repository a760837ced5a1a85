/*
 * Runs clientOfPath on the thread pool and emits found on this object's thread once the watcher
 * reports that the run has finished.
 */
#include "gameclients/ClientOfPath.h"

#include "gameclients/CurrentClient.h"
#include "gameclients/GameClientEnvironment.h"

#include <QtConcurrent/QtConcurrentRun>

TClientOfPath::TClientOfPath(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<RWOTInfo>::finished, this, [this] {
        const QFuture<RWOTInfo> future = m_watcher.future();
        // A cancelled run, or one without a result, emits nothing.
        if (!future.isCanceled() && future.resultCount() > 0)
            emit found(future.result());
    });
}

TClientOfPath::~TClientOfPath()
{
    cancel();
}

void TClientOfPath::start(const QString &path)
{
    cancel();
    // The factory is fetched here and copied into the task, which builds the environment on the
    // worker.
    const GameClientEnvironmentFactory factory = gameClientEnvironmentFactory();
    m_watcher.setFuture(
        QtConcurrent::run([factory, path] { return clientOfPath(path, factory()); }));
}

bool TClientOfPath::isRunning() const
{
    return m_watcher.isRunning();
}

void TClientOfPath::cancel()
{
    m_watcher.cancel();
    m_watcher.setFuture(QFuture<RWOTInfo>());
}
