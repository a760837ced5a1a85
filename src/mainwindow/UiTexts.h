#pragma once

#include <QString>
#include <QStringView>

// STAND-IN for the program's language table (src/settings), which is not in this tree yet:
// the texts the main window shows so far, by key, as Russian / English pairs. When the table
// lands, uiText() forwards to it and this file's table goes.

// The process-wide language index: 0 Russian, 1 English.
[[nodiscard]] int uiLanguage();
void setUiLanguage(int index);
// Russian when the system's language is Russian, English otherwise.
[[nodiscard]] int systemUiLanguage();

// The text of `key` in the current language; the key itself when the table has no such pair.
[[nodiscard]] QString uiText(QStringView key);

// The application title: the window caption's start and every message box's caption.
[[nodiscard]] inline QString applicationTitle()
{
    return QStringLiteral("Tolvane");
}
