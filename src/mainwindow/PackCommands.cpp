/*
 * Packs every file of the loaded configuration into a ZIP archive in the background. The
 * constructor registers the pack command with an enabled test that is false while a packer exists,
 * so `m_packer` also serves as the flag that a packing runs. `packAll` keeps a fixed order: offer
 * to save, ask the archive name, refuse a name that is one of the packed files, plan, ask about
 * files outside the boot folder and plan again, report what stops the plan, and only then create
 * the packer and the cancel button. `finished` removes both and reports the outcome.
 */
#include "mainwindow/PackCommands.h"

#include "config/XCConfig.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MessageBoxes.h"
#include "packing/ArchivePacker.h"
#include "packing/PackFiles.h"
#include "packing/SevenZip.h"
#include "settings/FailureText.h"
#include "settings/Language.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>

namespace {
const QString archiveFilter = QStringLiteral("ZIP Files (*.zip)|*.zip");
}

TPackCommands::TPackCommands(TMainActions &actions, EditorManager &editors, TFileCommands &files,
                             TMessageBoxes &boxes, TFileDialogs &dialogs, QStatusBar &statusBar,
                             QWidget *window)
    : m_editors(editors), m_files(files), m_boxes(boxes), m_dialogs(dialogs),
      m_statusBar(statusBar), m_window(window)
{
    // The enabled test is off with no configuration and while a packer is alive, so a second
    // packing cannot start over a running one.
    actions.setHandlers(
        QStringLiteral("aPackAll"), [this] { packAll(); },
        [this](QAction *) { return m_editors.config() != nullptr && !m_packer; });
}

// `disconnect()` cuts every connection of the packer, so its later `progress` and `finished`
// signals no longer reach this object once it is gone.
TPackCommands::~TPackCommands()
{
    // The packer belongs to the window, which stops the engine when it goes.
    if (m_packer)
        m_packer->disconnect();
}

void TPackCommands::cancel()
{
    // `m_packer` is a `QPointer`, so it is null both before any packing and after the packer has
    // been deleted.
    if (m_packer)
        m_packer->cancel();
}

