#pragma once

#include "document/TextCodec.h"
#include "settings/Options.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

class FileDocument;
class QMenu;
class QScrollBar;
class QWidget;
class TEditor;
class TEditors;
class TOpenFilesTree;
class TRecoveryStore;
class TGameLiveCheck;
class TReferenceLiveCheck;
class TXCConfig;

// Stands between the loaded configuration's documents and the window: owns the configuration,
// the stack of panels that shows it and the live reference check over it, maps each document
// to its panel, knows the active panel, and is the one place where a change of the options
// reaches the panels, the tree and the stack's scroll bar. Commands, the tree and the status
// bar receive it and follow its signals.
class EditorManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("document/FileDocument.h")
    Q_MOC_INCLUDE("editors/Editor.h")

public:
    // The stack is made inside `editorArea`, beside `mainScroll`; every panel's context menu is
    // `panelMenu`. The documents of a loaded configuration are watched by `recovery`.
    EditorManager(QWidget *editorArea, QScrollBar *mainScroll, QMenu *panelMenu,
                  TRecoveryStore &recovery, QObject *parent = nullptr);
    ~EditorManager() override;

    // Loads a configuration in place of the one loaded, without a question: its set, its
    // panels and its checks. The first panel becomes active.
    void open(const QString &bootFileName, bool followReferences);
    // Lets go of the loaded configuration without a question.
    void close();
    // How the files of a configuration are read, from the options as they are now.
    [[nodiscard]] static TextReadOptions readOptions();

    // Null while no configuration is loaded.
    [[nodiscard]] TXCConfig *config() const { return m_config.get(); }
    [[nodiscard]] TEditors *stack() const;
    [[nodiscard]] TReferenceLiveCheck *referenceCheck() const { return m_referenceCheck.get(); }
    [[nodiscard]] TGameLiveCheck *gameCheck() const { return m_gameCheck.get(); }

    [[nodiscard]] TEditor *panel(const FileDocument *document) const;
    [[nodiscard]] TEditor *activePanel() const;
    [[nodiscard]] FileDocument *activeDocument() const;
    // Whether a document's panel stands in the stack (the boot file of a single view does).
    [[nodiscard]] bool isShown(const FileDocument *document) const;
    // The height the panels have to share.
    [[nodiscard]] int editorAreaHeight() const;
    // The tree beside the stack, which takes its options from here too.
    void setFilesTree(TOpenFilesTree *tree) { m_tree = tree; }

    // The process ids of the other running instances of the program that have the loaded
    // configuration open.
    [[nodiscard]] QList<qint64> openElsewhere() const;

    // Texts for the status bar's message panel; a progress text is drawn at once.
    void showMessage(const QString &text);
    void showProgress(const QString &text);
    // The stack takes the editor area's size again.
    void fitToArea();

signals:
    // A configuration was loaded and its first panel activated.
    void opened();
    // The loaded configuration is gone.
    void closed();
    void activeChanged(FileDocument *document);
    // A panel was shown or hidden.
    void shownChanged(FileDocument *document);
    // A panel made its edit control.
    void editMade(TEditor *panel);
    // The boot file took a new name.
    void bootFileRenamed();
    void referenceCountsChanged(int broken, int nearMisses);
    // XVM's own verdict on the loaded configuration changed, or there is none (nothing loaded).
    void gameVerdictChanged(int errors, int warnings, bool loads);
    void gameVerdictCleared();
    void message(const QString &text);
    void progress(const QString &text);

private:
    void applyOptions(OptionGroups groups);
    void closeStack();

    QWidget *m_editorArea;
    QScrollBar *m_mainScroll;
    QMenu *m_panelMenu;
    TRecoveryStore &m_recovery;
    TOpenFilesTree *m_tree = nullptr;
    std::unique_ptr<TXCConfig> m_config;
    // Watches the documents of m_config, so it goes first.
    std::unique_ptr<TReferenceLiveCheck> m_referenceCheck;
    std::unique_ptr<TGameLiveCheck> m_gameCheck;
    // A child of the editor area; it goes with the configuration it shows.
    QPointer<TEditors> m_stack;
    QHash<const FileDocument *, TEditor *> m_panels;
};
