#pragma once

#include <QString>
#include <QStringView>

// Texts of the main window that the language table (settings/Language.h) does not hold yet:
// the reasons a save failed and the report of an unexpected error. They are pairs like every
// other text and move into the table with their own TextId; until then they are looked up
// here by key, in the current language of the table.
[[nodiscard]] QString uiText(QStringView key);

// The application title: the window caption's start and every message box's caption.
[[nodiscard]] inline QString applicationTitle()
{
    return QStringLiteral("Tolvane");
}
