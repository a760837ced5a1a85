#pragma once

#include "gameclients/ActiveConfig.h"
#include "gameclients/ClientOfPath.h"
#include "gameclients/ClientSearch.h"

#include <QObject>

class QWidget;
class TClientDialogs;
class TFileCommands;
class TFileDialogs;
class TMainActions;
class TMessageBoxes;

// The game-client commands of the File menu: loading the active configuration of the current
// client or its boot file, choosing the current client from the list or by its executable, and
// the search options; and the start-up choice of the current client.
class TClientCommands : public QObject
{
    Q_OBJECT

public:
    // A client's configuration is loaded through `files`; questions and dialogs are shown over
    // `window`.
    TClientCommands(TMainActions &actions, TFileCommands &files, TMessageBoxes &boxes,
                    TFileDialogs &fileDialogs, TClientDialogs &clientDialogs, QWidget *window);

    // The start-up step: the saved client, else the first one found. Discovery runs on a worker
    // thread; a client the user chooses meanwhile wins.
    void chooseAtStartup(bool settingsNew);

signals:
    // The start-up step has ended, whether or not it chose a client.
    void startupChoiceDone();

private:
    void registerAll(TMainActions &actions);
    void makeCurrent(const RWOTInfo &client, const QString &userWOTPath);
    void loadActiveConfig();
    void openBootConfigsFile();
    void selectWOTPath();
    void setWOTPath();
    [[nodiscard]] TRenameQuestion renameQuestion() const;

    TFileCommands &m_files;
    TMessageBoxes &m_boxes;
    TFileDialogs &m_fileDialogs;
    TClientDialogs &m_clientDialogs;
    QWidget *m_window;
    TStartupClientChoice m_startup;
    // The client of a folder or executable the user chose; it becomes current when it arrives.
    TClientOfPath m_chosenPath;
};
