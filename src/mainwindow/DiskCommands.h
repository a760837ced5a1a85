#pragma once

#include "document/TextCodec.h"
#include "editors/DiskChangeBar.h"

#include <QObject>
#include <QPointer>

#include <memory>

class DiskWatcher;
class FileDocument;
class TEditor;
class TEditors;
class TMain;
class TXCConfig;
struct DiskPassReport;

// The window's side of other programs' changes to the files of the loaded configuration: it
// watches them while a configuration is loaded, looks again whenever the application becomes
// active, reports what happened in the status bar, and carries out the choices of the panels'
// conflict bars.
class TDiskCommands : public QObject
{
    Q_OBJECT

public:
    explicit TDiskCommands(TMain &window);
    ~TDiskCommands() override;

    // Watches the files of `config`, read as `read` says, shown by `editors`; none stops
    // watching.
    void setConfiguration(TXCConfig *config, TEditors *editors, const TextReadOptions &read);

private:
    void report(const DiskPassReport &report);
    void choose(TEditor *editor, DiskBarChoice choice);
    void compare(const FileDocument &document);

    TMain &m_window;
    std::unique_ptr<DiskWatcher> m_watcher;
};
