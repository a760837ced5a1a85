// The checkers against RapidJSON's and simdjson's validation of the same canonical text, on the
// real default configuration and on a generated 50 MB document, the re-check of the largest
// real file after an edit, and the whole `tolvane check` process against plain programs: one
// that starts and ends, and one that validates the generated file with RapidJSON.
#include "Process.h"
#include "RatioReport.h"
#include "RealConfiguration.h"
#include "document/TextCodec.h"
#include "json/JsonReader.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <rapidjson/reader.h>
#include <simdjson.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const QString defaultFolder = realConfigurationFolder();

// One document in the forms each reader takes: UTF-8 bytes, simdjson's padded copy, and the
// UTF-16 text the editor holds.
struct Document
{
    QByteArray utf8;
    simdjson::padded_string padded;
    QString text;

    explicit Document(QByteArray bytes)
        : utf8(std::move(bytes)), padded(utf8.constData(), size_t(utf8.size())),
          text(QString::fromUtf8(utf8))
    {
    }
};

QStringList defaultFiles()
{
    return QDir(defaultFolder).entryList({QStringLiteral("*.xc")}, QDir::Files, QDir::Name);
}

// The real configuration as the editor holds it: one UTF-16 text per file, as written.
const std::vector<QString> &realTexts()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> result;
        for (const QString &name : defaultFiles()) {
            const Result<DecodedText> text = readTextFile(defaultFolder + u'/' + name, {});
            result.push_back(text ? text.value().text : QString());
        }
        return result;
    }();
    return texts;
}

qint64 realUtf8Size()
{
    qint64 size = 0;
    for (const QString &text : realTexts())
        size += text.toUtf8().size();
    return size;
}

// The real configuration in the canonical notation, all files in one array: comments gone,
// unquoted texts quoted and reference objects written as plain objects.
const Document &realCanonical()
{
    static const Document document = [] {
        QString text = QStringLiteral("[");
        for (const QString &file : realTexts()) {
            const RSOResult parsed = ParseJSON(file);
            if (text.size() > 1)
                text += u',';
            text += parsed.Value ? parsed.Value->toJson(2) : QStringLiteral("null");
        }
        text += u']';
        return Document(text.toUtf8());
    }();
    return document;
}

// About 50 MB of canonical JSON shaped like configuration data: nested objects of settings
// with strings (some escaped), integers, fractions, booleans and arrays.
const Document &generated()
{
    static const Document document = [] {
        QByteArray out;
        out.reserve(51 * 1024 * 1024);
        out += "[\n";
        for (int i = 0; out.size() < 50 * 1024 * 1024; ++i) {
            if (i > 0)
                out += ",\n";
            const QByteArray n = QByteArray::number(i);
            out += "  {\n    \"name\": \"item_" + n + "\",\n";
            out += "    \"format\": \"<font color='#FFFFFF'>{{nick}} \\\"" + n +
                   "\\\"</font>\\n\\u0416\",\n";
            out += "    \"enabled\": " + QByteArray(i % 3 ? "true" : "false") + ",\n";
            out += "    \"alpha\": " + QByteArray::number(i % 100) + ",\n";
            out += "    \"scale\": " + QByteArray::number(0.25 * (i % 17), 'f', 2) + ",\n";
            out += "    \"shadow\": {\"distance\": 1, \"angle\": 45, \"color\": null, "
                   "\"strength\": 1.5e2},\n";
            out += "    \"list\": [1, 2, 3, \"four\", [5, 6], {\"seven\": 7}]\n  }";
        }
        out += "\n]\n";
        return Document(out);
    }();
    return document;
}

// The generated document as a file in a temporary folder, for the whole-process comparison.
std::string generatedFile()
{
    static QTemporaryDir folder;
    static const std::string name = [] {
        const QString file = folder.path() + QStringLiteral("/generated.json");
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(generated().utf8) != generated().utf8.size())
            return std::string();
        return file.toStdString();
    }();
    return name;
}

const Document &input(int which)
{
    return which == 0 ? realCanonical() : generated();
}

void setBytes(benchmark::State &state, qint64 bytesPerIteration)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * bytesPerIteration);
}

void validateCanonical(benchmark::State &state)
{
    const Document &document = input(int(state.range(0)));
    for (auto _ : state) {
        const RSOError error = ValidateJSON(document.text, true);
        if (error.Failed)
            state.SkipWithError("rejected");
        benchmark::DoNotOptimize(error);
    }
    setBytes(state, document.utf8.size());
}

// The same check of the file's UTF-8 bytes in place, as `tolvane check` reads a UTF-8 file.
void validateCanonicalUtf8(benchmark::State &state)
{
    const Document &document = input(int(state.range(0)));
    for (auto _ : state) {
        const RSOError error = ValidateJSON(QByteArrayView(document.utf8), true);
        if (error.Failed)
            state.SkipWithError("rejected");
        benchmark::DoNotOptimize(error);
    }
    setBytes(state, document.utf8.size());
}

