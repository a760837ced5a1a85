// One keystroke in the largest file of the default configuration, offscreen: a character typed
// and taken back, each edit followed by its format check (Arg 1) or without checks (Arg 0).
// The difference is what the check on every edit costs a keystroke. The check alone, as an edit
// runs it, is measured too, after a keystroke that moved the edit control's gap.
#include "EditorLoad.h"
#include "RatioReport.h"
#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"

#include <QScrollBar>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

void BM_TypeIntoLargestFile(benchmark::State &state)
{
    TDefaultConfigurationStack shown(state.range(0) != 0);
    TXCConfig &config = shown.config();
    TEditors &stack = shown.stack();
    const int largest = shown.largest();
    const FileDocument *document = config.documentAt(largest);
    TXCSynEditor *edit = stack.Items(largest)->ensureEdit();
    const long middle = edit->SendScintilla(QsciScintilla::SCI_GETLENGTH) / 2;
    for (auto _ : state) {
        edit->SendScintilla(QsciScintilla::SCI_INSERTTEXT, static_cast<unsigned long>(middle), " ");
        edit->SendScintilla(QsciScintilla::SCI_DELETERANGE, static_cast<unsigned long>(middle), 1L);
    }
    state.counters["file_chars"] = double(document->text().size());
    state.counters["checked"] = document->validInfo().HasResult ? 1 : 0;
}
BENCHMARK(BM_TypeIntoLargestFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The check that follows an edit, alone: the keystroke before it is not timed.
void BM_RecheckAfterKeystroke(benchmark::State &state)
{
    TDefaultConfigurationStack shown(true);
    FileDocument *document = shown.config().documentAt(shown.largest());
    TXCSynEditor *edit = shown.stack().Items(shown.largest())->ensureEdit();
    if (!document->validInfo().HasResult) {
        state.SkipWithError("the largest file was not checked on loading");
        return;
    }
    const long middle = edit->SendScintilla(QsciScintilla::SCI_GETLENGTH) / 2;
    bool inserted = false;
    for (auto _ : state) {
        state.PauseTiming();
        if (inserted)
            edit->SendScintilla(QsciScintilla::SCI_DELETERANGE, static_cast<unsigned long>(middle),
                                1L);
        else
            edit->SendScintilla(QsciScintilla::SCI_INSERTTEXT, static_cast<unsigned long>(middle),
                                " ");
        inserted = !inserted;
        state.ResumeTiming();
        document->recheck();
    }
    state.counters["file_chars"] = double(document->text().size());
}
BENCHMARK(BM_RecheckAfterKeystroke)->Unit(benchmark::kMicrosecond);

class EditCheckReporter : public RatioReporter
{
public:
    EditCheckReporter()
        : RatioReporter({
              {"re-check of the largest file after a keystroke", "BM_RecheckAfterKeystroke", "",
               false, "under 0.1 ms"},
          })
    {
    }

protected:
    void printExtra() override
    {
        const double checked = milliseconds("BM_TypeIntoLargestFile/1");
        const double unchecked = milliseconds("BM_TypeIntoLargestFile/0");
        if (checked >= 0 && unchecked >= 0)
            std::printf("check per edit, from keystrokes with and without checks (two edits "
                        "each): %.4f ms (goal: under 0.1 ms)\n",
                        (checked - unchecked) / 2);
    }
};

} // namespace

benchmark::BenchmarkReporter *guiBenchmarkReporter()
{
    static EditCheckReporter reporter;
    return &reporter;
}
