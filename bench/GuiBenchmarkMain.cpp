// The main of every benchmark that needs widgets: an application object on the offscreen
// platform unless another one is asked for. They all measure the real default configuration;
// without it they fail rather than print figures of something else.
#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char **argv)
{
    const char *input = TOLVANE_TESTDATA_DIR "/xvm-default/@xvm.xc";
    if (!QFileInfo::exists(QString::fromUtf8(input))) {
        std::fprintf(stderr, "%s: missing input %s\n", argv[0], input);
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
