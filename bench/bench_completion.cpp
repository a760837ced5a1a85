// The thesaurus at work in the largest file of the real default configuration
// (vehicleNames.xc): opening the word list, filtering it one typed character at a time, and
// building the editors' context menu with its three thesaurus parts (quick replacements and
// values, codes, macros) for a file other than the one it was last built for.
#include "RealConfiguration.h"

#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/EditorCompletion.h"
#include "editors/Editors.h"
#include "editors/ProposalList.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainWindow.h"
#include "thesaurus/Thesaurus.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// The program's own thesaurus, written out into a folder of its own.
const TThesaurus &builtinThesaurus()
{
    static QTemporaryDir folder;
    static std::unique_ptr<TThesaurus> thesaurus = [] {
        auto loaded = std::make_unique<TThesaurus>(
            folder.filePath(QStringLiteral("thesaurus.tolvane")), false, nullptr);
        loaded->Load(liEnglish);
        return loaded;
    }();
    return *thesaurus;
}

struct RLargestFile
{
    QWidget window;
    FileDocument document{realConfigurationFolder() + QStringLiteral("/vehicleNames.xc")};
    std::unique_ptr<TEditors> stack;
    TXCSynEditor *edit = nullptr;

    bool open()
    {
        window.resize(1130, 675);
        window.show();
        if (!document.load({}).ok())
            return false;
        stack = std::make_unique<TEditors>(nullptr, nullptr, TOptions{}, &window);
        stack->setGeometry(0, 0, 1109, 675);
        TEditor *editor = stack->AddSingleEditor(0, &document, QStringLiteral("vehicleNames.xc"));
        stack->ShowStack();
        edit = editor->ensureEdit();
        // A fresh line in the middle of the file, where a property would be typed.
        const int middle = edit->lines() / 2;
        edit->insertAt(QStringLiteral("    \n"), middle, 0);
        edit->setCursorPosition(middle, 4);
        return true;
    }
};

// Filling the list (the first opening in an editor) and showing it at the caret.
void BM_WordListFirstOpen(benchmark::State &state)
{
    RLargestFile file;
    if (!file.open()) {
        state.SkipWithError("vehicleNames.xc could not be read");
        return;
    }
    const TThesaurus &thesaurus = builtinThesaurus();
    TOptions options;
    for (auto _ : state) {
        TEditorCompletion completion(file.edit, &thesaurus, QStringLiteral("vehicleNames.xc"),
                                     options);
        if (!completion.showList(TEditorCompletion::WordList)) {
            state.SkipWithError("the word list did not open");
            return;
        }
        completion.list(TEditorCompletion::WordList)->view()->viewport()->repaint();
        state.PauseTiming();
        completion.closeLists();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WordListFirstOpen)->Unit(benchmark::kMillisecond);

// One typed character with the list open: the text changes, the list filters and repaints.
// The word "shadow is typed and taken back again, one key at a time.
void BM_WordListFilterStep(benchmark::State &state)
{
    RLargestFile file;
    if (!file.open()) {
        state.SkipWithError("vehicleNames.xc could not be read");
        return;
    }
    TEditorCompletion completion(file.edit, &builtinThesaurus(), QStringLiteral("vehicleNames.xc"),
                                 TOptions{});
    file.edit->insert(QStringLiteral("\""));
    file.edit->SendScintilla(QsciScintillaBase::SCI_CHARRIGHT);
    if (!completion.showList(TEditorCompletion::WordList)) {
        state.SkipWithError("the word list did not open");
        return;
    }
    TProposalList *list = completion.list(TEditorCompletion::WordList);
    const QByteArray word = "shadow";
    qsizetype typed = 0;
    bool forward = true;
    qsizetype shown = 0;
    for (auto _ : state) {
        if (forward) {
            const QChar character = QLatin1Char(word[typed]);
            QKeyEvent press(QEvent::KeyPress, character.toUpper().unicode(), Qt::NoModifier,
                            QString(character));
            QCoreApplication::sendEvent(file.edit, &press);
            if (++typed == word.size())
                forward = false;
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(file.edit, &press);
            if (--typed == 0)
                forward = true;
        }
        list->view()->viewport()->repaint();
        shown += list->shownCount();
    }
    if (!list->isVisible())
        state.SkipWithError("the list closed while filtering");
    state.counters["rows shown"] =
        benchmark::Counter(double(shown), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WordListFilterStep)->Unit(benchmark::kMillisecond);

// The editors' context menu as it opens, every time for another file than the last, so that
// the codes and macros submenus are filled anew; the caret stands on a boolean value.
void BM_ContextMenuBuild(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("TOLVANE_HOME", home.path().toUtf8());
    TMain window(realConfigurationFolder() + QStringLiteral("/@xvm.xc"));
    QEventLoop loop;
    QObject::connect(&window, &TMain::startupFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    window.show();
    loop.exec();
    if (!window.manager().stack() || !window.thesaurusLoaded()) {
        state.SkipWithError("the window did not load the configuration");
        return;
    }
    TEditors *stack = window.manager().stack();
    std::vector<TEditor *> panels;
    for (const char *name : {"hangar.xc", "battle.xc"}) {
        for (int i = 0; i < stack->Count(); ++i) {
            TEditor *editor = stack->Items(i);
            if (editor->document() &&
                QFileInfo(editor->document()->fileName()).fileName() == QLatin1String(name))
                panels.push_back(editor);
        }
    }
    if (panels.size() != 2) {
        state.SkipWithError("hangar.xc or battle.xc is missing");
        return;
    }
    for (TEditor *panel : panels) {
        TXCSynEditor *edit = panel->ensureEdit();
        edit->insertAt(QStringLiteral("\"x\": true,\n"), 1, 0);
        edit->setCursorPosition(1, 7);
    }
    auto *menu = window.findChild<QMenu *>(QStringLiteral("pmEditors"));
    std::size_t turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        panels[turn++ % 2]->SetActive(true);
        state.ResumeTiming();
        emit menu->aboutToShow();
    }
    state.counters["entries"] = double(menu->actions().size());
}
BENCHMARK(BM_ContextMenuBuild)->Unit(benchmark::kMillisecond);

} // namespace