void TPackCommands::packAll()
{
    TXCConfig *configuration = m_editors.config();
    // This repeats the enabled test, so a call that comes when the test no longer holds still does
    // nothing.
    if (!configuration || m_packer)
        return;
    if (configuration->anyModified()) {
        // There are three answers: Cancel ends the command, Yes saves first, and No goes on
        // without saving.
        switch (m_boxes.Ask(m_window, localized(TextId::MsgSaveBeforePacking), true)) {
        case TMessageBoxes::mbCancel:
            return;
        case TMessageBoxes::mbYes: {
            // A file outside the boot folder the user declined to write is packed as the disk
            // holds it; a cancel there cancels the packing.
            const TFileCommands::RSaveAllOutcome saved = m_files.saveAllAsking(false);
            if (saved.cancelled)
                return;
            // A failed save of any file is reported and ends the command before the archive name
            // is asked.
            if (!saved.failures.empty()) {
                m_files.reportSaveFailures(saved.failures);
                return;
            }
            break;
        }
        case TMessageBoxes::mbNo:
            break;
        }
    }
    // `cleanPath` drops a trailing separator, so `fileName()` never comes back empty for a folder.
    // For example, "C:/cfg/boot/" becomes "C:/cfg/boot", and the proposed name is
    // "C:/cfg/boot/boot.zip".
    const QString bootFolder = QDir::cleanPath(configuration->bootFolder());
    const QString chosen = m_dialogs.SaveFileName(
        m_window, bootFolder + u'/' + QFileInfo(bootFolder).fileName() + QStringLiteral(".zip"),
        archiveFilter, {1, QStringLiteral("zip")});
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty())
        return;

    // Writing the archive over one of its own sources would destroy that source, so such a name is
    // refused.
    if (isPackedFile(chosen, packSources(*configuration))) {
        m_boxes.ShowError(m_window, localized(TextId::MsgPackArchiveIsConfigFile)
                                        .arg(QDir::toNativeSeparators(chosen)));
        return;
    }
    RPackChoices choices;
    // The first plan uses the default choices. Its `Outside` list names the files it left out.
    RPackPlan plan = planPacking(*configuration, choices);
    // Files outside the boot folder go in, with a root higher up, only when the user agrees.
    if (!plan.Outside.isEmpty()) {
        QStringList names;
        for (const QString &file : plan.Outside)
            names << QDir::toNativeSeparators(file);
        switch (m_boxes.Ask(m_window,
                            localized(TextId::MsgPackOutsideQuestion).arg(names.join(u"\r\n")),
                            true)) {
        case TMessageBoxes::mbCancel:
            return;
        case TMessageBoxes::mbYes:
            choices.IncludeOutside = true;
            // The plan is built again rather than patched, so its status and file list take in the
            // files now included.
            plan = planPacking(*configuration, choices);
            break;
        case TMessageBoxes::mbNo:
            break;
        }
    }
    // Only `psReady` goes on. Every other status ends the command with its own box.
    switch (plan.Status) {
    case RPackPlan::psFilesMissing:
        m_boxes.ShowError(m_window, localized(TextId::MsgPackFilesMissing));
        return;
    case RPackPlan::psFileUnreadable:
        m_boxes.ShowError(m_window, localized(TextId::MsgPackFileUnreadable)
                                        .arg(QDir::toNativeSeparators(plan.MissingFile),
                                             failureText(plan.UnreadableReason)));
        return;
    case RPackPlan::psNothingToPack:
        m_boxes.ShowWarning(m_window, localized(TextId::MsgPackNothing));
        return;
    case RPackPlan::psReady:
        break;
    }
    // Unreadable files do not stop a ready plan. They are listed one per line, joined by CRLF, and
    // then the packing proceeds without them.
    if (!plan.Unreadable.isEmpty()) {
        QStringList names;
        for (const QString &file : plan.Unreadable)
            names << QDir::toNativeSeparators(file) + QStringLiteral(": ") +
                         localized(TextId::MsgPackLeftUnreadable);
        m_boxes.ShowWarning(m_window, names.join(u"\r\n"));
    }

    // The packer is parented to the window, which owns it. Setting `m_packer` here turns the
    // command's enabled test off.
    m_packer = new TArchivePacker(findSevenZip(), m_window);
    // Using `m_window` as the context ends these connections together with the window.
    QObject::connect(m_packer, &TArchivePacker::progress, m_window, [this](int percent) {
        m_editors.showMessage(localized(TextId::MsgPackProgress).arg(percent));
    });
    QObject::connect(
        m_packer, &TArchivePacker::finished, m_window,
        [this](TPackOutcome outcome, const QString &detail) { finished(outcome, detail); });
    // The button lives in the status bar, and its click goes straight to the packer's own
    // `cancel`.
    m_cancelButton = new QPushButton(localized(TextId::PackCancel), &m_statusBar);
    m_cancelButton->setObjectName(QStringLiteral("bPackCancel"));
    QObject::connect(m_cancelButton, &QPushButton::clicked, m_packer, &TArchivePacker::cancel);
    m_statusBar.addPermanentWidget(m_cancelButton);
    // 0% is shown at once, before the engine reports its first progress.
    m_editors.showMessage(localized(TextId::MsgPackProgress).arg(0));
    m_packer->PackFiles(plan, QFileInfo(chosen).absoluteFilePath());
}

// Both objects are deleted later because `finished` is delivered from the packer's own signal.
// Deleting the sender while its signal is being delivered is not allowed in Qt.
void TPackCommands::finished(TPackOutcome outcome, const QString &detail)
{
    if (m_cancelButton)
        m_cancelButton->deleteLater();
    if (m_packer)
        m_packer->deleteLater();
    // The pointer is cleared at once, so the command becomes enabled again now rather than after
    // the deferred delete.
    m_packer.clear();
    const auto status = [this](const QString &text) { m_editors.showMessage(text); };
    switch (outcome) {
    case TPackOutcome::Packed:
        status(detail);
        break;
    case TPackOutcome::Cancelled:
        status(localized(TextId::MsgPackCancelled));
        break;
    case TPackOutcome::EngineMissing:
        // The progress text is cleared before the error box appears.
        status(QString());
        m_boxes.ShowError(m_window, localized(TextId::MsgArchiverDownloadFailed));
        break;
    case TPackOutcome::EngineFailed:
        status(QString());
        m_boxes.ShowError(m_window, localized(TextId::MsgPackFailed).arg(detail));
        break;
    case TPackOutcome::FolderNotCreated:
        // As on a failed save of the archive elsewhere, the command ends without a word.
        status(QString());
        break;
    }
}
