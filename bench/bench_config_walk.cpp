// The reference walk over the real default configuration and over generated ones of growing
// size; the complexity fit shows whether the cost grows linearly with the number of files.
#include "RealConfiguration.h"
#include "config/ConfigInformation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// A tree shaped like a large real configuration: a boot file referring to folders of files,
// each file referring to a few others (repeats and cycles included) and holding comments.
QString generatedConfiguration(int files)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> made;
    auto &folder = made[files];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        const QString root = folder->path();
        for (int i = 0; i < files; ++i) {
            QByteArray text = "/* generated file */\r\n{\r\n";
            for (int k = 1; k <= 3; ++k) {
                const int target = (i * 7 + k * 13) % files;
                text += "  // a reference to another file\r\n";
                text += "  \"r" + QByteArray::number(k) + "\": ${\"../d" +
                        QByteArray::number(target % 20) + "/f" + QByteArray::number(target) +
                        ".xc\":\"x\"},\r\n";
            }
            text += "  \"value\": 1\r\n}\r\n";
            const QString dir = root + QStringLiteral("/d%1").arg(i % 20);
            QDir().mkpath(dir);
            QFile file(dir + QStringLiteral("/f%1.xc").arg(i));
            if (file.open(QIODevice::WriteOnly))
                file.write(text);
        }
        QByteArray boot = "{\r\n";
        for (int i = 0; i < files; i += 50)
            boot += "  \"s" + QByteArray::number(i) + "\": ${\"d" + QByteArray::number(i % 20) +
                    "/f" + QByteArray::number(i) + ".xc\":\"x\"},\r\n";
        boot += "}\r\n";
        QFile file(root + QStringLiteral("/@xvm.xc"));
        if (file.open(QIODevice::WriteOnly))
            file.write(boot);
    }
    return folder->path() + QStringLiteral("/@xvm.xc");
}

void walkRealConfiguration(benchmark::State &state)
{
    const QString boot = realConfigurationFolder() + QStringLiteral("/@xvm.xc");
    int count = 0;
    for (auto _ : state) {
        TXCConfigInformation information(boot, true);
        information.BuildFileList(0);
        count = information.Count();
    }
    state.counters["files"] = count;
}
BENCHMARK(walkRealConfiguration)->Unit(benchmark::kMillisecond);

void walkGeneratedConfiguration(benchmark::State &state)
{
    const QString boot = generatedConfiguration(int(state.range(0)));
    int count = 0;
    for (auto _ : state) {
        TXCConfigInformation information(boot, true);
        information.BuildFileList(0);
        count = information.Count();
    }
    state.counters["files"] = count;
    state.SetComplexityN(count);
}
BENCHMARK(walkGeneratedConfiguration)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runOnRealConfiguration(argc, argv);
}
