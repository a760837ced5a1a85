#pragma once

#include "settings/Options.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the find and replace dialogs show and give back: filled from the options and the
// active panel before the dialog opens, stored into the options after OK.
struct TSearchDialogState
{
    bool replaceMode = false;
    QString searchText;
    QStringList searchHistory;
    QString replaceText;
    QStringList replaceHistory;
    // The boxes and the direction.
    TSearchOptions options;
    bool selectedOnlyEnabled = true;
    bool entireConfigEnabled = true;

    // "In hidden files" can be changed only while "Entire config" is ticked.
    [[nodiscard]] bool inHiddenFilesEnabled() const { return options.inAllConfig; }
};

// The active panel's selection and the word at its caret, as the dialog takes them over.
struct TActivePanelText
{
    QString selectedText;
    bool selectionOnOneLine = true;
    QString wordAtCaret;
};

// The dialog's contents before it is shown. `active` is empty when no panel is active.
[[nodiscard]] TSearchDialogState prepareSearchDialog(const TOptions &options, bool replaceMode,
                                                     const std::optional<TActivePanelText> &active);

// After OK: the texts move to the top of their lists, and the options take what the dialog
// shows (the lists cut to their limits). Returns whether the search text is not empty, that
// is whether a search follows.
bool acceptSearchDialog(TSearchDialogState &state, TOptions &options);

// The word that holds `position` or ends there (letters, digits and underscores); empty when
// there is none.
[[nodiscard]] QString wordAt(QStringView text, qsizetype position);
