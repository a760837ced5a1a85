#pragma once

#include <functional>

class QWidget;
class TMainActions;
class TMessageBoxes;

// The Settings menu's return to the default settings. The language and the menu's switches are
// option commands.
class SettingsCommands
{
public:
    // "Restore default settings" is offered once `startupCompleted` says so and, after its
    // question over `window`, runs `restore`.
    SettingsCommands(TMainActions &actions, TMessageBoxes &boxes, QWidget *window,
                     std::function<bool()> startupCompleted, std::function<void()> restore);

private:
    void registerAll(TMainActions &actions);
    void restoreDefaults();

    TMessageBoxes &m_boxes;
    QWidget *m_window;
    std::function<bool()> m_startupCompleted;
    std::function<void()> m_restore;
};
