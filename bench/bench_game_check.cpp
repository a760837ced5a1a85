// XVM's verdict on a configuration. The whole `tolvane check --game` process on the real
// default configuration (as both the configuration and its defaults) is compared with
// `tolvane check` of it; a generated configuration of 2,000 files is checked in the process and
// in-process; and the live re-check of the window after one keystroke in a file that 40 others
// refer to, through the documents of a loaded configuration, as the window does it.
#include "Process.h"
#include "RatioReport.h"
#include "RealConfiguration.h"
#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "gameload/ConfigGameSource.h"
#include "gameload/GameCheck.h"
#include "settings/Options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// Creates the parent folders first, so names such as d3/f43.xc can be written under a fresh root;
// a failed open or short write is only reported on stderr and the benchmark carries on.
void writeText(const QString &fileName, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fileName));
}

// A configuration that XVM loads: the boot file refers to every file, each file to a block of
// a shared file and to a block of another file.
QString generatedConfiguration(int files)
{
    // Each requested size is generated once per process and kept in its own temporary folder until
    // exit, so repeated runs of the same Arg reuse the same files.
    static std::map<int, std::unique_ptr<QTemporaryDir>> made;
    auto &folder = made[files];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        const QString root = folder->path();
        // The shared file holds 50 colours c0…c49 plus "last", all under the "colors" block that
        // every generated file refers to.
        QByteArray shared = "{\r\n  \"colors\": {\r\n";
        for (int k = 0; k < 50; ++k)
            shared += "    \"c" + QByteArray::number(k) + "\": \"0x" +
                      QByteArray::number(k * 4099, 16) + "\",\r\n";
        shared += "    \"last\": \"0xFFFFFF\"\r\n  }\r\n}\r\n";
        writeText(root + QStringLiteral("/shared.xc"), shared);
        QByteArray boot = "/* generated */\r\n{\r\n";
        for (int i = 0; i < files; ++i) {
            // Files are spread over 20 folders by i % 20, e.g. i = 43 goes to d3/f43.xc.
            const QByteArray name =
                "d" + QByteArray::number(i % 20) + "/f" + QByteArray::number(i) + ".xc";
            // Picks the file whose "sub" block this one refers to; with 600 files, i = 1 gives (7
            // + 13) % 600 = 20, so f1 refers to ../d0/f20.xc.
            const int other = (i * 7 + 13) % files;
            // Paths inside a generated file start with "../" because the file sits one folder
            // below the root where shared.xc is.
            QByteArray text =
                "// a generated file\r\n{\r\n  \"value\": " + QByteArray::number(i) +
                ",\r\n  \"list\": [1, 2.5, \"three\", true, null],\r\n"
                "  \"sub\": {\"enabled\": true, \"colors\": ${\"../shared.xc\":\"colors\"}},\r\n"
                "  \"other\": ${\"../d" +
                QByteArray::number(other % 20) + "/f" + QByteArray::number(other) +
                ".xc\":\"sub\"}\r\n}\r\n";
            writeText(root + u'/' + QString::fromLatin1(name), text);
            // The boot file refers to each file's root with an empty path, and the comma is left
            // off after the last member so the object stays well formed.
            boot += "  \"f" + QByteArray::number(i) + "\": ${\"" + name + "\":\"\"}" +
                    (i + 1 < files ? "," : "") + "\r\n";
        }
        boot += "}\r\n";
        writeText(root + QStringLiteral("/@xvm.xc"), boot);
    }
    return folder->path() + QStringLiteral("/@xvm.xc");
}

const std::string tolvane = TOLVANE_BINARY_DIR "/bin/tolvane";

std::string realBoot()
{
    return (realConfigurationFolder() + QStringLiteral("/@xvm.xc")).toStdString();
}

void processCheck(benchmark::State &state)
{
    // Plain check of the real configuration, the baseline that the reporter divides the --game
    // figure by.
    const std::vector<std::string> arguments = {tolvane, "check", realBoot()};
    for (auto _ : state)
        if (runProcess(arguments) != 0)
            state.SkipWithError("tolvane check failed");
}
// Real time is used because the work happens in a child process, whose CPU time is not counted for
// this one.
BENCHMARK(processCheck)->UseRealTime()->Unit(benchmark::kMillisecond);

void processCheckGame(benchmark::State &state)
{
    const std::vector<std::string> arguments = {
        tolvane,   "check", "--game", "--defaults", realConfigurationFolder().toStdString(),
        realBoot()};
    for (auto _ : state)
        if (runProcess(arguments) != 0)
            state.SkipWithError("tolvane check --game failed");
}
BENCHMARK(processCheckGame)->UseRealTime()->Unit(benchmark::kMillisecond);

void processCheckGameGenerated(benchmark::State &state)
{
    const std::vector<std::string> arguments = {
        tolvane, "check", "--game", generatedConfiguration(int(state.range(0))).toStdString()};
    for (auto _ : state)
        if (runProcess(arguments) != 0)
            state.SkipWithError("tolvane check --game failed on the generated configuration");
}
BENCHMARK(processCheckGameGenerated)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

