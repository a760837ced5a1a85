#include "mainwindow/DiskCommands.h"

#include "config/XCConfig.h"
#include "dialogs/DiskCompareDialog.h"
#include "document/DiskWatcher.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MessageBoxes.h"
#include "settings/FailureText.h"

#include <QGuiApplication>

TDiskCommands::TDiskCommands(TMain &window) : QObject(&window), m_window(window)
{
    // Some file systems (network shares) tell nothing of changes; coming back to the window
    // after working in another program is when they matter.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive && m_watcher)
                    m_watcher->checkNow();
            });
}

TDiskCommands::~TDiskCommands() = default;

void TDiskCommands::setConfiguration(TXCConfig *config, TEditors *editors,
                                     const TextReadOptions &read)
{
    m_watcher.reset();
    if (!config)
        return;
    QList<FileDocument *> documents;
    for (int i = 0; i < config->count(); ++i)
        documents << config->documentAt(i);
    m_watcher = std::make_unique<DiskWatcher>(documents, read);
    connect(m_watcher.get(), &DiskWatcher::passFinished, this, &TDiskCommands::report);
    connect(config, &TXCConfig::fileRenamed, m_watcher.get(), &DiskWatcher::watchAgain);
    if (!editors)
        return;
    for (int i = 0; i < editors->Count(); ++i)
        if (TEditor *editor = editors->Items(i))
            connect(editor, &TEditor::diskChoice, this,
                    [this, editor](DiskBarChoice choice) { choose(editor, choice); });
}

void TDiskCommands::report(const DiskPassReport &report)
{
    // A pass that found nothing leaves the last message standing.
    if (!report.isEmpty())
        m_window.statusBarPanels()->showMessage(diskPassMessage(report));
}

void TDiskCommands::choose(TEditor *editor, DiskBarChoice choice)
{
    FileDocument *document = editor->document();
    if (!m_watcher || !document)
        return;
    switch (choice) {
    case DiskBarChoice::Reload:
        if (const Result<void> reloaded = m_watcher->reload(document); !reloaded)
            messageBoxes().ShowError(&m_window, failureText(reloaded.failure()));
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
    const Result<DecodedText> onDisk = m_watcher->diskText(document);
    if (!onDisk) {
        messageBoxes().ShowError(&m_window, failureText(onDisk.failure()));
        return;
    }
    // Not modal: the user may want to copy from the panel while looking at it.
    auto *dialog = new TDiskCompareDialog(document.fileName(), onDisk.value().text, document.text(),
                                          &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
