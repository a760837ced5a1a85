/*
 * Moves the find and replace dialogs' contents between the stored options and the dialog.
 * prepareSearchDialog() builds a state from the options and the active panel before the dialog
 * opens. acceptSearchDialog() writes that state back after OK and puts the texts at the top of
 * their histories. wordAt() finds the word at a position, such as the caret word a caller passes
 * in through TActivePanelText.
 */
#include "search/SearchDialogModel.h"

#include "search/SearchHistory.h"

TSearchDialogState prepareSearchDialog(const TOptions &options, bool replaceMode,
                                       const std::optional<TActivePanelText> &active)
{
    TSearchDialogState state;
    state.replaceMode = replaceMode;
    state.options = options.search;
    state.searchText = options.findText;
    // With "from caret" a selection on one line wins, else the caret word replaces the stored
    // text, even when that word is empty.
    if (options.search.fromCaret && active) {
        state.searchText = !active->selectedText.isEmpty() && active->selectionOnOneLine
                               ? active->selectedText
                               : active->wordAtCaret;
    }
    // A selection that is not the search text itself (a block of lines, most often) is where
    // the user wants to search.
    const bool selectionScope =
        active && !active->selectedText.isEmpty() &&
        active->selectedText.compare(state.searchText, Qt::CaseInsensitive) != 0;
    // Compared without regard to case, so a selection "Key" with the search text "key" is taken as
    // the text searched for, not as a scope.
    state.options.selectionOnly = selectionScope;
    state.selectedOnlyEnabled = selectionScope;
    // With no active panel only the whole configuration can be searched, so that box is ticked and
    // locked.
    if (!active) {
        state.options.inAllConfig = true;
        state.entireConfigEnabled = false;
    }
    state.searchHistory = SearchHistory::fromStored(options.findHistory);
    if (replaceMode) {
        state.replaceText = options.replaceText;
        state.replaceHistory = SearchHistory::fromStored(options.replaceHistory);
    }
    return state;
}

bool acceptSearchDialog(TSearchDialogState &state, TOptions &options)
{
    // The new text joins the history before it is cut to its limit, so with 20 entries stored the
    // oldest one is dropped.
    state.searchHistory = SearchHistory::withNewest(state.searchHistory, state.searchText);
    options.search = state.options;
    options.findText = state.searchText;
    options.findHistory = SearchHistory::toStored(state.searchHistory, SearchHistory::SearchLimit);
    if (state.replaceMode) {
        state.replaceHistory = SearchHistory::withNewest(state.replaceHistory, state.replaceText);
        options.replaceText = state.replaceText;
        options.replaceHistory =
            SearchHistory::toStored(state.replaceHistory, SearchHistory::ReplaceLimit);
    }
    // The options are stored even when the search text is empty; only the search that follows is
    // skipped.
    return !state.searchText.isEmpty();
}

QString wordAt(QStringView text, qsizetype position)
{
    const auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    // The position is clamped into the text; in "ab cd", positions 0 to 2 give "ab", because
    // position 2 is where that word ends.
    position = std::clamp<qsizetype>(position, 0, text.size());
    qsizetype start = position;
    while (start > 0 && isWordChar(text.at(start - 1)))
        --start;
    qsizetype end = position;
    while (end < text.size() && isWordChar(text.at(end)))
        ++end;
    return text.sliced(start, end - start).toString();
}
