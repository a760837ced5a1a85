/*
 * Binds the open-files model to a QTreeView and turns the view's clicks, double clicks, ticks and
 * wheel into actions on the editor stack and the status bar. The delegate reports a press on a
 * check box through setPressOnCheckBox before the view's clicked signal reaches nodeClicked, which
 * then skips that click. The current-changed handler keeps the previously selected file in
 * m_previousIndex while its panel is shown. alignHeights takes room from that file's panel, and
 * opening or closing a configuration clears it. Active-panel changes scroll the tree through
 * followActive.
 */
#include "mainwindow/OpenFilesTree.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "editors/ThemeColors.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/OpenFilesModel.h"
#include "mainwindow/OpenFilesNodeDelegate.h"
#include "settings/Options.h"
#include "settings/Themes.h"

#include <QMenu>
#include <QSplitter>
#include <QTreeView>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace {

// Assumed row height in pixels, used to estimate how many rows fit the view when following the
// active file.
constexpr int rowHeightForFollowing = 30;

// The widget is not used; the colour depends only on the theme chosen in the options.
QColor themeColor(QStringView key, const QWidget *)
{
    return themeQColor(key, options().theme);
}

} // namespace

// Parented to the tree, so it goes down with it; the model in turn is parented to this object.
TOpenFilesTree::TOpenFilesTree(TMainActions &actions, EditorManager &editors, TFileCommands &files,
                               TMainStatusBar &statusBar, QTreeView *tree, QSplitter *splitter)
    : QObject(tree), m_editors(editors), m_files(files), m_statusBar(statusBar), m_tree(tree),
      m_splitter(splitter), m_model(new OpenFilesModel(editors, this))
{
    m_tree->setModel(m_model);
    m_tree->setFrameStyle(QFrame::NoFrame);
    m_tree->setIndentation(22);
    // The splitter would stop at the tree's natural minimum; the limit here is the program's.
    m_tree->setMinimumWidth(1);
    m_tree->setItemDelegate(new TNodeDelegate(this, m_tree));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Wheel events over the rows reach eventFilter through the viewport, before the view can
    // scroll itself.
    m_tree->viewport()->installEventFilter(this);
    m_menu = new QMenu(m_tree);
    m_menu->setObjectName(QStringLiteral("pmOpenFiles"));
    registerCommands(actions);
    actions.buildMenu(m_menu, QStringLiteral("pmOpenFiles"));

    connect(m_tree, &QTreeView::clicked, this, &TOpenFilesTree::nodeClicked);
    connect(m_tree, &QTreeView::doubleClicked, this, &TOpenFilesTree::nodeDoubleClicked);
    // On each change of the current node, the previous node's file is kept only if its panel is
    // shown. Otherwise it is -1, so alignHeights never takes height from a hidden panel.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &, const QModelIndex &previous) {
                const int index = OpenFilesModel::fileOf(previous);
                const TEditors *stack = m_editors.stack();
                const TEditor *editor = stack ? stack->Items(index) : nullptr;
                m_previousIndex = editor && editor->Shown() ? index : -1;
            });
    connect(m_tree, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // A right click on a node selects it and acts as a plain click before the menu opens; on
        // empty space the menu opens with the selection unchanged.
        if (const QModelIndex node = m_tree->indexAt(at); node.isValid()) {
            m_tree->setCurrentIndex(node);
            nodeClicked(node);
        }
        m_menu->popup(m_tree->viewport()->mapToGlobal(at));
    });
    connect(m_model, &OpenFilesModel::fileTicked, this, &TOpenFilesTree::fileTicked);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { splitterMoved(); });
    // The selection remembered from a closed configuration means nothing in the next one.
    connect(&editors, &EditorManager::opened, this, [this] {
        m_previousIndex = -1;
        // The model has just been reset; expanding makes the root's children visible.
        m_tree->expandAll();
    });
    connect(&editors, &EditorManager::closed, this, [this] { m_previousIndex = -1; });
    connect(&editors, &EditorManager::activeChanged, this, [this](FileDocument *document) {
        if (config())
            followActive(config()->indexOf(document));
    });
    applyTheme();
}

void TOpenFilesTree::startupFinished()
{
    // Selections made while start-up was loading do not count as a previous panel.
    m_previousIndex = -1;
    applyLayout();
}

TXCConfig *TOpenFilesTree::config() const
{
    return m_editors.config();
}

int TOpenFilesTree::selectedIndex() const
{
    // -1 without a configuration or without a current node.
    return config() ? OpenFilesModel::fileOf(m_tree->currentIndex()) : -1;
}

int TOpenFilesTree::editorAreaHeight() const
{
    return m_editors.editorAreaHeight();
}

QModelIndex TOpenFilesTree::nodeOf(int index) const
{
    return m_model->indexOf(index);
}

RNodeState TOpenFilesTree::nodeState(int index) const
{
    const QModelIndex node = nodeOf(index);
    // A file without a node, such as a child in single view, gets the all-false state.
    if (!node.isValid())
        return {};
    return {node.data(OpenFilesModel::MissingRole).toBool(),
            node.data(OpenFilesModel::ModifiedRole).toBool(),
            node.data(OpenFilesModel::InvalidRole).toBool(),
            node.data(OpenFilesModel::ActiveRole).toBool()};
}

