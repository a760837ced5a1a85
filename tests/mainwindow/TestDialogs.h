#pragma once

#include "mainwindow/WindowDialogs.h"

// The desktop's dialogs with `boxes` in place of its message boxes and, where given, the others
// in place of the desktop's.
[[nodiscard]] WindowDialogs testDialogs(TMessageBoxes &boxes, TFileDialogs *files = nullptr,
                                        TSearchDialogs *search = nullptr,
                                        TClientDialogs *clients = nullptr,
                                        TPathQuestion *path = nullptr, TBrowser *browser = nullptr);
