/*
 * Implements the client chooser dialog. The constructor builds the list, buttons, actions and
 * context menu, and wires each button to an action so that both share one enabled check. The first
 * show starts a search through TClientSearch. Its finished signal feeds showResult, which fills
 * the rows, preselects the current client and emits searchFinished. m_searching, m_clientsCount
 * and the selection drive canChoose and updateActions, which gate OK, Copy and Open. done checks
 * the chosen row on OK and asks before accepting a damaged client; any other result cancels the
 * search.
 */
#include "dialogs/WOTSelection.h"

#include "mainwindow/MessageBoxes.h"
#include "settings/Language.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The order must match the header labels set in the constructor, because rows are built with their
// texts in this order.
enum Column
{
    PathColumn,
    PublisherColumn,
    TestColumn,
    VersionColumn,
};

// Rows of found clients carry whether the client is intact; the searching and not-found rows
// carry nothing.
constexpr int IntactRole = Qt::UserRole;

// A round badge: a tick on green for an intact client, an exclamation mark on red for one
// whose packages are missing.
QIcon statusIcon(bool intact)
{
    // The 14-pixel circle at (1,1) on the 16×16 transparent pixmap leaves a one-pixel margin, so
    // antialiased edges are not clipped.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(intact ? QColor(0x2e, 0x9e, 0x44) : QColor(0xd0, 0x3b, 0x2f));
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    QPen mark(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(mark);
    if (intact) {
        // The tick is a three-point polyline; the exclamation mark is a short vertical stroke with
        // a dot below it.
        painter.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5.5)}));
    } else {
        painter.drawLine(QPointF(8, 4.5), QPointF(8, 8.5));
        painter.drawPoint(QPointF(8, 11.5));
    }
    return QIcon(pixmap);
}

} // namespace