void TOpenFilesTree::applyTheme()
{
    QPalette palette = m_tree->palette();
    palette.setColor(QPalette::Base, themeColor(u"tvOpenFiles", m_tree));
    // The area below the last row takes the same colour as the rows.
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    palette.setColor(QPalette::Text, themeColor(u"tvOpenFilesFont", m_tree));
    // The selection shows only through the active file's colour, also beside the node.
    palette.setColor(QPalette::Highlight, palette.color(QPalette::Base));
    m_tree->setPalette(palette);
    m_tree->viewport()->update();
}

void TOpenFilesTree::showFacts(int index)
{
    FileDocument *document = config() ? config()->documentAt(index) : nullptr;
    if (!document)
        return;
    m_statusBar.showDocument(document);
    m_statusBar.showMessage(document->fileName());
}

void TOpenFilesTree::alignHeights(int index)
{
    TEditors *editors = m_editors.stack();
    if (!editors || !options().alignHeightAsMain)
        return;
    TEditor *editor = editors->Items(index);
    if (!editor || !editor->Shown())
        return;
    // The panel grows to the editor area's height, and the previously selected shown panel gives
    // up the difference, so their sum stays the same. For example, with an area of 600, a panel of
    // 400 and a previous panel of 500, the previous one becomes 300 and this one 600.
    const int area = editorAreaHeight();
    TEditor *previous = editors->Items(m_previousIndex);
    if (previous && previous != editor && previous->Shown() && editor->height() < area)
        editors->SetEditorHeight(previous, previous->height() - (area - editor->height()));
    editors->SetEditorHeight(editor, area);
}

void TOpenFilesTree::nodeClicked(const QModelIndex &node)
{
    // std::exchange clears the flag, so only the one click that follows a press on a check box is
    // ignored; the next click selects as usual.
    if (std::exchange(m_pressOnCheckBox, false) || !node.isValid() || !m_editors.stack())
        return;
    const int index = OpenFilesModel::fileOf(node);
    showFacts(index);
    alignHeights(index);
    m_editors.stack()->ScrollToEditor(index);
    m_tree->setFocus();
}

void TOpenFilesTree::nodeDoubleClicked(const QModelIndex &node)
{
    TXCConfig *configuration = config();
    TEditors *editors = m_editors.stack();
    const int index = OpenFilesModel::fileOf(node);
    // Acts only for a file with a panel whose tick the model refuses; any other double click only
    // takes the focus.
    if (configuration && editors && editors->Items(index) && !m_model->tickAllowed(index)) {
        // Saving then creates the file; its text is checked from its first edit on.
        configuration->createMissingFile(configuration->documentAt(index));
        editors->SetShown(editors->Items(index), true);
        alignHeights(index);
        editors->ScrollToEditor(index);
    }
    m_tree->setFocus();
}

void TOpenFilesTree::fileTicked(int index)
{
    TEditors *editors = m_editors.stack();
    TEditor *editor = editors ? editors->Items(index) : nullptr;
    // A shown panel is sized and scrolled into view. A hidden panel that is still active loses
    // that state, and the status bar's panels are cleared.
    if (editor && editor->Shown()) {
        alignHeights(index);
        editors->ScrollToEditor(index);
    } else if (editor && editor->Active()) {
        editor->SetActive(false);
        m_statusBar.clearPanels();
    }
    m_tree->setFocus();
}

void TOpenFilesTree::followActive(int index)
{
    const QModelIndex node = nodeOf(index);
    if (node.isValid()) {
        // Estimated number of visible rows, at least 1. For example, a 150-pixel tree gives 5
        // rows; for file 7 the row is 7 and the top is 3, so file 7 lands on the last visible row.
        const int rows =
            std::max(1, int(std::lround(m_tree->height() / double(rowHeightForFollowing))));
        // Row of the node among the visible rows: the root, then its children in order.
        const int row = index == 0 ? 0 : node.row() + 1;
        const int top = std::max(0, row - (rows - 1));
        // With the root expanded, visible row k is file k, so the row number can be used as a file
        // index here.
        const QModelIndex first = nodeOf(top);
        // Files near the top give a top of 0, the root; in single view a child has no node, and
        // nothing scrolls.
        if (first.isValid())
            m_tree->scrollTo(first, QAbstractItemView::PositionAtTop);
    }
}

bool TOpenFilesTree::eventFilter(QObject *watched, QEvent *event)
{
    // The tree hands its wheel to the stack while it has the focus. The type comes first: other
    // events reach here also while the tree is being taken down.
    if (event->type() == QEvent::Wheel && watched == m_tree->viewport() && m_tree->hasFocus() &&
        m_editors.stack()) {
        m_editors.stack()->stackWheel(static_cast<QWheelEvent *>(event)->angleDelta().y());
        // The event is consumed, so the tree itself does not scroll.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
