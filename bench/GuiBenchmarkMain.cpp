// The main of every benchmark that needs widgets: an application object on the offscreen
// platform unless another one is asked for. They all measure the real default configuration.
#include "RealConfiguration.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runOnRealConfiguration(argc, argv);
}