// Every child widget and action is parented to the dialog, so Qt deletes them with it; `boxes` is
// held by reference and must outlive the dialog.
TFWOTSelection::TFWOTSelection(QWidget *owner, int LangIndex, const QString &CurrentPath,
                               const RWOTSearchOptions &options, TMessageBoxes &boxes)
    : QDialog(owner), m_langIndex(LangIndex), m_currentPath(CurrentPath), m_options(options),
      m_intact(statusIcon(true)), m_damaged(statusIcon(false)), m_list(new QTreeWidget(this)),
      m_menu(new QMenu(this)), m_refreshButton(new QPushButton(this)),
      m_okButton(new QPushButton(this)), m_cancelButton(new QPushButton(this)), m_boxes(boxes),
      m_refresh(new QAction(this)), m_ok(new QAction(this)), m_cancel(new QAction(this)),
      m_copyPath(new QAction(this)), m_openPath(new QAction(this))
{
    setObjectName(QStringLiteral("FWOTSelection"));
    setWindowTitle(text(TextId::WOTSelectionCaption));

    m_list->setObjectName(QStringLiteral("lvClientsPaths"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting and header clicks are off, so row indices stay in result order, which the index from
    // preselectedRow relies on.
    m_list->setSortingEnabled(false);
    m_list->setHeaderLabels({text(TextId::WOTSelectionPath), text(TextId::WOTSelectionPublisher),
                             text(TextId::WOTSelectionTest), text(TextId::WOTSelectionVersion)});
    m_list->header()->setSectionsClickable(false);
    m_list->setColumnWidth(PathColumn, 370);
    m_list->setColumnWidth(PublisherColumn, 100);
    m_list->setColumnWidth(VersionColumn, 130);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);

    // A table of each action's object name and caption, applied in one loop.
    const struct
    {
        QAction *action;
        const char *name;
        TextId caption;
    } actions[] = {
        {m_refresh, "aRefresh", TextId::WOTSelectionRefresh},
        {m_ok, "aOK", TextId::WOTSelectionOk},
        {m_cancel, "aCancel", TextId::WOTSelectionCancel},
        {m_copyPath, "aPMPathCopy", TextId::WOTSelectionCopyPath},
        {m_openPath, "aPMOpenPath", TextId::WOTSelectionOpenPath},
    };
    for (const auto &entry : actions) {
        entry.action->setObjectName(QString::fromLatin1(entry.name));
        entry.action->setText(text(entry.caption));
    }
    m_copyPath->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_openPath->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // Both actions are added to the dialog with WidgetWithChildrenShortcut, so Ctrl+C and Ctrl+O
    // work wherever focus is inside the dialog, not only in the menu.
    for (QAction *action : {m_copyPath, m_openPath}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    m_menu->setObjectName(QStringLiteral("pmClientPath"));
    m_menu->addAction(m_copyPath);
    m_menu->addAction(m_openPath);

    m_refreshButton->setObjectName(QStringLiteral("bRefresh"));
    m_okButton->setObjectName(QStringLiteral("bOK"));
    m_cancelButton->setObjectName(QStringLiteral("bCancel"));
    // Buttons take their captions from the actions, so each pair shows one localized text.
    m_refreshButton->setText(m_refresh->text());
    m_okButton->setText(m_ok->text());
    m_cancelButton->setText(m_cancel->text());
    m_okButton->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_refreshButton);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    resize(700, 300);

    // Buttons only trigger actions. The Refresh and OK handlers also check isEnabled, so a click
    // or double-click that reaches a disabled action does nothing.
    connect(m_refreshButton, &QPushButton::clicked, m_refresh, &QAction::trigger);
    connect(m_okButton, &QPushButton::clicked, m_ok, &QAction::trigger);
    connect(m_cancelButton, &QPushButton::clicked, m_cancel, &QAction::trigger);
    connect(m_refresh, &QAction::triggered, this, [this] {
        if (m_refresh->isEnabled())
            startSearch();
    });
    connect(m_ok, &QAction::triggered, this, [this] {
        if (m_ok->isEnabled())
            accept();
    });
    connect(m_cancel, &QAction::triggered, this, &QDialog::reject);
    connect(m_copyPath, &QAction::triggered, this, &TFWOTSelection::copyPath);
    connect(m_openPath, &QAction::triggered, this, &TFWOTSelection::openPath);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TFWOTSelection::updateActions);
    // A double-click goes through the OK action, so it is gated like the OK button.
    connect(m_list, &QTreeWidget::itemDoubleClicked, m_ok, &QAction::trigger);
    // The menu position arrives in viewport coordinates and is mapped to the screen for popup.
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_list->viewport()->mapToGlobal(at)); });
    // Apart from done, showResult is the only place that clears m_searching once a search has
    // started.
    connect(&m_search, &TClientSearch::finished, this, &TFWOTSelection::showResult);
    // Runs once here, so OK, Copy and Open start disabled while the list is empty.
    updateActions();
}

// Captions come in the language of the index passed to the constructor.
QString TFWOTSelection::text(TextId id) const
{
    return localized(id, m_langIndex);
}

void TFWOTSelection::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show searches; later shows keep the rows already listed.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    startSearch();
}

void TFWOTSelection::startSearch()
{
    // The count and list are reset before searching, so canChoose stays false until results
    // arrive. The gray placeholder row carries no intact flag.
    m_clientsCount = 0;
    m_list->clear();
    auto *row = new QTreeWidgetItem(m_list, {text(TextId::WOTSelectionSearching)});
    row->setForeground(PathColumn, QColor(Qt::gray));
    m_searching = true;
    updateActions();
    // The option flags pick the sources; SearchCommonTest is passed to the search separately.
    m_search.start(wotSearchSources(m_options.SearchLocal, m_options.SearchGameCenter,
                                    m_options.SearchRegistry),
                   m_options.SearchCommonTest);
}

