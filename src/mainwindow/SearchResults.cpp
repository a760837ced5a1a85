/*
 * A dock listing the found lines in three columns: file, line and text. Each row keeps the panel
 * index, the UTF-16 start and the length of its match in data roles of column 0. A click or
 * activation builds a `TStackSearchPanels` view over the remembered stack, reveals the panel and
 * selects the match. `showResults` replaces every row and remembers the stack, and `clear` forgets
 * it.
 */
#include "mainwindow/SearchResults.h"

#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/Editors.h"
#include "mainwindow/SearchPanels.h"
#include "settings/Language.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QTreeWidget>

namespace {

enum : int
{
    // The roles start at `Qt::UserRole`, so they do not collide with Qt's own item roles.
    PanelRole = Qt::UserRole,
    StartRole,
    LengthRole,
};

} // namespace

TSearchResults::TSearchResults(QMainWindow &window, TSearchDialogs &dialogs)
    : QDockWidget(&window), m_window(window), m_dialogs(dialogs)
{
    // Object names let `QMainWindow` save and restore the dock's place among its state.
    setObjectName(QStringLiteral("dkFindResults"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("tvFindResults"));
    m_list->setColumnCount(3);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setWidget(m_list);
    connect(m_list, &QTreeWidget::itemActivated, this, &TSearchResults::open);
    connect(m_list, &QTreeWidget::itemClicked, this, &TSearchResults::open);
    window.addDockWidget(Qt::BottomDockWidgetArea, this);
    hide();
}

void TSearchResults::retranslate(int count)
{
    // The title joins the caption with the row count, as in "Results: 12".
    setWindowTitle(QStringLiteral("%1: %2").arg(localized(m_caption)).arg(count));
    m_list->setHeaderLabels({localized(TextId::FindResultsFile), localized(TextId::FindResultsLine),
                             localized(TextId::FindResultsText)});
}

void TSearchResults::showResults(TEditors &editors, const std::vector<TFoundLine> &found,
                                 TextId caption)
{
    m_editors = &editors;
    m_caption = caption;
    m_list->clear();
    const TEditor *first = editors.Items(0);
    // Paths are shown relative to the folder of panel 0's file. Without that panel, they are
    // relative to `QDir()`, the current directory.
    const QDir bootFolder = first && first->document()
                                ? QFileInfo(first->document()->fileName()).absoluteDir()
                                : QDir();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(qsizetype(found.size()));
    for (const TFoundLine &line : found) {
        const TEditor *editor = editors.Items(line.panel);
        const QString file = editor && editor->document()
                                 ? bootFolder.relativeFilePath(editor->document()->fileName())
                                 : QString();
        auto *item = new QTreeWidgetItem(
            {QDir::toNativeSeparators(file), QString::number(line.line + 1), line.lineText});
        item->setData(0, PanelRole, line.panel);
        item->setData(0, StartRole, qlonglong(line.match.start));
        item->setData(0, LengthRole, qlonglong(line.match.length));
        rows << item;
    }
    m_list->addTopLevelItems(rows);
    retranslate(int(found.size()));
    show();
}

void TSearchResults::clear()
{
    m_list->clear();
    m_editors = nullptr;
    hide();
}

void TSearchResults::openRow(int row)
{
    open(m_list->topLevelItem(row));
}

void TSearchResults::open(QTreeWidgetItem *item)
{
    if (!item || !m_editors)
        return;
    const int panel = item->data(0, PanelRole).toInt();
    // The stack may have shrunk since the list was made, so the panel index is checked against its
    // current count.
    if (panel < 0 || panel >= m_editors->Count())
        return;
    TStackSearchPanels panels(m_window, *m_editors, m_dialogs);
    // The text may have changed since the list was made; the match is kept inside it.
    const qsizetype size = panels.text(panel).size();
    // Both ends are clamped to the current text. For example, start 500 and length 10 in a text
    // now 505 units long select 500 to 505.
    const qsizetype start = std::min<qsizetype>(item->data(0, StartRole).toLongLong(), size);
    const qsizetype end = std::min<qsizetype>(start + item->data(0, LengthRole).toLongLong(), size);
    panels.reveal(panel);
    panels.select(panel, start, end, false);
}
