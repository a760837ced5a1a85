#pragma once

#include "gameclients/ClientSearch.h"
#include "settings/TextId.h"

#include <QDialog>
#include <QIcon>

class QAction;
class QMenu;
class QPushButton;
class QTreeWidget;
class TMessageBoxes;
class QTreeWidgetItem;

// The search options a showing of the client list searches with.
struct RWOTSearchOptions
{
    bool SearchLocal = true;
    bool SearchGameCenter = true;
    bool SearchRegistry = false;
    bool SearchCommonTest = true;
};

// The list of the game clients found on this computer, for choosing the current one. It
// searches when shown and on Refresh; the search runs on a worker thread while the list shows a
// searching row, and Cancel also abandons a running search. Made for one showing.
class TFWOTSelection : public QDialog
{
    Q_OBJECT

public:
    // The warning about a damaged client goes through `boxes`.
    TFWOTSelection(QWidget *owner, int LangIndex, const QString &CurrentPath,
                   const RWOTSearchOptions &options, TMessageBoxes &boxes);

    // The folder of the chosen row; empty unless the dialog closed with OK.
    [[nodiscard]] QString SelectedPath() const { return m_selectedPath; }
    [[nodiscard]] bool Searching() const { return m_searching; }
    [[nodiscard]] int ClientsCount() const { return m_clientsCount; }

    void done(int result) override;

signals:
    // A search has ended and its rows are shown.
    void searchFinished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void startSearch();
    void showResult(const RClientSearchResult &result);
    void updateActions();
    [[nodiscard]] bool canChoose() const;
    [[nodiscard]] QTreeWidgetItem *selectedRow() const;
    [[nodiscard]] QString text(TextId id) const;
    void copyPath();
    void openPath();

    int m_langIndex;
    QString m_currentPath;
    RWOTSearchOptions m_options;
    QString m_selectedPath;
    bool m_searching = false;
    bool m_shownOnce = false;
    int m_clientsCount = 0;
    QIcon m_intact;
    QIcon m_damaged;
    TClientSearch m_search;
    QTreeWidget *m_list;
    QMenu *m_menu;
    QPushButton *m_refreshButton;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    TMessageBoxes &m_boxes;
    QAction *m_refresh;
    QAction *m_ok;
    QAction *m_cancel;
    QAction *m_copyPath;
    QAction *m_openPath;
};
