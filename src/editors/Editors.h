#pragma once

#include "settings/Options.h"

#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <vector>

class FileDocument;
class QWheelEvent;
class TEditor;
class TXCConfig;

// The stack of panels of one configuration, in one view. The panels are children of the stack
// and stand one under the other at absolute positions; the stack does not scroll by itself:
// the main scroll bar beside it moves the whole stack, while each edit control keeps its own
// scrolling.
class TEditors : public QWidget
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
    // One notch of an ordinary wheel; touchpads send fractions of it.
    static constexpr int WheelNotch = 120;

    TEditors(QMenu *PopupMenu, QScrollBar *ScrollBar, const TOptions &options, QWidget *parent);
    ~TEditors() override;

    // One panel per file of the configuration: the boot file alone, filling the view, when
    // fewer than two files exist; otherwise every file stacked, a missing one hidden.
    void showConfig(const TXCConfig &config);
    // The header of a document's panel in the stacked view: its name relative to the boot
    // folder.
    [[nodiscard]] static QString headerText(const FileDocument &document);

    [[nodiscard]] int Count() const { return int(m_items.size()); }
    [[nodiscard]] TEditor *Items(int index) const;
    [[nodiscard]] int ShownCount() const { return m_shownCount; }
    [[nodiscard]] int ActiveIndex() const { return m_activeIndex; }
    [[nodiscard]] TEditor *activeEditor() const { return Items(m_activeIndex); }
    [[nodiscard]] bool Dragging() const { return m_dragging; }
    [[nodiscard]] QScrollBar *ScrollBar() const { return m_scrollBar; }
    // Takes the options the panels and the stack show; new panels take them as they are.
    void applyOptions(const TOptions &options);

    TEditor *AddSingleEditor(int Index, FileDocument *Document, const QString &HeaderText);
    TEditor *AddStackedEditor(int Index, FileDocument *Document, const QString &HeaderText,
                              bool Shown);

    void SetShown(TEditor *Editor, bool Value);
    void SetCollapsed(TEditor *Editor, bool Value);
    void SetEditorHeight(TEditor *Editor, int Height);

    [[nodiscard]] int TotalShownHeight() const;
    [[nodiscard]] int ScrollRange() const;
    [[nodiscard]] int Slack() const { return ScrollRange() - m_position; }
    [[nodiscard]] int position() const { return m_position; }
    [[nodiscard]] int FirstShown() const;
    [[nodiscard]] int LastShown() const;
    [[nodiscard]] int PrevShown(int Index) const;
    [[nodiscard]] int nextShown(int Index) const;

    void SetWidths(int Width);
    void ShowStack();
    void ScrollToEditor(int Index);
    void scrollToActive();
    void scrollToFirstShown();
    void scrollToLastShown();
    // Moves the stack as little as needed for the line of a panel's caret to stand inside the
    // stack's visible height; the control has already scrolled it into its own view, but the
    // panel may reach beyond the stack's edges.
    void showCaretLine(TEditor *Editor);
    // The tree's "height as main window": the selected panel takes the editor area's height;
    // near the total limit the previously selected panel gives up the difference first.
    void setHeightAsMainFromTree(int Selected, int Previous, int MainHeight);
    // Scrolls the whole stack by a number of pixels, within 0 and the scroll maximum.
    void scrollStackBy(int delta);
    // A wheel turn that reaches the stack itself (also the tree's, when it has the focus).
    // Turns smaller than a notch add up until they make one.
    void stackWheel(int angleDelta);

    // Called by the panels. A wheel turn that zooms or scrolls the stack is used up (true).
    bool editorWheel(TEditor *Editor, QWheelEvent *event);
    void editCreated(TEditor *Editor);
    void activate(TEditor *Editor, bool Value);

signals:
    void activeChanged(int Index);
    // A panel was shown or hidden.
    void shownChanged(int Index);
    // A panel made its edit control.
    void editMade(TEditor *Editor);
    // A text for the status bar's message panel.
    void message(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TEditor *createEditor(int Index, FileDocument *Document, const QString &HeaderText, bool Shown);
    void placePanels();
    void updateScrollMaximum();
    void setPosition(int position);
    void closeBlankSpace();
    void setPanelHeight(TEditor *Editor, int height);
    void headerPressed(TEditor *Editor, int y);
    void headerMoved(TEditor *Editor, int y);
    void headerReleased();
    void boxResized(const QSize &oldSize, const QSize &newSize);
    void showScrollBar();
    bool zoomWheel(QWheelEvent *event);
    void takeThemeColors();

    QPointer<QMenu> m_popupMenu;
    QPointer<QScrollBar> m_scrollBar;
    TOptions m_options;
    // Children of the stack, at the index of their files.
    std::vector<TEditor *> m_items;
    int m_shownCount = 0;
    int m_activeIndex = -1;
    int m_position = 0;
    bool m_dragging = false;
    int m_dragStartY = 0;
    int m_dragIndex = -1;
    bool m_syncingBar = false;
    // The part of a wheel turn that has not yet made a whole notch.
    int m_wheelRest = 0;
    QColor m_inactiveHeaderColor;
    QColor m_activeHeaderColor;
};
