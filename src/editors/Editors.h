#pragma once

#include "editors/EditorOptions.h"
#include "validation/Validation.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QScrollBar>
#include <QTreeWidget>

#include <memory>
#include <vector>

class QMenu;
class QTreeWidgetItem;
class QWheelEvent;
class TEditor;
class TThesaurus;

// The stack of panels in one view. The panels stand one under the other at absolute
// positions inside the scroll box, which does not scroll by itself: the main scroll bar beside
// it moves the whole stack, while each edit control keeps its own scrolling.
class TEditors : public QObject
{
    Q_OBJECT

public:
    static constexpr int NewPanelHeight = 502;
    static constexpr int MaxGrowthOverHeader = 2000;
    static constexpr int MaxTotalHeight = 32000;
    static constexpr int InitialLayoutLimit = 28999;
    static constexpr int ConstantTotalDragFrom = 29000;
    static constexpr int MinOpenHeightOverHeader = 25;
    static constexpr int BoxWheelStep = 25;

    TEditors(QMenu *PopupMenu, QScrollBar *ScrollBar, QTreeWidget *TreeView, QWidget *ScrollBox,
             const REditorOptions &options, QObject *parent = nullptr);
    ~TEditors() override;

    [[nodiscard]] int Count() const { return int(m_items.size()); }
    [[nodiscard]] TEditor *Items(int index) const;
    [[nodiscard]] int ShownCount() const { return m_shownCount; }
    [[nodiscard]] bool AnyModified() const { return m_anyModified; }
    [[nodiscard]] int ActiveIndex() const { return m_activeIndex; }
    [[nodiscard]] TEditor *ActiveEditor() const { return Items(m_activeIndex); }
    [[nodiscard]] bool Dragging() const { return m_dragging; }
    [[nodiscard]] QWidget *ScrollBox() const { return m_scrollBox; }
    [[nodiscard]] QScrollBar *ScrollBar() const { return m_scrollBar; }
    [[nodiscard]] QTreeWidget *TreeView() const { return m_treeView; }
    [[nodiscard]] const REditorOptions &options() const { return m_options; }
    void setOptions(const REditorOptions &options);
    [[nodiscard]] const TThesaurus *Thesaurus() const { return m_thesaurus; }
    void setThesaurus(const TThesaurus *thesaurus) { m_thesaurus = thesaurus; }
    void setHeaderColors(const QColor &inactive, const QColor &active);
    [[nodiscard]] const RValidationOptions &validationOptions() const { return m_validation; }
    void setValidationOptions(const RValidationOptions &options) { m_validation = options; }

    TEditor *AddSingleEditor(int Index, const QString &HeaderText);
    TEditor *AddStackedEditor(int Index, const QString &HeaderText, bool Shown);
    void AddRootNode(const QString &Text);
    void AddChildNode(const QString &Text, int Index, bool Ticked);

    void SetShown(TEditor *Editor, bool Value);
    void SetCollapsed(TEditor *Editor, bool Value);
    void SetEditorHeight(TEditor *Editor, int Height);

    [[nodiscard]] int TotalShownHeight() const;
    [[nodiscard]] int ScrollRange() const;
    [[nodiscard]] int Slack() const { return ScrollRange() - m_position; }
    [[nodiscard]] bool ScrolledPastEnd() const { return Slack() < 0; }
    [[nodiscard]] int position() const { return m_position; }
    [[nodiscard]] int FirstShown() const;
    [[nodiscard]] int LastShown() const;
    [[nodiscard]] int PrevShown(int Index) const;
    [[nodiscard]] int NextShown(int Index) const;
    [[nodiscard]] int FirstWithText() const;
    [[nodiscard]] int LastWithText() const;

    void SetWidths(int Width);
    void ShowStack();
    void HideStack();
    void ScrollToEditor(int Index);
    void ScrollToActive();
    void ScrollToFirstShown();
    void ScrollToLastShown();
    void ScrollToTreeSelection();
    // The tree's "height as main window": the selected panel takes the editor area's height;
    // near the total limit the previously selected panel gives up the difference first.
    void SetHeightAsMainFromTree(int Selected, int Previous, int MainHeight);
    // Scrolls the whole stack by a number of pixels, within 0 and the scroll maximum.
    void scrollStackBy(int delta);
    // A wheel turn that reaches the stack itself (also the tree's, when it has the focus).
    void StackWheel(int angleDelta);

    // Called by the panels.
    bool EditorWheel(TEditor *Editor, QWheelEvent *event);
    void editorModifiedChanged(TEditor *Editor);
    void editorTextChanged(TEditor *Editor);
    void editorValidationChanged(TEditor *Editor);
    void editCreated(TEditor *Editor);
    void activate(TEditor *Editor, bool Value);
    void setTreeTick(int Index, bool Ticked);

signals:
    void modifiedChanged(TEditor *Editor);
    void textChanged(TEditor *Editor);
    // The caret, the selection or the insert mode of a panel changed.
    void statusChanged(TEditor *Editor);
    void activeChanged(int Index);
    // What the status bar and the tree show of a panel's check result changed.
    void validationChanged(TEditor *Editor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TEditor *createEditor(int Index, const QString &HeaderText, bool Shown);
    void placePanels();
    void updateScrollMaximum();
    void setPosition(int position);
    void closeBlankSpace();
    void setPanelHeight(TEditor *Editor, int height);
    void headerPressed(TEditor *Editor, int y);
    void headerMoved(TEditor *Editor, int y);
    void headerReleased();
    void boxResized(const QSize &oldSize, const QSize &newSize);
    void treeItemChanged(QTreeWidgetItem *item);

    QPointer<QMenu> m_popupMenu;
    QPointer<QScrollBar> m_scrollBar;
    QPointer<QTreeWidget> m_treeView;
    QPointer<QWidget> m_scrollBox;
    REditorOptions m_options;
    const TThesaurus *m_thesaurus = nullptr;
    RValidationOptions m_validation;
    std::vector<std::unique_ptr<TEditor>> m_items;
    int m_shownCount = 0;
    bool m_anyModified = false;
    int m_activeIndex = -1;
    int m_position = 0;
    bool m_dragging = false;
    int m_dragStartY = 0;
    int m_dragIndex = -1;
    bool m_updatingTree = false;
    bool m_syncingBar = false;
    QColor m_inactiveHeaderColor;
    QColor m_activeHeaderColor;
};
