/*
 * Connects the thesaurus actions to the active panel's completion and to the options, and gives
 * each edit control a completion. The constructor builds the two list menus, registers every
 * handler, then listens to EditorManager: attachAll runs when panels open, and attach runs for
 * each edit control as it is made. Each handler looks up the active panel's completion again
 * through activeCompletion, so it does nothing while there is no panel, edit control or
 * completion. The sort and show-all choices write their options through optionsSet and then reopen
 * the affected completion list.
 */
#include "mainwindow/ThesaurusCommands.h"

#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/EditorCompletion.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/ThesaurusMenus.h"
#include "mainwindow/ThesaurusStore.h"
#include "settings/Options.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace {

// Enabled-state predicates for actions whose state does not depend on the editor: one is
// constantly on and one is constantly off.
bool always(QAction *)
{
    return true;
}

bool never(QAction *)
{
    return false;
}

// A sort pair and a show-all switch of one list or submenu.
struct RListChoice
{
    const char *defaultSort;
    const char *sortByName;
    const char *showAll;
    // Which list to open again at once; -1 for a submenu, made anew when the menu opens.
    int reopen;
    // The three option members below are exclusive. Completion lists set only listOption, and
    // submenus set only the two bool members; flagOf relies on this to decide which members to
    // read.
    bool TOptions::*sortOption;
    bool TOptions::*showAllOption;
    TDropDownListOptions TOptions::*listOption;
};

// Namespace-scope constant, so the handlers in registerListChoices can capture its elements by
// reference for the program's lifetime.
const RListChoice listChoices[] = {
    {"aPmScpAllWordsDefSortItems", "aPmScpAllWordsSortByNameItems", "aPmScpAllWordsShowAlltems",
     TEditorCompletion::WordList, nullptr, nullptr, &TOptions::completionList},
    {"aPmScpCodesDefSortItems", "aPmScpCodesSortByNameItems", "aPmScpCodesShowAlltems",
     TEditorCompletion::CodeList, nullptr, nullptr, &TOptions::substitutionList},
    {"aPmCodesDefSortItems", "aPmCodesSortByNameItems", "aPmCodesShowAllItems", -1,
     &TOptions::codesListSortByName, &TOptions::codesListShowAll, nullptr},
    {"aPmMacrosDefSortItems", "aPmMacrosSortByNameItems", "aPmMacrosShowAllItems", -1,
     &TOptions::macrosListSortByName, &TOptions::macrosListShowAll, nullptr},
};

// Returns the sort flag when `sort` is true and the show-all flag otherwise. It reads from the
// TDropDownListOptions when the choice has one, else from the choice's own bool member.
bool &flagOf(TOptions &o, const RListChoice &choice, bool sort)
{
    if (choice.listOption)
        return sort ? (o.*choice.listOption).sortByName : (o.*choice.listOption).showAll;
    return o.*(sort ? choice.sortOption : choice.showAllOption);
}

// Read-only overload; the const_cast only reaches the mutable overload, which returns a reference
// without writing.
bool flagOf(const TOptions &o, const RListChoice &choice, bool sort)
{
    return flagOf(const_cast<TOptions &>(o), choice, sort);
}

} // namespace

TThesaurusCommands::TThesaurusCommands(TMainActions &actions, EditorManager &editors,
                                       const ThesaurusStore &thesaurus, QMenu *editorsMenu,
                                       QWidget *window)
    : QObject(window), m_editors(editors), m_thesaurus(thesaurus),
      m_menus(new TThesaurusMenus(actions, editors, thesaurus, editorsMenu, this)),
      m_wordListMenu(new QMenu(window)), m_codeListMenu(new QMenu(window))
{
    m_wordListMenu->setObjectName(QStringLiteral("pmForScpAllWords"));
    m_codeListMenu->setObjectName(QStringLiteral("pmForScpCodes"));
    // The list menus get their actions from the action table under the same names as their object
    // names.
    actions.buildMenu(m_wordListMenu, QStringLiteral("pmForScpAllWords"));
    actions.buildMenu(m_codeListMenu, QStringLiteral("pmForScpCodes"));
    registerLists(actions);
    registerListChoices(actions);
    // opened covers panels that exist before any edit is made; editMade supplies the editor of
    // each edit control created later.
    connect(&editors, &EditorManager::opened, this, &TThesaurusCommands::attachAll);
    connect(&editors, &EditorManager::editMade, this, &TThesaurusCommands::attach);
}

