// Loading a configuration into the editor stack, offscreen: the real default configuration
// and a generated one of 600 files, each until the visible panels are painted. The counter
// rss_MB is the process's resident memory with the configuration loaded.
#include "EditorLoad.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

void BM_LoadDefaultConfiguration(benchmark::State &state)
{
    loadIntoWindow(state, QStringLiteral(TOLVANE_TESTDATA_DIR "/xvm-default/@xvm.xc"));
}
BENCHMARK(BM_LoadDefaultConfiguration)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadGeneratedConfiguration600(benchmark::State &state)
{
    loadIntoWindow(state, generatedConfiguration(600));
}
BENCHMARK(BM_LoadGeneratedConfiguration600)->Unit(benchmark::kMillisecond)->Iterations(2);

// One wheel step of the whole stack, down and back, with every panel placed again.
void BM_ScrollStack600(benchmark::State &state)
{
    QWidget window;
    window.resize(1130, 675);
    auto *bar = new QScrollBar(Qt::Vertical, &window);
    window.show();
    const RLoadedStack loaded = loadStack(generatedConfiguration(600), window, bar);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        loaded.stack->stackWheel(-120);
        loaded.stack->repaint();
        loaded.stack->stackWheel(120);
        loaded.stack->repaint();
    }
}
BENCHMARK(BM_ScrollStack600)->Unit(benchmark::kMillisecond);

} // namespace
