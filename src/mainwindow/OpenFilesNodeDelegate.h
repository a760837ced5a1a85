#pragma once

#include <QStyledItemDelegate>

class QTreeView;
class TOpenFilesTree;

// Draws each node of the open-files tree by its file's state, and tells the tree whether a
// press went to a check box rather than to the node.
class TNodeDelegate final : public QStyledItemDelegate
{
public:
    TNodeDelegate(TOpenFilesTree *owner, QTreeView *tree);

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    [[nodiscard]] bool onCheckBox(QEvent *event, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const;

    TOpenFilesTree *m_owner;
    QTreeView *m_tree;
};
