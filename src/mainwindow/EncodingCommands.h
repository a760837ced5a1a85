#pragma once

#include "base/TextEncoding.h"

class EditorManager;
class QMenu;
class QWidget;
class TMainActions;
class TMainStatusBar;
class TMessageBoxes;
class TXCConfig;

// The Encoding menu: reloading the active file or every file in a chosen encoding, the
// default encoding and detection on load; and the status bar's menu that switches the
// encoding in which the active panel's file is written next.
class TEncodingCommands
{
public:
    // Questions are asked over `window`; the encoding's menu opens from `statusBar`.
    TEncodingCommands(TMainActions &actions, EditorManager &editors, TMainStatusBar &statusBar,
                      TMessageBoxes &boxes, QWidget *window);

private:
    void registerAll(TMainActions &actions);
    void reloadActive(TXCEncoding encoding);
    void reloadAll(TXCEncoding encoding);
    void switchActive(TXCEncoding encoding);
    void reportUnreadable(const QString &fileName);
    [[nodiscard]] TXCConfig *config() const;

    EditorManager &m_editors;
    TMessageBoxes &m_boxes;
    QWidget *m_window;
    QMenu *m_statusMenu = nullptr;
};
