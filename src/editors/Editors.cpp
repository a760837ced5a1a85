#include "editors/Editors.h"

#include "editors/Editor.h"
#include "editors/XCSynEditor.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include <algorithm>

TEditors::TEditors(QMenu *PopupMenu, QScrollBar *ScrollBar, QTreeWidget *TreeView,
                   QWidget *ScrollBox, const REditorOptions &options, QObject *parent)
    : QObject(parent), m_popupMenu(PopupMenu), m_scrollBar(ScrollBar), m_treeView(TreeView),
      m_scrollBox(ScrollBox), m_options(options),
      m_inactiveHeaderColor(ScrollBox ? ScrollBox->palette().color(QPalette::WindowText)
                                      : QColor(Qt::black)),
      m_activeHeaderColor(QColor(0x00, 0x66, 0xCC))
{
    if (m_scrollBox)
        m_scrollBox->installEventFilter(this);
    if (m_scrollBar) {
        m_scrollBar->setSingleStep(25);
        m_scrollBar->setPageStep(100);
        m_scrollBar->setRange(0, 0);
        m_scrollBar->hide();
        connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
            if (m_syncingBar)
                return;
            setPosition(value);
            if (m_scrollBox)
                m_scrollBox->setFocus();
        });
    }
    if (m_treeView) {
        connect(m_treeView, &QTreeWidget::itemChanged, this,
                [this](QTreeWidgetItem *item) { treeItemChanged(item); });
        m_treeView->viewport()->installEventFilter(this);
    }
}

TEditors::~TEditors()
{
    // The panels go while the stack that filters their events is still whole.
    m_items.clear();
    if (m_scrollBox)
        m_scrollBox->removeEventFilter(this);
    if (m_treeView)
        m_treeView->viewport()->removeEventFilter(this);
}

TEditor *TEditors::Items(int index) const
{
    return index >= 0 && index < Count() ? m_items[size_t(index)].get() : nullptr;
}

void TEditors::setOptions(const REditorOptions &options)
{
    m_options = options;
    for (const auto &editor : m_items) {
        if (editor)
            editor->applyOptions(options);
    }
    if (m_scrollBar)
        m_scrollBar->setVisible(m_shownCount > 1 && m_options.showMainScroll);
    placePanels();
}

void TEditors::setHeaderColors(const QColor &inactive, const QColor &active)
{
    m_inactiveHeaderColor = inactive;
    m_activeHeaderColor = active;
    for (const auto &editor : m_items) {
        if (editor)
            editor->setHeaderColor(editor->Active() ? active : inactive);
    }
}

TEditor *TEditors::createEditor(int Index, const QString &HeaderText, bool Shown)
{
    if (Index >= Count())
        m_items.resize(size_t(Index) + 1);
    m_items[size_t(Index)] = std::make_unique<TEditor>(this, Shown, HeaderText, Index, m_popupMenu,
                                                       m_scrollBox, m_options);
    TEditor *editor = m_items[size_t(Index)].get();
    editor->setHeaderColor(m_inactiveHeaderColor);
    editor->Header()->installEventFilter(this);
    editor->Header()->setMouseTracking(true);
    connect(editor->CollapseButton(), &QToolButton::clicked, this,
            [this, editor] { SetCollapsed(editor, !editor->Collapsed()); });
    if (Shown)
        ++m_shownCount;
    return editor;
}

TEditor *TEditors::AddSingleEditor(int Index, const QString &HeaderText)
{
    TEditor *editor = createEditor(Index, HeaderText, true);
    m_position = 0;
    placePanels();
    return editor;
}

