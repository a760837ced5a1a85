/*
 * Shows the proposal popup. TProposalModel keeps the parsed lines and a list of rows, each an
 * index into them, which setRows can narrow. TProposalDelegate paints each row as three columns of
 * measured width and a description that takes the rest. TProposalList is a frameless tool-tip
 * window around a QListView: it sizes itself, moves the selection by keys, and emits accepted with
 * the index of a line, not of a row. setItems has to come before setRows, because rows index into
 * the lines setItems parsed.
 */
#include "editors/ProposalList.h"

#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QSizeGrip>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Horizontal gap in pixels that paint adds after each column.
constexpr int columnGap = 8;

// The colour names the thesaurus writes into its display lines.
QColor colorNamed(const QString &name)
{
    static const QHash<QString, QColor> colors = {
        {QStringLiteral("clBlue"), QColor(0x00, 0x00, 0xFF)},
        {QStringLiteral("clGreen"), QColor(0x00, 0x80, 0x00)},
        {QStringLiteral("clPurple"), QColor(0x80, 0x00, 0x80)},
        {QStringLiteral("clRed"), QColor(0xFF, 0x00, 0x00)},
        {QStringLiteral("clBlack"), QColor(0x00, 0x00, 0x00)},
    };
    // An unknown name gives an invalid QColor, which paint replaces with the palette's text
    // colour.
    return colors.value(name);
}

class TProposalDelegate final : public QStyledItemDelegate
{
public:
    // The list is made the delegate's parent, so the list owns it.
    TProposalDelegate(const TProposalList *list, const TProposalModel *model)
        : QStyledItemDelegate(const_cast<TProposalList *>(list)), m_list(list), m_model(model)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        // The whole row is filled here, so the style does not paint the selection.
        painter->fillRect(option.rect,
                          selected ? option.palette.highlight() : option.palette.base());
        const RProposalLine &line = m_model->line(index.row());
        const std::array<int, 3> widths = m_list->columnWidths();
        int x = option.rect.left() + 2;
        // The rows keep the size they were laid out with; the description takes what the list
        // is wide now.
        const int right = std::max(option.rect.right(), m_list->view()->viewport()->rect().right());
        for (int column = 0; column < RProposalLine::ColumnCount; ++column) {
            // Columns 0 to 2 use the measured widths. Later columns take everything from x to the
            // right edge: for example, x 300 and right 500 leave 200.
            const int width =
                column < 3 ? widths[std::size_t(column)] : std::max(0, right - x);
            QFont font = option.font;
            // Column 1 is bold, as sizeColumns measures it.
            font.setBold(column == 1);
            painter->setFont(font);
            QColor color = colorNamed(line.colors[std::size_t(column)]);
            // Black is the thesaurus's word for the ordinary text colour, which a dark theme
            // makes light.
            if (selected || !color.isValid() || color == Qt::black)
                color = selected ? option.palette.highlightedText().color()
                                 : option.palette.text().color();
            painter->setPen(color);
            const QRect cell(x, option.rect.top(), width, option.rect.height());
            // A code's text may hold line breaks; the list shows it on one line.
            QString text = line.texts[std::size_t(column)];
            // Only "\r\n" pairs are joined; a lone line break is left in the text.
            text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                              QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
            x += width + columnGap;
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        QFont bold = option.font;
        bold.setBold(true);
        // Same height as rowHeight(): the bold font's height plus 2.
        return {m_list->listWidth(), QFontMetrics(bold).height() + 2};
    }

private:
    const TProposalList *m_list;
    const TProposalModel *m_model;
};

} // namespace

void TProposalModel::setLines(const QStringList &itemList)
{
    beginResetModel();
    m_lines.clear();
    m_lines.reserve(std::size_t(itemList.size()));
    for (const QString &line : itemList)
        m_lines.push_back(parseProposalLine(line));
    // After new lines are set, every line is a row, in order.
    m_rows.clear();
    for (int i = 0; i < int(m_lines.size()); ++i)
        m_rows.push_back(i);
    endResetModel();
}

