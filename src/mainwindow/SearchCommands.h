#pragma once

#include <QObject>

class EditorManager;
class QMainWindow;
class TMainActions;
class TSearchDialogs;
class TSearchResults;

// The Search menu: the find and replace dialogs, find down and up with F3 and Shift+F3, and
// "find in all files" with its results list. The outcome of a search goes to the status bar.
class TSearchCommands : public QObject
{
    Q_OBJECT

public:
    // The dialogs are shown over `window`, where the results list docks.
    TSearchCommands(TMainActions &actions, EditorManager &editors, TSearchDialogs &dialogs,
                    QMainWindow *window);

    // Shows the find or replace dialog and searches with what it gives.
    void showDialog(bool replaceMode);
    // Searches with the stored text and options: in the dialog's direction, or against it.
    void search(bool replaceMode, bool reverse);
    // Shows the find dialog and lists every match of the configuration.
    void findInAllFiles();

    [[nodiscard]] TSearchResults *results() const { return m_results; }

private:
    void registerAll(TMainActions &actions);
    // Shows the dialog; false when it was cancelled or the text is empty.
    bool askDialog(bool replaceMode);
    void listAll();

    EditorManager &m_editors;
    TSearchDialogs &m_dialogs;
    QMainWindow &m_window;
    TSearchResults *m_results = nullptr;
    // False only between a dialog confirmed with "from caret" off and the search after it.
    bool m_scopeFromCaret = true;
};
