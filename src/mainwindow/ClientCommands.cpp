/*
 * Connects the File menu's game-client actions and makes a client current, either from the
 * start-up search or from a path the user picks. Two helpers feed makeCurrent. The start-up choice
 * emits a chosen client and then done. The path lookup emits the client found for a picked folder
 * or executable. makeCurrent cancels a start-up search that is still running and then stores the
 * client and its path in the options. The load commands close the open configuration first and
 * give up if that is refused.
 */
#include "mainwindow/ClientCommands.h"

#include "dialogs/ClientDialogs.h"
#include "gameclients/CurrentClient.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileDialogs.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MessageBoxes.h"
#include "platform/ExecutableFolder.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace {

const QString executableFilter = QStringLiteral("WorldOfTanks.exe|WorldOfTanks.exe");

} // namespace

TClientCommands::TClientCommands(TMainActions &actions, TFileCommands &files, TMessageBoxes &boxes,
                                 TFileDialogs &fileDialogs, TClientDialogs &clientDialogs,
                                 QWidget *window)
    : QObject(window), m_files(files), m_boxes(boxes), m_fileDialogs(fileDialogs),
      m_clientDialogs(clientDialogs), m_window(window)
{
    connect(&m_startup, &TStartupClientChoice::chosen, this, [this](const RClientChoice &choice) {
        makeCurrent(choice.client, choice.userWOTPath);
    });
    connect(&m_startup, &TStartupClientChoice::done, this, &TClientCommands::startupChoiceDone);
    connect(&m_chosenPath, &TClientOfPath::found, this,
            [this](const RWOTInfo &client) { makeCurrent(client, client.GamePath); });
    registerAll(actions);
}

void TClientCommands::registerAll(TMainActions &actions)
{
    // Both boot-file commands are enabled only while the current client has a boot configuration
    // file; the action passed in is ignored.
    const auto hasBootFile = [](QAction *) { return hasBootConfigFile(CurrentClient()); };
    actions.setHandlers(
        QStringLiteral("aLoadActiveConfig"), [this] { loadActiveConfig(); }, hasBootFile);
    actions.setHandlers(
        QStringLiteral("aOpenBootConfigsFile"), [this] { openBootConfigsFile(); }, hasBootFile);
    actions.setHandlers(QStringLiteral("aSelectWOTPath"), [this] { selectWOTPath(); });
    actions.setHandlers(QStringLiteral("aSetWOTPath"), [this] { setWOTPath(); });
    actions.setHandlers(QStringLiteral("aWOTSearchOptions"), {});
}

void TClientCommands::chooseAtStartup(bool settingsNew)
{
    const TOptions &o = options();
    RStartupClientSearch search;
    search.userWOTPath = o.userWOTPath;
    search.settingsNew = settingsNew;
    search.sources = wotSearchSources(o.wotSearchLocal, o.wotSearchGameCenter, o.wotSearchRegistry);
    search.includeTests = o.wotSearchCommonTest;
    m_startup.start(search);
}

void TClientCommands::makeCurrent(const RWOTInfo &client, const QString &userWOTPath)
{
    // A choice of the user replaces whatever the start-up step would still bring.
    if (m_startup.isRunning()) {
        // The start-up step is ended here, so startupChoiceDone is emitted on its behalf for
        // whatever waits on it.
        m_startup.cancel();
        emit startupChoiceDone();
    }
    setCurrentClient(client);
    optionsSet().set(&TOptions::userWOTPath, userWOTPath);
}

TRenameQuestion TClientCommands::renameQuestion() const
{
    return [this] {
        // Any result other than Yes or No falls through to Cancel.
        switch (m_boxes.Ask(m_window, localized(TextId::MsgRenameBootSample), true)) {
        case TMessageBoxes::mbYes:
            return TRenameAnswer::Yes;
        case TMessageBoxes::mbNo:
            return TRenameAnswer::No;
        case TMessageBoxes::mbCancel:
            break;
        }
        return TRenameAnswer::Cancel;
    };
}

void TClientCommands::loadActiveConfig()
{
    if (!m_files.closeConfig())
        return;
    // The rename question may be asked while the file is found; an empty path ends the command
    // with nothing loaded.
    const QString boot = activeConfigFile(CurrentClient(), renameQuestion());
    if (!boot.isEmpty())
        m_files.loadConfig(boot, options().fileLinks);
}

void TClientCommands::openBootConfigsFile()
{
    if (!m_files.closeConfig())
        return;
    const QString boot = bootConfigFile(CurrentClient(), renameQuestion());
    // The boot file is always loaded with links off, unlike the active configuration, which
    // follows the fileLinks option.
    if (!boot.isEmpty())
        m_files.loadConfig(boot, false);
}

void TClientCommands::selectWOTPath()
{
    const TOptions &o = options();
    const QString selected = m_clientDialogs.SelectClient(
        m_window, o.language, o.userWOTPath,
        {o.wotSearchLocal, o.wotSearchGameCenter, o.wotSearchRegistry, o.wotSearchCommonTest});
    // An empty result leaves the current client and the saved path unchanged.
    if (selected.isEmpty())
        return;
    // One record: the dialog's own records were made on its worker thread and are gone.
    m_chosenPath.start(selected);
}

void TClientCommands::setWOTPath()
{
    const QString saved = options().userWOTPath;
    // Starts in the saved folder while it still exists as a directory, else in the program's own
    // folder; cleanPath removes redundant separators and dots.
    const QString folder =
        !saved.isEmpty() && QFileInfo(saved).isDir() ? QDir::cleanPath(saved) : executableFolder();
    const QString chosen = m_fileDialogs.OpenFileNameIn(m_window, executableFilter, folder);
    if (chosen.isEmpty())
        return;
    m_chosenPath.start(chosen);
}
