#pragma once

class TMain;
class TMainActions;

// The Settings menu's return to the default settings. The language and the menu's switches are
// option commands.
class SettingsCommands
{
public:
    SettingsCommands(TMain &window, TMainActions &actions);

private:
    void registerAll(TMainActions &actions);
    void restoreDefaults();

    TMain &m_window;
};
