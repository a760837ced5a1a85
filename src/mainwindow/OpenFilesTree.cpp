#include "mainwindow/OpenFilesTree.h"

#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCConfig.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/OpenFilesNodeDelegate.h"
#include "mainwindow/ValidationCommands.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "settings/Themes.h"

#include <QMenu>
#include <QSplitter>
#include <QTreeWidget>

#include <cmath>
#include <utility>

namespace {

constexpr int fileIndexRole = Qt::UserRole;
constexpr int rowHeightForFollowing = 30;

QColor themeColor(QStringView key, const QWidget *widget)
{
    const TThemeColor color = ThemeColor(key, options().theme);
    return color.windowText ? widget->palette().color(QPalette::WindowText)
                            : QColor::fromRgb(color.rgb);
}

} // namespace

TOpenFilesTree::TOpenFilesTree(TMain &window, TMainActions &actions, QTreeWidget *tree,
                               QSplitter *splitter)
    : QObject(tree), m_window(window), m_tree(tree), m_splitter(splitter)
{
    m_tree->setFrameStyle(QFrame::NoFrame);
    m_tree->setIndentation(22);
    // The splitter would stop at the tree's natural minimum; the limit here is the program's.
    m_tree->setMinimumWidth(1);
    m_tree->setItemDelegate(new TNodeDelegate(this, m_tree));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_menu = new QMenu(m_tree);
    m_menu->setObjectName(QStringLiteral("pmOpenFiles"));
    registerCommands(actions);
    actions.buildMenu(m_menu, QStringLiteral("pmOpenFiles"));

    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { nodeClicked(item); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { nodeDoubleClicked(item); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *, QTreeWidgetItem *previous) {
                const int index = previous ? previous->data(0, fileIndexRole).toInt() : -1;
                const TEditor *editor = config() ? config()->Editors()->Items(index) : nullptr;
                m_previousIndex = editor && editor->Shown() ? index : -1;
            });
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (QTreeWidgetItem *item = m_tree->itemAt(at)) {
            m_tree->setCurrentItem(item);
            nodeClicked(item);
        }
        m_menu->popup(m_tree->viewport()->mapToGlobal(at));
    });
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { splitterMoved(); });
    connect(&m_window, &TMain::configLoaded, this, [this] { configLoaded(); });
    connect(&m_window, &TMain::startupFinished, this, [this] {
        m_previousIndex = -1;
        applyLayout();
    });
    applyTheme();
}

TXCConfig *TOpenFilesTree::config() const
{
    return m_window.Config();
}

int TOpenFilesTree::selectedIndex() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    return item && config() ? item->data(0, fileIndexRole).toInt() : -1;
}

int TOpenFilesTree::editorAreaHeight() const
{
    return m_window.scrollBox()->height();
}

QTreeWidgetItem *TOpenFilesTree::nodeOf(int index) const
{
    if (m_tree->topLevelItemCount() == 0)
        return nullptr;
    QTreeWidgetItem *root = m_tree->topLevelItem(0);
    if (index == 0)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (root->child(i)->data(0, fileIndexRole).toInt() == index)
            return root->child(i);
    }
    return nullptr;
}

RNodeState TOpenFilesTree::nodeState(int index) const
{
    const TXCConfig *configuration = config();
    if (!configuration || index < 0 || index >= configuration->Information()->Count())
        return {};
    const TEditor *editor = configuration->Editors()->Items(index);
    RNodeState state;
    state.missing = configuration->Information()->Items[size_t(index)].Missing;
    state.modified = editor && editor->Modified();
    state.active = editor && editor->Active();
    state.invalid = editor && editor->ValidationFailed();
    return state;
}

bool TOpenFilesTree::tickAllowed(int index) const
{
    const RNodeState state = nodeState(index);
    return !(state.missing && !state.modified);
}

void TOpenFilesTree::applyTheme()
{
    QPalette palette = m_tree->palette();
    palette.setColor(QPalette::Base, themeColor(u"tvOpenFiles", m_tree));
    m_tree->setPalette(palette);
    m_tree->viewport()->update();
}

void TOpenFilesTree::configLoaded()
{
    TXCConfig *configuration = config();
    if (!configuration)
        return;
    // The selection remembered from a closed configuration means nothing in this one.
    m_previousIndex = -1;
    TEditors *editors = configuration->Editors();
    connect(editors, &TEditors::activeChanged, this, [this](int index) { followActive(index); });
    applyTheme();
}

