#pragma once

#include "thesaurus/ProposalLines.h"
#include "thesaurus/ThesaurusItems.h"

#include <QAbstractListModel>
#include <QFrame>
#include <QStringList>

#include <array>
#include <vector>

class QKeyEvent;
class QListView;

// The rows of a completion list that fit what is typed, each split into its columns.
class TProposalModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setLines(const QStringList &itemList);
    void setRows(std::vector<int> rows);
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    // The line of a shown row, and its index in the whole list.
    [[nodiscard]] const RProposalLine &line(int row) const;
    [[nodiscard]] int itemIndex(int row) const;
    // Every line of the list, shown or not.
    [[nodiscard]] const std::vector<RProposalLine> &lines() const { return m_lines; }

private:
    std::vector<RProposalLine> m_lines;
    std::vector<int> m_rows;
};

// A completion list below the caret: a frameless window that never takes the keyboard, with
// the kind, the text (bold), the block and the description of each entry in sized columns.
// The edit control hands it the keys that move in it; a double click accepts an entry.
class TProposalList : public QFrame
{
    Q_OBJECT

public:
    explicit TProposalList(QWidget *owner);

    // The whole list: what is inserted, its display lines, and the longest text per column.
    void setItems(const QStringList &insertList, const QStringList &itemList,
                  const RColumnsBiggest &biggest);
    [[nodiscard]] const QStringList &insertList() const { return m_insertList; }
    [[nodiscard]] int itemCount() const { return int(m_insertList.size()); }
    // Shows only these entries (indices into the whole list), the first one current.
    void setRows(std::vector<int> rows);
    [[nodiscard]] int shownCount() const { return m_model.rowCount(); }
    [[nodiscard]] const TProposalModel &model() const { return m_model; }
    [[nodiscard]] QListView *view() const { return m_view; }

    void setListFont(const QFont &font);
    // The width in pixels and the number of visible lines.
    void setListSize(int width, int lines);
    [[nodiscard]] int listWidth() const { return m_width; }
    [[nodiscard]] int lines() const { return m_lines; }
    // The widths of the kind, text and block columns, in pixels.
    [[nodiscard]] std::array<int, 3> columnWidths() const { return m_columnWidths; }

    void popupAt(const QPoint &globalPosition);
    // The index in the whole list of the current entry; -1 when none is shown.
    [[nodiscard]] int currentItem() const;
    // Moves in the list, accepts or closes it; false for a key that belongs to the text.
    bool handleKey(QKeyEvent *event);

signals:
    void accepted(int item);
    // The user changed the size of the open list.
    void resizedByUser(int width, int lines);
    void contextMenuWanted(const QPoint &globalPosition);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void applySize();
    void sizeColumns();
    [[nodiscard]] int rowHeight() const;

    TProposalModel m_model;
    QListView *m_view;
    QStringList m_insertList;
    RColumnsBiggest m_biggest;
    std::array<int, 3> m_columnWidths{};
    int m_width = 600;
    int m_lines = 12;
    bool m_sizing = false;
};
