#include "mainwindow/OpenFilesTree.h"

#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/XCConfig.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MainWindow.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "settings/Themes.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <cmath>
#include <utility>

namespace {

constexpr int fileIndexRole = Qt::UserRole;
constexpr int minimumTreeWidth = 50;
constexpr int minimumEditorAreaWidth = 500;
constexpr int rowHeightForFollowing = 30;

QColor themeColor(QStringView key, const QWidget *widget)
{
    const TThemeColor color = ThemeColor(key, options().theme);
    return color.windowText ? widget->palette().color(QPalette::WindowText)
                            : QColor::fromRgb(color.rgb);
}

// Draws each node by its file's state and refuses ticks that the tree does not allow.
class TNodeDelegate final : public QStyledItemDelegate
{
public:
    TNodeDelegate(TOpenFilesTree *owner, QTreeWidget *tree)
        : QStyledItemDelegate(tree), m_owner(owner), m_tree(tree)
    {
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override
    {
        const int file = index.data(fileIndexRole).toInt();
        if (togglesTick(event, option, index) && !m_owner->tickAllowed(file))
            return true;
        const Qt::CheckState before = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
        const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
        if (handled && Qt::CheckState(index.data(Qt::CheckStateRole).toInt()) != before) {
            if (QTreeWidgetItem *item = m_tree->itemFromIndex(index))
                m_owner->tickChangedByUser(item, event->type() == QEvent::MouseButtonRelease);
        }
        return handled;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const RNodeLook look = nodeLook(m_owner->nodeState(index.data(fileIndexRole).toInt()));
        option->font.setBold(look.bold);
        const QColor text = themeColor(look.colorKey, m_tree);
        // The selection shows only through the active file's colour, never a highlight.
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        option->palette.setColor(QPalette::Text, text);
        option->palette.setColor(QPalette::HighlightedText, text);
        option->backgroundBrush = themeColor(u"tvOpenFiles", m_tree);
    }

private:
    bool togglesTick(QEvent *event, const QStyleOptionViewItem &option,
                     const QModelIndex &index) const
    {
        if (!(index.flags() & Qt::ItemIsUserCheckable))
            return false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            return key == Qt::Key_Space || key == Qt::Key_Select;
        }
        if (event->type() != QEvent::MouseButtonRelease &&
            event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick)
            return false;
        QStyleOptionViewItem view(option);
        QStyledItemDelegate::initStyleOption(&view, index);
        const QWidget *widget = option.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        const QRect box =
            style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &view, widget);
        return box.contains(static_cast<QMouseEvent *>(event)->position().toPoint());
    }

    TOpenFilesTree *m_owner;
    QTreeWidget *m_tree;
};

} // namespace

RNodeLook nodeLook(const RNodeState &state)
{
    RNodeLook look{QStringLiteral("tvOpenFilesFont"), state.modified};
    if ((state.missing && !state.modified) || state.invalid)
        look.colorKey = QStringLiteral("tvOpenFilesFontFileNotFound");
    if (state.active)
        look.colorKey = state.invalid ? QStringLiteral("tvOpenFilesFontFileNotValide")
                                      : QStringLiteral("tvOpenFilesFontActiveFile");
    return look;
}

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
    // The check result of each panel marks its node here once the checks run on every edit.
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

void TOpenFilesTree::applyLayout()
{
    const TOptions &o = options();
    m_tree->setFont(QFont(o.filesListFont.name, o.filesListFont.size.toInt()));
    const int wanted = o.filesListPosition == flpLeft ? 0 : 1;
    if (m_splitter->indexOf(m_tree) != wanted)
        m_splitter->insertWidget(wanted, m_tree);
    const int total = m_splitter->width();
    const int width = o.filesListVisible ? o.filesListWidth : 0;
    m_splitter->setHandleWidth(o.filesListVisible ? 2 : 0);
    m_tree->setVisible(o.filesListVisible);
    QList<int> sizes{width, std::max(0, total - width)};
    if (wanted == 1)
        std::swap(sizes[0], sizes[1]);
    m_splitter->setSizes(sizes);
    m_acceptedWidth = width;
}

