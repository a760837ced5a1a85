#pragma once

class EditorManager;
class TMainActions;

// The Edit menu's commands on the active panel's edit control: undo and redo, the clipboard
// commands and the indentation, which the control leaves to the window, and the switch of
// grouped undo steps.
class EditCommands
{
public:
    EditCommands(TMainActions &actions, EditorManager &editors);

private:
    void registerAll(TMainActions &actions);

    EditorManager &m_editors;
};
