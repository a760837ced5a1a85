// The main of every benchmark that needs widgets: an application object on the offscreen
// platform unless another one is asked for. They all measure the real default configuration.
#include "RealConfiguration.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// A benchmark program that prints figures of its own after the report defines this.
__attribute__((weak)) benchmark::BenchmarkReporter *guiBenchmarkReporter()
{
    return nullptr;
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runOnRealConfiguration(argc, argv, guiBenchmarkReporter());
}
