#pragma once

#include <QUrl>

// Opens web pages in the user's browser; tests pass their own so that no browser starts.
class TBrowser
{
public:
    virtual ~TBrowser() = default;
    virtual void openUrl(const QUrl &url) = 0;
};

// The system's browser.
[[nodiscard]] TBrowser &systemBrowser();