TEditor *TEditors::AddStackedEditor(int Index, const QString &HeaderText, bool Shown)
{
    TEditor *editor = createEditor(Index, HeaderText, Shown);
    if (!Shown)
        return editor;
    const int boxHeight = m_scrollBox ? m_scrollBox->height() : 0;
    const int common = std::max(NewPanelHeight, boxHeight / m_shownCount);
    int running = 0;
    for (const auto &item : m_items) {
        if (!item || !item->Shown())
            continue;
        const int height =
            running > InitialLayoutLimit ? item->headerHeight() + MinOpenHeightOverHeader : common;
        setPanelHeight(item.get(), height);
        running += height;
    }
    placePanels();
    if (m_scrollBar && m_scrollBar->isHidden() && m_shownCount > 1 && m_options.showMainScroll)
        m_scrollBar->show();
    updateScrollMaximum();
    return editor;
}

void TEditors::AddRootNode(const QString &Text)
{
    if (!m_treeView || m_treeView->topLevelItemCount() > 0)
        return;
    const QScopedValueRollback<bool> guard(m_updatingTree, true);
    auto *root = new QTreeWidgetItem(m_treeView, QStringList{Text});
    root->setData(0, Qt::UserRole, 0);
}

void TEditors::AddChildNode(const QString &Text, int Index, bool Ticked)
{
    if (!m_treeView || m_treeView->topLevelItemCount() == 0)
        return;
    const QScopedValueRollback<bool> guard(m_updatingTree, true);
    auto *child = new QTreeWidgetItem(m_treeView->topLevelItem(0), QStringList{Text});
    child->setData(0, Qt::UserRole, Index);
    child->setFlags(child->flags() | Qt::ItemIsUserCheckable);
    child->setCheckState(0, Ticked ? Qt::Checked : Qt::Unchecked);
}

