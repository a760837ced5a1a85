/*
 * Carries out the File menu's commands on the configuration that the editor manager holds. The
 * constructor binds each command to TMainActions along with a predicate that enables it; for
 * example, Save is enabled only while the active document is modified. Every save goes through
 * TXCConfig. The failures from one command are shown in a single error box: those from
 * takeDateFailures come first and the file's own failure comes last. Writes into files outside the
 * boot folder are asked about first. A Yes is remembered by case-folded name for as long as this
 * object lives, so each such file is asked about once.
 */
#include "mainwindow/FileCommands.h"

#include "config/BackupFile.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/DiskQuestions.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/FileDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MessageBoxes.h"
#include "mainwindow/TolvaneApplication.h"
#include "mainwindow/UiTexts.h"
#include "platform/SameFile.h"
#include "settings/FailureText.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {

// The 1-based line of a position in a text.
int lineOfPosition(const QString &text, qint64 position)
{
    const QStringView before = QStringView(text).left(qBound<qint64>(0, position, text.size()));
    const QChar lineBreak = text.contains(u'\n') ? u'\n' : u'\r';
    return int(before.count(lineBreak)) + 1;
}

} // namespace

TFileCommands::TFileCommands(TMainActions &actions, EditorManager &editors, TMessageBoxes &boxes,
                             TFileDialogs &dialogs, QWidget *window)
    : m_editors(editors), m_boxes(boxes), m_dialogs(dialogs), m_window(window)
{
    // The actions already exist in TMainActions, and setHandlers does nothing for an id it does
    // not know. Binding here only attaches behaviour and enable predicates.
    registerAll(actions);
}

TXCConfig *TFileCommands::config() const
{
    return m_editors.config();
}

FileDocument *TFileCommands::activeDocument() const
{
    return m_editors.activeDocument();
}

void TFileCommands::loadConfig(const QString &bootFileName, bool followReferences)
{
    m_editors.showProgress(localized(TextId::StatusConfigLoading));
    // An exception from open closes the half-loaded configuration before it is reported, so
    // nothing partial stays open. The status text and both reports still follow, and they return
    // early when config() is null.
    try {
        m_editors.open(bootFileName, followReferences);
    } catch (const std::exception &error) {
        m_editors.close();
        reportUnhandledException(QString::fromLocal8Bit(error.what()));
    }
    m_editors.showMessage(localized(TextId::StatusLoadingCompleted));
    reportUnreadBootFile();
    reportOpenElsewhere();
    // Focus goes to the active panel's edit control so that typing can start at once. When no
    // panel is active, focus is left alone.
    if (TEditor *first = m_editors.activePanel())
        if (TXCSynEditor *edit = first->ensureEdit())
            edit->setFocus();
}

// A boot file that is missing or cannot be read still gets its panel (a missing one can be
// created there), but the user is told at once why the configuration is empty.
void TFileCommands::reportUnreadBootFile()
{
    const FileDocument *boot = config() ? config()->bootDocument() : nullptr;
    const bool missing = boot && boot->state() == FileDocument::State::Missing;
    // Only the Missing and Unreadable states are reported. Any other state, or no configuration or
    // boot document at all, returns without a box.
    if (!boot || (!missing && boot->state() != FileDocument::State::Unreadable))
        return;
    // A missing file gets the plain not-found text. An unreadable one gets its recorded read
    // failure in the current interface language.
    const QString reason = missing ? localized(TextId::StatusFileNotFound)
                                   : failureText(boot->readFailure(), languageIndex());
    m_boxes.ShowError(m_window, localized(TextId::MsgBootFileNotRead)
                                    .arg(QDir::toNativeSeparators(boot->fileName()), reason));
}

// Two instances on one configuration each keep their own unsaved texts and overwrite each
// other's saves; the user should know before typing.
void TFileCommands::reportOpenElsewhere()
{
    const QList<qint64> others = m_editors.openElsewhere();
    // The ids of the other processes are listed joined by ", ", so {1200, 3400} becomes "1200,
    // 3400". With no configuration there is no name to show, so nothing is said.
    if (others.isEmpty() || !config())
        return;
    QStringList processes;
    for (const qint64 process : others)
        processes << QString::number(process);
    m_boxes.ShowInformation(m_window, localized(TextId::MsgConfigOpenElsewhere)
                                          .arg(QDir::toNativeSeparators(config()->bootFileName()),
                                               processes.join(QStringLiteral(", "))));
}

