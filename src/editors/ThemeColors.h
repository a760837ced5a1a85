#pragma once

#include <QColor>
#include <QStringView>

// The colour of a theme key as widgets use it. "Window text" is the application's own
// window-text colour, never a widget's: a widget may carry another theme's text colour by then.
[[nodiscard]] QColor themeQColor(QStringView key, int theme);
