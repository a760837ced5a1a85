#include "mainwindow/Browser.h"

#include <QDesktopServices>

namespace {

class TSystemBrowser final : public TBrowser
{
public:
    void openUrl(const QUrl &url) override { QDesktopServices::openUrl(url); }
};

TBrowser *Current = nullptr;

} // namespace

TBrowser &browser()
{
    static TSystemBrowser system;
    return Current ? *Current : system;
}

void setBrowser(TBrowser *replacement)
{
    Current = replacement;
}
