#pragma once

#include "settings/Options.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

#include <memory>

class QLabel;
class QMenu;
class QScrollBar;
class QSplitter;
class QTreeView;
class TClientCommands;
class TDiskCommands;
class EditCommands;
class TAssociationCommands;
class TEditors;
class TEncodingCommands;
class TFileCommands;
class THelpCommands;
class TMainActions;
class TMainStatusBar;
class TOpenFilesTree;
class TPackCommands;
class TRecoveryStore;
class TReferenceLiveCheck;
class TSettings;
class SettingsCommands;
class TStackCommands;
class TThesaurus;
class TThesaurusCommands;
class TUpdateCommands;
class TWindowCommands;
class TViewCommands;
class TXCConfig;

// The main window: owns the loaded configuration and everything else for the life of the
// process; starts up, loads, closes and shuts down, and applies every change of the options to
// itself and to the open panels. The commands, the tree and the status bar live in their own
// classes.
class TMain : public QMainWindow
{
    Q_OBJECT

public:
    // `commandLineFile` is loaded once start-up has completed, when it names an existing file.
    explicit TMain(const QString &commandLineFile = {}, QWidget *parent = nullptr);
    ~TMain() override;

    void LoadConfigFile(const QString &FileName, bool FollowReferences);
    // False when the user cancels, or when a file could not be saved.
    bool CloseConfig();
    void UpdateCaption();
    // The first of the dropped files, as a drop from the shell gives it.
    void DropFiles(const QStringList &fileNames);
    // Applies the built-in settings, as "Restore default settings" does after its question.
    void restoreDefaultSettings();

    [[nodiscard]] TXCConfig *config() const { return m_config.get(); }
    // The panels of the loaded configuration; null when none is loaded.
    [[nodiscard]] TEditors *editors() const;
    [[nodiscard]] TMainActions *actions() const { return m_actions; }
    [[nodiscard]] TMainStatusBar *statusBarPanels() const { return m_statusBar; }
    [[nodiscard]] TViewCommands *viewCommands() const { return m_viewCommands.get(); }
    [[nodiscard]] TOpenFilesTree *openFiles() const { return m_openFiles; }
    [[nodiscard]] QWidget *editorArea() const { return m_editorArea; }
    [[nodiscard]] QTreeView *openFilesTree() const { return m_tree; }
    [[nodiscard]] QLabel *helpLabel() const { return m_helpLabel; }
    [[nodiscard]] bool startupCompleted() const { return m_startupCompleted; }
    [[nodiscard]] bool thesaurusLoaded() const { return m_thesaurusLoaded; }
    // Null until start-up has read it.
    [[nodiscard]] const TThesaurus *thesaurus() const { return m_thesaurus.get(); }
    [[nodiscard]] TThesaurusCommands *thesaurusCommands() const { return m_thesaurusCommands; }
    [[nodiscard]] TClientCommands *clientCommands() const { return m_clientCommands; }
    [[nodiscard]] TUpdateCommands *updateCommands() const { return m_updateCommands.get(); }
    // The copies of modified documents kept against a crash.
    [[nodiscard]] TRecoveryStore *recovery() const { return m_recovery.get(); }
    // The reference check of the loaded configuration; null when none is loaded.
    [[nodiscard]] TReferenceLiveCheck *referenceCheck() const { return m_referenceCheck.get(); }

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
    void layoutEditorArea();
    void reportUnreadBootFile();
    void reportBootFileNotRead(const QString &fileName);
    void applyOptions(OptionGroups groups);
    void applyLanguage();
    void applyThemeColors();
    void loadThesaurus();
    void closeStack();
    void setTreeWidth(int width);

    std::unique_ptr<TSettings> m_settings;
    std::unique_ptr<TThesaurus> m_thesaurus;
    bool m_thesaurusLoaded = false;
    std::unique_ptr<TXCConfig> m_config;
    // Watches the documents of m_config, so it goes first.
    std::unique_ptr<TReferenceLiveCheck> m_referenceCheck;
    // A child of the window; watches the files of m_config while one is loaded.
    TDiskCommands *m_diskCommands = nullptr;
    // A child of the editor area; it goes with the configuration it shows.
    QPointer<TEditors> m_editors;
    TMainActions *m_actions = nullptr;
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
    std::unique_ptr<TRecoveryStore> m_recovery;
    TThesaurusCommands *m_thesaurusCommands = nullptr;
    TClientCommands *m_clientCommands = nullptr;
    TOpenFilesTree *m_openFiles = nullptr;
    TMainStatusBar *m_statusBar = nullptr;
    QSplitter *m_splitter = nullptr;
    QTreeView *m_tree = nullptr;
    QWidget *m_editorArea = nullptr;
    QLabel *m_helpLabel = nullptr;
    QScrollBar *m_mainScroll = nullptr;
    QMenu *m_editorsMenu = nullptr;
    // Qt's own texts (the buttons of message boxes) in the interface language.
    QTranslator m_qtTexts;
    QTimer m_loadingComplete;
    QString m_commandLineFile;
    bool m_shown = false;
    bool m_startupCompleted = false;
};