void TEditors::setTreeTick(int Index, bool Ticked)
{
    if (!m_treeView || m_treeView->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem *root = m_treeView->topLevelItem(0);
    const QScopedValueRollback<bool> guard(m_updatingTree, true);
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem *child = root->child(i);
        if (child->data(0, Qt::UserRole).toInt() == Index)
            child->setCheckState(0, Ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void TEditors::treeItemChanged(QTreeWidgetItem *item)
{
    if (m_updatingTree || !item || !(item->flags() & Qt::ItemIsUserCheckable))
        return;
    const bool ticked = item->checkState(0) == Qt::Checked;
    TEditor *editor = Items(item->data(0, Qt::UserRole).toInt());
    if (editor && editor->Shown() != ticked)
        SetShown(editor, ticked);
    // The tick mirrors the panel: a refused change (the last shown panel) springs back.
    const bool shown = editor && editor->Shown();
    if (shown != ticked) {
        const QScopedValueRollback<bool> guard(m_updatingTree, true);
        item->setCheckState(0, shown ? Qt::Checked : Qt::Unchecked);
    }
}

void TEditors::SetShown(TEditor *Editor, bool Value)
{
    if (!Editor || Value == Editor->Shown() || (m_shownCount == 1 && !Value))
        return;
    if (Value) {
        Editor->setShownFlag(true);
        if (m_shownCount > 1) {
            const int total = TotalShownHeight();
            if (MaxTotalHeight - total < Editor->height())
                setPanelHeight(Editor, std::max(MaxTotalHeight - total,
                                                Editor->headerHeight() + MinOpenHeightOverHeader));
        }
        ++m_shownCount;
        if (m_scrollBar && m_options.showMainScroll)
            m_scrollBar->show();
        placePanels();
    } else {
        Editor->setShownFlag(false);
        --m_shownCount;
        if (m_shownCount == 1) {
            m_position = 0;
            if (m_scrollBar)
                m_scrollBar->hide();
            placePanels();
        } else {
            placePanels();
            closeBlankSpace();
        }
    }
    updateScrollMaximum();
    setTreeTick(Editor->Index(), Editor->Shown());
}

void TEditors::SetCollapsed(TEditor *Editor, bool Value)
{
    if (!Editor || Value == Editor->Collapsed())
        return;
    if (Value && m_shownCount <= 1)
        return;
    const int header = Editor->headerHeight();
    if (Value) {
        if (Editor->height() >= header) {
            Editor->setSavedHeight(Editor->height());
            setPanelHeight(Editor, header);
            placePanels();
        }
        if (Slack() < 0)
            setPosition(m_position < -Slack() ? 0 : m_position + Slack());
        const bool blank = Slack() < 0;
        if (!(blank && LastShown() == Editor->Index()))
            Editor->setCollapsedFlag(true);
        if (blank) {
            TEditor *last = Items(LastShown());
            setPanelHeight(last, last->height() - Slack());
            placePanels();
        }
    } else {
        Editor->setCollapsedFlag(false);
        int growth = Editor->SavedHeight() - Editor->height();
        if (growth >= 0) {
            growth = std::min(growth, MaxTotalHeight - TotalShownHeight());
            const int height =
                std::max(Editor->height() + growth, header + MinOpenHeightOverHeader);
            Editor->setSavedHeight(height);
            setPanelHeight(Editor, height);
            placePanels();
        }
    }
    updateScrollMaximum();
}

void TEditors::SetEditorHeight(TEditor *Editor, int Height)
{
    if (!Editor || !Editor->Shown() || m_shownCount <= 1)
        return;
    const int header = Editor->headerHeight();
    const int target = Height < header ? header : std::min(Height, header + MaxGrowthOverHeader);
    if (target < Editor->height()) {
        setPanelHeight(Editor, target);
        placePanels();
        closeBlankSpace();
    } else if (target > Editor->height()) {
        const int growth = std::min(target - Editor->height(), MaxTotalHeight - TotalShownHeight());
        setPanelHeight(Editor,
                       std::max(Editor->height() + growth, header + MinOpenHeightOverHeader));
        placePanels();
    }
    updateScrollMaximum();
}

int TEditors::TotalShownHeight() const
{
    int total = 0;
    for (const auto &editor : m_items) {
        if (editor && editor->Shown())
            total += editor->height();
    }
    return total;
}

int TEditors::ScrollRange() const
{
    return TotalShownHeight() - (m_scrollBox ? m_scrollBox->height() : 0);
}

int TEditors::FirstShown() const
{
    return NextShown(-1);
}

int TEditors::LastShown() const
{
    return PrevShown(Count());
}

int TEditors::PrevShown(int Index) const
{
    for (int i = std::min(Index, Count()) - 1; i >= 0; --i) {
        if (m_items[size_t(i)] && m_items[size_t(i)]->Shown())
            return i;
    }
    return -1;
}

int TEditors::NextShown(int Index) const
{
    for (int i = std::max(Index + 1, 0); i < Count(); ++i) {
        if (m_items[size_t(i)] && m_items[size_t(i)]->Shown())
            return i;
    }
    return -1;
}

int TEditors::FirstWithText() const
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items[size_t(i)] && !m_items[size_t(i)]->text().isEmpty())
            return i;
    }
    return -1;
}

int TEditors::LastWithText() const
{
    for (int i = Count() - 1; i >= 0; --i) {
        if (m_items[size_t(i)] && !m_items[size_t(i)]->text().isEmpty())
            return i;
    }
    return -1;
}

void TEditors::SetWidths(int Width)
{
    for (const auto &editor : m_items) {
        if (editor)
            editor->resize(Width, editor->height());
    }
}

void TEditors::ShowStack()
{
    if (m_scrollBox) {
        m_scrollBox->show();
        m_scrollBox->raise();
        m_scrollBox->setFocus();
    }
    placePanels();
    if (m_treeView)
        m_treeView->expandAll();
}

void TEditors::HideStack()
{
    if (m_scrollBox)
        m_scrollBox->hide();
    if (m_scrollBar)
        m_scrollBar->hide();
    if (m_treeView) {
        const QScopedValueRollback<bool> guard(m_updatingTree, true);
        m_treeView->clear();
    }
}

void TEditors::ScrollToEditor(int Index)
{
    TEditor *editor = Items(Index);
    if (m_shownCount <= 1 || !editor || !editor->Shown())
        return;
    setPosition(std::clamp(m_position + editor->y(), 0, std::max(0, ScrollRange())));
}