void validateExtended(benchmark::State &state)
{
    const Document &document = input(int(state.range(0)));
    for (auto _ : state) {
        const RSOError error = ValidateJSON(document.text, false);
        if (error.Failed)
            state.SkipWithError("rejected");
        benchmark::DoNotOptimize(error);
    }
    setBytes(state, document.utf8.size());
}

void parseJson(benchmark::State &state)
{
    const Document &document = input(int(state.range(0)));
    for (auto _ : state) {
        const RSOResult result = ParseJSON(document.text);
        if (!result.Value)
            state.SkipWithError("rejected");
        benchmark::DoNotOptimize(result);
    }
    setBytes(state, document.utf8.size());
}

void rapidjsonValidate(benchmark::State &state)
{
    const Document &document = input(int(state.range(0)));
    for (auto _ : state) {
        rapidjson::Reader reader;
        rapidjson::BaseReaderHandler<> handler;
        rapidjson::StringStream stream(document.utf8.constData());
        if (reader.Parse(stream, handler).IsError())
            state.SkipWithError("rejected");
    }
    setBytes(state, document.utf8.size());
}

void simdjsonValidate(benchmark::State &state)
{
    const Document &document = input(int(state.range(0)));
    simdjson::dom::parser parser;
    // The first parse sizes the parser's buffers; only the reuse is measured, as for the others.
    if (parser.parse(document.padded).error())
        state.SkipWithError("rejected");
    for (auto _ : state) {
        auto result = parser.parse(document.padded);
        if (result.error())
            state.SkipWithError("rejected");
        benchmark::DoNotOptimize(result);
    }
    setBytes(state, document.utf8.size());
}

// What it costs to get the editor's UTF-16 text from the file's bytes.
void convertFromUtf8(benchmark::State &state)
{
    const Document &document = input(int(state.range(0)));
    for (auto _ : state) {
        QString text = QString::fromUtf8(document.utf8);
        benchmark::DoNotOptimize(text);
    }
    setBytes(state, document.utf8.size());
}

// The real files' bytes as read, each checked in place as on loading.
void validateRealFilesUtf8(benchmark::State &state)
{
    static const std::vector<QByteArray> files = [] {
        std::vector<QByteArray> result;
        for (const QString &text : realTexts())
            result.push_back(text.toUtf8());
        return result;
    }();
    for (auto _ : state) {
        for (const QByteArray &bytes : files) {
            const RSOError error = ValidateJSON(QByteArrayView(bytes), false);
            if (error.Failed)
                state.SkipWithError("rejected");
            benchmark::DoNotOptimize(error);
        }
    }
    setBytes(state, realUtf8Size());
}

// The real files as written (comments, references), each checked as after an edit. Only the
// extended notation: the canonical one stops at the comment that opens every file.
void validateRealFiles(benchmark::State &state)
{
    for (auto _ : state) {
        for (const QString &text : realTexts()) {
            const RSOError error = ValidateJSON(text, false);
            if (error.Failed)
                state.SkipWithError("rejected");
            benchmark::DoNotOptimize(error);
        }
    }
    setBytes(state, realUtf8Size());
}

void parseRealFiles(benchmark::State &state)
{
    for (auto _ : state) {
        for (const QString &text : realTexts()) {
            RSOResult result = ParseJSON(text);
            benchmark::DoNotOptimize(result);
        }
    }
    setBytes(state, realUtf8Size());
}

// The largest real file, checked again as after a keystroke: in UTF-8 bytes, as the editor
// reads its edit control's buffer (bench_edit_check measures that path in the editor itself).
void recheckVehicleNames(benchmark::State &state)
{
    const Result<DecodedText> text =
        readTextFile(defaultFolder + QStringLiteral("/vehicleNames.xc"), {});
    if (!text) {
        state.SkipWithError("vehicleNames.xc not readable");
        return;
    }
    const QByteArray bytes = text.value().text.toUtf8();
    for (auto _ : state) {
        const RSOError error = ValidateJSON(QByteArrayView(bytes), false);
        benchmark::DoNotOptimize(error);
    }
    setBytes(state, bytes.size());
}

void processPlainProgram(benchmark::State &state)
{
    const std::vector<std::string> arguments = {TOLVANE_BINARY_DIR "/bin/plain_program"};
    for (auto _ : state)
        if (runProcess(arguments) != 0)
            state.SkipWithError("plain_program did not run");
}

// The same program linked with Qt Core, as tolvane is: the share of start-up that is the
// libraries' loading.
void processPlainQtProgram(benchmark::State &state)
{
    const std::vector<std::string> arguments = {TOLVANE_BINARY_DIR "/bin/plain_qt_program"};
    for (auto _ : state)
        if (runProcess(arguments) != 0)
            state.SkipWithError("plain_qt_program did not run");
}

void processTolvaneVersion(benchmark::State &state)
{
    const std::vector<std::string> arguments = {TOLVANE_BINARY_DIR "/bin/tolvane", "version"};
    for (auto _ : state)
        if (runProcess(arguments) != 0)
            state.SkipWithError("tolvane version failed");
}

