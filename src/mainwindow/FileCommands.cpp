#include "mainwindow/FileCommands.h"

#include "config/BackupFile.h"
#include "config/OutsideFolder.h"
#include "document/FileDocument.h"
#include "editors/Editors.h"
#include "mainwindow/DiskQuestions.h"
#include "mainwindow/FileDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MessageBoxes.h"
#include "mainwindow/UiTexts.h"
#include "settings/FailureText.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include "platform/SameFile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

// The 1-based line of a position in a text.
int lineOfPosition(const QString &text, qint64 position)
{
    const QStringView before = QStringView(text).left(qBound<qint64>(0, position, text.size()));
    const QChar lineBreak = text.contains(u'\n') ? u'\n' : u'\r';
    return int(before.count(lineBreak)) + 1;
}

} // namespace

TFileCommands::TFileCommands(TMainActions &actions, TMain &window) : m_window(window)
{
    registerAll(actions);
}

TXCConfig *TFileCommands::config() const
{
    return m_window.config();
}

int TFileCommands::activeIndex() const
{
    return config() && m_window.editors() ? m_window.editors()->ActiveIndex() : -1;
}

QString TFileCommands::activeFileName() const
{
    const TXCFileInformation *entry = config() ? config()->entryAt(activeIndex()) : nullptr;
    return entry ? entry->FileName : QString();
}

void TFileCommands::registerAll(TMainActions &actions)
{
    const auto loaded = [this](QAction *) { return config() != nullptr; };
    const auto active = [this](QAction *) { return activeIndex() >= 0; };
    const auto activeModified = [this] {
        const FileDocument *document = config() ? config()->documentAt(activeIndex()) : nullptr;
        return document && document->isModified();
    };
    const auto anyModified = [this](QAction *) { return config() && config()->anyModified(); };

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
    actions.setHandlers(QStringLiteral("aExit"), [this] { m_window.close(); });

    actions.action(QStringLiteral("aUpdateDateInConfig"))->setCheckable(true);
    actions.setHandlers(
        QStringLiteral("aUpdateDateInConfig"),
        [] { optionsSet().set(&TOptions::updateDateInConfig, !options().updateDateInConfig); },
        [](QAction *action) {
            action->setChecked(options().updateDateInConfig);
            return true;
        });
}

QString TFileCommands::failureReason(const RSaveFailure &failure, const QString &documentText)
{
    const Failure &reason = failure.Reason;
    QString text = failureText(reason);
    if (reason.position >= 0 &&
        (reason.text == TextId::MsgAnsiCannotHold || reason.text == TextId::MsgUndecodableBytes))
        text += localized(TextId::MsgAtLine).arg(lineOfPosition(documentText, reason.position));
    return text;
}

void TFileCommands::reportSaveFailures(const std::vector<RSaveFailure> &failures) const
{
    if (failures.empty())
        return;
    QStringList lines;
    for (const RSaveFailure &failure : failures) {
        const FileDocument *document = config() ? config()->documentAt(failure.Index) : nullptr;
        lines << localized(TextId::MsgFileNotSaved)
                     .arg(failure.FileName,
                          failureReason(failure, document ? document->text() : QString()));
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
    if (!mayWriteOutside(index) ||
        !mayOverwriteDiskChange(&m_window, *configuration->documentAt(index)))
        return;
    const Result<void> written = configuration->SaveFile(index, {}, false, withBackup);
    std::vector<RSaveFailure> failures = configuration->takeDateFailures();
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
    const QString target = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    const bool ownName = isSameFile(target, current);
    if (asCopy && ownName) {
        messageBoxes().ShowWarning(&m_window, localized(TextId::MsgCopyUnderOriginalName));
        return;
    }
    // Another file of the configuration would be overwritten behind its own panel's back.
    const int holder = configuration->Information()->indexOf(target);
    if (!ownName && holder >= 0 && holder != index) {
        messageBoxes().ShowError(&m_window, localized(TextId::MsgNameInConfig).arg(target));
        return;
    }
    if (ownName && !mayOverwriteDiskChange(&m_window, *configuration->documentAt(index)))
        return;
    const Result<void> written = configuration->SaveFile(index, target, asCopy, false);
    std::vector<RSaveFailure> failures = configuration->takeDateFailures();
    if (!written)
        failures.push_back({index, target, written.failure()});
    else if (!asCopy && !ownName)
        m_window.statusBarPanels()->showMessage(target);
    reportSaveFailures(failures);
}

void TFileCommands::reload(bool fromBackup)
{
    TXCConfig *configuration = config();
    const int index = activeIndex();
    if (index < 0)
        return;
    if (configuration->documentAt(index)->isModified() &&
        messageBoxes().Ask(&m_window, localized(TextId::MsgChangesWillBeLost), false) !=
            TMessageBoxes::mbYes)
        return;
    const QString fileName = activeFileName();
    const QString shown = QFileInfo(fromBackup ? backupFileName(fileName) : fileName).fileName();
    if (configuration->ReloadFile(index, fromBackup))
        messageBoxes().ShowInformation(
            &m_window, localized(TextId::MsgTextReloaded).replace(QStringLiteral("%s"), shown));
    else
        messageBoxes().ShowError(
            &m_window, localized(TextId::MsgTextReloadFailed).replace(QStringLiteral("%s"), shown));
}

void TFileCommands::saveAll(bool withBackup)
{
    if (config())
        reportSaveFailures(saveAllAsking(withBackup).failures);
}

TFileCommands::RSaveAllOutcome TFileCommands::saveAllAsking(bool withBackup)
{
    RSaveAllOutcome outcome;
    TXCConfig *configuration = config();
    if (!configuration)
        return outcome;
    const auto choose = [this, &outcome, configuration](int index) {
        switch (askWriteOutside(index, true)) {
        case TMessageBoxes::mbYes:
            return mayOverwriteDiskChange(&m_window, *configuration->documentAt(index))
                       ? TSaveAllChoice::Write
                       : TSaveAllChoice::Skip;
        case TMessageBoxes::mbNo:
            return TSaveAllChoice::Skip;
        case TMessageBoxes::mbCancel:
            break;
        }
        outcome.cancelled = true;
        return TSaveAllChoice::Stop;
    };
    outcome.failures = configuration->SaveAllFiles(withBackup, choose);
    return outcome;
}

bool TFileCommands::mayWriteOutside(int index)
{
    return askWriteOutside(index, false) == TMessageBoxes::mbYes;
}

TMessageBoxes::TAnswer TFileCommands::askWriteOutside(int index, bool withCancel)
{
    const TXCConfigInformation *information = config()->Information();
    const TXCFileInformation *entry = config()->entryAt(index);
    if (!entry || !liesOutsideFolder(information->bootFolder(), entry->FileName))
        return TMessageBoxes::mbYes;
    const QString key = entry->FileName.toCaseFolded();
    if (m_outsideAllowed.contains(key))
        return TMessageBoxes::mbYes;
    const QString question =
        localized(TextId::MsgSaveOutsideQuestion).arg(QDir::toNativeSeparators(entry->FileName));
    const TMessageBoxes::TAnswer answer = messageBoxes().Ask(&m_window, question, withCancel);
    if (answer == TMessageBoxes::mbYes)
        m_outsideAllowed.insert(key);
    return answer;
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
