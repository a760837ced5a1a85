// Start-up cost of the built-in thesaurus: reading it, and filling one editor's completion
// lists. Both run before the first configuration is shown, so each must stay at a few
// milliseconds.
#include "thesaurus/Thesaurus.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The creation check writes the built-in file into a fresh folder, as on a first start.
TThesaurus &builtinThesaurus()
{
    static QTemporaryDir folder;
    static std::unique_ptr<TThesaurus> thesaurus;
    if (!thesaurus) {
        thesaurus = std::make_unique<TThesaurus>(
            folder.filePath(QStringLiteral("thesaurus.tolvane")), false, nullptr);
        (void)thesaurus->Load(liEnglish);
    }
    return *thesaurus;
}

void LoadBuiltinThesaurus(benchmark::State &state)
{
    TThesaurus &thesaurus = builtinThesaurus();
    for (auto _ : state) {
        const ThLoadResult result = thesaurus.Load(liEnglish);
        if (!result.Complete)
            state.SkipWithError("the built-in thesaurus did not load completely");
    }
}
BENCHMARK(LoadBuiltinThesaurus)->Unit(benchmark::kMillisecond);

// Arguments: sort by name, show all.
void BuildFileWordList(benchmark::State &state)
{
    const TThesaurus &thesaurus = builtinThesaurus();
    QStringList insert, items;
    RColumnsBiggest biggest;
    for (auto _ : state) {
        thesaurus.BuildWordList(insert, items, biggest, state.range(0) != 0, state.range(1) != 0,
                                TThesaurus::PropertiesAndMacros, QStringLiteral("playersPanel.xc"),
                                liEnglish);
        benchmark::DoNotOptimize(insert.size());
    }
    state.counters["entries"] = double(insert.size());
}
BENCHMARK(BuildFileWordList)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BuildCodeListAndTemplates(benchmark::State &state)
{
    const TThesaurus &thesaurus = builtinThesaurus();
    QStringList insert, items;
    RColumnsBiggest biggest;
    for (auto _ : state) {
        thesaurus.BuildWordList(insert, items, biggest, false, false, TThesaurus::Codes,
                                QStringLiteral("hangar.xc"), liEnglish);
        benchmark::DoNotOptimize(thesaurus.BuildCodeTemplates(QStringLiteral("hangar.xc"), false));
    }
}
BENCHMARK(BuildCodeListAndTemplates)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
