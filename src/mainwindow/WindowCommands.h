#pragma once

class QWidget;
class TMainActions;

// The Window menu's size commands and the View menu's main-scroll switches.
class TWindowCommands
{
public:
    TWindowCommands(QWidget &window, TMainActions &actions);

    // Maximize (F10): out of full screen first, then between maximized and normal.
    void toggleMaximized();
    // Full screen (F11): a maximized framed window is restored first; then a framed window
    // goes full screen without its frame, and a full-screen one back to its normal framed state.
    void toggleFullScreen();

private:
    QWidget &m_window;
};
