// A caret move onto a bracket and a selection of a word in vehicleNames.xc (the largest file of
// the default configuration), each followed by marking the lines on screen, the repeats count
// of the status bar and a paint; with every mark switched off (Arg 0) or on (Arg 1). The
// difference is what the marks cost a caret move.
#include "RealConfiguration.h"

#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/EditorMarks.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "textmarks/TextMarks.h"

#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

void BM_CaretMoveAndSelection(benchmark::State &state)
{
    const bool marksOn = state.range(0) != 0;
    QWidget window;
    window.resize(1130, 675);
    window.show();
    FileDocument document(realConfigurationFolder() + QStringLiteral("/vehicleNames.xc"));
    if (!document.load({}).ok()) {
        state.SkipWithError("vehicleNames.xc could not be read");
        return;
    }
    TOptions options;
    options.pairedBrackets = marksOn;
    options.repeatedWords = marksOn;
    options.colorCodes = marksOn;
    TEditors stack(nullptr, nullptr, options, &window);
    stack.setGeometry(0, 0, 1109, 675);
    TEditor *editor = stack.AddSingleEditor(0, &document, QStringLiteral("vehicleNames.xc"));
    stack.ShowStack();
    TXCSynEditor *edit = editor->ensureEdit();
    TEditorMarks *marks = edit->marks();
    marks->setStyles(marksOn);
    marks->setStyle(0, QStringLiteral("null"));
    marks->setStyle(1, QStringLiteral("china"));

    // Two lines in the middle of the file, each with a bracket after its key and a word.
    const int middle = edit->lines() / 2;
    const QString lineText = edit->text(middle);
    const int bracket = int(lineText.indexOf(QLatin1Char('{')));
    const int word = int(lineText.indexOf(QStringLiteral("short")));
    if (bracket < 0 || word < 0) {
        state.SkipWithError("the middle line of vehicleNames.xc has no { or short");
        return;
    }
    qsizetype repeats = 0;
    int step = 0;
    for (auto _ : state) {
        const int line = middle + (step++ % 2);
        edit->setCursorPosition(line, bracket + 1);
        marks->refresh();
        edit->viewport()->repaint();
        edit->setSelection(line, word, line, word + 5);
        marks->refresh();
        repeats = TextMarks::repeatsCount(edit->documentText(), edit->selectedText()).value_or(0);
        edit->viewport()->repaint();
    }
    state.counters["file_chars"] = double(document.text().size());
    state.counters["repeats"] = double(repeats);
}
BENCHMARK(BM_CaretMoveAndSelection)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