void TOpenFilesTree::showFacts(int index)
{
    TXCConfig *configuration = config();
    if (!configuration || index < 0 || index >= configuration->Information()->Count())
        return;
    const TXCFileInformation &entry = configuration->Information()->Items[size_t(index)];
    const TEditor *editor = configuration->Editors()->Items(index);
    TMainStatusBar *bar = m_window.statusBarPanels();
    bar->setPanelText(TMainStatusBar::MessagePanel, entry.FileName);
    bar->setPanelText(TMainStatusBar::EncodingPanel,
                      editor ? editor->EncodingName() : QStringLiteral("Unknown"));
    QString state;
    if (editor && editor->Modified())
        state = localized(TextId::StatusModified);
    else if (entry.Missing)
        state = localized(TextId::StatusFileNotFound);
    bar->setPanelText(TMainStatusBar::ModifiedPanel, state);
    if (TValidationCommands *validation = m_window.validation())
        validation->ShowValidation(editor);
}

void TOpenFilesTree::alignHeights(int index)
{
    TXCConfig *configuration = config();
    if (!configuration || !options().alignHeightAsMain)
        return;
    TEditors *editors = configuration->Editors();
    TEditor *editor = editors->Items(index);
    if (!editor || !editor->Shown())
        return;
    const int area = editorAreaHeight();
    TEditor *previous = editors->Items(m_previousIndex);
    if (previous && previous != editor && previous->Shown() && editor->height() < area)
        editors->SetEditorHeight(previous, previous->height() - (area - editor->height()));
    editors->SetEditorHeight(editor, area);
}

void TOpenFilesTree::nodeClicked(QTreeWidgetItem *item)
{
    if (std::exchange(m_clickWasTick, false) || !item || !config())
        return;
    const int index = item->data(0, fileIndexRole).toInt();
    showFacts(index);
    alignHeights(index);
    config()->Editors()->ScrollToEditor(index);
    m_tree->setFocus();
}

void TOpenFilesTree::nodeDoubleClicked(QTreeWidgetItem *item)
{
    TXCConfig *configuration = config();
    if (item && configuration) {
        const int index = item->data(0, fileIndexRole).toInt();
        TEditor *editor = configuration->Editors()->Items(index);
        if (editor && !tickAllowed(index)) {
            // Saving then creates the file; its text is checked from its first edit on.
            editor->SetModified(true);
            const TXCFileKind kind = configuration->Information()->Items[size_t(index)].Kind;
            editor->InitValidation(kind,
                                   configuration->Editors()->validationOptions().optionOf(kind));
            item->setCheckState(0, Qt::Checked);
            configuration->Editors()->SetShown(editor, true);
            alignHeights(index);
            configuration->Editors()->ScrollToEditor(index);
        }
    }
    m_tree->setFocus();
}

void TOpenFilesTree::tickChangedByUser(QTreeWidgetItem *item, bool byClick)
{
    m_clickWasTick = byClick;
    TXCConfig *configuration = config();
    if (!item || !configuration)
        return;
    const int index = item->data(0, fileIndexRole).toInt();
    TEditors *editors = configuration->Editors();
    TEditor *editor = editors->Items(index);
    if (editor && editor->Shown()) {
        alignHeights(index);
        editors->ScrollToEditor(index);
    } else if (editor && editor->Active()) {
        editor->SetActive(false);
        m_tree->viewport()->update();
        m_window.statusBarPanels()->clearPanels();
    }
    m_tree->setFocus();
}

void TOpenFilesTree::followActive(int index)
{
    QTreeWidgetItem *node = nodeOf(index);
    if (node) {
        const int rows =
            std::max(1, int(std::lround(m_tree->height() / double(rowHeightForFollowing))));
        // Row of the node among the visible rows: the root, then its children in order.
        const int row = node->parent() ? node->parent()->indexOfChild(node) + 1 : 0;
        const int top = std::max(0, row - (rows - 1));
        QTreeWidgetItem *root = m_tree->topLevelItem(0);
        QTreeWidgetItem *first = top == 0 ? root : root->child(top - 1);
        if (first)
            m_tree->scrollToItem(first, QAbstractItemView::PositionAtTop);
    }
    m_tree->viewport()->update();
}