bool TFileCommands::closeConfig()
{
    const TXCConfig *configuration = config();
    // With nothing loaded there is nothing to lose, so closing succeeds at once.
    if (!configuration)
        return true;
    if (configuration->anyModified()) {
        // The true argument asks Yes/No/Cancel. Yes saves everything first, No closes and discards
        // the changes, and Cancel keeps the configuration open.
        switch (m_boxes.Ask(m_window, localized(TextId::MsgSaveConfigChanges), true)) {
        case TMessageBoxes::mbCancel:
            return false;
        case TMessageBoxes::mbYes: {
            // Cancelled at a file outside the boot folder: the configuration stays open.
            const RSaveAllOutcome saved = saveAllAsking(false);
            if (saved.cancelled)
                return false;
            // The failures are shown and the close is refused, so texts that could not be written
            // are not thrown away with the panels.
            if (!saved.failures.empty()) {
                m_boxes.ShowError(m_window, saveFailuresMessage(saved.failures));
                return false;
            }
            break;
        }
        case TMessageBoxes::mbNo:
            break;
        }
    }
    // This is reached when there were no changes, when the user chose No, or after a save in which
    // every file was written.
    m_editors.close();
    return true;
}

QString TFileCommands::activeFileName() const
{
    const FileDocument *document = activeDocument();
    return document ? document->fileName() : QString();
}

void TFileCommands::registerAll(TMainActions &actions)
{
    // Update predicates take the QAction being updated. activeModified takes no argument because
    // it is shared by two predicates that add their own conditions.
    const auto loaded = [this](QAction *) { return config() != nullptr; };
    const auto active = [this](QAction *) { return activeDocument() != nullptr; };
    const auto activeModified = [this] {
        const FileDocument *document = activeDocument();
        return document && document->isModified();
    };
    const auto anyModified = [this](QAction *) { return config() && config()->anyModified(); };

    // Open has no update predicate, so TMainActions keeps it enabled at all times.
    actions.setHandlers(QStringLiteral("aOpen"), [this] { open(); });
    actions.setHandlers(
        QStringLiteral("aSave"), [this] { save(false); },
        [activeModified](QAction *) { return activeModified(); });
    actions.setHandlers(
        QStringLiteral("aSaveWithRecovery"), [this] { save(true); },
        [this, activeModified](QAction *) {
            // Save with recovery is enabled only when the active file is modified and already
            // exists on disk as a regular file.
            return activeModified() && QFileInfo(activeFileName()).isFile();
        });
    actions.setHandlers(
        QStringLiteral("aSaveAs"), [this] { saveUnderNewName(false); }, active);
    actions.setHandlers(
        QStringLiteral("aMakeCopy"), [this] { saveUnderNewName(true); }, active);
    actions.setHandlers(
        QStringLiteral("aReOpen"), [this] { reload(false); },
        [this](QAction *) { return activeDocument() && QFileInfo(activeFileName()).isFile(); });
    actions.setHandlers(
        QStringLiteral("aRecovery"), [this] { reload(true); },
        [this](QAction *) {
            // Recovery is enabled only when the backup file that backupFileName names for the
            // active file exists.
            return activeDocument() && QFileInfo(backupFileName(activeFileName())).isFile();
        });
    actions.setHandlers(
        QStringLiteral("aSaveAll"), [this] { saveAll(false); }, anyModified);
    actions.setHandlers(
        QStringLiteral("aSaveAllWithRecovery"), [this] { saveAll(true); }, anyModified);
    actions.setHandlers(
        QStringLiteral("aCloseAll"), [this] { closeConfig(); }, loaded);
    actions.setHandlers(
        QStringLiteral("aBackupAll"), [this] { backupAll(); }, loaded);
}

