/*
 * Builds widget colours and palettes from theme keys. systemPalette takes a copy of the
 * application palette on its first call and returns that copy from then on, so it must be called
 * once before any theme palette is installed. themeQColor and themePalette read the window-text
 * colour through that copy, and themePalette fills every colour role from a few theme keys.
 */
#include "editors/ThemeColors.h"

#include "settings/Options.h"
#include "settings/Themes.h"

#include <QGuiApplication>

const QPalette &systemPalette()
{
    static const QPalette palette = QGuiApplication::palette();
    return palette;
}

QColor themeQColor(QStringView key, int theme)
{
    const TThemeColor color = ThemeColor(key, theme);
    // A key flagged as window text resolves to the captured system colour, not to a stored RGB
    // value.
    return color.windowText ? systemPalette().color(QPalette::WindowText)
                            : QColor::fromRgb(color.rgb);
}

QPalette themePalette(int theme)
{
    // White returns the system palette unchanged and reads no theme key.
    if (theme == thWhite)
        return systemPalette();
    const auto color = [theme](QStringView key) { return themeQColor(key, theme); };
    const QColor window = color(u"MainColor");
    const QColor text = color(u"MainMenuFont");
    const QColor base = color(u"seMainColor");
    const QColor line = color(u"VMainSplitter");
    // QPalette(window) derives every role of every group from that one colour; the loop then
    // overrides the Active and Inactive groups.
    QPalette palette(window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, color(u"seActiveLineBackground"));
        palette.setColor(group, QPalette::ToolTipBase, color(u"sePanelColor"));
        palette.setColor(group, QPalette::ToolTipText, text);
        // Factors are percentages: lighter(150) is half again as bright, darker(160) divides the
        // brightness by 1.6, giving bevel and placeholder shades from the splitter and window
        // colours.
        palette.setColor(group, QPalette::PlaceholderText, line.lighter(150));
        palette.setColor(group, QPalette::Highlight, color(u"seSelectedColorBackground"));
        palette.setColor(group, QPalette::HighlightedText, color(u"seSelectedColorForeground"));
        palette.setColor(group, QPalette::Link, color(u"tvOpenFilesFontActiveFile"));
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Light, line.lighter(130));
        palette.setColor(group, QPalette::Midlight, line);
        palette.setColor(group, QPalette::Mid, window.darker(120));
        palette.setColor(group, QPalette::Dark, window.darker(160));
        palette.setColor(group, QPalette::Shadow, Qt::black);
    }
    // Disabled entries read as greyed out on the dark ground.
    palette.setColor(QPalette::Disabled, QPalette::Window, window);
    palette.setColor(QPalette::Disabled, QPalette::Button, window);
    palette.setColor(QPalette::Disabled, QPalette::Base, base);
    // Every disabled text role shares one colour, the splitter colour at 140 percent.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText,
                                           QPalette::Text, QPalette::PlaceholderText})
        palette.setColor(QPalette::Disabled, role, line.lighter(140));
    return palette;
}
