#include "platform/WineRegistryFile.h"

#include <benchmark/benchmark.h>

namespace {

// A registry file shaped like a fresh Wine prefix's system.reg: many class keys, each with a
// few strings, a number and a long hex value spread over continuation lines.
QByteArray syntheticRegistry(int keys)
{
    QByteArray text =
        "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n";
    for (int i = 0; i < keys; ++i) {
        const QByteArray n = QByteArray::number(i);
        text +=
            "\n[Software\\\\Classes\\\\CLSID\\\\{" + n +
            "-0000-0000-C000-000000000046}\\\\InprocServer32] 1700000000\n#time=1d9f0c7a2b3c4d5\n"
            "@=\"C:\\\\windows\\\\system32\\\\ole32.dll\"\n"
            "\"ThreadingModel\"=\"Both\"\n"
            "\"Name\"=\"\\x41c\\x438\\x440 " +
            n +
            "\"\n"
            "\"Flags\"=dword:00000001\n"
            "\"Data\"=hex(2):25,00,53,00,79,00,73,00,74,00,65,00,6d,00,52,00,6f,00,6f,00,74,\\\n"
            "  00,25,00,5c,00,73,00,79,00,73,00,74,00,65,00,6d,00,33,00,32,00,00,00\n";
    }
    return text;
}

void parseWineRegistry(benchmark::State &state)
{
    const QByteArray text = syntheticRegistry(int(state.range(0)));
    for (auto _ : state) {
        WineRegistryFile file = WineRegistryFile::parse(text);
        benchmark::DoNotOptimize(file);
    }
    state.SetBytesProcessed(qint64(state.iterations()) * text.size());
    state.counters["MB"] = double(text.size()) / 1e6;
}
BENCHMARK(parseWineRegistry)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
