#pragma once

#include "config/TextEncoding.h"

class QMenu;
class TMain;
class TMainActions;
class TXCConfig;

// The Encoding menu: reloading the active file or every file in a chosen encoding, the
// default encoding and detection on load; and the status bar's menu that switches the
// encoding in which the active panel's file is written next.
class TEncodingCommands
{
public:
    TEncodingCommands(TMain &window, TMainActions &actions);

private:
    void registerAll(TMainActions &actions);
    void reloadActive(TXCEncoding encoding);
    void reloadAll(TXCEncoding encoding);
    void switchActive(TXCEncoding encoding);
    void reportUnreadable(const QString &fileName);
    [[nodiscard]] TXCConfig *config() const;
    [[nodiscard]] int activeIndex() const;

    TMain &m_window;
    QMenu *m_statusMenu = nullptr;
};
