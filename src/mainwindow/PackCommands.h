#pragma once

#include <QPointer>

class EditorManager;
class QPushButton;
class QStatusBar;
class QWidget;
class TArchivePacker;
class TFileCommands;
class TFileDialogs;
class TMainActions;
class TMessageBoxes;
enum class TPackOutcome;

// The File menu's packing of every file of the configuration into a ZIP archive. The engine
// runs in the background with its progress in the message panel and a button that cancels it.
class TPackCommands
{
public:
    // `files` saves before packing, asking as Save all does, and reports what failed. The
    // button that cancels stands in `statusBar`; questions are asked over `window`.
    TPackCommands(TMainActions &actions, EditorManager &editors, TFileCommands &files,
                  TMessageBoxes &boxes, TFileDialogs &dialogs, QStatusBar &statusBar,
                  QWidget *window);
    ~TPackCommands();

    // Cancels a packing that runs; nothing when none does.
    void cancel();

private:
    void packAll();
    void finished(TPackOutcome outcome, const QString &detail);

    EditorManager &m_editors;
    TFileCommands &m_files;
    TMessageBoxes &m_boxes;
    TFileDialogs &m_dialogs;
    QStatusBar &m_statusBar;
    QWidget *m_window;
    QPointer<TArchivePacker> m_packer;
    QPointer<QPushButton> m_cancelButton;
};
