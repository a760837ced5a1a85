// What following references costs on the real default configuration, from the panels' texts
// as a command reads them: "Find references" on the key most references lead to, and going to
// the target of the last reference of the file with the most. Goals: both well under 50 ms, so
// that a key press gets its answer without a felt pause.
#include "RealConfiguration.h"
#include "config/XCConfig.h"
#include "references/ReferenceCheck.h"
#include "references/ReferenceNavigation.h"

#include <benchmark/benchmark.h>

#include <map>
#include <utility>

namespace {

struct RRealConfiguration
{
    TXCConfig config;
    bool loaded = false;
};

RRealConfiguration &realConfiguration()
{
    static RRealConfiguration real;
    if (!real.loaded) {
        ConfigLoadOptions load;
        load.read.defaultEncoding = xeUTF8;
        real.config.LoadConfig(realConfigurationFolder() + QStringLiteral("/@xvm.xc"), 0, true,
                               load);
        real.loaded = true;
    }
    return real;
}

void findReferencesReal(benchmark::State &state)
{
    const TXCConfig &config = realConfiguration().config;
    if (config.count() < 2) {
        state.SkipWithError("the real configuration did not load");
        return;
    }
    // The key with the most references, chosen before measuring.
    std::map<std::pair<int, qsizetype>, int> counts;
    {
        TReferenceFiles files = TReferenceFiles::fromConfig(config);
        TReferenceResolver resolver(files);
        for (int file = 0; file < files.count(); ++file)
            for (const RReference &reference : referencesIn(files, file))
                if (const RReferenceResult result = resolver.resolve(file, reference);
                    result.found() && result.keyOffset >= 0)
                    ++counts[{result.file, result.keyOffset}];
    }
    if (counts.empty()) {
        state.SkipWithError("no reference of the real configuration leads to a key");
        return;
    }
    auto most = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > most->second)
            most = it;
    const auto [file, keyOffset] = most->first;
    size_t rows = 0;
    for (auto _ : state) {
        TReferenceFiles files = TReferenceFiles::fromConfig(config);
        const std::optional<RKeyPath> path = keyPathAt(files, file, keyOffset);
        rows = path ? referencesTo(files, file, path->keyOffset).size() : 0;
        benchmark::DoNotOptimize(rows);
    }
    if (rows != size_t(most->second))
        state.SkipWithError("the key at the caret was not the one counted");
    state.counters["rows"] = double(rows);
}
BENCHMARK(findReferencesReal)->Unit(benchmark::kMillisecond);

void goToTargetReal(benchmark::State &state)
{
    const TXCConfig &config = realConfiguration().config;
    if (config.count() < 2) {
        state.SkipWithError("the real configuration did not load");
        return;
    }
    // The file with the most references, its last one under the caret.
    int largest = -1;
    qsizetype caret = -1;
    {
        TReferenceFiles files = TReferenceFiles::fromConfig(config);
        size_t most = 0;
        for (int file = 0; file < files.count(); ++file) {
            const std::vector<RReference> references = referencesIn(files, file);
            if (references.size() > most) {
                most = references.size();
                largest = file;
                caret = references.back().offset + 1;
            }
        }
    }
    if (caret < 0) {
        state.SkipWithError("no file of the real configuration holds a reference");
        return;
    }
    bool found = false;
    for (auto _ : state) {
        TReferenceFiles files = TReferenceFiles::fromConfig(config);
        const std::optional<RReference> reference = referenceAt(files, largest, caret);
        found = false;
        if (reference) {
            TReferenceResolver resolver(files);
            found = resolver.resolve(largest, *reference).found();
        }
        benchmark::DoNotOptimize(found);
    }
    if (!found)
        state.SkipWithError("the reference at the caret did not resolve");
}
BENCHMARK(goToTargetReal)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runOnRealConfiguration(argc, argv);
}
