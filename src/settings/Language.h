#pragma once

#include "settings/TextId.h"

#include <QString>
#include <QStringView>

#include <span>

class QLocale;

// Every text the user sees exists as a pair (Russian, English), compiled in; there are no
// language files. The process-wide language index picks the member at the moment a text is
// shown, so a switch of language reaches a text the next time it is shown.

// 0 Russian, 1 English.
enum TLanguageIndex : int
{
    liRussian = 0,
    liEnglish = 1,
};

enum class TextGroup
{
    Help,
    EditMode,
    Status,
    Menu,
    Dialog,
    Message,
    ProgramMessage, // messages the program adds for failures it reports
    ColorDialog,    // the colour dialog's texts, which it sets itself on every showing
    ProgramText,    // captions and lists of the program's own commands
    ClientDialog,   // the client-selection dialog's texts, picked by its own language index
};

struct TextPair
{
    TextId id;
    TextGroup group;
    QStringView russian;
    QStringView english;
};

// The whole table, in the order of TextId.
[[nodiscard]] std::span<const TextPair> allTextPairs();

// The current language index; starts at liRussian before the main window chooses one.
[[nodiscard]] int languageIndex();

// Ignores any value but 0 and 1, so every lookup can rely on a valid index.
bool setLanguageIndex(int index);

// The member of the pair for the current language.
[[nodiscard]] QString localized(TextId id);

// The member of the pair for the given language (0 or 1; anything else gives English).
[[nodiscard]] QString localized(TextId id, int index);

// Status-bar name of the edit mode: 0 insert, 1 overwrite, in the current language.
[[nodiscard]] QString editModeName(int mode);

// True when the locale's language is Russian.
[[nodiscard]] bool isRussianLocale(const QLocale &locale);

// True when the system's language is Russian; false for any other or an unreadable one.
[[nodiscard]] bool IsSystemRussian();

// The language a fresh installation starts in: Russian on a Russian system, else English.
[[nodiscard]] int systemLanguageIndex();

// flag ? first : second, for choosing by the language index and similar flags.
template <typename T> [[nodiscard]] constexpr T IfThen(bool flag, T first, T second)
{
    return flag ? first : second;
}
