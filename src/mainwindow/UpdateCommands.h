#pragma once

#include "update/WebUpdate.h"

#include <memory>

class QWidget;
class TBrowser;
class TMainActions;
class TMainStatusBar;
class TMessageBoxes;

// The update check of the main window: the start-up step with its one-time question, the Help
// menu's "Check of updates" and the program's web site. The window owns the running check
// through this object, so a check that is replaced, or still running when the window goes,
// never reaches a window that is gone.
class TUpdateCommands final : public TUpdateUi
{
public:
    // Questions are asked over `window`, which a newer build being downloaded closes.
    TUpdateCommands(TMainActions &actions, TMainStatusBar &statusBar, TMessageBoxes &boxes,
                    TBrowser &browser, QWidget *window);
    ~TUpdateCommands() override;

    // Once start-up has finished: asks whether to check at every start (only the first time),
    // then checks in the background when allowed, telling nothing unless a newer build exists.
    void startupStep();
    // Starts a check that also tells "no update" and "server not reachable".
    void checkNow();

    void showUpdateInformation(const QString &caption, const QString &text) override;
    bool askUpdateDownload(const QString &caption, const QString &text) override;
    void openUpdateDownload(const QUrl &url) override;
    void closeMainWindow() override;

    // The times of the checks made from now on.
    void setTimings(const RUpdateTimings &timings) { m_timings = timings; }

private:
    void startCheck(bool interactive);

    TMainStatusBar &m_statusBar;
    TMessageBoxes &m_boxes;
    TBrowser &m_browser;
    QWidget *m_window;
    RUpdateTimings m_timings;
    std::unique_ptr<TWebUpdate> m_check;
};
