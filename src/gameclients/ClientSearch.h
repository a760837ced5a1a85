#pragma once

#include "gameclients/ClientRows.h"
#include "gameclients/CurrentClient.h"
#include "gameclients/GameClientEnvironment.h"
#include "gameclients/WOTInfo.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>

#include <functional>

// What one search of the client list found: a row per folder, in discovery order.
struct RClientSearchResult
{
    QList<RClientRow> rows;
    QList<ClientSearchProblem> problems;
};

// Discovery and one record per found folder; stops between folders once `cancelled` says so.
[[nodiscard]] RClientSearchResult searchClientRows(int sources, bool includeTests,
                                                   const GameClientEnvironment &environment,
                                                   const std::function<bool()> &cancelled);

// Runs a search of the client list on a worker thread, so that the window keeps painting while
// several Wine prefixes are read. The result arrives on the thread of this object. A search
// that is cancelled, replaced by a new one or outlived by this object reports nothing.
class TClientSearch : public QObject
{
    Q_OBJECT

public:
    explicit TClientSearch(QObject *parent = nullptr);
    ~TClientSearch() override;

    void start(int sources, bool includeTests);
    void cancel();
    [[nodiscard]] bool isRunning() const;

signals:
    void finished(const RClientSearchResult &result);

private:
    QFutureWatcher<RClientSearchResult> m_watcher;
};

// Runs the start-up choice of the current client on a worker thread; the choice arrives on the
// thread of this object, only when something changes.
class TStartupClientChoice : public QObject
{
    Q_OBJECT

public:
    explicit TStartupClientChoice(QObject *parent = nullptr);
    ~TStartupClientChoice() override;

    void start(const RStartupClientSearch &search);
    void cancel();
    [[nodiscard]] bool isRunning() const;

signals:
    void chosen(const RClientChoice &choice);
    // The step has ended, with or without a choice.
    void done();

private:
    QFutureWatcher<std::optional<RClientChoice>> m_watcher;
};
