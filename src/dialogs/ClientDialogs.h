#pragma once

#include "dialogs/WOTSelection.h"

#include <QString>

class QWidget;
class TMessageBoxes;

// The client list as the client commands show it, so that widget tests can answer it.
class TClientDialogs
{
public:
    virtual ~TClientDialogs() = default;
    // Shows the list modally; the folder of the row chosen with OK, else empty.
    virtual QString SelectClient(QWidget *owner, int LangIndex, const QString &CurrentPath,
                                 const RWOTSearchOptions &options) = 0;
};

// The real client list, whose questions go through `boxes`.
[[nodiscard]] TClientDialogs &desktopClientDialogs(TMessageBoxes &boxes);