QString TFileCommands::failureReason(const RSaveFailure &failure, const QString &documentText)
{
    const Failure &reason = failure.Reason;
    QString text = failureText(reason);
    if (reason.position >= 0 && (reason.code == FailureCode::AnsiCannotHold ||
                                 reason.code == FailureCode::UndecodableBytes))
        text += localized(TextId::MsgAtLine).arg(lineOfPosition(documentText, reason.position));
    return text;
}

void TFileCommands::reportSaveFailures(const std::vector<RSaveFailure> &failures) const
{
    // An empty list shows no box at all.
    if (failures.empty())
        return;
    QStringList lines;
    for (const RSaveFailure &failure : failures) {
        lines << localized(TextId::MsgFileNotSaved)
                     .arg(failure.FileName,
                          failureReason(failure,
                                        failure.Document ? failure.Document->text() : QString()));
    }
    // Each file's entry is separated from the next by an empty line.
    m_boxes.ShowError(m_window, lines.join(QStringLiteral("\r\n\r\n")));
}

void TFileCommands::open()
{
    // The current configuration is closed before the dialog opens. A cancel, or a save that failed
    // during the close, stops the open before any file is chosen.
    if (!closeConfig())
        return;
    const QString fileName = m_dialogs.OpenFileName(m_window, OpenDialogFilter);
    if (!fileName.isEmpty())
        loadConfig(QFileInfo(fileName).absoluteFilePath(), options().fileLinks);
}

void TFileCommands::save(bool withBackup)
{
    TXCConfig *configuration = config();
    FileDocument *document = activeDocument();
    if (!document)
        return;
    const QString fileName = document->fileName();
    // The outside-folder question comes before the disk-change check. If either one refuses,
    // nothing is written and nothing is reported.
    if (!mayWriteOutside(*document) || !mayOverwriteDiskChange(m_boxes, m_window, *document))
        return;
    // The empty target means the document's own name. Not as a copy, and with a backup only when
    // asked for.
    const Result<void> written = configuration->SaveFile(document, {}, false, withBackup);
    // The date failures are taken after every save, whether or not the file was written, so that
    // they share one report with the file's own failure. The file's failure carries the name it
    // had before saving.
    std::vector<RSaveFailure> failures = configuration->takeDateFailures();
    if (!written)
        failures.push_back({document, fileName, written.failure()});
    reportSaveFailures(failures);
}

void TFileCommands::saveUnderNewName(bool asCopy)
{
    TXCConfig *configuration = config();
    FileDocument *document = activeDocument();
    if (!document)
        return;
    const QString current = document->fileName();
    const QString chosen =
        m_dialogs.SaveFileName(m_window, current, SaveDialogFilter,
                               saveFilterChoice(SaveDialogFilter, QFileInfo(current).suffix()));
    if (chosen.isEmpty())
        return;
    // The target is normalized to an absolute, cleaned path so that the comparison and the
    // configuration lookup below both see one form of the name.
    const QString target = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    const bool ownName = isSameFile(target, current);
    // A copy onto the file's own name would only overwrite it, so it is refused with a warning.
    if (asCopy && ownName) {
        m_boxes.ShowWarning(m_window, localized(TextId::MsgCopyUnderOriginalName));
        return;
    }
    // Another file of the configuration would be overwritten behind its own panel's back.
    const FileDocument *holder = configuration->document(target);
    // The document's own entry is not a conflict. Only another document that is already held under
    // the target name blocks the save.
    if (!ownName && holder && holder != document) {
        m_boxes.ShowError(m_window, localized(TextId::MsgNameInConfig).arg(target));
        return;
    }
    // Saving under the file's own name overwrites the file it was loaded from, so the disk-change
    // check applies. A new name skips that check.
    if (ownName && !mayOverwriteDiskChange(m_boxes, m_window, *document))
        return;
    const Result<void> written = configuration->SaveFile(document, target, asCopy, false);
    std::vector<RSaveFailure> failures = configuration->takeDateFailures();
    if (!written)
        failures.push_back({document, target, written.failure()});
    else if (!asCopy && !ownName)
        m_editors.showMessage(target);
    reportSaveFailures(failures);
}

