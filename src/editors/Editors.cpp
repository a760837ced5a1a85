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

void TEditors::editorValidationChanged(TEditor *Editor)
{
    emit validationChanged(Editor);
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
