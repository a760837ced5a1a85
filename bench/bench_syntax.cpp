// Colouring, offscreen: the largest real file coloured from scratch (the tokenizer alone and in
// an edit control), one keystroke in its middle with colouring and the format check on, and
// loading configurations with colouring on (Arg 1) and off (Arg 0). Colouring is off when the
// scheme resources are taken away, so the panels get no lexer at all.
#include "EditorLoad.h"
#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/SchemeLexer.h"
#include "editors/XCSynEditor.h"
#include "syntax/SyntaxTokenizer.h"

#include <QCoreApplication>
#include <QFile>
#include <QScrollBar>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

// Outside any namespace, as the resource macros need.
static void takeSchemesAway()
{
    Q_CLEANUP_RESOURCE(syntax_schemes);
}

static void bringSchemesBack()
{
    Q_INIT_RESOURCE(syntax_schemes);
}

namespace {

QByteArray largestFile()
{
    QFile file(QStringLiteral(TOLVANE_TESTDATA_DIR "/xvm-default/vehicleNames.xc"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s is missing, nothing was measured\n", qPrintable(file.fileName()));
        std::exit(1);
    }
    return file.readAll();
}

void BM_TokenizeLargestFile(benchmark::State &state)
{
    const QByteArray text = largestFile();
    const SyntaxTokenizer tokenizer(*loadSyntaxScheme(0, 0).scheme);
    std::vector<SyntaxRun> runs;
    for (auto _ : state) {
        int lineState = 0;
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = text.indexOf('\n', start);
            end = end < 0 ? text.size() : end + 1;
            lineState = tokenizer.tokenizeLine(
                lineState, QByteArrayView(text).sliced(start, end - start), runs);
            start = end;
        }
        benchmark::DoNotOptimize(lineState);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_TokenizeLargestFile)->Unit(benchmark::kMicrosecond);

// The whole file coloured anew in a control, with fold levels.
void BM_StyleLargestFileInControl(benchmark::State &state)
{
    const QByteArray text = largestFile();
    TXCSynEditor edit(nullptr, nullptr);
    edit.setUtf8(true);
    edit.resize(865, 500);
    auto lexer = TSchemeLexer::load(0, 0, QFont(QStringLiteral("Courier New"), 10));
    edit.setLexer(lexer.get());
    edit.SendScintilla(QsciScintilla::SCI_SETTEXT, text.constData());
    edit.show();
    for (auto _ : state) {
        edit.SendScintilla(QsciScintilla::SCI_CLEARDOCUMENTSTYLE);
        edit.SendScintilla(QsciScintilla::SCI_COLOURISE, 0UL, -1L);
    }
    if (edit.SendScintilla(QsciScintilla::SCI_GETENDSTYLED) != text.size())
        state.SkipWithError("the file was not coloured to its end");
    state.SetBytesProcessed(state.iterations() * text.size());
    edit.setLexer(nullptr);
}
BENCHMARK(BM_StyleLargestFileInControl)->Unit(benchmark::kMicrosecond);

// A character typed in the middle of the largest file while it is shown: the edit, its format
// check and the colouring and painting of the visible part. The character is taken back
// outside the measured time.
void BM_KeystrokeInLargestFile(benchmark::State &state)
{
    TDefaultConfigurationStack shown(true);
    TXCConfig &config = shown.config();
    TEditors &stack = shown.stack();
    const int largest = shown.largest();
    const FileDocument *document = config.documentAt(largest);
    stack.ScrollToEditor(largest);
    QCoreApplication::processEvents();
    TXCSynEditor *edit = stack.Items(largest)->ensureEdit();
    if (!qobject_cast<TSchemeLexer *>(edit->lexer()) || !edit->isVisible()) {
        state.SkipWithError("the panel is not shown or has no colouring");
        return;
    }
    const int middleLine = edit->lines() / 2;
    edit->setFirstVisibleLine(middleLine - 5);
    const auto at = static_cast<unsigned long>(
        edit->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, middleLine));
    edit->viewport()->repaint();
    long styledAfter = 0;
    for (auto _ : state) {
        edit->SendScintilla(QsciScintilla::SCI_INSERTTEXT, at, "\"");
        edit->viewport()->repaint();
        state.PauseTiming();
        styledAfter = long(edit->SendScintilla(QsciScintilla::SCI_GETENDSTYLED));
        edit->SendScintilla(QsciScintilla::SCI_DELETERANGE, at, 1L);
        edit->viewport()->repaint();
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = double(edit->SendScintilla(QsciScintilla::SCI_GETLENGTH));
    state.counters["restyled_bytes"] = double(styledAfter - long(at));
    state.counters["checked"] = document->validInfo().HasResult ? 1 : 0;
}
BENCHMARK(BM_KeystrokeInLargestFile)->Unit(benchmark::kMicrosecond);

void loadWithColouring(benchmark::State &state, const QString &boot)
{
    const bool colouring = state.range(0) != 0;
    if (!colouring)
        takeSchemesAway();
    if (loadSyntaxScheme(0, 0).ok() != colouring) {
        state.SkipWithError("the schemes are not as the run needs them");
        return;
    }
    loadIntoWindow(state, boot);
    if (!colouring)
        bringSchemesBack();
    state.counters["colouring"] = colouring ? 1 : 0;
}

void BM_LoadDefaultConfiguration(benchmark::State &state)
{
    loadWithColouring(state, QStringLiteral(TOLVANE_TESTDATA_DIR "/xvm-default/@xvm.xc"));
}
BENCHMARK(BM_LoadDefaultConfiguration)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_LoadGeneratedConfiguration600(benchmark::State &state)
{
    loadWithColouring(state, generatedConfiguration(600));
}
BENCHMARK(BM_LoadGeneratedConfiguration600)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace
