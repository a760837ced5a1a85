#pragma once

#include "search/SearchDialogModel.h"
#include "search/SearchRun.h"

#include <QRect>

class QWidget;

// The find, replace and replace-question dialogs as the search commands use them, so that
// widget tests can answer them.
class TSearchDialogs
{
public:
    virtual ~TSearchDialogs() = default;
    // Shows the find dialog, or the replace dialog in replace mode, centred on `parent`. On OK
    // `state` takes what the dialog shows and the result is true.
    virtual bool Execute(QWidget *parent, TSearchDialogState &state) = 0;
    // Asks about one match; `matchLine` is the match's line from its left edge, `clientArea`
    // the main window's, both in screen coordinates.
    virtual TReplaceAnswer ConfirmReplace(QWidget *parent, const QRect &matchLine,
                                          const QRect &clientArea) = 0;
};

// The real dialogs.
[[nodiscard]] TSearchDialogs &desktopSearchDialogs();
