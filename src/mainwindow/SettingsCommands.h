#pragma once

class TMain;
class TMainActions;

// The interface language's commands in the View menu, and the Settings menu's return to the
// default settings.
class SettingsCommands
{
public:
    SettingsCommands(TMain &window, TMainActions &actions);

private:
    void registerAll(TMainActions &actions);
    void restoreDefaults();

    TMain &m_window;
};
