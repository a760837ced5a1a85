#pragma once

#include <QObject>
#include <QString>

class QMenu;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class TEditor;
class TMain;
class TMainActions;
class TXCConfig;

// What the tree shows of a file, and how it draws it.
struct RNodeState
{
    bool missing = false;  // the file did not exist and was not created since
    bool modified = false; // its panel is modified
    bool invalid = false;  // the last check of its text found an error
    bool active = false;   // its panel is the active one
};

struct RNodeLook
{
    QString colorKey; // theme key of the caption's colour
    bool bold = false;
};

[[nodiscard]] RNodeLook nodeLook(const RNodeState &state);

// The open-files tree beside the stack: one node per file, ticks that show and hide panels,
// clicks that jump to panels and show a file's facts in the status bar, the order of the
// files, its context menu and the View menu's commands for the tree.
class TOpenFilesTree : public QObject
{
    Q_OBJECT

public:
    TOpenFilesTree(TMain &window, TMainActions &actions, QTreeWidget *tree, QSplitter *splitter);

    // Index of the file selected before the current one while its panel was shown, else -1.
    [[nodiscard]] int previousIndex() const { return m_previousIndex; }
    void setPreviousIndex(int index) { m_previousIndex = index; }
    [[nodiscard]] RNodeState nodeState(int index) const;
    [[nodiscard]] QTreeWidgetItem *nodeOf(int index) const;
    // Whether the tick of a file may change now: not for a missing file nobody typed into.
    [[nodiscard]] bool tickAllowed(int index) const;
    // The tree's size, side and font from the options.
    void applyLayout();
    void applyTheme();
    // The handlers of the tree's events, also used by the commands.
    void nodeClicked(QTreeWidgetItem *item);
    void nodeDoubleClicked(QTreeWidgetItem *item);
    void tickChangedByUser(QTreeWidgetItem *item, bool byClick);
    void followActive(int index);

private:
    void registerCommands(TMainActions &actions);
    void configLoaded();
    void showFacts(int index);
    void alignHeights(int index);
    void setHeightAsMainWindow();
    void changeOrder(int order);
    void splitterMoved();
    [[nodiscard]] TXCConfig *config() const;
    [[nodiscard]] int selectedIndex() const;
    [[nodiscard]] int editorAreaHeight() const;

    TMain &m_window;
    QTreeWidget *m_tree;
    QSplitter *m_splitter;
    QMenu *m_menu = nullptr;
    int m_previousIndex = -1;
    // Set when a mouse release on a check box toggled it; the click that follows is the
    // tick's, not a selection.
    bool m_clickWasTick = false;
    int m_acceptedWidth = 240;
};