void checkGameRealInProcess(benchmark::State &state)
{
    const QString boot = realConfigurationFolder() + QStringLiteral("/@xvm.xc");
    for (auto _ : state) {
        // Source and checker are built anew each iteration, so nothing is carried over from one
        // check to the next.
        DiskGameSource source(defaultMaxFileSize);
        GameChecker checker(source);
        // The real configuration is checked with itself as its defaults.
        const GameVerdict verdict = checker.check(boot, boot);
        if (!verdict.loads() || !verdict.load.findings.empty())
            state.SkipWithError("the real configuration did not load cleanly");
    }
}
BENCHMARK(checkGameRealInProcess)->Unit(benchmark::kMillisecond);

// The window's re-check: 40 files refer to one shared file; a keystroke there (a digit typed
// into a number, then taken out again) and the check that follows, defaults included.
void liveRecheckAfterKeystroke(benchmark::State &state)
{
    // Static so the folder outlives each run of this function; the files are written again each
    // time it runs.
    static QTemporaryDir folder;
    const QString root = folder.path();
    QByteArray shared = "{\r\n  \"colors\": {\r\n";
    // 300 commented colours make shared.xc large enough for the re-read after a keystroke to cost
    // something.
    for (int k = 0; k < 300; ++k)
        shared += "    // colour " + QByteArray::number(k) + "\r\n    \"c" + QByteArray::number(k) +
                  "\": \"0x" + QByteArray::number(k * 4099, 16) + "\",\r\n";
    shared += "    \"n\": 1\r\n  },\r\n  \"sizes\": {\"w\": 10, \"h\": 20}\r\n}\r\n";
    writeText(root + QStringLiteral("/shared.xc"), shared);
    QByteArray boot = "{\r\n";
    for (int i = 0; i < 40; ++i) {
        writeText(root + QStringLiteral("/f%1.xc").arg(i),
                  "{\"name\": \"f" + QByteArray::number(i) +
                      "\", \"colors\": ${\"shared.xc\":\"colors\"}, \"sizes\": "
                      "${\"shared.xc\":\"sizes\"}}");
        boot += "  \"f" + QByteArray::number(i) + "\": ${\"f" + QByteArray::number(i) +
                ".xc\":\"\"},\r\n";
    }
    boot += "  \"end\": 0\r\n}\r\n";
    writeText(root + QStringLiteral("/@xvm.xc"), boot);

    TXCConfig config;
    const TOptions options;
    config.LoadConfig(
        root + QStringLiteral("/@xvm.xc"), 0, true,
        {{TXCEncoding(options.codePageDefault), options.autoDetectCodePage, defaultMaxFileSize},
         {true, true, true, true}});
    // The last document whose name ends in /shared.xc wins; -1 means none was loaded.
    int sharedIndex = -1;
    for (int i = 0; i < config.count(); ++i)
        if (config.documentAt(i)->fileName().endsWith(QStringLiteral("/shared.xc")))
            sharedIndex = i;
    if (sharedIndex < 0) {
        state.SkipWithError("the generated configuration did not load");
        return;
    }
    FileDocument *document = config.documentAt(sharedIndex);
    // Adding 5 steps over the quote, n, quote, colon and space to land on the 1, so inserting "1"
    // there makes 11 and removing one character there makes 1 again.
    const qsizetype digit = document->text().indexOf(QStringLiteral("\"n\": 1")) + 5;
    ConfigGameSource source(config, defaultMaxFileSize);
    GameChecker checker(source);
    const QString defaults = realConfigurationFolder() + QStringLiteral("/@xvm.xc");
    const QString bootName = config.bootDocument()->fileName();
    (void)checker.check(bootName, defaults);
    bool typed = false;
    for (auto _ : state) {
        // Alternating insert and removal returns the text to its starting state every two
        // iterations.
        if (typed)
            document->replace(digit, 1, QString());
        else
            document->replace(digit, 0, QStringLiteral("1"));
        typed = !typed;
        // Marks the shared document as changed in the source before the check that follows.
        source.touch(sharedIndex);
        const GameVerdict verdict = checker.check(bootName, defaults);
        if (!verdict.loads())
            state.SkipWithError("the generated configuration does not load");
    }
    // Reported as a counter so the number of loaded documents shows beside the time.
    state.counters["files"] = config.count();
}
BENCHMARK(liveRecheckAfterKeystroke)->Unit(benchmark::kMillisecond);

class GameReporter : public RatioReporter
{
public:
    // Three report rows, each with a label, the measured name, a second name or none, a flag and
    // the stated goal; only the first row names a second measurement.
    GameReporter()
        : RatioReporter({
              {"check --game / check, real configuration", "processCheckGame/real_time",
               "processCheck/real_time", true, "within 5 ms, whole process"},
              {"check --game, 2,000 generated files", "processCheckGameGenerated/2000/real_time",
               "", false, "under 1 s"},
              {"live re-check after a keystroke, 40 referrers", "liveRecheckAfterKeystroke", "",
               false, "under 5 ms"},
          })
    {
    }
};

} // namespace

int main(int argc, char **argv)
{
    GameReporter reporter;
    // The run goes through runOnRealConfiguration with this reporter, as the other benchmarks of
    // the real configuration do.
    return runOnRealConfiguration(argc, argv, &reporter);
}
