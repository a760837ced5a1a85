/*
 * Lays out the tree and wires its commands. applyLayout places and sizes the tree in the splitter
 * from the options. splitterMoved accepts or undoes a drag and saves an accepted width. Both share
 * m_acceptedWidth, so a rejected drag returns to the last width that was applied or accepted.
 * registerCommands binds the action ids to handlers that copy names, resize a panel, reorder the
 * files and pick the font. A new order is applied by closing and reloading the configuration.
 */
#include "mainwindow/OpenFilesTree.h"

#include "config/XCConfig.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/OpenFilesModel.h"
#include "settings/Options.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QSplitter>
#include <QTreeView>

// The tree's commands: its context menu, its order, and the View menu's size, side and font.

namespace {

// A drag that leaves the tree narrower than this, or the rest of the splitter narrower than the
// editor minimum, is undone by splitterMoved.
constexpr int minimumTreeWidth = 50;
constexpr int minimumEditorAreaWidth = 500;

} // namespace

void TOpenFilesTree::applyLayout()
{
    const TOptions &o = options();
    m_tree->setFont(QFont(o.filesListFont.name, o.filesListFont.size.toInt()));
    const int wanted = o.filesListPosition == flpLeft ? 0 : 1;
    // Reinserting the tree at the wanted position moves it to the side the options name.
    if (m_splitter->indexOf(m_tree) != wanted)
        m_splitter->insertWidget(wanted, m_tree);
    const int total = m_splitter->width();
    const int width = o.filesListVisible ? o.filesListWidth : 0;
    m_splitter->setHandleWidth(o.filesListVisible ? 2 : 0);
    m_tree->setVisible(o.filesListVisible);
    // Sizes are given tree first and swapped when the tree sits on the right: a total of 1000 with
    // a width of 240 on the right gives {760, 240}. A hidden tree gets width 0 and no handle.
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
    // For example, with a splitter of 1000, a handle of 2 and the tree dragged to 600, the rest is
    // 398, under 500. The tree then returns to the accepted width, say 240, beside 758.
    if (width < minimumTreeWidth || rest < minimumEditorAreaWidth) {
        const bool left = m_splitter->indexOf(m_tree) == 0;
        const int other =
            std::max(0, m_splitter->width() - m_splitter->handleWidth() - m_acceptedWidth);
        m_splitter->setSizes(left ? QList<int>{m_acceptedWidth, other}
                                  : QList<int>{other, m_acceptedWidth});
        return;
    }
    m_acceptedWidth = width;
    // Only accepted widths reach the options.
    optionsSet().set(&TOptions::filesListWidth, width);
}

void TOpenFilesTree::setHeightAsMainWindow()
{
    TEditors *editors = m_editors.stack();
    const int index = selectedIndex();
    if (!editors || index < 0)
        return;
    TEditor *editor = editors->Items(index);
    if (!editor)
        return;
    const int area = editorAreaHeight();
    TEditor *previous = editors->Items(m_previousIndex);
    // Works like alignHeights but on demand and regardless of the option. The previous panel
    // shrinks only while the shown panels together exceed TEditors::InitialLayoutLimit.
    if (previous && previous != editor && previous->Shown() && editor->height() < area &&
        editors->TotalShownHeight() > TEditors::InitialLayoutLimit)
        editors->SetEditorHeight(previous, previous->height() - (area - editor->height()));
    editors->SetEditorHeight(editor, area);
    editors->ScrollToEditor(index);
}

void TOpenFilesTree::changeOrder(int order)
{
    // The chosen order is stored even without a configuration, so it applies to the next one
    // loaded.
    if (options().filesListSorted == order)
        return;
    optionsSet().set(&TOptions::filesListSorted, order);
    TXCConfig *configuration = config();
    // With at most two files there is at most one child, so no order can change the tree, and
    // nothing is reloaded.
    if (!configuration || configuration->count() <= 2)
        return;
    // The boot file's name is read before closing, since the configuration is gone afterwards; if
    // closing is refused, nothing is reloaded.
    const QString boot = configuration->bootFileName();
    if (!m_files.closeConfig())
        return;
    m_files.loadConfig(boot, options().fileLinks);
}

void TOpenFilesTree::registerCommands(TMainActions &actions)
{
    // The two copy commands are enabled only while a node is selected.
    const auto hasSelection = [this](QAction *) { return selectedIndex() >= 0; };
    const auto selectedEntry = [this]() -> const FileDocument * {
        return config() ? config()->documentAt(selectedIndex()) : nullptr;
    };
    actions.setHandlers(
        QStringLiteral("aGetItemName"),
        [selectedEntry] {
            if (const FileDocument *document = selectedEntry())
                QApplication::clipboard()->setText(document->shortName());
        },
        hasSelection);
    actions.setHandlers(
        QStringLiteral("aGetFileName"),
        [selectedEntry] {
            if (const FileDocument *document = selectedEntry())
                QApplication::clipboard()->setText(document->fileName());
        },
        hasSelection);
    actions.setHandlers(
        QStringLiteral("aSetHeightAsMainWindow"), [this] { setHeightAsMainWindow(); },
        [this](QAction *) {
            const TEditors *editors = m_editors.stack();
            const TEditor *editor = editors ? editors->Items(selectedIndex()) : nullptr;
            // Matching the height is offered only for a shown panel that has at least one other
            // shown panel beside it.
            return editor && editor->Shown() && editors->ShownCount() > 1;
        });

    const std::pair<const char *, int> orderIds[] = {{"aSortOpenFilesByDefault", flsDefault},
                                                     {"aSortOpenFilesByName", flsByName},
                                                     {"aSortOpenFilesByPathName", flsByPathName}};
    for (const auto &[id, order] : orderIds)
        actions.setHandlers(QString::fromLatin1(id), [this, order = order] { changeOrder(order); });

    actions.setHandlers(QStringLiteral("aOpenFilesFont"), [this] {
        bool chosen = false;
        const QFont font = QFontDialog::getFont(&chosen, m_tree->font(), m_tree->window());
        // Cancelling the dialog leaves the font option unchanged; a chosen font is stored as its
        // family and point size.
        if (!chosen)
            return;
        optionsSet().set(&TOptions::filesListFont,
                         TFontOption{font.family(), QString::number(font.pointSize())});
    });
}
