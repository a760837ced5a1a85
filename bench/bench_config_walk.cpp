// The reference walk over the real default configuration and over generated ones of growing
// size; the complexity fit shows whether the cost grows linearly with the number of files. The
// whole `tolvane files` process on generated trees of 500 and 4000 files is compared with a
// plain C++ program that reads each file and extracts its references; the cost per file is the
// growth of the time from 500 to 4000 files over the 3500 files added, start-up left out.
#include "Process.h"
#include "RatioReport.h"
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
    ->Arg(4000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void processTolvaneFiles(benchmark::State &state)
{
    const std::vector<std::string> arguments = {
        TOLVANE_BINARY_DIR "/bin/tolvane", "files",
        generatedConfiguration(int(state.range(0))).toStdString()};
    for (auto _ : state)
        if (runProcess(arguments) != 0)
            state.SkipWithError("tolvane files failed");
}
BENCHMARK(processTolvaneFiles)->Arg(500)->Arg(4000)->UseRealTime()->Unit(benchmark::kMillisecond);

void processPlainWalk(benchmark::State &state)
{
    const std::vector<std::string> arguments = {
        TOLVANE_BINARY_DIR "/bin/plain_walk",
        generatedConfiguration(int(state.range(0))).toStdString()};
    for (auto _ : state)
        if (runProcess(arguments) != 0)
            state.SkipWithError("plain_walk failed");
}
BENCHMARK(processPlainWalk)->Arg(500)->Arg(4000)->UseRealTime()->Unit(benchmark::kMillisecond);

class WalkReporter : public RatioReporter
{
public:
    WalkReporter()
        : RatioReporter({
              {"files, 500 files / plain walk", "processTolvaneFiles/500/real_time",
               "processPlainWalk/500/real_time", false, "whole process"},
              {"files, 4000 files / plain walk", "processTolvaneFiles/4000/real_time",
               "processPlainWalk/4000/real_time", false, "whole process"},
          })
    {
    }

protected:
    void printExtra() override
    {
        const auto perFile = [this](const char *program) {
            const double small = milliseconds(std::string(program) + "/500/real_time");
            const double large = milliseconds(std::string(program) + "/4000/real_time");
            return small < 0 || large < 0 ? -1.0 : (large - small) * 1e3 / 3500;
        };
        const double tolvane = perFile("processTolvaneFiles");
        const double plain = perFile("processPlainWalk");
        const double walk500 = milliseconds("walkGeneratedConfiguration/500");
        const double walk4000 = milliseconds("walkGeneratedConfiguration/4000");
        std::printf("per file from 500 to 4000 files: tolvane files %.2f us, plain walk %.2f us, "
                    "ratio %.2fx (goal: at most 2x)\n",
                    tolvane, plain, plain > 0 ? tolvane / plain : 0.0);
        if (walk500 > 0 && walk4000 > 0)
            std::printf("in-process walk per file: %.2f us at 500 files, %.2f us at 4000 "
                        "(linear when equal)\n",
                        walk500 * 1e3 / 500, walk4000 * 1e3 / 4000);
    }
};

} // namespace

int main(int argc, char **argv)
{
    WalkReporter reporter;
    return runOnRealConfiguration(argc, argv, &reporter);
}