void TOpenFilesTree::splitterMoved()
{
    const int width = m_tree->width();
    const int rest = m_splitter->width() - m_splitter->handleWidth() - width;
    if (width < minimumTreeWidth || rest < minimumEditorAreaWidth) {
        const bool left = m_splitter->indexOf(m_tree) == 0;
        const int other =
            std::max(0, m_splitter->width() - m_splitter->handleWidth() - m_acceptedWidth);
        m_splitter->setSizes(left ? QList<int>{m_acceptedWidth, other}
                                  : QList<int>{other, m_acceptedWidth});
        return;
    }
    m_acceptedWidth = width;
    options().filesListWidth = width;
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
    // The panel's last check result joins here with the checks.
    bar->setPanelText(TMainStatusBar::ValidationPanel, QString());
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
            // Saving then creates the file.
            editor->SetModified(true);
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

void TOpenFilesTree::setHeightAsMainWindow()
{
    TXCConfig *configuration = config();
    const int index = selectedIndex();
    if (!configuration || index < 0)
        return;
    TEditors *editors = configuration->Editors();
    TEditor *editor = editors->Items(index);
    if (!editor)
        return;
    const int area = editorAreaHeight();
    TEditor *previous = editors->Items(m_previousIndex);
    if (previous && previous != editor && previous->Shown() && editor->height() < area &&
        editors->TotalShownHeight() > TEditors::InitialLayoutLimit)
        editors->SetEditorHeight(previous, previous->height() - (area - editor->height()));
    editors->SetEditorHeight(editor, area);
    editors->ScrollToEditor(index);
}

void TOpenFilesTree::changeOrder(int order)
{
    if (options().filesListSorted == order)
        return;
    options().filesListSorted = order;
    TXCConfig *configuration = config();
    if (!configuration || configuration->Information()->Count() <= 2)
        return;
    const QString boot = configuration->Information()->BootFileName;
    if (!m_window.CloseConfig())
        return;
    m_window.LoadConfigFile(boot, options().fileLinks);
}

void TOpenFilesTree::registerCommands(TMainActions &actions)
{
    const auto hasSelection = [this](QAction *) {
        return m_tree->topLevelItemCount() > 0 && selectedIndex() >= 0;
    };
    const auto selectedEntry = [this]() -> const TXCFileInformation * {
        const int index = selectedIndex();
        return index >= 0 && index < config()->Information()->Count()
                   ? &config()->Information()->Items[size_t(index)]
                   : nullptr;
    };
    actions.setHandlers(
        QStringLiteral("aGetItemName"),
        [selectedEntry] {
            if (const TXCFileInformation *entry = selectedEntry())
                QApplication::clipboard()->setText(entry->ShortName);
        },
        hasSelection);
    actions.setHandlers(
        QStringLiteral("aGetFileName"),
        [selectedEntry] {
            if (const TXCFileInformation *entry = selectedEntry())
                QApplication::clipboard()->setText(entry->FileName);
        },
        hasSelection);
    actions.setHandlers(
        QStringLiteral("aSetHeightAsMainWindow"), [this] { setHeightAsMainWindow(); },
        [this](QAction *) {
            const TEditor *editor =
                config() ? config()->Editors()->Items(selectedIndex()) : nullptr;
            return editor && editor->Shown() && config()->Editors()->ShownCount() > 1;
        });

    auto *orders = new QActionGroup(this);
    const std::pair<const char *, int> orderIds[] = {{"aSortOpenFilesByDefault", flsDefault},
                                                     {"aSortOpenFilesByName", flsByName},
                                                     {"aSortOpenFilesByPathName", flsByPathName}};
    for (const auto &[id, order] : orderIds) {
        QAction *action = actions.action(QString::fromLatin1(id));
        action->setCheckable(true);
        orders->addAction(action);
        actions.setHandlers(
            QString::fromLatin1(id), [this, order = order] { changeOrder(order); },
            [order = order](QAction *entry) {
                entry->setChecked(options().filesListSorted == order);
                return true;
            });
    }

    actions.action(QStringLiteral("aFilesListVisible"))->setCheckable(true);
    actions.setHandlers(
        QStringLiteral("aFilesListVisible"),
        [this] {
            options().filesListVisible = !options().filesListVisible;
            applyLayout();
        },
        [](QAction *action) {
            action->setChecked(options().filesListVisible);
            return true;
        });
    auto *sides = new QActionGroup(this);
    const std::pair<const char *, int> sideIds[] = {{"aFilesListRight", flpRight},
                                                    {"aFilesListLeft", flpLeft}};
    for (const auto &[id, side] : sideIds) {
        QAction *action = actions.action(QString::fromLatin1(id));
        action->setCheckable(true);
        sides->addAction(action);
        actions.setHandlers(
            QString::fromLatin1(id),
            [this, side = side] {
                options().filesListPosition = side;
                applyLayout();
            },
            [side = side](QAction *entry) {
                entry->setChecked(options().filesListPosition == side);
                return true;
            });
    }
    actions.setHandlers(QStringLiteral("aOpenFilesFont"), [this] {
        bool chosen = false;
        const QFont font = QFontDialog::getFont(&chosen, m_tree->font(), &m_window);
        if (!chosen)
            return;
        options().filesListFont = {font.family(), QString::number(font.pointSize())};
        m_tree->setFont(font);
    });
}
