#pragma once

class TBrowser;
class TClientDialogs;
class TFileDialogs;
class TMessageBoxes;
class TPathQuestion;
class TSearchDialogs;

// Everything the window's commands ask the user through or open outside the program; the
// window hands each command the ones it uses. Widget tests pass scripted ones.
struct WindowDialogs
{
    TMessageBoxes &boxes;
    TFileDialogs &files;
    TSearchDialogs &search;
    TClientDialogs &clients;
    TPathQuestion &path;
    TBrowser &browser;
};

// The desktop's own dialogs and message boxes, and the system's browser.
[[nodiscard]] WindowDialogs desktopDialogs();
