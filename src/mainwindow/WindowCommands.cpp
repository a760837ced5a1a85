/*
 * Binds the window size actions to toggles of the window's state flags, and registers the two
 * main-scroll actions with no handler.
 */
#include "mainwindow/WindowCommands.h"

#include "mainwindow/MainActions.h"

#include <QWidget>

TWindowCommands::TWindowCommands(QWidget &window, TMainActions &actions) : m_window(window)
{
    actions.setHandlers(QStringLiteral("aWindowMax"), [this] { toggleMaximized(); });
    actions.setHandlers(QStringLiteral("aWindowFullScreen"), [this] { toggleFullScreen(); });
    actions.setHandlers(QStringLiteral("aMainScroll"), {});
    actions.setHandlers(QStringLiteral("aMainScrollActivation"), {});
}

void TWindowCommands::toggleMaximized()
{
    Qt::WindowStates state = m_window.windowState();
    // From full screen alone, clearing the flag leaves no state and the toggle yields maximized;
    // from maximized, the toggle yields normal.
    state &= ~Qt::WindowFullScreen;
    state ^= Qt::WindowMaximized;
    m_window.setWindowState(state);
}

void TWindowCommands::toggleFullScreen()
{
    Qt::WindowStates state = m_window.windowState();
    // Going full screen drops the maximized flag, so leaving full screen later returns to the
    // normal state.
    if (state & Qt::WindowFullScreen)
        state &= ~(Qt::WindowFullScreen | Qt::WindowMaximized);
    else
        state = (state & ~Qt::WindowMaximized) | Qt::WindowFullScreen;
    m_window.setWindowState(state);
}
