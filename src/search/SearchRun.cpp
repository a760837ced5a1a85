/*
 * Runs one find or replace over the panels of the stack, and collects every match for a results
 * list. runSearch builds the pattern once and takes a start panel from firstPanel. For each
 * searchable panel in the chosen direction, it gets a scope from scopeOf and then either seeks one
 * match through matchIn or hands the panel to replaceInPanel. The replace state passes from panel
 * to panel, so a replace-all or cancel answer given in one panel governs the next. findAll walks
 * each allowed panel from its start and counts lines on the way.
 */
#include "search/SearchRun.h"

namespace {

bool searchable(const TSearchPanels &panels, int index, const TSearchRequest &request)
{
    if (panels.text(index).isEmpty())
        return false;
    if (!panels.shown(index) && !request.options.inHiddenFiles)
        return false;
    return !request.replaceMode || panels.editable(index);
}

// Where the search starts and the part of the text it may match in.
struct RPanelScope
{
    qsizetype from = 0;
    qsizetype start = 0;
    qsizetype end = 0;
};

// Only the active panel is narrowed; every other panel is searched whole, starting from the end
// that faces the search. Example: text of 100 units with selection 10..15. With selectionOnly the
// scope is 10..15 and starts at 10 forwards or 15 backwards. Otherwise, with scopeFromCaret, the
// scope is 0..100 and starts at 15 forwards or 10 backwards. An empty selection under
// selectionOnly falls through to the caret rule.
RPanelScope scopeOf(const TSearchPanels &panels, int index, const TSearchRequest &request,
                    bool backwards)
{
    const qsizetype size = panels.text(index).size();
    RPanelScope scope{backwards ? size : 0, 0, size};
    if (index != panels.activeIndex())
        return scope;
    const TTextSelection selection = panels.selection(index);
    if (request.options.selectionOnly && !selection.isEmpty()) {
        scope.start = selection.start;
        scope.end = selection.end;
        scope.from = backwards ? scope.end : scope.start;
    } else if (request.scopeFromCaret) {
        // From the caret, past a selection (a match found before) in the search's direction.
        scope.from = backwards ? selection.start : selection.end;
    }
    return scope;
}

// The active panel is taken even when it is hidden or empty, and runSearch then tests it with
// searchable. A result of -1 makes runSearch's loop run zero times.
int firstPanel(const TSearchPanels &panels, const TSearchRequest &request, bool backwards)
{
    if (panels.activeIndex() >= 0)
        return panels.activeIndex();
    const int step = backwards ? -1 : 1;
    for (int i = backwards ? panels.count() - 1 : 0; i >= 0 && i < panels.count(); i += step) {
        if (panels.shown(i) || request.options.inHiddenFiles)
            return i;
    }
    return -1;
}

// The next match in the search's direction, passing over those inside folded blocks when the
// request says so.
std::optional<TTextMatch> matchIn(const TSearchPanels &panels, int index,
                                  const TSearchPattern &pattern, const TSearchRequest &request,
                                  qsizetype from, qsizetype limit, bool backwards)
{
    const QString &text = panels.text(index);
    while (true) {
        const std::optional<TTextMatch> match =
            backwards ? pattern.previous(text, from, limit) : pattern.next(text, from, limit);
        if (!match || !request.skipFolded || !panels.folded(index, match->start))
            return match;
        // A match inside a folded block is stepped over by moving `from` to its far side in the
        // search direction; the limit stays the same.
        from = backwards ? match->start : match->end();
    }
}

struct RPanelReplace
{
    int replaced = 0;
    bool metMatch = false;
    TReplaceAnswer lastAnswer = raAsk;
    qsizetype caret = 0;
};

// A `state` of raReplaceAll means no question is asked at all. The answer raReplaceAll from
// confirm turns questions off for the rest of this panel, and through lastAnswer for the following
// panels. The answer raAsk replaces this match and keeps asking.
RPanelReplace replaceInPanel(TSearchPanels &panels, int index, const TSearchPattern &pattern,
                             const TSearchRequest &request, RPanelScope scope, bool backwards,
                             TReplaceAnswer state)
{
    RPanelReplace result;
    result.lastAnswer = state;
    qsizetype at = scope.from;
    bool asking = state != raReplaceAll;
    bool began = false;
    while (true) {
        const std::optional<TTextMatch> match = matchIn(panels, index, pattern, request, at,
                                                        backwards ? scope.start : scope.end,
                                                        backwards);
        if (!match)
            break;
        result.metMatch = true;
        // A text replaced by itself would change nothing; the run ends without a question.
        if (request.searchText == request.replaceText) {
            // A lastAnswer of raCancel makes runSearch stop the whole run after this panel. The
            // comparison is between the raw search and replace texts, before any capture is
            // expanded.
            result.lastAnswer = raCancel;
            break;
        }
        TReplaceAnswer answer = raReplaceAll;
        if (state == raCancel)
            answer = raCancel;
        else if (asking)
            answer = panels.confirm(index, *match);
        result.lastAnswer = answer;
        if (answer == raCancel)
            break;
        if (answer == raSkip) {
            at = backwards ? match->start : match->end();
            continue;
        }
        if (answer == raReplaceAll)
            asking = false;
        // The undo step is opened at the first real replacement. A panel where every match is
        // skipped, or the run is cancelled, therefore gets no empty step, and endReplace runs only
        // when the step was opened.
        if (!began) {
            panels.beginReplace(index);
            began = true;
        }
        const QString with = pattern.replacementFor(*match, request.replaceText);
        panels.replace(index, match->start, match->length, with);
        ++result.replaced;
        // Forwards, the search resumes after the inserted text so it cannot match inside its own
        // replacement, and the scope's end moves by the change in length. Example: a match at 10
        // of length 3 replaced by 5 units gives at = 15, and scope.end grows by 2. Backwards,
        // positions before the match do not move, so nothing needs adjusting.
        if (backwards) {
            at = match->start;
        } else {
            at = match->start + with.size();
            scope.end += with.size() - match->length;
        }
    }
    if (began)
        panels.endReplace(index);
    // The caret goes where the run stopped. On cancel, that is the position the search for the
    // cancelled match started from.
    result.caret = at;
    return result;
}

} // namespace

