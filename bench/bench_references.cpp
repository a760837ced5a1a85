// Checking every reference of a configuration: each file parsed once, every "${...}" and "$ref"
// resolved with the references in its targets followed. Goals: the real default configuration
// under 50 ms, a generated one of 600 files under 1 s; the re-check after a one-character edit
// in a file that 40 others refer to under 5 ms; a crafted file of 1 MB whose references all
// miss a key of one large object in time linear in its size (well under 1 s).
#include "RealConfiguration.h"
#include "config/XCConfig.h"
#include "references/LiveReferences.h"
#include "references/ReferenceCheck.h"

#include <QSet>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Loads the real default configuration; false, with the benchmark failed, when it did not load.
bool loadRealConfiguration(TXCConfig &config, benchmark::State &state)
{
    ConfigLoadOptions load;
    load.read.defaultEncoding = xeUTF8;
    config.LoadConfig(realConfigurationFolder() + QStringLiteral("/@xvm.xc"), 0, true, load);
    if (config.count() < 2) {
        state.SkipWithError("the real configuration did not load");
        return false;
    }
    return true;
}

void checkRealConfiguration(benchmark::State &state)
{
    // The files are read once, outside the measurement, as the editor holds them.
    TXCConfig config;
    if (!loadRealConfiguration(config, state))
        return;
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

// A configuration of a boot file, a shared file that `referring` files refer to a dozen times
// each, and as many files that refer only to themselves, which a change of the shared file must
// leave alone. The boot file's references into the referring files end in the shared one.
TReferenceFiles sharedTargetConfiguration(int referring)
{
    TReferenceFiles files(QStringLiteral("/cfg/"));
    QString boot = QStringLiteral("{\r\n");
    for (int i = 0; i < referring; ++i)
        boot += QStringLiteral("  \"r%1\": ${\"r/r%1.xc\":\"root.s0\"},\r\n  \"o%1\": "
                               "${\"o/o%1.xc\":\"root\"},\r\n")
                    .arg(i);
    boot += QStringLiteral("  \"end\": 0\r\n}\r\n");
    files.addFile(QStringLiteral("/cfg/@xvm.xc"), boot);
    QString shared = QStringLiteral("{\r\n  \"def\": {\r\n");
    for (int k = 0; k < 60; ++k)
        shared += QStringLiteral("    \"t%1\": {\"enabled\": true, \"x\": %1, \"format\": "
                                 "\"<font color='#FFFFFF'>{{name}}</font>\"},\r\n")
                      .arg(k);
    shared += QStringLiteral("    \"last\": 0\r\n  }\r\n}\r\n");
    files.addFile(QStringLiteral("/cfg/shared.xc"), shared);
    for (int i = 0; i < referring; ++i) {
        QString text = QStringLiteral("{\r\n  \"root\": {\r\n");
        for (int k = 0; k < 12; ++k)
            text += QStringLiteral("    \"s%1\": ${\"../shared.xc\":\"def.t%2\"},\r\n"
                                   "    \"e%1\": ${\"root.s%1.enabled\"},\r\n")
                        .arg(k)
                        .arg((i + k) % 60);
        text += QStringLiteral("    \"last\": 0\r\n  }\r\n}\r\n");
        files.addFile(QStringLiteral("/cfg/r/r%1.xc").arg(i), text);
        QString other = QStringLiteral("{\r\n  \"root\": {\r\n");
        for (int k = 0; k < 12; ++k)
            other +=
                QStringLiteral("    \"s%1\": {\"x\": %1},\r\n    \"e%1\": ${\"root.s%1.x\"},\r\n")
                    .arg(k);
        other += QStringLiteral("    \"last\": 0\r\n  }\r\n}\r\n");
        files.addFile(QStringLiteral("/cfg/o/o%1.xc").arg(i), other);
    }
    return files;
}

// The text with one character changed, as a keystroke changes it: a digit of a value, in turn
// to two others, so that every round re-checks a text that really differs.
QString oneCharacterEdit(const QString &text, qsizetype at, int round)
{
    QString edited = text;
    edited[at] = QChar(u'7' + round % 2);
    return edited;
}

void recheckAfterOneCharacterEdit(benchmark::State &state)
{
    const int referring = int(state.range(0));
    TLiveReferences live(sharedTargetConfiguration(referring));
    const int shared = live.files().indexOf(QStringLiteral("/cfg/shared.xc"));
    const QString text = live.files().file(shared).text;
    const qsizetype digit = text.indexOf(QStringLiteral("\"x\": 5")) + 5;
    size_t rechecked = 0;
    int round = 0;
    for (auto _ : state) {
        live.setText(shared, oneCharacterEdit(text, digit, round++));
        rechecked = live.recheck().size();
        benchmark::DoNotOptimize(rechecked);
    }
    // The shared file, the files that refer to it, and the boot file, whose references into
    // the referring files end in the shared one; none of the others.
    if (rechecked != size_t(referring + 2)) {
        state.SkipWithError("the edit re-checked other files than those that lead into it");
        return;
    }
    state.counters["files"] = live.files().count();
    state.counters["rechecked"] = double(rechecked);
    state.counters["broken"] = live.brokenCount();
}
BENCHMARK(recheckAfterOneCharacterEdit)->Arg(40)->Unit(benchmark::kMillisecond);

// The same in the real default configuration, in the file the most other files refer to.
void recheckRealConfigurationAfterOneCharacterEdit(benchmark::State &state)
{
    TXCConfig config;
    if (!loadRealConfiguration(config, state))
        return;
    TLiveReferences live(TReferenceFiles::fromConfig(config));
    TReferenceFiles &files = live.files();
    std::vector<QSet<int>> referrers(size_t(files.count()));
    for (int file = 0; file < files.count(); ++file)
        for (const RReference &reference : referencesIn(files, file))
            if (const int target =
                    reference.file.isEmpty() ? file : files.resolveFile(file, reference.file);
                target >= 0 && target != file)
                referrers[size_t(target)].insert(file);
    int target = 0;
    for (int file = 1; file < files.count(); ++file)
        if (referrers[size_t(file)].size() > referrers[size_t(target)].size())
            target = file;
    const QString text = files.file(target).text;
    // A blank at the start, there and gone again: the texts differ, the values do not.
    size_t rechecked = 0;
    int round = 0;
    for (auto _ : state) {
        live.setText(target, round++ % 2 ? text : QStringLiteral(" ") + text);
        rechecked = live.recheck().size();
        benchmark::DoNotOptimize(rechecked);
    }
    state.counters["files"] = files.count();
    state.counters["referring"] = double(referrers[size_t(target)].size());
    state.counters["rechecked"] = double(rechecked);
}
BENCHMARK(recheckRealConfigurationAfterOneCharacterEdit)->Unit(benchmark::kMillisecond);

// One object of N keys and N references to a key it does not have, in one file of about
// `state.range(0)` bytes: each miss looks for a key that folds alike, which must not cost a
// walk over all N keys. Half the references miss outright, half name a key in another letter
// case.
void checkManyMissesInOneLargeObject(benchmark::State &state)
{
    const qsizetype size = state.range(0);
    // About 13 bytes per key and as many per reference.
    const int count = int(size / 26);
    QString text = QStringLiteral("{\"o\": {");
    text.reserve(size + 64);
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("\"k%1\": 0, ").arg(i);
    text += QStringLiteral("\"end\": 0},\n\"r\": [");
    for (int i = 0; i < count; ++i)
        text += i % 2 ? QStringLiteral("${\"o.K%1\"}, ").arg(i) : QStringLiteral("${\"o.q\"}, ");
    text += QStringLiteral("0]}");
    size_t findings = 0;
    for (auto _ : state) {
        TReferenceFiles files(QStringLiteral("/cfg/"));
        files.addFile(QStringLiteral("/cfg/@xvm.xc"), text);
        findings = checkReferences(files).size();
        benchmark::DoNotOptimize(findings);
    }
    if (findings != size_t(count)) {
        state.SkipWithError("the crafted file did not give one finding per reference");
        return;
    }
    state.counters["bytes"] = double(text.size());
    state.counters["references"] = double(count);
}
BENCHMARK(checkManyMissesInOneLargeObject)
    ->Arg(256 * 1024)
    ->Arg(1024 * 1024)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runOnRealConfiguration(argc, argv);
}
