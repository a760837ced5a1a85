#pragma once

#include <functional>

class TMainActions;
class TXCConfig;

// The Window menu's commands over the stack: collapse, expand, hide, show and align heights,
// each for all panels or those above or below the active one.
class TStackCommands
{
public:
    using TConfigSource = std::function<TXCConfig *()>;
    using THeightSource = std::function<int()>;

    TStackCommands(TMainActions &actions, TConfigSource config, THeightSource editorAreaHeight);

private:
    void registerAll(TMainActions &actions);

    TConfigSource m_config;
    THeightSource m_editorAreaHeight;
};
