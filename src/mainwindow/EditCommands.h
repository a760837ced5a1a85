#pragma once

class TMain;
class TMainActions;

// The Edit menu's commands on the active panel's edit control: undo and redo, and the
// clipboard commands, which the control leaves to the window.
class EditCommands
{
public:
    EditCommands(TMain &window, TMainActions &actions);

private:
    void registerAll(TMainActions &actions);

    TMain &m_window;
};
