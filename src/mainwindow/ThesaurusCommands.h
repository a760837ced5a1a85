#pragma once

#include <QObject>

class EditorManager;
class QMenu;
class QWidget;
class TEditor;
class TEditorCompletion;
class TMainActions;
class TThesaurusMenus;
class ThesaurusStore;

// The thesaurus's commands: the completion lists and the substitution of the active panel, and
// what the sort and show-all choices of the lists and submenus do beyond their options. It gives
// every edit control its completion as the control is made.
class TThesaurusCommands : public QObject
{
    Q_OBJECT

public:
    // The thesaurus's parts of `editorsMenu` are made as it opens; the list menus belong to
    // `window`.
    TThesaurusCommands(TMainActions &actions, EditorManager &editors,
                       const ThesaurusStore &thesaurus, QMenu *editorsMenu, QWidget *window);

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

    EditorManager &m_editors;
    const ThesaurusStore &m_thesaurus;
    TThesaurusMenus *m_menus;
    QMenu *m_wordListMenu;
    QMenu *m_codeListMenu;
};