void TEditors::ScrollToActive()
{
    if (m_activeIndex >= 0)
        ScrollToEditor(m_activeIndex);
}

void TEditors::ScrollToFirstShown()
{
    ScrollToEditor(FirstShown());
}

void TEditors::ScrollToLastShown()
{
    ScrollToEditor(LastShown());
}

void TEditors::ScrollToTreeSelection()
{
    if (!m_treeView || !m_treeView->currentItem())
        return;
    ScrollToEditor(m_treeView->currentItem()->data(0, Qt::UserRole).toInt());
}

void TEditors::SetHeightAsMainFromTree(int Selected, int Previous, int MainHeight)
{
    TEditor *selected = Items(Selected);
    if (!selected || !selected->Shown())
        return;
    TEditor *previous = Items(Previous);
    if (previous && previous != selected && previous->Shown() && selected->height() < MainHeight &&
        TotalShownHeight() > InitialLayoutLimit)
        SetEditorHeight(previous, previous->height() - (MainHeight - selected->height()));
    SetEditorHeight(selected, MainHeight);
    ScrollToEditor(Selected);
}

void TEditors::scrollStackBy(int delta)
{
    const int maximum = std::max(0, ScrollRange());
    setPosition(std::clamp(m_position + delta, 0, maximum));
}

void TEditors::StackWheel(int angleDelta)
{
    if (m_shownCount <= 1 || angleDelta == 0)
        return;
    const int notches = std::max(1, std::abs(angleDelta) / 120);
    const int amount = BoxWheelStep * notches;
    const int maximum = std::max(0, ScrollRange());
    if (angleDelta < 0)
        setPosition(m_position + std::min(amount, std::max(0, maximum - m_position)));
    else
        setPosition(m_position - std::min(amount, m_position));
}

bool TEditors::EditorWheel(TEditor *Editor, QWheelEvent *event)
{
    if (m_shownCount <= 1 || !Editor)
        return false;
    const int delta =
        event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    const Qt::KeyboardModifiers keys = event->modifiers();
    const bool byKey = (m_options.wheelActivation == waShift && (keys & Qt::ShiftModifier)) ||
                       (m_options.wheelActivation == waCtrl && (keys & Qt::ControlModifier));
    // Activation by the cursor leaves the focus on the stack once the cursor crossed a header,
    // and the wheel then belongs to the stack until an edit control is clicked.
    const bool byCursor =
        m_options.wheelActivation == waCursor && m_scrollBox && m_scrollBox->hasFocus();
    if (byKey || byCursor) {
        if (m_scrollBox)
            m_scrollBox->setFocus();
        StackWheel(delta);
        return true;
    }
    const int boxHeight = m_scrollBox ? m_scrollBox->height() : 0;
    const int top = Editor->y();
    const int bottom = top + Editor->height();
    const int amount = std::max(1, std::abs(delta) * Editor->Edit()->wheelStep() / 120);
    if (delta < 0 && Editor->Edit()->showsLastLine() && bottom > boxHeight && bottom > 0)
        scrollStackBy(std::min(amount, std::max(0, ScrollRange() - m_position)));
    else if (delta > 0 && Editor->Edit()->showsFirstLine() && top < 0)
        scrollStackBy(-amount);
    return false;
}

void TEditors::editorModifiedChanged(TEditor *Editor)
{
    m_anyModified = std::any_of(m_items.begin(), m_items.end(),
                                [](const auto &editor) { return editor && editor->Modified(); });
    emit modifiedChanged(Editor);
    if (m_treeView)
        m_treeView->viewport()->update();
}

void TEditors::editCreated(TEditor *Editor)
{
    TXCSynEditor *edit = Editor->Edit();
    edit->viewport()->installEventFilter(this);
    connect(edit, &QsciScintilla::cursorPositionChanged, this,
            [this, Editor] { emit statusChanged(Editor); });
    connect(edit, &QsciScintilla::selectionChanged, this,
            [this, Editor] { emit statusChanged(Editor); });
}

