#include "mainwindow/FileCommands.h"

#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCConfig.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MessageBoxes.h"
#include "mainwindow/UiTexts.h"
#include "settings/Options.h"

#include <QFileDialog>

TFileCommands::TFileCommands(TMainActions &actions, TMain &window) : m_window(window)
{
    const auto loaded = [this](QAction *) { return m_window.Config() != nullptr; };
    const auto activeEditor = [this]() -> TEditor * {
        return m_window.Config() ? m_window.Config()->Editors()->ActiveEditor() : nullptr;
    };
    actions.setHandlers(QStringLiteral("aOpen"), [this] { openWithDialog(); });
    actions.setHandlers(
        QStringLiteral("aSave"), [this] { saveActive(); },
        [activeEditor](QAction *) { return activeEditor() && activeEditor()->Modified(); });
    actions.setHandlers(
        QStringLiteral("aSaveAll"), [this] { saveAll(); },
        [this](QAction *) {
            return m_window.Config() && m_window.Config()->Editors()->AnyModified();
        });
    actions.setHandlers(
        QStringLiteral("aCloseAll"), [this] { m_window.CloseConfig(); }, loaded);
    actions.setHandlers(QStringLiteral("aExit"), [this] { m_window.close(); });
    actions.setHandlers(
        QStringLiteral("aUndo"), [activeEditor] { activeEditor()->Edit()->undo(); },
        [activeEditor](QAction *) {
            return activeEditor() && activeEditor()->hasEdit() &&
                   activeEditor()->Edit()->isUndoAvailable();
        });
    actions.setHandlers(
        QStringLiteral("aRedo"), [activeEditor] { activeEditor()->Edit()->redo(); },
        [activeEditor](QAction *) {
            return activeEditor() && activeEditor()->hasEdit() &&
                   activeEditor()->Edit()->isRedoAvailable();
        });
}

void TFileCommands::saveActive()
{
    TXCConfig *config = m_window.Config();
    if (!config)
        return;
    const int index = config->Editors()->ActiveIndex();
    const Result<void> written = config->SaveActive({}, false, false);
    if (!written && index >= 0)
        messageBoxes().ShowError(
            &m_window,
            saveFailuresMessage({{index, config->Information()->Items[size_t(index)].FileName,
                                  written.failure()}}));
}

void TFileCommands::saveAll()
{
    TXCConfig *config = m_window.Config();
    if (!config)
        return;
    const std::vector<RSaveFailure> failures = config->SaveAllFiles(false);
    if (!failures.empty())
        messageBoxes().ShowError(&m_window, saveFailuresMessage(failures));
}

void TFileCommands::openWithDialog()
{
    const QString fileName = QFileDialog::getOpenFileName(
        &m_window, {}, {},
        QStringLiteral("Config Files (*.xvmconf *.xc *.sample *.ptc *.tolvane *.json *.xml "
                       "*.ini);;All Files (*)"));
    if (!fileName.isEmpty() && m_window.CloseConfig())
        m_window.LoadConfigFile(fileName, options().fileLinks);
}
