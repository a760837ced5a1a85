#include "editors/ThemeColors.h"

#include "settings/Themes.h"

#include <QGuiApplication>
#include <QPalette>

QColor themeQColor(QStringView key, int theme)
{
    const TThemeColor color = ThemeColor(key, theme);
    return color.windowText ? QGuiApplication::palette().color(QPalette::WindowText)
                            : QColor::fromRgb(color.rgb);
}
