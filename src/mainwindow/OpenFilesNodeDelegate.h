#pragma once

#include <QStyledItemDelegate>

class QTreeWidget;
class TOpenFilesTree;

// Draws each node of the open-files tree by its file's state and refuses the ticks that the
// tree does not allow.
class TNodeDelegate final : public QStyledItemDelegate
{
public:
    TNodeDelegate(TOpenFilesTree *owner, QTreeWidget *tree);

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    [[nodiscard]] bool togglesTick(QEvent *event, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const;

    TOpenFilesTree *m_owner;
    QTreeWidget *m_tree;
};
