#pragma once

class TMain;
class TMainActions;

// The file and edit commands the window needs from the start: open, save, save all, close all,
// exit, undo and redo. The remaining file commands join here.
class TFileCommands
{
public:
    TFileCommands(TMainActions &actions, TMain &window);

private:
    void saveActive();
    void saveAll();
    void openWithDialog();

    TMain &m_window;
};