TSearchOutcome runSearch(TSearchPanels &panels, const TSearchRequest &request)
{
    TSearchOutcome outcome;
    const TSearchOptions &options = request.options;
    const TSearchPattern pattern(request.searchText, options.caseSensitive, options.wholeWords,
                                 options.regex);
    if (!pattern.isValid()) {
        outcome.kind = TSearchOutcome::InvalidPattern;
        outcome.error = pattern.errorText();
        return outcome;
    }
    // The two flags combine as an exclusive or: backwards set in the options together with reverse
    // gives a forward search.
    const bool backwards = options.backwards != request.reverse;
    const int step = backwards ? -1 : 1;
    outcome.kind = request.replaceMode ? TSearchOutcome::Replaced : TSearchOutcome::NotFound;
    TReplaceAnswer state = raAsk;
    for (int i = firstPanel(panels, request, backwards); i >= 0 && i < panels.count(); i += step) {
        if (searchable(panels, i, request)) {
            if (request.unfoldBlocks)
                panels.unfold(i);
            const RPanelScope scope = scopeOf(panels, i, request, backwards);
            if (!request.replaceMode) {
                const std::optional<TTextMatch> match =
                    matchIn(panels, i, pattern, request, scope.from,
                            backwards ? scope.start : scope.end, backwards);
                if (match) {
                    panels.reveal(i);
                    // The caret sits at the match's far side in the search direction. scopeOf
                    // reads that side of the selection, so the next search from the caret starts
                    // just past this match.
                    panels.select(i, match->start, match->end(), backwards);
                    outcome.kind = TSearchOutcome::Found;
                    outcome.panel = i;
                    outcome.match = *match;
                    return outcome;
                }
                panels.select(i, scope.from, scope.from, backwards);
            } else {
                const RPanelReplace done =
                    replaceInPanel(panels, i, pattern, request, scope, backwards, state);
                if (done.metMatch)
                    state = done.lastAnswer;
                outcome.replaceCount += done.replaced;
                panels.select(i, done.caret, done.caret, backwards);
            }
        }
        // Without entire config, or when searching only a selection, the run stops after the first
        // panel visited, even if that panel was not searchable.
        if (!options.inAllConfig || options.selectionOnly)
            break;
        if (request.replaceMode && state == raCancel)
            break;
    }
    return outcome;
}

std::vector<TFoundLine> findAll(const TSearchPanels &panels, const TSearchPattern &pattern,
                                bool inHiddenFiles)
{
    std::vector<TFoundLine> found;
    if (!pattern.isValid())
        return found;
    for (int i = 0; i < panels.count(); ++i) {
        if (!panels.shown(i) && !inHiddenFiles)
            continue;
        const QString &text = panels.text(i);
        int line = 0;
        qsizetype lineStart = 0;
        qsizetype counted = 0;
        for (auto match = pattern.next(text, 0, text.size()); match;
             match = pattern.next(text, match->end(), text.size())) {
            // Lines are counted only up to each match, so a text is walked once.
            for (; counted < match->start; ++counted) {
                const QChar c = text.at(counted);
                const bool crlf =
                    c == u'\r' && counted + 1 < text.size() && text.at(counted + 1) == u'\n';
                if (c == u'\n' || (c == u'\r' && !crlf)) {
                    ++line;
                    lineStart = counted + 1;
                }
            }
            qsizetype lineEnd = lineStart;
            while (lineEnd < text.size() && text.at(lineEnd) != u'\n' && text.at(lineEnd) != u'\r')
                ++lineEnd;
            found.push_back(
                {i, *match, line, text.sliced(lineStart, lineEnd - lineStart).trimmed()});
        }
    }
    return found;
}
