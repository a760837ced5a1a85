#pragma once

#include <QColor>
#include <QPalette>
#include <QStringView>

// The colour of a theme key as widgets use it. "Window text" is the system's window-text
// colour, never a widget's nor the application's: either may carry another theme's colour by
// then.
[[nodiscard]] QColor themeQColor(QStringView key, int theme);

// The application's palette before any theme changed it.
[[nodiscard]] const QPalette &systemPalette();

// The palette every window, menu, dialog, scroll bar and list takes in a theme: the system's
// for White, otherwise one made from the theme's colours.
[[nodiscard]] QPalette themePalette(int theme);
