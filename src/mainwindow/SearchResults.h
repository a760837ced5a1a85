#pragma once

#include "search/SearchRun.h"
#include "settings/TextId.h"

#include <QDockWidget>
#include <QPointer>

#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QMainWindow;
class TEditors;
class TSearchDialogs;

// The list of "find in all files": one row per match with its file, line and line text,
// docked under the panels. Clicking a row reveals the panel and selects the match.
class TSearchResults : public QDockWidget
{
    Q_OBJECT

public:
    // Docked in `window`; a replace from the list asks through `dialogs`.
    TSearchResults(QMainWindow &window, TSearchDialogs &dialogs);

    // `caption` names what the rows are: matches of a search, or the references to a key.
    void showResults(TEditors &editors, const std::vector<TFoundLine> &found,
                     TextId caption = TextId::FindResultsCaption);
    // Empties and hides the list.
    void clear();
    [[nodiscard]] QTreeWidget *list() const { return m_list; }
    // Reveals the match of a row, as a click does.
    void openRow(int row);

private:
    void retranslate(int count);
    void open(QTreeWidgetItem *item);

    QMainWindow &m_window;
    TSearchDialogs &m_dialogs;
    QTreeWidget *m_list;
    // The panels the rows point into; rows of a configuration since closed lead nowhere.
    QPointer<TEditors> m_editors;
    TextId m_caption = TextId::FindResultsCaption;
};
