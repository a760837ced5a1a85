// Another program (a game patch) rewrites all 500 files of a loaded configuration at once, as
// the editor shows it offscreen with its live reference check. Measured: the time from the
// last write to the end of the watcher's pass, with every document reloaded (the benchmark's
// time), and the longest time the event loop went without turning: during the pass
// (pass_stall_ms) and after it, while the reference check takes the new texts in
// (after_stall_ms). Goal: under a second for the whole, and no stall a user would feel.
#include "EditorLoad.h"
#include "config/XCConfig.h"
#include "document/DiskWatcher.h"
#include "document/FileDocument.h"
#include "editors/Editors.h"
#include "mainwindow/ReferenceLiveCheck.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int changedFiles = 500;

// The longest time between two turns of the event loop while it runs.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_tick.setInterval(0);
        connect(&m_tick, &QTimer::timeout, this, [this] {
            m_longest = std::max(m_longest, m_sinceTurn.nsecsElapsed());
            m_sinceTurn.restart();
        });
    }
    void start()
    {
        m_longest = 0;
        m_sinceTurn.start();
        m_tick.start();
    }
    [[nodiscard]] double stop()
    {
        m_tick.stop();
        return double(m_longest) / 1e6;
    }

private:
    QTimer m_tick;
    QElapsedTimer m_sinceTurn;
    qint64 m_longest = 0;
};

void BM_RewriteAllFiles500(benchmark::State &state)
{
    QWidget window;
    window.resize(1130, 675);
    auto *bar = new QScrollBar(Qt::Vertical, &window);
    window.show();
    const RLoadedStack loaded = loadStack(generatedConfiguration(changedFiles + 1), window, bar);
    TXCConfig &config = *loaded.config;
    TReferenceLiveCheck references(config, loaded.stack.get());
    QList<FileDocument *> documents;
    // The generated files; the real texts in them refer to further files, which are missing.
    QList<FileDocument *> rewritten;
    QList<QByteArray> originals;
    for (int i = 0; i < config.count(); ++i) {
        FileDocument *document = config.documentAt(i);
        documents << document;
        if (i == 0 || document->state() != FileDocument::State::Read)
            continue;
        QFile file(document->fileName());
        rewritten << document;
        originals << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    if (rewritten.size() != changedFiles) {
        state.SkipWithError("the generated configuration does not have 500 files");
        return;
    }
    DiskWatcher watcher(documents, TextReadOptions{});
    DiskPassReport report;
    QEventLoop loop;
    QObject::connect(&watcher, &DiskWatcher::passFinished, &loop,
                     [&](const DiskPassReport &finished) {
                         report = finished;
                         loop.quit();
                     });
    loop.exec(); // the first pass, which finds nothing new
    // A pass that never comes must not hang the run.
    QTimer guard;
    guard.setSingleShot(true);
    guard.setInterval(10'000);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    StallMeter stalls;
    double passStall = 0;
    double afterStall = 0;
    int reloaded = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        const QByteArray tail = "\r\n// patched " + QByteArray::number(round) + "\r\n";
        for (qsizetype i = 0; i < rewritten.size(); ++i) {
            QFile file(rewritten[i]->fileName());
            if (!file.open(QIODevice::WriteOnly) || file.write(originals[i] + tail) < 0) {
                state.SkipWithError("a file of the configuration could not be written");
                return;
            }
        }
        QElapsedTimer handled;
        handled.start();
        stalls.start();
        report = {};
        guard.start();
        loop.exec();
        guard.stop();
        if (report.reloaded.isEmpty()) {
            state.SkipWithError("no pass came within ten seconds");
            return;
        }
        state.SetIterationTime(double(handled.nsecsElapsed()) / 1e9);
        passStall = std::max(passStall, stalls.stop());
        // The reference check takes the new texts in a moment after the pass.
        stalls.start();
        QTimer::singleShot(TReferenceLiveCheck::RecheckDelay * 3, &loop, &QEventLoop::quit);
        loop.exec();
        afterStall = std::max(afterStall, stalls.stop());
        reloaded = int(report.reloaded.size());
    }
    if (reloaded != changedFiles)
        state.SkipWithError("the pass did not reload every changed file");
    state.counters["files"] = reloaded;
    state.counters["pass_stall_ms"] = passStall;
    state.counters["after_stall_ms"] = afterStall;
}
BENCHMARK(BM_RewriteAllFiles500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
