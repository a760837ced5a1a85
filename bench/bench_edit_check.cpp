// One keystroke in the largest file of the default configuration, offscreen: a character typed
// and taken back, each edit followed by its format check (Arg 1) or without checks (Arg 0).
// The difference is what the check on every edit costs a keystroke.
#include "EditorLoad.h"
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
    TXCSynEditor *edit = stack.Items(largest)->Edit();
    const long middle = edit->SendScintilla(QsciScintilla::SCI_GETLENGTH) / 2;
    for (auto _ : state) {
        edit->SendScintilla(QsciScintilla::SCI_INSERTTEXT, static_cast<unsigned long>(middle), " ");
        edit->SendScintilla(QsciScintilla::SCI_DELETERANGE, static_cast<unsigned long>(middle), 1L);
    }
    state.counters["file_chars"] = double(document->text().size());
    state.counters["checked"] = document->validInfo().HasResult ? 1 : 0;
}
BENCHMARK(BM_TypeIntoLargestFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
