// Checking every reference of a configuration: each file parsed once, every "${...}" and "$ref"
// resolved with the references in its targets followed. Goals: the real default configuration
// under 50 ms, a generated one of 600 files under 1 s.
#include "RealConfiguration.h"
#include "config/XCConfig.h"
#include "references/ReferenceCheck.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void checkRealConfiguration(benchmark::State &state)
{
    // The files are read once, outside the measurement, as the editor holds them.
    TXCConfig config;
    ConfigLoadOptions load;
    load.read.defaultEncoding = xeUTF8;
    config.LoadConfig(realConfigurationFolder() + QStringLiteral("/@xvm.xc"), 0, true, load);
    if (config.count() < 2) {
        state.SkipWithError("the real configuration did not load");
        return;
    }
    size_t references = 0;
    size_t findings = 0;
    for (auto _ : state) {
        TReferenceFiles files = TReferenceFiles::fromConfig(config);
        findings = checkReferences(files).size();
        benchmark::DoNotOptimize(findings);
        state.PauseTiming();
        references = 0;
        for (int i = 0; i < files.count(); ++i)
            references += referencesIn(files, i).size();
        state.ResumeTiming();
    }
    state.counters["files"] = config.count();
    state.counters["references"] = double(references);
    state.counters["findings"] = double(findings);
}
BENCHMARK(checkRealConfiguration)->Unit(benchmark::kMillisecond);

// A configuration shaped like a large community one: a boot file referring to every file, each
// file with nested sections, references to other files' sections (some through references
// there), same-file references, "$ref" objects with overrides, comments and key paths with
// stray spaces.
TReferenceFiles generatedConfiguration(int count)
{
    TReferenceFiles files(QStringLiteral("/cfg/"));
    QString boot = QStringLiteral("{\r\n");
    for (int i = 0; i < count; ++i)
        boot += QStringLiteral("  \"s%1\": ${\"d%2/f%1.xc\":\"root\"},\r\n").arg(i).arg(i % 20);
    boot += QStringLiteral("  \"end\": 0\r\n}\r\n");
    files.addFile(QStringLiteral("/cfg/@xvm.xc"), boot);
    for (int i = 0; i < count; ++i) {
        QString text = QStringLiteral("/* generated file %1 */\r\n{\r\n  \"root\": {\r\n").arg(i);
        text += QStringLiteral("    \"def\": {\r\n");
        for (int k = 0; k < 20; ++k)
            text += QStringLiteral("      \"t%1\": {\"enabled\": true, \"x\": %1, \"format\": "
                                   "\"<font color='#FFFFFF'>{{name}}</font>\"},\r\n")
                        .arg(k);
        text += QStringLiteral("      \"last\": 0\r\n    },\r\n");
        for (int k = 0; k < 12; ++k) {
            const int target = (i * 7 + k * 13 + 1) % count;
            text += QStringLiteral("    // section %1\r\n    \"r%1\": ${\"../d%2/f%3.xc\":"
                                   "\"root.def.t%4\"},\r\n")
                        .arg(k)
                        .arg(target % 20)
                        .arg(target)
                        .arg(k);
            text += QStringLiteral("    \"c%1\": ${\"root.def.t%1.enabled\"},\r\n").arg(k);
            text += QStringLiteral("    \"n%1\": ${\"root.def.t%1. enabled\"},\r\n").arg(k);
            text +=
                QStringLiteral("    \"o%1\": {\"$ref\": {\"path\": \"root.r%1\"}, \"x\": 1},\r\n")
                    .arg(k);
        }
        text += QStringLiteral("    \"last\": 0\r\n  }\r\n}\r\n");
        files.addFile(QStringLiteral("/cfg/d%1/f%2.xc").arg(i % 20).arg(i), text);
    }
    return files;
}

void checkGeneratedConfiguration(benchmark::State &state)
{
    const int count = int(state.range(0));
    size_t findings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TReferenceFiles files = generatedConfiguration(count);
        state.ResumeTiming();
        findings = checkReferences(files).size();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["files"] = count + 1;
    // One near miss per "n" key: the generated files carry stray spaces on purpose.
    state.counters["findings"] = double(findings);
}
BENCHMARK(checkGeneratedConfiguration)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runOnRealConfiguration(argc, argv);
}
