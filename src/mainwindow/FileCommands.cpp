#include "mainwindow/FileCommands.h"

#include "config/BackupFile.h"
#include "editors/BackupSaving.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/FileDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MessageBoxes.h"
#include "mainwindow/UiTexts.h"
#include "settings/FailureText.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QAction>
#include <QFileInfo>

TFileCommands::TFileCommands(TMainActions &actions, TMain &window) : m_window(window)
{
    registerAll(actions);
    registerUndo(actions);
}

void TFileCommands::registerUndo(TMainActions &actions)
{
    const auto activeEditor = [this]() -> TEditor * {
        return config() ? config()->Editors()->ActiveEditor() : nullptr;
    };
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

TXCConfig *TFileCommands::config() const
{
    return m_window.Config();
}

int TFileCommands::activeIndex() const
{
    return config() ? config()->Editors()->ActiveIndex() : -1;
}

QString TFileCommands::activeFileName() const
{
    const int index = activeIndex();
    return index >= 0 ? config()->Information()->Items[size_t(index)].FileName : QString();
}

void TFileCommands::registerAll(TMainActions &actions)
{
    const auto loaded = [this](QAction *) { return config() != nullptr; };
    const auto active = [this](QAction *) { return activeIndex() >= 0; };
    const auto activeModified = [this] {
        const int index = activeIndex();
        return index >= 0 && config()->Editors()->Items(index)->Modified();
    };
    const auto anyModified = [this](QAction *) {
        return config() && config()->Editors()->AnyModified();
    };

    actions.setHandlers(QStringLiteral("aOpen"), [this] { open(); });
    actions.setHandlers(
        QStringLiteral("aSave"), [this] { save(false); },
        [activeModified](QAction *) { return activeModified(); });
    actions.setHandlers(
        QStringLiteral("aSaveWithRecovery"), [this] { save(true); },
        [this, activeModified](QAction *) {
            return activeModified() && QFileInfo(activeFileName()).isFile();
        });
    actions.setHandlers(
        QStringLiteral("aSaveAs"), [this] { saveUnderNewName(false); }, active);
    actions.setHandlers(
        QStringLiteral("aMakeCopy"), [this] { saveUnderNewName(true); }, active);
    actions.setHandlers(
        QStringLiteral("aReOpen"), [this] { reload(false); },
        [this](QAction *) { return activeIndex() >= 0 && QFileInfo(activeFileName()).isFile(); });
    actions.setHandlers(
        QStringLiteral("aRecovery"), [this] { reload(true); },
        [this](QAction *) {
            return activeIndex() >= 0 && QFileInfo(backupFileName(activeFileName())).isFile();
        });
    actions.setHandlers(
        QStringLiteral("aSaveAll"), [this] { saveAll(false); }, anyModified);
    actions.setHandlers(
        QStringLiteral("aSaveAllWithRecovery"), [this] { saveAll(true); }, anyModified);
    actions.setHandlers(
        QStringLiteral("aCloseAll"), [this] { m_window.CloseConfig(); }, loaded);
    actions.setHandlers(
        QStringLiteral("aBackupAll"), [this] { backupAll(); }, loaded);
    // Packing into an archive joins this entry with the archiver.
    actions.setHandlers(QStringLiteral("aPackAll"), {}, loaded);
    actions.setHandlers(QStringLiteral("aExit"), [this] { m_window.close(); });

    actions.action(QStringLiteral("aUpdateDateInConfig"))->setCheckable(true);
    actions.setHandlers(
        QStringLiteral("aUpdateDateInConfig"),
        [] { options().updateDateInConfig = !options().updateDateInConfig; },
        [](QAction *action) {
            action->setChecked(options().updateDateInConfig);
            return true;
        });
}

QString TFileCommands::failureReason(const RSaveFailure &failure, const QString &editorText)
{
    const Failure &reason = failure.Reason;
    QString text = failureText(reason);
    if (reason.position >= 0 &&
        (reason.text == TextId::MsgAnsiCannotHold || reason.text == TextId::MsgUndecodableBytes))
        text += localized(TextId::MsgAtLine).arg(lineOfPosition(editorText, reason.position));
    return text;
}

void TFileCommands::reportSaveFailures(const std::vector<RSaveFailure> &failures) const
{
    if (failures.empty())
        return;
    QStringList lines;
    for (const RSaveFailure &failure : failures) {
        const TEditor *editor = config() ? config()->Editors()->Items(failure.Index) : nullptr;
        lines << localized(TextId::MsgFileNotSaved)
                     .arg(failure.FileName,
                          failureReason(failure, editor ? editor->text() : QString()));
    }
    messageBoxes().ShowError(&m_window, lines.join(QStringLiteral("\r\n\r\n")));
}

void TFileCommands::open()
{
    if (!m_window.CloseConfig())
        return;
    const QString fileName = fileDialogs().OpenFileName(&m_window, OpenDialogFilter);
    if (!fileName.isEmpty())
        m_window.LoadConfigFile(QFileInfo(fileName).absoluteFilePath(), options().fileLinks);
}

void TFileCommands::save(bool withBackup)
{
    TXCConfig *configuration = config();
    const int index = activeIndex();
    if (index < 0)
        return;
    const QString fileName = activeFileName();
    const Result<void> written = configuration->SaveActive({}, false, withBackup);
    std::vector<RSaveFailure> failures = configuration->TakeDateFailures();
    if (!written)
        failures.push_back({index, fileName, written.failure()});
    reportSaveFailures(failures);
}

void TFileCommands::saveUnderNewName(bool asCopy)
{
    TXCConfig *configuration = config();
    const int index = activeIndex();
    if (index < 0)
        return;
    const QString current = activeFileName();
    const QString chosen =
        fileDialogs().SaveFileName(&m_window, current, SaveDialogFilter,
                                   saveFilterChoice(SaveDialogFilter, QFileInfo(current).suffix()));
    if (chosen.isEmpty())
        return;
    const QString target = QFileInfo(chosen).absoluteFilePath();
    const bool ownName = target.compare(current, Qt::CaseInsensitive) == 0;
    if (asCopy && ownName) {
        messageBoxes().ShowWarning(&m_window, localized(TextId::MsgCopyUnderOriginalName));
        return;
    }
    // Another file of the configuration would be overwritten behind its own panel's back.
    if (!ownName && configuration->Information()->HasFile(target)) {
        messageBoxes().ShowError(&m_window, localized(TextId::MsgNameInConfig).arg(target));
        return;
    }
    const Result<void> written = configuration->SaveActive(target, asCopy, false);
    std::vector<RSaveFailure> failures = configuration->TakeDateFailures();
    if (!written)
        failures.push_back({index, target, written.failure()});
    else if (!asCopy && !ownName)
        m_window.statusBarPanels()->setPanelText(TMainStatusBar::MessagePanel, target);
    reportSaveFailures(failures);
}

void TFileCommands::reload(bool fromBackup)
{
    TXCConfig *configuration = config();
    const int index = activeIndex();
    if (index < 0)
        return;
    if (configuration->Editors()->Items(index)->Modified() &&
        messageBoxes().Ask(&m_window, localized(TextId::MsgChangesWillBeLost), false) !=
            TMessageBoxes::mbYes)
        return;
    const QString fileName = activeFileName();
    const QString shown = QFileInfo(fromBackup ? backupFileName(fileName) : fileName).fileName();
    if (configuration->ReloadActive(fromBackup))
        messageBoxes().ShowInformation(
            &m_window, localized(TextId::MsgTextReloaded).replace(QStringLiteral("%s"), shown));
    else
        messageBoxes().ShowError(
            &m_window, localized(TextId::MsgTextReloadFailed).replace(QStringLiteral("%s"), shown));
}

void TFileCommands::saveAll(bool withBackup)
{
    if (TXCConfig *configuration = config())
        reportSaveFailures(configuration->SaveAllFiles(withBackup));
}

void TFileCommands::backupAll()
{
    TXCConfig *configuration = config();
    if (!configuration || messageBoxes().Ask(&m_window, localized(TextId::MsgBackupAllQuestion),
                                             false) != TMessageBoxes::mbYes)
        return;
    if (configuration->BackupAllFiles())
        messageBoxes().ShowInformation(&m_window, localized(TextId::MsgBackupAllDone));
    else
        messageBoxes().ShowError(&m_window, localized(TextId::MsgBackupAllFailed));
}
