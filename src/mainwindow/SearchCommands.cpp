/*
 * Connects the Search menu's actions to the dialogs, to a search repeated down or up, and to the
 * list of all matches. A dialog's answers are written into the shared options, and each later
 * search reads its text and settings back from `options()`, so F3 and Shift+F3 repeat what the
 * last dialog set. Each search runs over a `TStackSearchPanels` view of the current stack, built
 * anew for that search. Its outcome becomes a beep and a status bar message. `m_scopeFromCaret`
 * carries the dialog's "from caret" choice into the one search that follows the dialog, and is
 * then set back to true.
 */
#include "mainwindow/SearchCommands.h"

#include "config/XCConfig.h"
#include "dialogs/SearchDialogs.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/SearchPanels.h"
#include "mainwindow/SearchResults.h"
#include "search/SearchDialogModel.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QApplication>
#include <QMainWindow>

namespace {

// What the dialog takes over from the active panel: its selection and the word at its caret.
TActivePanelText activePanelText(TEditor &editor)
{
    // A panel without a control has no selection or caret to read, so the word is taken at offset
    // 0, where a new control would put its caret. Without a document the word is empty.
    TActivePanelText active;
    if (!editor.hasEdit() || !editor.document()) {
        active.wordAtCaret = editor.document() ? wordAt(editor.document()->text(), 0) : QString();
        return active;
    }
    TXCSynEditor *edit = editor.ensureEdit();
    int lineFrom = 0;
    int indexFrom = 0;
    int lineTo = 0;
    int indexTo = 0;
    edit->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    active.selectedText = edit->selectedText();
    active.selectionOnOneLine = lineFrom == lineTo;
    // Scintilla gives the caret as a byte position, but `wordAt` indexes the document's UTF-16
    // text, so the caret is converted with `unitPosition` first.
    const long caret = edit->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    active.wordAtCaret =
        wordAt(editor.document()->text(), TStackSearchPanels::unitPosition(edit, caret));
    return active;
}

} // namespace

TSearchCommands::TSearchCommands(TMainActions &actions, EditorManager &editors,
                                 TSearchDialogs &dialogs, QMainWindow *window)
    : QObject(window), m_editors(editors), m_dialogs(dialogs), m_window(*window)
{
    // The list is a dock parented to the window and stays hidden until results are shown.
    m_results = new TSearchResults(*window, dialogs);
    // The rows point into the panels of the configuration they were found in.
    connect(&editors, &EditorManager::opened, m_results, &TSearchResults::clear);
    registerAll(actions);
}

void TSearchCommands::registerAll(TMainActions &actions)
{
    // Every command needs a loaded configuration. Repeating a search also needs a stored search
    // text, so F3 stays disabled until a dialog has stored one.
    const auto loaded = [this](QAction *) { return m_editors.config() != nullptr; };
    const auto repeatable = [this](QAction *) {
        return m_editors.config() != nullptr && !options().findText.isEmpty();
    };
    actions.setHandlers(
        QStringLiteral("aFind"), [this] { showDialog(false); }, loaded);
    actions.setHandlers(
        QStringLiteral("aFindReplace"), [this] { showDialog(true); }, loaded);
    actions.setHandlers(
        QStringLiteral("aFindDown"), [this] { search(false, false); }, repeatable);
    actions.setHandlers(
        QStringLiteral("aFindUp"), [this] { search(false, true); }, repeatable);
    actions.setHandlers(
        QStringLiteral("aFindInAllFiles"), [this] { findInAllFiles(); }, loaded);
}

// The dialog is filled from the stored options and from the active panel's text. On acceptance,
// `acceptSearchDialog` writes the answers into the options inside a single update and tells
// whether a search should follow.
bool TSearchCommands::askDialog(bool replaceMode)
{
    TEditors *editors = m_editors.stack();
    if (!editors)
        return false;
    // Left empty when the stack has no active panel, so the dialog gets nothing from a panel.
    std::optional<TActivePanelText> active;
    if (TEditor *editor = editors->activeEditor())
        active = activePanelText(*editor);
    TSearchDialogState state = prepareSearchDialog(options(), replaceMode, active);
    if (!m_dialogs.Execute(&m_window, state))
        return false;
    bool searchFollows = false;
    optionsSet().update([&](TOptions &o) { searchFollows = acceptSearchDialog(state, o); });
    m_scopeFromCaret = state.options.fromCaret;
    return searchFollows;
}