void TFileCommands::reload(bool fromBackup)
{
    TXCConfig *configuration = config();
    FileDocument *document = activeDocument();
    if (!document)
        return;
    // Only a modified document asks, with Yes/No. Any answer other than Yes keeps the text as it
    // is.
    if (document->isModified() && m_boxes.Ask(m_window, localized(TextId::MsgChangesWillBeLost),
                                              false) != TMessageBoxes::mbYes)
        return;
    const QString fileName = activeFileName();
    // Only the bare file name is shown: the backup's name when reloading from the backup,
    // otherwise the file's own name.
    const QString shown = QFileInfo(fromBackup ? backupFileName(fileName) : fileName).fileName();
    if (configuration->ReloadFile(document, fromBackup))
        m_boxes.ShowInformation(
            m_window, localized(TextId::MsgTextReloaded).replace(QStringLiteral("%s"), shown));
    else
        m_boxes.ShowError(
            m_window, localized(TextId::MsgTextReloadFailed).replace(QStringLiteral("%s"), shown));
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
    // SaveAllFiles calls this once for each document to decide its fate. Yes writes, unless the
    // disk-change check refuses, which skips that file. No skips the file. Cancel stops the whole
    // save and marks the outcome as cancelled.
    const auto choose = [this, &outcome](FileDocument *document) {
        switch (askWriteOutside(*document, true)) {
        case TMessageBoxes::mbYes:
            return mayOverwriteDiskChange(m_boxes, m_window, *document) ? TSaveAllChoice::Write
                                                                        : TSaveAllChoice::Skip;
        case TMessageBoxes::mbNo:
            return TSaveAllChoice::Skip;
        case TMessageBoxes::mbCancel:
            // Only a Cancel answer falls out of the switch to the stop below.
            break;
        }
        outcome.cancelled = true;
        return TSaveAllChoice::Stop;
    };
    outcome.failures = configuration->SaveAllFiles(withBackup, choose);
    return outcome;
}

bool TFileCommands::mayWriteOutside(const FileDocument &document)
{
    // This form has no Cancel, so only Yes permits the write. No leaves the file unwritten.
    return askWriteOutside(document, false) == TMessageBoxes::mbYes;
}

TMessageBoxes::TAnswer TFileCommands::askWriteOutside(const FileDocument &document, bool withCancel)
{
    // A file inside the boot folder is never asked about.
    if (!document.isOutsideFolder())
        return TMessageBoxes::mbYes;
    // The key is case-folded, so two spellings of the same name that differ only in letter case
    // share one answer.
    const QString key = document.fileName().toCaseFolded();
    if (m_outsideAllowed.contains(key))
        return TMessageBoxes::mbYes;
    const QString question = localized(TextId::MsgSaveOutsideQuestion)
                                 .arg(QDir::toNativeSeparators(document.fileName()));
    const TMessageBoxes::TAnswer answer = m_boxes.Ask(m_window, question, withCancel);
    if (answer == TMessageBoxes::mbYes)
        m_outsideAllowed.insert(key);
    return answer;
}

void TFileCommands::backupAll()
{
    TXCConfig *configuration = config();
    // Backing up requires a loaded configuration and an explicit Yes. Anything else returns
    // silently.
    if (!configuration || m_boxes.Ask(m_window, localized(TextId::MsgBackupAllQuestion), false) !=
                              TMessageBoxes::mbYes)
        return;
    // Only one failure can come back, so the error names a single file: the backup name of the
    // file whose backup failed, with its reason.
    const std::optional<RSaveFailure> failed = configuration->BackupAllFiles();
    if (!failed) {
        m_boxes.ShowInformation(m_window, localized(TextId::MsgBackupAllDone));
        return;
    }
    m_boxes.ShowError(m_window, localized(TextId::MsgBackupAllFailed) + QStringLiteral("\r\n\r\n") +
                                    QDir::toNativeSeparators(backupFileName(failed->FileName)) +
                                    QStringLiteral(": ") + failureText(failed->Reason));
}
