#pragma once

class TMain;
class TMainActions;

// The Edit menu's commands on the active panel's edit control: undo and redo, the clipboard
// commands and the indentation, which the control leaves to the window, and the switch of
// grouped undo steps.
class EditCommands
{
public:
    EditCommands(TMain &window, TMainActions &actions);

private:
    void registerAll(TMainActions &actions);

    TMain &m_window;
};
