#pragma once

#include <QModelIndex>
#include <QObject>
#include <QString>

class EditorManager;
class QMenu;
class QSplitter;
class QTreeView;
class TFileCommands;
class TMainActions;
class TMainStatusBar;
class OpenFilesModel;
class TXCConfig;

// What the tree shows of a file, and how it draws it.
struct RNodeState
{
    // the file did not exist and was not created since, or it could not be read
    bool missing = false;
    bool modified = false; // its text differs from the file
    bool invalid = false;  // the last check of its text found an error
    bool active = false;   // its panel is the active one
};

struct RNodeLook
{
    QString colorKey; // theme key of the caption's colour
    bool bold = false;
};

[[nodiscard]] RNodeLook nodeLook(const RNodeState &state);

// The open-files tree beside the stack: the view of the files' model, with the clicks that
// jump to panels and show a file's facts in the status bar, the order of the files, its context
// menu and the View menu's commands for the tree.
class TOpenFilesTree : public QObject
{
    Q_OBJECT

public:
    // A change of the order reloads the configuration through `files`; a file's facts are
    // shown in `statusBar`.
    TOpenFilesTree(TMainActions &actions, EditorManager &editors, TFileCommands &files,
                   TMainStatusBar &statusBar, QTreeView *tree, QSplitter *splitter);

    // Index of the file selected before the current one while its panel was shown, else -1.
    [[nodiscard]] int previousIndex() const { return m_previousIndex; }
    [[nodiscard]] RNodeState nodeState(int index) const;
    [[nodiscard]] QModelIndex nodeOf(int index) const;
    // The tree's size, side and font from the options.
    void applyLayout();
    void applyTheme();
    // Start-up has finished: nothing picked before counts, and the layout is the options'.
    void startupFinished();
    // The handlers of the tree's events, also used by the commands.
    void nodeClicked(const QModelIndex &node);
    void nodeDoubleClicked(const QModelIndex &node);
    void followActive(int index);
    // Whether the last mouse press went to a check box; the click that follows it is the
    // tick's, not a selection of the node.
    void setPressOnCheckBox(bool onBox) { m_pressOnCheckBox = onBox; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void registerCommands(TMainActions &actions);
    void fileTicked(int index);
    void showFacts(int index);
    void alignHeights(int index);
    void setHeightAsMainWindow();
    void changeOrder(int order);
    void splitterMoved();
    [[nodiscard]] TXCConfig *config() const;
    [[nodiscard]] int selectedIndex() const;
    [[nodiscard]] int editorAreaHeight() const;

    EditorManager &m_editors;
    TFileCommands &m_files;
    TMainStatusBar &m_statusBar;
    QTreeView *m_tree;
    QSplitter *m_splitter;
    OpenFilesModel *m_model;
    QMenu *m_menu = nullptr;
    int m_previousIndex = -1;
    bool m_pressOnCheckBox = false;
    int m_acceptedWidth = 240;
};
