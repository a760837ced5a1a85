/*
 * Hands web addresses to the desktop's default handler through Qt, behind a replaceable interface.
 */
#include "mainwindow/Browser.h"

#include <QDesktopServices>

namespace {

class TSystemBrowser final : public TBrowser
{
public:
    void openUrl(const QUrl &url) override { QDesktopServices::openUrl(url); }
};

} // namespace

// One static instance, built on first call; C++ makes that construction thread-safe.
TBrowser &systemBrowser()
{
    static TSystemBrowser system;
    return system;
}
