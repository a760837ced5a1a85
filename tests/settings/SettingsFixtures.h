#pragma once

#include "settings/Options.h"

#include <QStringList>

// Every key path of the settings file, as the file's readers look them up.
[[nodiscard]] QStringList expectedSettingsKeys();

// Options that differ from a fresh installation in every value, texts chosen to be hard to
// store: quotes, Cyrillic letters, line breaks, characters outside any 8-bit code page.
[[nodiscard]] TOptions optionsUnlikeDefaults();

// The options of a fresh installation on a system in the given language.
[[nodiscard]] TOptions defaultsIn(int language);
