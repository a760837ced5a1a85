/*
 * Ties a DiskWatcher's lifetime to the loaded configuration and routes its results to the window.
 * The manager's opened signal builds a fresh watcher over the configuration's documents, and
 * closed drops it. When the application becomes active, the watcher is asked for an immediate
 * pass. Each finished pass becomes a status-bar line, and each panel's conflict-bar choice is
 * carried out through the watcher. Failures are shown in a message box over the window, and choose
 * does nothing while no watcher exists.
 */
#include "mainwindow/DiskCommands.h"

#include "config/XCConfig.h"
#include "dialogs/DiskCompareDialog.h"
#include "document/DiskWatcher.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "mainwindow/DiskPassMessage.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MessageBoxes.h"
#include "settings/FailureText.h"

#include <QGuiApplication>

TDiskCommands::TDiskCommands(EditorManager &editors, TMessageBoxes &boxes, QWidget *window)
    : QObject(&editors), m_editors(editors), m_boxes(boxes), m_window(window)
{
    connect(&editors, &EditorManager::opened, this, &TDiskCommands::watch);
    // Destroying the watcher also cuts its passFinished and documentRenamed connections made in
    // watch.
    connect(&editors, &EditorManager::closed, this, [this] { m_watcher.reset(); });
    // Some file systems (network shares) tell nothing of changes; coming back to the window
    // after working in another program is when they matter.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive && m_watcher)
                    m_watcher->checkNow();
            });
}

TDiskCommands::~TDiskCommands() = default;

void TDiskCommands::watch()
{
    // The old watcher goes first, so a reload with no configuration leaves none behind.
    m_watcher.reset();
    TXCConfig *config = m_editors.config();
    if (!config)
        return;
    // Copied once into a list that both feeds the watcher and drives the panel connections below.
    const QList<FileDocument *> documents(config->documents().begin(), config->documents().end());
    m_watcher = std::make_unique<DiskWatcher>(documents, EditorManager::readOptions());
    connect(m_watcher.get(), &DiskWatcher::passFinished, this, &TDiskCommands::report);
    connect(config, &TXCConfig::documentRenamed, m_watcher.get(), &DiskWatcher::watchAgain);
    // Only documents with a panel get a conflict-bar connection; the editor is captured so choose
    // can ask it for its document.
    for (FileDocument *document : documents)
        if (TEditor *editor = m_editors.panel(document))
            connect(editor, &TEditor::diskChoice, this,
                    [this, editor](DiskBarChoice choice) { choose(editor, choice); });
}

void TDiskCommands::report(const DiskPassReport &report)
{
    // A pass that found nothing leaves the last message standing.
    if (!report.isEmpty())
        m_editors.showMessage(diskPassMessage(report));
}

void TDiskCommands::choose(TEditor *editor, DiskBarChoice choice)
{
    FileDocument *document = editor->document();
    if (!m_watcher || !document)
        return;
    switch (choice) {
    case DiskBarChoice::Reload:
        // A failed reload leaves the document as it was and explains the failure in a box.
        if (const Result<void> reloaded = m_watcher->reload(document); !reloaded)
            m_boxes.ShowError(m_window, failureText(reloaded.failure()));
        break;
    case DiskBarChoice::KeepMine:
        m_watcher->keepOwnText(document);
        break;
    case DiskBarChoice::Compare:
        compare(*document);
        break;
    }
}

void TDiskCommands::compare(const FileDocument &document)
{
    // When the disk text cannot be read, the failure is shown instead of a dialog.
    const Result<DecodedText> onDisk = m_watcher->diskText(document);
    if (!onDisk) {
        m_boxes.ShowError(m_window, failureText(onDisk.failure()));
        return;
    }
    // Not modal: the user may want to copy from the panel while looking at it.
    auto *dialog =
        new TDiskCompareDialog(document.fileName(), onDisk.value().text, document.text(), m_window);
    // Nothing else keeps the pointer, so closing the dialog is what frees it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
