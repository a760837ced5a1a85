#pragma once

#include <functional>

class TEditors;
class TMainActions;
class TXCConfig;

// The Window menu's commands over the stack: collapse, expand, hide, show and align heights,
// each for all panels or those above or below the active one.
class TStackCommands
{
public:
    using TConfigSource = std::function<TXCConfig *()>;
    using TEditorsSource = std::function<TEditors *()>;
    using THeightSource = std::function<int()>;

    TStackCommands(TMainActions &actions, TConfigSource config, TEditorsSource editors,
                   THeightSource editorAreaHeight);

private:
    void registerAll(TMainActions &actions);

    TConfigSource m_config;
    TEditorsSource m_editors;
    THeightSource m_editorAreaHeight;
};
