// Find and replace over the editor stack, offscreen. Find: the next match of a word that only
// the last of 600 generated files holds, searched from the start of the first panel, until its
// panel is revealed and the match selected. Replace: every "true" of the real default
// configuration, in every panel, confirmed once with "Yes to all".
#include "EditorLoad.h"
#include "RealConfiguration.h"

#include "dialogs/SearchDialogs.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/SearchPanels.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <cstdio>

#include <benchmark/benchmark.h>

namespace {

// The question answered at once with "Yes to all", counting how often it was asked.
class TYesToAll final : public TSearchDialogs
{
public:
    bool Execute(QWidget *, TSearchDialogState &) override { return false; }
    TReplaceAnswer ConfirmReplace(QWidget *, const QRect &, const QRect &) override
    {
        ++asked;
        return raReplaceAll;
    }
    int asked = 0;
};

struct RWindow
{
    QWidget window;
    QScrollBar *bar;

    RWindow() : bar(new QScrollBar(Qt::Vertical, &window))
    {
        window.resize(1130, 675);
        bar->setGeometry(1109, 0, 21, 675);
        window.show();
        QCoreApplication::processEvents();
    }
};

void BM_FindInLastOf600(benchmark::State &state)
{
    RWindow window;
    const RLoadedStack loaded = loadStack(generatedConfiguration(600), window.window, window.bar);
    QCoreApplication::processEvents();
    TEditors &stack = *loaded.stack;
    // The generated files refer to files that do not exist there; their panels are hidden, so
    // the word goes into the last panel that is shown.
    const int last = stack.LastShown();
    FileDocument *lastDocument = stack.Items(last)->document();
    lastDocument->replace(lastDocument->text().size(), 0, u"\r\n// zanzibarOnlyHere\r\n");
    TSearchRequest request;
    request.searchText = QStringLiteral("zanzibarOnlyHere");
    request.options.inAllConfig = true;
    int foundIn = -1;
    for (auto _ : state) {
        state.PauseTiming();
        stack.Items(0)->SetActive(true);
        stack.ScrollToEditor(0);
        stack.Items(0)->ensureEdit()->SendScintilla(QsciScintilla::SCI_GOTOPOS, 0UL);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        TStackSearchPanels panels(window.window, stack, desktopSearchDialogs());
        const TSearchOutcome outcome = runSearch(panels, request);
        stack.repaint();
        foundIn = outcome.panel;
    }
    if (foundIn != last) {
        std::fprintf(stderr, "found in %d of %d; last text holds it: %d, shown: %d\n", foundIn,
                     stack.Count(), int(lastDocument->text().contains(request.searchText)),
                     int(stack.Items(last)->Shown()));
        state.SkipWithError("the word was not found in the last panel");
    }
    state.counters["files"] = stack.Count();
}
BENCHMARK(BM_FindInLastOf600)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ReplaceAllInDefaultConfiguration(benchmark::State &state)
{
    RWindow window;
    TYesToAll answers;
    TSearchRequest request;
    request.searchText = QStringLiteral("true");
    request.replaceText = QStringLiteral("false");
    request.replaceMode = true;
    request.options.inAllConfig = true;
    request.options.wholeWords = true;
    request.options.caseSensitive = true;
    int replaced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RLoadedStack loaded = loadStack(realConfigurationFolder() + QStringLiteral("/@xvm.xc"),
                                        window.window, window.bar);
        loaded.stack->Items(0)->SetActive(true);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        TStackSearchPanels panels(window.window, *loaded.stack, answers);
        replaced = runSearch(panels, request).replaceCount;
        loaded.stack->repaint();
        state.PauseTiming();
        loaded = {};
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (replaced == 0 || answers.asked != int(state.iterations()))
        state.SkipWithError("nothing was replaced, or the question was not asked once a run");
    state.counters["replaced"] = replaced;
}
BENCHMARK(BM_ReplaceAllInDefaultConfiguration)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
