#pragma once

class EditorManager;
class TMainActions;

// The Window menu's commands over the stack: collapse, expand, hide, show and align heights,
// each for all panels or those above or below the active one.
class TStackCommands
{
public:
    TStackCommands(TMainActions &actions, EditorManager &editors);

private:
    void registerAll(TMainActions &actions);

    EditorManager &m_editors;
};