// Each value must be an index into the lines that setLines parsed.
void TProposalModel::setRows(std::vector<int> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int TProposalModel::rowCount(const QModelIndex &parent) const
{
    // The model is a flat list, so any valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TProposalModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Display and tooltip both give the description, which is how a clipped description can be
    // read.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return line(index.row()).texts[3];
    return {};
}

const RProposalLine &TProposalModel::line(int row) const
{
    // row must be below rowCount(); it is mapped through m_rows to its line.
    return m_lines[std::size_t(m_rows[std::size_t(row)])];
}

int TProposalModel::itemIndex(int row) const
{
    // An out-of-range row gives −1, and so does row −1 of an invalid index.
    return row >= 0 && row < rowCount() ? m_rows[std::size_t(row)] : -1;
}

TProposalList::TProposalList(QWidget *owner)
    : QFrame(owner, Qt::ToolTip | Qt::FramelessWindowHint), m_view(new QListView(this))
{
    // A tool-tip window that is not activated and takes no focus leaves the keyboard with the
    // window it appears over.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    m_view->setModel(&m_model);
    m_view->setItemDelegate(new TProposalDelegate(this, &m_model));
    m_view->setFocusPolicy(Qt::NoFocus);
    // Uniform sizes let the view use one sizeHint for all rows.
    m_view->setUniformItemSizes(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    // The list never becomes the active window, and a description too long for its column is
    // read in the row's tooltip.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    layout->addWidget(m_view);
    auto *grip = new QSizeGrip(this);
    layout->addWidget(grip, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // The double-clicked row is turned into its line's index before accepted is emitted.
        if (const int item = m_model.itemIndex(index.row()); item >= 0)
            emit accepted(item);
    });
    hide();
}

void TProposalList::setItems(const QStringList &insertList, const QStringList &itemList,
                             const RColumnsBiggest &biggest)
{
    m_insertList = insertList;
    m_biggest = biggest;
    m_model.setLines(itemList);
    // Columns are measured after the lines are parsed, and the first row becomes current.
    sizeColumns();
    m_view->setCurrentIndex(m_model.index(0));
}

void TProposalList::setRows(std::vector<int> rows)
{
    m_model.setRows(std::move(rows));
    m_view->setCurrentIndex(m_model.index(0));
    // A new set of rows starts at the top with the first row selected.
    m_view->scrollToTop();
}

void TProposalList::setListFont(const QFont &font)
{
    if (m_view->font() == font)
        return;
    m_view->setFont(font);
    sizeColumns();
    applySize();
}

void TProposalList::setListSize(int width, int lines)
{
    if (width == m_width && lines == m_lines)
        return;
    // The width has a floor of 50 and the line count a floor of 1.
    m_width = std::max(width, 50);
    m_lines = std::max(lines, 1);
    applySize();
}

int TProposalList::rowHeight() const
{
    QFont bold = m_view->font();
    bold.setBold(true);
    return QFontMetrics(bold).height() + 2;
}

void TProposalList::applySize()
{
    // m_sizing tells resizeEvent that this resize is the list's own and not the user's.
    m_sizing = true;
    // The height is the rows plus the frames plus a fixed margin; for example, 8 lines of 18 give
    // 144 plus the frames plus 16.
    const int frame = 2 * frameWidth() + 2 + 2 * m_view->frameWidth();
    resize(m_width, m_lines * rowHeight() + frame + 16);
    m_sizing = false;
}

void TProposalList::sizeColumns()
{
    const QFontMetrics plain(m_view->font());
    QFont boldFont = m_view->font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    // The longest texts by count of characters are not always the widest drawn, and a column
    // exactly as wide as its text may already be elided; every line is measured as it is drawn.
    const auto shown = [](QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")); };
    const auto widthOf = [&](int column, const QString &text) {
        return (column == 1 ? bold : plain).horizontalAdvance(shown(text)) + 2;
    };
    // Each column starts at the width of its biggest text and grows to fit every line, measured as
    // paint draws it.
    m_columnWidths = {widthOf(0, m_biggest.KindLabel), widthOf(1, m_biggest.LongestText),
                      widthOf(2, m_biggest.LongestBlock)};
    for (const RProposalLine &line : m_model.lines()) {
        for (int column = 0; column < 3; ++column) {
            int &width = m_columnWidths[std::size_t(column)];
            width = std::max(width, widthOf(column, line.texts[std::size_t(column)]));
        }
    }
    m_view->viewport()->update();
}

void TProposalList::popupAt(const QPoint &globalPosition)
{
    // The size is applied again because the font or line count may have changed while the list was
    // hidden.
    applySize();
    move(globalPosition);
    show();
    raise();
}

int TProposalList::currentItem() const
{
    // −1 when no row is current.
    return m_model.itemIndex(m_view->currentIndex().row());
}

bool TProposalList::handleKey(QKeyEvent *event)
{
    const int count = m_model.rowCount();
    const int row = m_view->currentIndex().row();
    const auto go = [&](int target) {
        // The target is clamped to the rows. The key is used up even when the list is empty.
        if (count > 0)
            m_view->setCurrentIndex(m_model.index(std::clamp(target, 0, count - 1)));
        return true;
    };
    // Ctrl and Alt combinations are left to the caller.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
        return go(row - 1);
    case Qt::Key_Down:
        return go(row + 1);
    case Qt::Key_PageUp:
        // Page keys move by the number of lines the list shows.
        return go(row - m_lines);
    case Qt::Key_PageDown:
        return go(row + m_lines);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        // Accepting with no current row just closes the list.
        if (const int item = currentItem(); item >= 0)
            emit accepted(item);
        else
            hide();
        return true;
    case Qt::Key_Escape:
        hide();
        return true;
    default:
        return false;
    }
}

void TProposalList::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Only a resize by the user while the list is shown is recorded. The line count comes from the
    // viewport: for example, 200 high with rows of 18 gives 11.
    if (m_sizing || !isVisible())
        return;
    m_width = width();
    m_lines = std::max(1, m_view->viewport()->height() / std::max(1, rowHeight()));
    emit resizedByUser(m_width, m_lines);
}

void TProposalList::contextMenuEvent(QContextMenuEvent *event)
{
    // The list shows no menu of its own; the signal's receiver decides.
    emit contextMenuWanted(event->globalPos());
}
