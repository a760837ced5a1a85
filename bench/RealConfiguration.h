#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>

// The real default configuration that the benchmarks measure, from the shared test data.
inline QString realConfigurationFolder()
{
    return QDir::cleanPath(QStringLiteral(TOLVANE_TESTDATA_DIR "/xvm-default"));
}

// False, after saying so on standard error, when the real configuration is missing: a figure
// measured on a missing configuration would only look like a fast program.
[[nodiscard]] inline bool realConfigurationPresent(const char *program)
{
    const QString boot = realConfigurationFolder() + QStringLiteral("/@xvm.xc");
    if (QFileInfo::exists(boot))
        return true;
    std::fprintf(stderr,
                 "%s: %s is missing, nothing was measured: the real XVM configuration comes "
                 "from the folder ../shared/testdata beside the clone (CMake's "
                 "TOLVANE_TESTDATA_DIR)\n",
                 program, qPrintable(boot));
    return false;
}

// The main of a benchmark program on the real configuration: nothing runs without it.
inline int runOnRealConfiguration(int argc, char **argv,
                                  benchmark::BenchmarkReporter *reporter = nullptr)
{
    if (!realConfigurationPresent(argv[0]))
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    return 0;
}
