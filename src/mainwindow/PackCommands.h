#pragma once

#include "config/XCConfig.h"

#include <QPointer>

#include <functional>
#include <vector>

class QPushButton;
class TArchivePacker;
class TMain;
class TMainActions;
enum class TPackOutcome;

// The File menu's packing of every file of the configuration into a ZIP archive. The engine
// runs in the background with its progress in the message panel and a button that cancels it.
class TPackCommands
{
public:
    using TSaveFailureReport = std::function<void(const std::vector<RSaveFailure> &)>;
    TPackCommands(TMain &window, TMainActions &actions, TSaveFailureReport reportSaveFailures);
    ~TPackCommands();

    // Cancels a packing that runs; nothing when none does.
    void cancel();

private:
    void packAll();
    void finished(TPackOutcome outcome, const QString &detail);

    TMain &m_window;
    TSaveFailureReport m_reportSaveFailures;
    QPointer<TArchivePacker> m_packer;
    QPointer<QPushButton> m_cancelButton;
};
