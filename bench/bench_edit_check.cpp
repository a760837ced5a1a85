// One keystroke in the largest file of the default configuration, offscreen: a character typed
// and taken back, each edit followed by its format check (Arg 1) or without checks (Arg 0).
// The difference is what the check on every edit costs a keystroke.
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCConfig.h"
#include "editors/XCSynEditor.h"

#include <QScrollBar>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

void BM_TypeIntoLargestFile(benchmark::State &state)
{
    QWidget window;
    window.resize(1130, 675);
    auto *box = new QWidget(&window);
    box->setGeometry(0, 0, 1109, 675);
    auto *bar = new QScrollBar(Qt::Vertical, &window);
    window.show();
    TXCConfig config;
    config.LoadConfig(QStringLiteral(TOLVANE_TESTDATA_DIR "/xvm-default/@xvm.xc"), 0, true,
                      {nullptr, bar, nullptr, box}, {});
    config.Editors()->ShowStack();
    config.SetKindValidation(fkConfig, state.range(0) != 0);
    TEditor *largest = nullptr;
    for (int i = 0; i < config.Editors()->Count(); ++i) {
        TEditor *editor = config.Editors()->Items(i);
        if (editor && (!largest || editor->text().size() > largest->text().size()))
            largest = editor;
    }
    if (!largest) {
        state.SkipWithError("no configuration");
        return;
    }
    TXCSynEditor *edit = largest->Edit();
    const long middle = edit->SendScintilla(QsciScintilla::SCI_GETLENGTH) / 2;
    for (auto _ : state) {
        edit->SendScintilla(QsciScintilla::SCI_INSERTTEXT, static_cast<unsigned long>(middle), " ");
        edit->SendScintilla(QsciScintilla::SCI_DELETERANGE, static_cast<unsigned long>(middle), 1L);
    }
    state.counters["file_chars"] = double(largest->text().size());
    state.counters["checked"] = largest->ValidInfo().HasResult ? 1 : 0;
}
BENCHMARK(BM_TypeIntoLargestFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