void TEditors::editorTextChanged(TEditor *Editor)
{
    emit textChanged(Editor);
}

void TEditors::activate(TEditor *Editor, bool Value)
{
    for (const auto &editor : m_items) {
        if (editor && editor->Active()) {
            editor->setActiveFlag(false);
            editor->setHeaderColor(m_inactiveHeaderColor);
        }
    }
    m_activeIndex = -1;
    if (Value && Editor) {
        m_activeIndex = Editor->Index();
        Editor->setHeaderColor(m_activeHeaderColor);
    }
    if (Editor)
        Editor->setActiveFlag(Value);
    emit activeChanged(m_activeIndex);
}

void TEditors::setPosition(int position)
{
    m_position = position;
    placePanels();
    if (m_scrollBar) {
        const QScopedValueRollback<bool> guard(m_syncingBar, true);
        m_scrollBar->setValue(m_position);
    }
}

void TEditors::updateScrollMaximum()
{
    if (!m_scrollBar)
        return;
    const QScopedValueRollback<bool> guard(m_syncingBar, true);
    m_scrollBar->setRange(0, std::max(0, ScrollRange()));
    m_scrollBar->setValue(m_position);
}

void TEditors::closeBlankSpace()
{
    const int blank = -Slack();
    if (blank <= 0)
        return;
    setPosition(m_position < blank ? 0 : m_position - blank);
    if (Slack() < 0) {
        TEditor *last = Items(LastShown());
        setPanelHeight(last, last->height() - Slack());
        placePanels();
    }
}

void TEditors::setPanelHeight(TEditor *Editor, int height)
{
    if (!Editor)
        return;
    Editor->resize(m_scrollBox ? m_scrollBox->width() : Editor->width(), height);
    if (Editor->Collapsed() && height > Editor->headerHeight())
        Editor->setCollapsedFlag(false);
}

void TEditors::placePanels()
{
    const int width = m_scrollBox ? m_scrollBox->width() : 0;
    if (m_shownCount == 1) {
        const int height = m_scrollBox ? m_scrollBox->height() : 0;
        for (const auto &editor : m_items) {
            if (!editor)
                continue;
            if (editor->Shown()) {
                editor->setGeometry(0, 0, width, height);
                editor->ensureEdit();
            }
            editor->setVisible(editor->Shown());
        }
        return;
    }
    const int boxHeight = m_scrollBox ? m_scrollBox->height() : 0;
    int y = -m_position;
    for (const auto &editor : m_items) {
        if (!editor)
            continue;
        if (editor->Shown()) {
            editor->setGeometry(0, y, width, editor->height());
            if (!editor->hasEdit() && y < boxHeight && y + editor->height() > 0)
                editor->ensureEdit();
            y += editor->height();
        }
        editor->setVisible(editor->Shown());
    }
}

void TEditors::headerPressed(TEditor *Editor, int y)
{
    if (PrevShown(Editor->Index()) < 0)
        return;
    m_dragging = true;
    m_dragIndex = Editor->Index();
    m_dragStartY = y;
}

