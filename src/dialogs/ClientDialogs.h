#pragma once

#include "dialogs/WOTSelection.h"

#include <QString>

class QWidget;

// The client list as the client commands show it, so that widget tests can answer it.
class TClientDialogs
{
public:
    virtual ~TClientDialogs() = default;
    // Shows the list modally; the folder of the row chosen with OK, else empty.
    virtual QString SelectClient(QWidget *owner, int LangIndex, const QString &CurrentPath,
                                 const RWOTSearchOptions &options) = 0;
};

// The dialogs in use; the real ones unless a test put its own in place.
[[nodiscard]] TClientDialogs &clientDialogs();
// Puts `dialogs` in place (not owned); nullptr restores the real ones.
void setClientDialogs(TClientDialogs *dialogs);
