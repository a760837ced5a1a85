#pragma once

#include "mainwindow/WindowDialogs.h"
#include "settings/Options.h"

#include <QMainWindow>
#include <QTimer>
#include <QTranslator>

#include <memory>

class EditCommands;
class EditorManager;
class QLabel;
class QMenu;
class QScrollBar;
class QSplitter;
class QTreeView;
class SettingsCommands;
class TAssociationCommands;
class TClientCommands;
class TEncodingCommands;
class TFileCommands;
class THelpCommands;
class TMainActions;
class TMainStatusBar;
class TOpenFilesTree;
class TPackCommands;
class TRecoveryStore;
class TSettings;
class SettingsAutoSave;
class TStackCommands;
class TThesaurusCommands;
class TUpdateCommands;
class TViewCommands;
class TWindowCommands;
class ThesaurusStore;

// The main window: lays out the tree, the editor area with its scroll bar and the status bar,
// makes the commands, and runs start-up, the loading of a configuration named on the command
// line or dropped on it, and shutdown. The loaded configuration and its panels belong to the
// editor manager; the commands receive what they use, not the window.
class TMain : public QMainWindow
{
    Q_OBJECT

public:
    // `commandLineFile` is loaded once start-up has completed, when it names an existing file.
    // Every question, file dialog and web page goes through `dialogs`.
    explicit TMain(const QString &commandLineFile = {},
                   const WindowDialogs &dialogs = desktopDialogs(), QWidget *parent = nullptr);
    ~TMain() override;

    void LoadConfigFile(const QString &FileName, bool FollowReferences);
    // False when the user cancels, or when a file could not be saved.
    bool CloseConfig();
    // The first of the dropped files, as a drop from the shell gives it.
    void DropFiles(const QStringList &fileNames);

    [[nodiscard]] EditorManager &manager() const { return *m_manager; }
    [[nodiscard]] TMainActions *actions() const { return m_actions; }
    [[nodiscard]] TViewCommands *viewCommands() const { return m_viewCommands.get(); }
    [[nodiscard]] bool thesaurusLoaded() const;
    [[nodiscard]] TUpdateCommands *updateCommands() const { return m_updateCommands.get(); }
    // The copies of modified documents kept against a crash.
    [[nodiscard]] TRecoveryStore *recovery() const { return m_recovery.get(); }

signals:
    void startupFinished();
    // A configuration has been loaded and its first panel activated.
    void configLoaded();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void registerCommands();
    void FormShow();
    void tmLoadingCompleteTimer();
    void UpdateCaption();
    void layoutEditorArea();
    void reportBootFileNotRead(const QString &fileName);
    void applyOptions(OptionGroups groups);
    void applyLanguage();
    void applyThemeColors();
    void loadThesaurus();
    void restoreDefaultSettings();
    void setTreeWidth(int width);

    WindowDialogs m_dialogs;
    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<SettingsAutoSave> m_settingsAutoSave; // goes before the settings it writes
    std::unique_ptr<ThesaurusStore> m_thesaurus;
    std::unique_ptr<TRecoveryStore> m_recovery;
    TMainActions *m_actions = nullptr;
    TMainStatusBar *m_statusBar = nullptr;
    QSplitter *m_splitter = nullptr;
    QTreeView *m_tree = nullptr;
    QWidget *m_editorArea = nullptr;
    QLabel *m_helpLabel = nullptr;
    QScrollBar *m_mainScroll = nullptr;
    QMenu *m_editorsMenu = nullptr;
    // Goes before the commands and the widgets that follow it, after the recovery store that
    // watches its documents.
    std::unique_ptr<EditorManager> m_manager;
    std::unique_ptr<TFileCommands> m_fileCommands;
    std::unique_ptr<TAssociationCommands> m_associationCommands;
    std::unique_ptr<TPackCommands> m_packCommands;
    std::unique_ptr<EditCommands> m_editCommands;
    std::unique_ptr<TStackCommands> m_stackCommands;
    std::unique_ptr<TEncodingCommands> m_encodingCommands;
    std::unique_ptr<SettingsCommands> m_settingsCommands;
    std::unique_ptr<TWindowCommands> m_windowCommands;
    std::unique_ptr<THelpCommands> m_helpCommands;
    std::unique_ptr<TViewCommands> m_viewCommands;
    std::unique_ptr<TUpdateCommands> m_updateCommands;
    TThesaurusCommands *m_thesaurusCommands = nullptr;
    TClientCommands *m_clientCommands = nullptr;
    TOpenFilesTree *m_openFiles = nullptr;
    // Qt's own texts (the buttons of message boxes) in the interface language.
    QTranslator m_qtTexts;
    QTimer m_loadingComplete;
    QString m_commandLineFile;
    bool m_shown = false;
    bool m_startupCompleted = false;
};
