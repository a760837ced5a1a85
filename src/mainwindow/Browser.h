#pragma once

#include <QUrl>

// Opens web pages in the user's browser; tests put their own in place so that no browser starts.
class TBrowser
{
public:
    virtual ~TBrowser() = default;
    virtual void openUrl(const QUrl &url) = 0;
};

// The browser in use: the system's unless a test put its own in place.
[[nodiscard]] TBrowser &browser();
// Puts `replacement` in place (not owned); nullptr restores the system's.
void setBrowser(TBrowser *replacement);