void processTolvaneCheck(benchmark::State &state)
{
    const std::vector<std::string> arguments = {TOLVANE_BINARY_DIR "/bin/tolvane", "check",
                                                TOLVANE_TESTDATA_DIR "/xvm-default/@xvm.xc"};
    for (auto _ : state)
        if (runProcess(arguments) != 0)
            state.SkipWithError("tolvane check did not pass");
}

void processTolvaneFiles(benchmark::State &state)
{
    const std::vector<std::string> arguments = {TOLVANE_BINARY_DIR "/bin/tolvane", "files",
                                                TOLVANE_TESTDATA_DIR "/xvm-default/@xvm.xc"};
    for (auto _ : state)
        if (runProcess(arguments) != 0)
            state.SkipWithError("tolvane files failed");
}

// The whole `tolvane check --canonical` of the generated 50 MB file, and the plain program that
// reads it in one go and validates it with RapidJSON.
void processTolvaneCheck50MB(benchmark::State &state)
{
    const std::string file = generatedFile();
    if (file.empty()) {
        state.SkipWithError("the generated file could not be written");
        return;
    }
    const std::vector<std::string> arguments = {TOLVANE_BINARY_DIR "/bin/tolvane", "check",
                                                "--canonical", file};
    for (auto _ : state)
        if (runProcess(arguments) != 0)
            state.SkipWithError("tolvane check --canonical did not pass");
}

void processRapidjsonCheck50MB(benchmark::State &state)
{
    const std::string file = generatedFile();
    if (file.empty()) {
        state.SkipWithError("the generated file could not be written");
        return;
    }
    const std::vector<std::string> arguments = {TOLVANE_BINARY_DIR "/bin/plain_rapidjson_check",
                                                file};
    for (auto _ : state)
        if (runProcess(arguments) != 0)
            state.SkipWithError("plain_rapidjson_check did not pass");
}

const char *const inputNames[] = {"real", "50MB"};

// Prints, after the usual report, the speed of every reader on each input and its ratio to
// RapidJSON's validation of the same text.
class TableReporter : public RatioReporter
{
public:
    TableReporter()
        : RatioReporter({
              {"check --canonical 50MB / RapidJSON program", "processTolvaneCheck50MB/real_time",
               "processRapidjsonCheck50MB/real_time", false, "at most 1.00x"},
              {"check of the default config - version", "processTolvaneCheck/real_time",
               "processTolvaneVersion/real_time", true, "at most 3 ms"},
              {"version / plain Qt program", "processTolvaneVersion/real_time",
               "processPlainQtProgram/real_time", false, "start-up of our libraries"},
              {"re-check of vehicleNames.xc", "recheckVehicleNames", "", false, "under 0.1 ms"},
          })
    {
    }

protected:
    void onRun(const Run &run) override
    {
        const auto bytes = run.counters.find("bytes_per_second");
        if (bytes != run.counters.end())
            m_speeds[run.benchmark_name()] = double(bytes->second) / 1e6;
    }

    void printExtra() override
    {
        std::printf("\n%-22s %12s %12s %10s %10s\n", "reader", "input", "MB/s", "RapidJSON",
                    "ratio");
        for (int which = 0; which < 2; ++which) {
            const std::string suffix = std::string("/") + char('0' + which);
            const double rapid = m_speeds[std::string("rapidjsonValidate") + suffix];
            for (const char *name :
                 {"validateCanonical", "validateCanonicalUtf8", "validateExtended", "parseJson",
                  "rapidjsonValidate", "simdjsonValidate", "convertFromUtf8"}) {
                const double speed = m_speeds[std::string(name) + suffix];
                std::printf("%-22s %12s %12.1f %10.1f %10.2f\n", name, inputNames[which], speed,
                            rapid, rapid > 0 ? speed / rapid : 0.0);
            }
        }
        std::printf("(MB are of the UTF-8 text; the checkers read the UTF-16 text the editor "
                    "holds, validateCanonicalUtf8 the bytes in place, convertFromUtf8 is the cost "
                    "of making the UTF-16 text)\n");
    }

private:
    std::map<std::string, double> m_speeds;
};

} // namespace

BENCHMARK(validateCanonical)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(validateCanonicalUtf8)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(validateExtended)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(parseJson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(rapidjsonValidate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(simdjsonValidate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(convertFromUtf8)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(validateRealFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(validateRealFilesUtf8)->Unit(benchmark::kMicrosecond);
BENCHMARK(parseRealFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(recheckVehicleNames)->Unit(benchmark::kMicrosecond);
BENCHMARK(processPlainProgram)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(processPlainQtProgram)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(processTolvaneVersion)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(processTolvaneCheck)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(processTolvaneFiles)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(processTolvaneCheck50MB)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(processRapidjsonCheck50MB)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    TableReporter reporter;
    return runOnRealConfiguration(argc, argv, &reporter);
}
