#pragma once

#include "config/XCConfig.h"
#include "mainwindow/MessageBoxes.h"

#include <QSet>
#include <QString>

#include <vector>

class EditorManager;
class FileDocument;
class QWidget;
class TFileDialogs;
class TMainActions;

// The File menu: open, the ways of saving, reopen and recovery, backups and closing; and the
// Scripts menu's switch of the date update that saving performs. Loading and closing a
// configuration with its questions go through here for every command that does either.
class TFileCommands
{
public:
    // Questions and dialogs are shown over `window`.
    TFileCommands(TMainActions &actions, EditorManager &editors, TMessageBoxes &boxes,
                  TFileDialogs &dialogs, QWidget *window);

    // Loads a configuration; the user is told when its boot file is missing or unreadable.
    void loadConfig(const QString &bootFileName, bool followReferences);
    // Closes the loaded configuration after asking to save its changes. False when the user
    // cancels, or when a file could not be saved.
    bool closeConfig();

    // The text that tells the user why a file could not be written.
    [[nodiscard]] static QString failureReason(const RSaveFailure &failure,
                                               const QString &documentText);
    // Tells the user about every file that could not be written, one line each.
    void reportSaveFailures(const std::vector<RSaveFailure> &failures) const;

    // What saving every file came to.
    struct RSaveAllOutcome
    {
        bool cancelled = false; // the user cancelled at a file outside the boot folder
        std::vector<RSaveFailure> failures;
    };
    // Saves every file as Save all does: each file outside the boot file's folder is asked
    // about on its own, "no" leaves that one unwritten, "cancel" writes nothing more. Closing
    // and packing save through here too.
    [[nodiscard]] RSaveAllOutcome saveAllAsking(bool withBackup);

private:
    void registerAll(TMainActions &actions);
    void open();
    void save(bool withBackup);
    void saveUnderNewName(bool asCopy);
    void reload(bool fromBackup);
    void saveAll(bool withBackup);
    void backupAll();
    [[nodiscard]] TXCConfig *config() const;
    [[nodiscard]] FileDocument *activeDocument() const;
    [[nodiscard]] QString activeFileName() const;
    // Asks before the first write into a file of the configuration that lies outside the boot
    // file's folder; true when it may be written.
    [[nodiscard]] bool mayWriteOutside(const FileDocument &document);
    // The question behind mayWriteOutside, Yes/No/Cancel when `withCancel`; Yes without a
    // question for a file inside the folder or one allowed before.
    [[nodiscard]] TMessageBoxes::TAnswer askWriteOutside(const FileDocument &document,
                                                         bool withCancel);

    void reportUnreadBootFile();
    void reportOpenElsewhere();

    EditorManager &m_editors;
    TMessageBoxes &m_boxes;
    TFileDialogs &m_dialogs;
    QWidget *m_window;
    QSet<QString> m_outsideAllowed; // case-folded names the user allowed to be written
};
