#pragma once

#include <QObject>

class QMenu;
class TEditor;
class TEditorCompletion;
class TMain;
class TMainActions;
class TThesaurusMenus;

// The thesaurus's commands: the completion lists and the substitution of the active panel, and
// what the sort and show-all choices of the lists and submenus do beyond their options. It gives
// every edit control its completion as the control is made.
class TThesaurusCommands : public QObject
{
    Q_OBJECT

public:
    TThesaurusCommands(TMain &window, TMainActions &actions, QMenu *editorsMenu);

    // Hands the options to the completion of every panel.
    void applyOptions();
    [[nodiscard]] TThesaurusMenus *menus() const { return m_menus; }
    [[nodiscard]] QMenu *wordListMenu() const { return m_wordListMenu; }
    [[nodiscard]] QMenu *codeListMenu() const { return m_codeListMenu; }

private:
    void registerLists(TMainActions &actions);
    void registerListChoices(TMainActions &actions);
    void attachAll();
    void attach(TEditor *editor);
    [[nodiscard]] TEditorCompletion *activeCompletion() const;

    TMain &m_window;
    TThesaurusMenus *m_menus;
    QMenu *m_wordListMenu;
    QMenu *m_codeListMenu;
};