void TEditors::headerMoved(TEditor *Editor, int y)
{
    if (!m_dragging) {
        if (m_shownCount > 1 && m_options.wheelActivation == waCursor && m_scrollBox)
            m_scrollBox->setFocus();
        return;
    }
    TEditor *dragged = Items(m_dragIndex);
    const int delta = y - m_dragStartY;
    if (!dragged || delta == 0 || Editor != dragged)
        return;
    TEditor *above = Items(PrevShown(m_dragIndex));
    if (!above)
        return;
    const auto limit = [](TEditor *editor) { return editor->headerHeight() + MaxGrowthOverHeader; };
    if (TotalShownHeight() < ConstantTotalDragFrom) {
        if (delta > 0) {
            if (above->height() + delta > limit(above))
                return;
            setPanelHeight(above, above->height() + delta);
        } else {
            TEditor *shrinking = above;
            int index = above->Index();
            while (shrinking && shrinking->height() <= shrinking->headerHeight()) {
                index = PrevShown(index);
                shrinking = Items(index);
            }
            if (!shrinking)
                return;
            setPanelHeight(shrinking,
                           std::max(shrinking->headerHeight(), shrinking->height() + delta));
        }
    } else if (delta > 0) {
        TEditor *shrinking = dragged;
        int index = dragged->Index();
        while (shrinking && shrinking->height() <= shrinking->headerHeight()) {
            index = NextShown(index);
            shrinking = Items(index);
        }
        if (!shrinking)
            return;
        const int step = std::min({delta, shrinking->height() - shrinking->headerHeight(),
                                   limit(above) - above->height()});
        if (step <= 0)
            return;
        setPanelHeight(above, above->height() + step);
        setPanelHeight(shrinking, shrinking->height() - step);
    } else {
        const int step = std::min(
            {-delta, above->height() - above->headerHeight(), limit(dragged) - dragged->height()});
        if (step <= 0)
            return;
        setPanelHeight(above, above->height() - step);
        setPanelHeight(dragged, dragged->height() + step);
    }
    placePanels();
    if (delta < 0 && Slack() < 0) {
        TEditor *last = Items(LastShown());
        setPanelHeight(last, last->height() - Slack());
        placePanels();
    }
    if (m_scrollBox)
        m_scrollBox->update();
}

void TEditors::headerReleased()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_dragIndex = -1;
    updateScrollMaximum();
}

void TEditors::boxResized(const QSize &oldSize, const QSize &newSize)
{
    if (m_shownCount <= 1) {
        placePanels();
        return;
    }
    if (!m_dragging) {
        SetWidths(newSize.width());
        const int lower = oldSize.height() - newSize.height();
        const int oldSlack = TotalShownHeight() - oldSize.height() - m_position;
        if (lower > 0 && oldSlack < 0) {
            TEditor *last = Items(LastShown());
            if (last && last->height() - lower > last->headerHeight())
                setPanelHeight(last, last->height() - lower);
        }
    }
    if (Slack() < 0) {
        TEditor *last = Items(LastShown());
        if (last)
            setPanelHeight(last, last->height() - Slack());
    }
    placePanels();
    updateScrollMaximum();
    if (m_scrollBox)
        m_scrollBox->update();
}

bool TEditors::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scrollBox) {
        if (event->type() == QEvent::Wheel) {
            const auto *wheel = static_cast<QWheelEvent *>(event);
            StackWheel(wheel->angleDelta().y() != 0 ? wheel->angleDelta().y()
                                                    : wheel->angleDelta().x());
            return true;
        }
        if (event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            boxResized(resize->oldSize(), resize->size());
        }
        return false;
    }
    // The tree hands its wheel to the stack while it has the focus.
    if (m_treeView && watched == m_treeView->viewport() && event->type() == QEvent::Wheel) {
        if (!m_treeView->hasFocus())
            return false;
        const auto *wheel = static_cast<QWheelEvent *>(event);
        StackWheel(wheel->angleDelta().y());
        return true;
    }
    auto *label = qobject_cast<QLabel *>(watched);
    if (label) {
        auto *editor = qobject_cast<TEditor *>(label->parentWidget());
        if (!editor)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton)
                headerPressed(editor, qRound(mouse->position().y()));
            return false;
        case QEvent::MouseMove:
            headerMoved(editor, qRound(mouse->position().y()));
            return false;
        case QEvent::MouseButtonRelease:
            headerReleased();
            return false;
        default:
            return false;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto *viewport = qobject_cast<QWidget *>(watched);
        auto *edit = viewport ? qobject_cast<TXCSynEditor *>(viewport->parentWidget()) : nullptr;
        if (edit && edit->Editor() && !edit->Editor()->Active())
            edit->Editor()->SetActive(true);
    }
    return false;
}