void TThesaurusCommands::registerLists(TMainActions &actions)
{
    // Read at each state query, so turning the thesaurus off in the options disables the codes and
    // macros menus without re-registering.
    const auto thesaurusOn = [](QAction *) { return options().thesaurusEnable; };
    // These menu-holding actions have no trigger of their own and are always on, while the
    // placeholder entries below are always off, so they show as greyed notes.
    for (const char *id : {"aThesaurus", "aInsertValue", "aPmCodesList", "aPmMacrosList"})
        actions.setHandlers(QString::fromLatin1(id), {}, always);
    for (const char *id : {"aCodes", "aMacros"})
        actions.setHandlers(QString::fromLatin1(id), {}, thesaurusOn);
    for (const char *id : {"aPmInsertWordsNotLoaded", "aPmCodesNotLoaded", "aPmMacrosNotLoaded",
                           "aPmCodeNotProvided", "aPmMacrosNotProvided"})
        actions.setHandlers(QString::fromLatin1(id), {}, never);

    // Substitution is available only when the active panel has a completion and that completion
    // allows it.
    actions.setHandlers(
        QStringLiteral("aAutosubstitutionCode"),
        [this] {
            if (TEditorCompletion *completion = activeCompletion())
                completion->substitute();
        },
        [this](QAction *) {
            const TEditorCompletion *completion = activeCompletion();
            return completion && completion->substitutionEnabled();
        });
    // The completion list is offered only when lists are on and the list would have at least one
    // item; an empty list disables the action instead of opening blank.
    for (const auto &[id, kind] : {std::pair{"aExecuteThesaurus", TEditorCompletion::WordList},
                                   std::pair{"aExecuteCodesList", TEditorCompletion::CodeList}}) {
        const TEditorCompletion::ListKind list = kind;
        actions.setHandlers(
            QString::fromLatin1(id),
            [this, list] {
                if (TEditorCompletion *completion = activeCompletion())
                    completion->showList(list);
            },
            [this, list](QAction *) {
                TEditorCompletion *completion = activeCompletion();
                return completion && completion->listsEnabled() && completion->itemCount(list) > 0;
            });
    }
}

void TThesaurusCommands::registerListChoices(TMainActions &actions)
{
    for (const RListChoice &choice : listChoices) {
        for (const bool byName : {false, true}) {
            const QString id = QString::fromLatin1(byName ? choice.sortByName : choice.defaultSort);
            // Each choice gets two handlers, one per sort order, with byName telling which order
            // the handler sets.
            actions.setHandlers(id, [this, &choice, byName] {
                // Choosing the order already in effect returns early, so no option write or list
                // reopen happens. For example, with sortByName false, picking the default sort
                // does nothing.
                if (flagOf(options(), choice, true) == byName)
                    return;
                optionsSet().update([&](TOptions &o) { flagOf(o, choice, true) = byName; });
                // Submenus (reopen -1) need no reopen: TThesaurusMenus compares the new options
                // with what it last filled and rebuilds when the menu next opens.
                if (choice.reopen >= 0)
                    if (TEditorCompletion *completion = activeCompletion())
                        completion->reopenList(TEditorCompletion::ListKind(choice.reopen));
            });
        }
        // Show-all is a toggle: each trigger flips the stored flag, whatever the action's check
        // state.
        actions.setHandlers(QString::fromLatin1(choice.showAll), [this, &choice] {
            optionsSet().update(
                [&](TOptions &o) { flagOf(o, choice, false) = !flagOf(o, choice, false); });
            if (choice.reopen >= 0)
                if (TEditorCompletion *completion = activeCompletion())
                    completion->reopenList(TEditorCompletion::ListKind(choice.reopen));
        });
    }
}

// Does nothing without a stack. Panels without an edit control are skipped here and get their
// completion later through editMade.
void TThesaurusCommands::attachAll()
{
    TEditors *stack = m_editors.stack();
    if (!stack)
        return;
    for (int i = 0; i < stack->Count(); ++i) {
        if (TEditor *editor = stack->Items(i); editor && editor->hasEdit())
            attach(editor);
    }
}

// ensureEdit makes the edit control if needed, so the completion is always bound to a live
// control.
void TThesaurusCommands::attach(TEditor *editor)
{
    TXCSynEditor *edit = editor->ensureEdit();
    // No second completion is attached to a control that already has one. No completion is
    // attached while the thesaurus is missing, and this method is not called again later for such
    // controls.
    if (TEditorCompletion::of(edit) || !m_thesaurus.thesaurus())
        return;
    // The completion gets the bare file name without its folder, or an empty name for a panel
    // without a document.
    const QString fileName =
        editor->document() ? QFileInfo(editor->document()->fileName()).fileName() : QString();
    auto *completion = new TEditorCompletion(edit, m_thesaurus.thesaurus(), fileName, options());
    completion->setListMenus(m_wordListMenu, m_codeListMenu);
    // Stores the size the user gave a list so later lists open at it. Any kind other than WordList
    // is written to the substitution list's options.
    connect(completion, &TEditorCompletion::listResized, this, [](int kind, int width, int lines) {
        optionsSet().update([&](TOptions &o) {
            TDropDownListOptions &list =
                kind == TEditorCompletion::WordList ? o.completionList : o.substitutionList;
            list.listWidth = width;
            list.linesInWindow = lines;
        });
    });
}

// Only panels with both an edit control and an attached completion are updated; the rest are
// skipped.
void TThesaurusCommands::applyOptions()
{
    TEditors *stack = m_editors.stack();
    if (!stack)
        return;
    for (int i = 0; i < stack->Count(); ++i) {
        TEditor *editor = stack->Items(i);
        if (editor && editor->hasEdit())
            if (TEditorCompletion *completion = TEditorCompletion::of(editor->ensureEdit()))
                completion->applyOptions(options());
    }
}

// Returns null when there is no stack, no active editor, no edit control or no attached
// completion; every handler checks for that.
TEditorCompletion *TThesaurusCommands::activeCompletion() const
{
    TEditors *stack = m_editors.stack();
    TEditor *editor = stack ? stack->activeEditor() : nullptr;
    return editor && editor->hasEdit() ? TEditorCompletion::of(editor->ensureEdit()) : nullptr;
}