void TFWOTSelection::showResult(const RClientSearchResult &result)
{
    // Clearing the flag first lets updateActions below re-enable Refresh and, given a selection,
    // OK.
    m_searching = false;
    // Only result rows are counted, so the not-found placeholder leaves the count at 0 and keeps
    // OK disabled even when that row is selected.
    m_clientsCount = int(result.rows.size());
    m_list->clear();
    if (result.rows.isEmpty()) {
        auto *row = new QTreeWidgetItem(m_list, {text(TextId::WOTSelectionNotFound)});
        row->setForeground(PathColumn, QColor(0x00, 0x00, 0x80));
    } else {
        for (const RClientRow &client : result.rows) {
            auto *row = new QTreeWidgetItem(
                m_list, {client.folder, client.publisher, client.test, client.version});
            row->setIcon(PathColumn, client.intact ? m_intact : m_damaged);
            row->setData(PathColumn, IntactRole, client.intact);
        }
        // topLevelItem returns null for an index out of range, in which case no row is selected.
        const int selected = preselectedRow(result.rows, m_currentPath);
        if (QTreeWidgetItem *row = m_list->topLevelItem(selected)) {
            m_list->setCurrentItem(row);
            m_list->scrollToItem(row);
        }
    }
    // Focus moves to the list for keyboard choice. searchFinished is emitted last, once the rows
    // and actions are final.
    m_list->setFocus();
    updateActions();
    emit searchFinished();
}

QTreeWidgetItem *TFWOTSelection::selectedRow() const
{
    const QList<QTreeWidgetItem *> rows = m_list->selectedItems();
    // In single selection mode there is at most one selected item; the result is null when there
    // is none.
    return rows.isEmpty() ? nullptr : rows.first();
}

bool TFWOTSelection::canChoose() const
{
    // All three conditions are needed: during a search the selected row may be the placeholder,
    // and with no clients it may be the not-found row.
    return !m_searching && m_clientsCount > 0 && selectedRow();
}

void TFWOTSelection::updateActions()
{
    const bool choose = canChoose();
    m_refresh->setEnabled(!m_searching);
    m_ok->setEnabled(choose);
    m_copyPath->setEnabled(choose);
    m_openPath->setEnabled(choose);
    // The buttons mirror their actions; Cancel is never disabled.
    m_refreshButton->setEnabled(m_refresh->isEnabled());
    m_okButton->setEnabled(m_ok->isEnabled());
}

void TFWOTSelection::done(int result)
{
    // done is public, so the OK checks are repeated here rather than relying on the action's
    // state.
    if (result == QDialog::Accepted) {
        QTreeWidgetItem *row = selectedRow();
        // Returning without calling QDialog::done keeps the dialog open.
        if (!row || !canChoose())
            return;
        // Only client rows remain once results are shown, so the flag is always set here. A
        // damaged client needs an explicit Yes; any other answer keeps the dialog open with focus
        // back on the list.
        if (!row->data(PathColumn, IntactRole).toBool() &&
            m_boxes.AskWarning(this, text(TextId::WOTSelectionDamaged)) != TMessageBoxes::mbYes) {
            m_list->setFocus();
            return;
        }
        // The path is set only on an accepted close, so it stays empty after Cancel.
        m_selectedPath = row->text(PathColumn);
    } else {
        // Any other result cancels the search and clears the flag, so Searching reports false
        // after closing.
        m_search.cancel();
        m_searching = false;
    }
    QDialog::done(result);
}

void TFWOTSelection::copyPath()
{
    // This is guarded like OK, so placeholder rows are never copied or opened.
    if (QTreeWidgetItem *row = selectedRow(); row && canChoose())
        QApplication::clipboard()->setText(row->text(PathColumn));
}

void TFWOTSelection::openPath()
{
    if (QTreeWidgetItem *row = selectedRow(); row && canChoose())
        QDesktopServices::openUrl(QUrl::fromLocalFile(row->text(PathColumn)));
}
