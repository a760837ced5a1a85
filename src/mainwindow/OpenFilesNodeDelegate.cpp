#include "mainwindow/OpenFilesNodeDelegate.h"

#include "editors/ThemeColors.h"
#include "mainwindow/OpenFilesModel.h"
#include "mainwindow/OpenFilesTree.h"
#include "settings/Options.h"
#include "settings/Themes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeView>

namespace {

QColor themeColor(QStringView key, const QWidget *)
{
    return themeQColor(key, options().theme);
}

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

TNodeDelegate::TNodeDelegate(TOpenFilesTree *owner, QTreeView *tree)
    : QStyledItemDelegate(tree), m_owner(owner), m_tree(tree)
{
}

bool TNodeDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const bool onBox = onCheckBox(event, option, index);
    // The view reports a click on the node even when the press went to its check box; the tree
    // is told which it was before that report comes.
    if (event->type() == QEvent::MouseButtonPress)
        m_owner->setPressOnCheckBox(onBox);
    const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
    // A press on the box of a file whose tick the model refuses is the box's all the same.
    return handled || onBox;
}

void TNodeDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const RNodeLook look = nodeLook(m_owner->nodeState(OpenFilesModel::fileOf(index)));
    option->font.setBold(look.bold);
    const QColor text = themeColor(look.colorKey, m_tree);
    // The selection shows only through the active file's colour, never a highlight.
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    option->palette.setColor(QPalette::Text, text);
    option->palette.setColor(QPalette::HighlightedText, text);
    option->backgroundBrush = themeColor(u"tvOpenFiles", m_tree);
}

bool TNodeDelegate::onCheckBox(QEvent *event, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        return false;
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonPress &&
        event->type() != QEvent::MouseButtonDblClick)
        return false;
    QStyleOptionViewItem view(option);
    QStyledItemDelegate::initStyleOption(&view, index);
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &view, widget);
    return box.contains(static_cast<QMouseEvent *>(event)->position().toPoint());
}
