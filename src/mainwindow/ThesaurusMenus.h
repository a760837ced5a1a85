#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class EditorManager;
class QMenu;
class TMainActions;
class ThesaurusStore;
class TXCSynEditor;
struct RThesaurusMenuEntry;

// The thesaurus's parts of the editors' context menu, made each time it opens: quick
// replacements of the word at the caret, the "Insert value" submenu, and the codes and macros
// submenus, which are filled again only when their file or options changed.
class TThesaurusMenus : public QObject
{
    Q_OBJECT

public:
    TThesaurusMenus(TMainActions &actions, EditorManager &editors, const ThesaurusStore &thesaurus,
                    QMenu *editorsMenu, QObject *parent);

    // Builds the three parts; the menu calls it as it opens.
    void prepare();

private:
    struct RFilledFor
    {
        QString fileName;
        bool sortByName = false;
        bool showAll = false;
        int language = -1;
        bool notLoaded = false;
        bool filled = false;
    };

    struct RListSubmenu
    {
        const char *menuId;
        const char *listId;
        const char *notLoadedId;
        const char *notProvidedId;
        void (TThesaurusMenus::*insert)(int blockIndex, int itemIndex);
    };

    void prepareListSubmenu(const RListSubmenu &submenu, RFilledFor &filled,
                            const RFilledFor &wanted,
                            const std::function<std::vector<RThesaurusMenuEntry>()> &entriesOf);
    void prepareQuickReplacements(TXCSynEditor *edit, const QString &fileName);
    void prepareInsertValue(const QString &fileName);
    void prepareCodes(const QString &fullName);
    void prepareMacros(const QString &fullName);
    void insertWord(const QString &word);
    void insertCode(int blockIndex, int itemIndex);
    void insertMacro(int blockIndex, int itemIndex);
    [[nodiscard]] TXCSynEditor *activeEdit() const;
    [[nodiscard]] QString activeFileName() const;

    EditorManager &m_editors;
    const ThesaurusStore &m_thesaurus;
    TMainActions &m_actions;
    QPointer<QMenu> m_editorsMenu;
    RFilledFor m_codes;
    RFilledFor m_macros;
};
