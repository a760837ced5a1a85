#pragma once

#include "search/SearchPattern.h"
#include "settings/Options.h"

#include <QString>

#include <vector>

// The codes of a replace run: what to do with a match, and the state of the whole run.
enum TReplaceAnswer : int
{
    raCancel = 0,
    raSkip = 1,
    raAsk = 2, // as an answer: replace this one and ask again
    raReplaceAll = 3,
};

// A selection in a panel, in UTF-16 units; the caret is at one of its ends.
struct TTextSelection
{
    qsizetype start = 0;
    qsizetype end = 0;

    [[nodiscard]] bool isEmpty() const { return start == end; }
};

// The panels of the stack as a search sees them, in stack order. The main window gives the
// real panels; tests give texts.
class TSearchPanels
{
public:
    virtual ~TSearchPanels() = default;

    [[nodiscard]] virtual int count() const = 0;
    // -1 when no panel is active.
    [[nodiscard]] virtual int activeIndex() const = 0;
    [[nodiscard]] virtual const QString &text(int index) const = 0;
    [[nodiscard]] virtual bool shown(int index) const = 0;
    [[nodiscard]] virtual bool editable(int index) const = 0;
    [[nodiscard]] virtual TTextSelection selection(int index) const = 0;
    // Selects start..end with the caret at `end`, or at `start` when `caretAtStart`. An empty
    // selection at a panel that was never looked at may be ignored.
    virtual void select(int index, qsizetype start, qsizetype end, bool caretAtStart) = 0;
    // Unfolds every folded block of the panel.
    virtual void unfold(int index) = 0;
    // Whether a position lies inside a folded block of the panel, out of sight.
    [[nodiscard]] virtual bool folded(int index, qsizetype position) const = 0;
    // Shows the panel (ticking it in the tree when it was hidden), expands it, scrolls the
    // stack to it and makes it active.
    virtual void reveal(int index) = 0;
    // The replacements between these two calls are one undo step of the panel.
    virtual void beginReplace(int index) = 0;
    virtual void endReplace(int index) = 0;
    virtual void replace(int index, qsizetype start, qsizetype length, const QString &text) = 0;
    // Asks whether to replace the match; the panel is revealed and the match selected first.
    [[nodiscard]] virtual TReplaceAnswer confirm(int index, const TTextMatch &match) = 0;
};

struct TSearchRequest
{
    QString searchText;
    QString replaceText;
    TSearchOptions options;
    bool replaceMode = false;
    // Searches against the direction the options give (Shift+F3).
    bool reverse = false;
    // False only for the first search after a dialog confirmed with "from caret" off: the
    // active panel is then searched from its start (or end), not from the caret.
    bool scopeFromCaret = true;
    // Unfold the panels before searching them (code folding on and "in folding blocks").
    bool unfoldBlocks = false;
    // Pass over the matches inside folded blocks (code folding on, "in folding blocks" off).
    bool skipFolded = false;
};

struct TSearchOutcome
{
    enum Kind
    {
        Found,          // find mode: a match is selected in `panel`
        NotFound,       // find mode: no match in the panels searched, or none searched
        Replaced,       // replace mode: `replaceCount` replacements were made
        InvalidPattern, // the regular expression does not compile; `error` says why
    };
    Kind kind = NotFound;
    int panel = -1;
    TTextMatch match;
    int replaceCount = 0;
    QString error;
};

// Runs one find or replace over the panels: from the active one (or the first or last panel
// that may be searched) onwards in stack order, without wrapping around, into the following
// panels only with "entire config".
[[nodiscard]] TSearchOutcome runSearch(TSearchPanels &panels, const TSearchRequest &request);

// One line of "find in all files".
struct TFoundLine
{
    int panel = -1;
    TTextMatch match;
    int line = 0; // 0-based
    QString lineText;
};

// Every match in the panels that may be searched (the shown ones, or all with "in hidden
// files"), in stack order.
[[nodiscard]] std::vector<TFoundLine> findAll(const TSearchPanels &panels,
                                              const TSearchPattern &pattern, bool inHiddenFiles);