void TSearchCommands::showDialog(bool replaceMode)
{
    // The scope is set back after the search, so a later F3 starts from the caret again even if
    // this dialog said otherwise.
    if (askDialog(replaceMode))
        search(replaceMode, false);
    m_scopeFromCaret = true;
}

void TSearchCommands::search(bool replaceMode, bool reverse)
{
    TEditors *editors = m_editors.stack();
    if (!editors)
        return;
    const TOptions &o = options();
    TSearchRequest request;
    request.searchText = o.findText;
    request.replaceText = o.replaceText;
    request.options = o.search;
    request.replaceMode = replaceMode;
    request.reverse = reverse;
    request.scopeFromCaret = m_scopeFromCaret;
    // Folding matters only while code folding is on. With it on, `inFoldingBlocks` chooses between
    // opening folds to reach matches and passing over folded text. For example, codeFolding true
    // with inFoldingBlocks false gives skipFolded true and unfoldBlocks false. With folding off,
    // both are false.
    request.unfoldBlocks = o.codeFolding && o.search.inFoldingBlocks;
    request.skipFolded = o.codeFolding && !o.search.inFoldingBlocks;
    TStackSearchPanels panels(m_window, *editors, m_dialogs);
    const TSearchOutcome outcome = runSearch(panels, request);
    const auto status = [this](const QString &text) { m_editors.showMessage(text); };
    // A found match brings no message. Each of the other outcomes beeps and explains itself in the
    // status bar, and a replace reports its count, as in "<substitutions text> 3".
    switch (outcome.kind) {
    case TSearchOutcome::Found:
        break;
    case TSearchOutcome::NotFound:
        QApplication::beep();
        status(
            QStringLiteral("\"%1\" %2").arg(request.searchText, localized(TextId::StatusNotFound)));
        break;
    case TSearchOutcome::Replaced:
        QApplication::beep();
        status(QStringLiteral("%1 %2")
                   .arg(localized(TextId::StatusSubsUsed))
                   .arg(outcome.replaceCount));
        break;
    case TSearchOutcome::InvalidPattern:
        QApplication::beep();
        status(
            QStringLiteral("%1 %2").arg(localized(TextId::FindInvalidExpression), outcome.error));
        break;
    }
}

void TSearchCommands::findInAllFiles()
{
    // Uses the find dialog, never the replace one, and lists matches only when the dialog asks for
    // a search to follow.
    if (askDialog(false))
        listAll();
    m_scopeFromCaret = true;
}

void TSearchCommands::listAll()
{
    TEditors *editors = m_editors.stack();
    if (!editors)
        return;
    const TOptions &o = options();
    // The pattern is compiled here because `findAll` takes a ready pattern. An invalid regular
    // expression is reported in the same way `search` reports it.
    const TSearchPattern pattern(o.findText, o.search.caseSensitive, o.search.wholeWords,
                                 o.search.regex);
    if (!pattern.isValid()) {
        QApplication::beep();
        m_editors.showMessage(QStringLiteral("%1 %2").arg(localized(TextId::FindInvalidExpression),
                                                          pattern.errorText()));
        return;
    }
    TStackSearchPanels panels(m_window, *editors, m_dialogs);
    const std::vector<TFoundLine> found = findAll(panels, pattern, o.search.inHiddenFiles);
    // The results are shown even when nothing was found, so the old rows go and the caption's
    // count reads 0 before the beep.
    m_results->showResults(*editors, found);
    if (found.empty()) {
        QApplication::beep();
        m_editors.showMessage(
            QStringLiteral("\"%1\" %2").arg(o.findText, localized(TextId::StatusNotFound)));
    }
}
