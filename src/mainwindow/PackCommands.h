#pragma once

#include <QPointer>

class QPushButton;
class TArchivePacker;
class TFileCommands;
class TMain;
class TMainActions;
enum class TPackOutcome;

// The File menu's packing of every file of the configuration into a ZIP archive. The engine
// runs in the background with its progress in the message panel and a button that cancels it.
class TPackCommands
{
public:
    // `files` saves before packing, asking as Save all does, and reports what failed.
    TPackCommands(TMain &window, TMainActions &actions, TFileCommands &files);
    ~TPackCommands();

    // Cancels a packing that runs; nothing when none does.
    void cancel();

private:
    void packAll();
    void finished(TPackOutcome outcome, const QString &detail);

    TMain &m_window;
    TFileCommands &m_files;
    QPointer<TArchivePacker> m_packer;
    QPointer<QPushButton> m_cancelButton;
};
