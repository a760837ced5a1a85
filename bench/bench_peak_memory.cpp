// Peak memory of the editor loading a configuration: 600 files with the real configuration's
// texts, and one boot file of 50 MB on a single line. The counters give the text's size, the
// growth of the peak resident memory over the resident memory before the load, and their ratio;
// the aim is a peak under four times the text plus a fixed overhead.
#include "EditorLoad.h"

#include "editors/Editor.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

double statusMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Starts a new peak: the kernel sets the high-water mark back to the resident memory of now.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

double folderMegabytes(const QString &folder)
{
    qint64 bytes = 0;
    QDirIterator files(folder, {QStringLiteral("*.xc")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        bytes += QFileInfo(files.next()).size();
    return double(bytes) / (1024.0 * 1024.0);
}

// What the user does once the configuration is shown.
enum class TAfterLoad
{
    Nothing,
    ShowAnyway, // asks every panel that withholds its control for it
};

void measurePeak(benchmark::State &state, const QString &boot, double textMegabytes,
                 TAfterLoad after = TAfterLoad::Nothing)
{
    if (!resetPeak()) {
        state.SkipWithError("the peak resident memory cannot be reset here");
        return;
    }
    QWidget window;
    window.resize(1130, 675);
    auto *bar = new QScrollBar(Qt::Vertical, &window);
    bar->setGeometry(1109, 0, 21, 675);
    window.show();
    QCoreApplication::processEvents();
    double growth = 0;
    int files = 0;
    for (auto _ : state) {
        state.PauseTiming();
        (void)resetPeak();
        const double before = statusMegabytes("VmRSS");
        state.ResumeTiming();
        RLoadedStack stack = loadStack(boot, window, bar);
        stack.stack->repaint();
        QCoreApplication::processEvents();
        if (after == TAfterLoad::ShowAnyway) {
            int withheld = 0;
            for (int i = 0; i < stack.stack->Count(); ++i) {
                if (TEditor *editor = stack.stack->Items(i); editor && editor->longLineNotice()) {
                    editor->showAnyway();
                    ++withheld;
                }
            }
            if (withheld == 0) {
                state.SkipWithError("no panel withholds its control");
                break;
            }
            stack.stack->repaint();
            QCoreApplication::processEvents();
        }
        state.PauseTiming();
        growth = statusMegabytes("VmHWM") - before;
        files = stack.stack->Count();
        stack = {};
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["files"] = files;
    state.counters["text_MB"] = textMegabytes;
    state.counters["peak_growth_MB"] = growth;
    state.counters["peak_per_text"] = textMegabytes > 0 ? growth / textMegabytes : 0;
}

void BM_PeakMemoryGeneratedConfiguration600(benchmark::State &state)
{
    const QString boot = generatedConfiguration(600);
    measurePeak(state, boot, folderMegabytes(QFileInfo(boot).absolutePath()));
}
BENCHMARK(BM_PeakMemoryGeneratedConfiguration600)->Unit(benchmark::kMillisecond)->Iterations(1);

// A boot file of one line: a single string member of 50 MB.
void measureOneLine50MB(benchmark::State &state, TAfterLoad after)
{
    QTemporaryDir folder;
    const QString boot = folder.filePath(QStringLiteral("@xvm.xc"));
    {
        QFile file(boot);
        const qsizetype size = 50 * 1024 * 1024;
        QByteArray text = "{\"a\":\"";
        text += QByteArray(size - 9, 'x');
        text += "\"}";
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush()) {
            state.SkipWithError("the 50 MB file cannot be written");
            return;
        }
    }
    measurePeak(state, boot, double(QFileInfo(boot).size()) / (1024.0 * 1024.0), after);
}

void BM_PeakMemoryOneLine50MB(benchmark::State &state)
{
    measureOneLine50MB(state, TAfterLoad::Nothing);
}
BENCHMARK(BM_PeakMemoryOneLine50MB)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same file after "Show anyway": the cost the user chooses.
void BM_PeakMemoryOneLine50MBShownAnyway(benchmark::State &state)
{
    measureOneLine50MB(state, TAfterLoad::ShowAnyway);
}
BENCHMARK(BM_PeakMemoryOneLine50MBShownAnyway)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
