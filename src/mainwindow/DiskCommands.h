#pragma once

#include "editors/DiskChangeBar.h"

#include <QObject>

#include <memory>

class DiskWatcher;
class EditorManager;
class FileDocument;
class QWidget;
class TEditor;
class TMessageBoxes;
struct DiskPassReport;

// The window's side of other programs' changes to the files of the loaded configuration: it
// watches them while a configuration is loaded, looks again whenever the application becomes
// active, reports what happened in the status bar, and carries out the choices of the panels'
// conflict bars.
class TDiskCommands : public QObject
{
    Q_OBJECT

public:
    // Failures and the comparison are shown over `window`.
    TDiskCommands(EditorManager &editors, TMessageBoxes &boxes, QWidget *window);
    ~TDiskCommands() override;

private:
    void watch();
    void report(const DiskPassReport &report);
    void choose(TEditor *editor, DiskBarChoice choice);
    void compare(const FileDocument &document);

    EditorManager &m_editors;
    TMessageBoxes &m_boxes;
    QWidget *m_window;
    std::unique_ptr<DiskWatcher> m_watcher;
};
