/*
 * Rebuilds the thesaurus parts of the editors' context menu each time it is about to show. prepare
 * reads the active panel's edit control and file name, then refreshes the quick replacements at
 * the top of the menu and the Insert value submenu. When the thesaurus is enabled and present, it
 * also refreshes the codes and macros submenus. Quick-replacement items are found again by their
 * AutoInsertItem name prefix, and submenu items by being TXCMenuItem actions, so each pass removes
 * the previous pass's items before adding its own. The codes and macros submenus keep an
 * RFilledFor record of what they were last filled for, so an unchanged request skips the rebuild.
 */
#include "mainwindow/ThesaurusMenus.h"

#include "color/ColorCode.h"
#include "document/FileDocument.h"
#include "editors/Editor.h"
#include "editors/EditorCompletion.h"
#include "editors/Editors.h"
#include "editors/XCSynEditor.h"
#include "mainwindow/ColorCommands.h"
#include "mainwindow/EditorManager.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/ThesaurusStore.h"
#include "mainwindow/XCMenuItem.h"
#include "settings/Language.h"
#include "thesaurus/Thesaurus.h"
#include "thesaurus/ThesaurusMenuEntries.h"

#include <QFileInfo>
#include <QMenu>

namespace {

// Prefix of every object name given to quick-replacement items, including the "Color" entry, so
// removeItemsNamed can find them all with one substring test.
const QString autoInsertName = QStringLiteral("AutoInsertItem");

// Iterates a copy of the action list, so removing actions during the loop does not disturb it.
// deleteLater defers destruction until control returns to the event loop.
void removeItemsNamed(QMenu *menu, const QString &part)
{
    for (QAction *action : menu->actions()) {
        if (action->objectName().contains(part)) {
            menu->removeAction(action);
            action->deleteLater();
        }
    }
}

// Only TXCMenuItem actions are removed, so the fixed entries such as the "not loaded" and "not
// provided" placeholders stay in place and serve as insertion anchors.
void removeMenuItems(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        if (qobject_cast<TXCMenuItem *>(action)) {
            menu->removeAction(action);
            action->deleteLater();
        }
    }
}

// start and end are Scintilla byte positions. SCI_GETRANGEPOINTER yields a pointer to end - start
// bytes of the document, read as UTF-8. An empty or reversed range gives an empty string without
// calling Scintilla.
QString rangeText(TXCSynEditor *edit, long start, long end)
{
    if (end <= start)
        return {};
    const auto *bytes = reinterpret_cast<const char *>(edit->SendScintilla(
        QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return bytes ? QString::fromUtf8(bytes, end - start) : QString();
}

bool isColorCode(const QString &text)
{
    return ParseColorCode(text, true).format != TStrFormat::sfNone;
}

} // namespace

TThesaurusMenus::TThesaurusMenus(TMainActions &actions, EditorManager &editors,
                                 const ThesaurusStore &thesaurus, QMenu *editorsMenu,
                                 QObject *parent)
    : QObject(parent), m_editors(editors), m_thesaurus(thesaurus), m_actions(actions),
      m_editorsMenu(editorsMenu)
{
    // Without a menu nothing is connected, and prepare returns at once.
    if (editorsMenu)
        connect(editorsMenu, &QMenu::aboutToShow, this, &TThesaurusMenus::prepare);
}

TXCSynEditor *TThesaurusMenus::activeEdit() const
{
    TEditors *stack = m_editors.stack();
    TEditor *editor = stack ? stack->activeEditor() : nullptr;
    return editor && editor->hasEdit() ? editor->ensureEdit() : nullptr;
}

// Returns the full path, not just the name. The codes and macros caches compare this full path, so
// two files with the same name in different folders do not share a cached list.
QString TThesaurusMenus::activeFileName() const
{
    TEditors *stack = m_editors.stack();
    TEditor *editor = stack ? stack->activeEditor() : nullptr;
    return editor && editor->document() ? editor->document()->fileName() : QString();
}

void TThesaurusMenus::prepare()
{
    if (!m_editorsMenu)
        return;
    const QString fullName = activeFileName();
    const QString fileName = QFileInfo(fullName).fileName();
    // The quick replacements and Insert value use only the bare file name.
    prepareQuickReplacements(activeEdit(), fileName);
    prepareInsertValue(fileName);
    if (options().thesaurusEnable && m_thesaurus.thesaurus()) {
        prepareCodes(fullName);
        prepareMacros(fullName);
    }
}

void TThesaurusMenus::prepareQuickReplacements(TXCSynEditor *edit, const QString &fileName)
{
    // Previous items are removed before any early return, so stale replacements never survive a
    // menu opening with nothing to offer.
    removeItemsNamed(m_editorsMenu, autoInsertName);
    const TThesaurus *thesaurus = m_thesaurus.thesaurus();
    if (!edit || !thesaurus || !options().thesaurusEnable)
        return;
    QString text = edit->selectedText();
    long start = long(edit->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
    // Without a selection, the word around the caret is used, counting only word characters (the
    // trailing 1 argument).
    if (text.isEmpty()) {
        const auto caret =
            static_cast<unsigned long>(edit->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
        start = long(edit->SendScintilla(QsciScintillaBase::SCI_WORDSTARTPOSITION, caret, 1L));
        const long end =
            long(edit->SendScintilla(QsciScintillaBase::SCI_WORDENDPOSITION, caret, 1L));
        text = rangeText(edit, start, end);
        // Colour codes start with "#" or "$", which are not word characters.
        if (start > 0) {
            const char before = char(edit->SendScintilla(QsciScintillaBase::SCI_GETCHARAT,
                                                         static_cast<unsigned long>(start - 1)));
            if ((before == '#' || before == '$') && isColorCode(QLatin1Char(before) + text)) {
                text.prepend(QLatin1Char(before));
                --start;
            }
        }
    }
    if (text.isEmpty())
        return;
    const QStringList words = quickReplacements(*thesaurus, fileName, text, m_thesaurus.loaded());
    // Items go before the menu's current first action, so they appear at the top in the order the
    // thesaurus returned them. With an empty menu, value(0) gives null and insertAction appends.
    QAction *first = m_editorsMenu->actions().value(0);
    int number = 0;
    for (const QString &word : words) {
        auto *item = new TXCMenuItem(word, m_editorsMenu);
        item->setObjectName(autoInsertName + QString::number(number++));
        connect(item, &QAction::triggered, this, [this, word] { insertWord(word); });
        m_editorsMenu->insertAction(first, item);
    }
    // Selects exactly the text that was looked up, so insertWord's replaceSelectedText replaces
    // that word. The length is counted in UTF-8 bytes because Scintilla positions are bytes; for
    // example, "é" spans two positions.
    if (!words.isEmpty()) {
        edit->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(start),
                            start + long(text.toUtf8().size()));
    }
    // The colour entry also appears when the caret sits inside a colour code that the word lookup
    // did not capture. It copies aPmChangeColor's text and enabled state as they are now and
    // forwards its trigger to that action.
    const auto [codeStart, codeEnd] = TColorCommands::colorCodeRangeAtCaret(*edit);
    if (isColorCode(text) || codeEnd > codeStart) {
        auto *change = new TXCMenuItem(m_actions.action(QStringLiteral("aPmChangeColor"))->text(),
                                       m_editorsMenu);
        change->setObjectName(autoInsertName + QStringLiteral("Color"));
        change->setEnabled(m_actions.action(QStringLiteral("aPmChangeColor"))->isEnabled());
        connect(change, &QAction::triggered, m_actions.action(QStringLiteral("aPmChangeColor")),
                &QAction::trigger);
        m_editorsMenu->insertAction(first, change);
    }
}

void TThesaurusMenus::prepareInsertValue(const QString &fileName)
{
    // An "Insert value" action without a submenu is left alone.
    QMenu *menu = m_actions.action(QStringLiteral("aInsertValue"))->menu();
    if (!menu)
        return;
    removeMenuItems(menu);
    QAction *notLoaded = m_actions.action(QStringLiteral("aPmInsertWordsNotLoaded"));
    const TThesaurus *thesaurus = m_thesaurus.thesaurus();
    const bool on = options().thesaurusEnable && thesaurus;
    // The placeholder shows only when the thesaurus is on but incomplete. No groups are built
    // unless it is complete.
    notLoaded->setVisible(on && !m_thesaurus.loaded());
    if (!on || !m_thesaurus.loaded())
        return;
    // Word numbers continue across groups, so every item's object name stays distinct within the
    // menu.
    int groupNumber = 0;
    int wordNumber = 0;
    for (const RValueGroup &group : valueGroups(*thesaurus, fileName, languageIndex())) {
        auto *sub = new QMenu(menu);
        auto *entry = new TXCMenuItem(group.caption, menu);
        entry->setObjectName(QStringLiteral("AutoInsertItemSub%1").arg(groupNumber++));
        entry->setMenu(sub);
        for (const QString &word : group.words) {
            auto *item = new TXCMenuItem(word, sub);
            item->setObjectName(autoInsertName + QString::number(wordNumber++));
            connect(item, &QAction::triggered, this, [this, word] { insertWord(word); });
            sub->addAction(item);
        }
        // Each group is inserted before the placeholder, so the groups keep their order and the
        // placeholder stays last.
        menu->insertAction(notLoaded, entry);
    }
}

void TThesaurusMenus::prepareCodes(const QString &fullName)
{
    const TThesaurus *thesaurus = m_thesaurus.thesaurus();
    const QString fileName = QFileInfo(fullName).fileName();
    const bool sortByName = options().codesListSortByName;
    const bool showAll = options().codesListShowAll;
    // The RFilledFor fields are, in order: file name, sort, show-all, language, notLoaded false
    // and filled true. The record becomes the cache key once the submenu is filled.
    prepareListSubmenu(
        {"aCodes", "aPmCodesList", "aPmCodesNotLoaded", "aPmCodeNotProvided",
         &TThesaurusMenus::insertCode},
        // The codes read the same in every language, so a new language keeps the list.
        m_codes, {fullName, sortByName, showAll, -1, false, true},
        [&] { return codesMenuEntries(*thesaurus, fileName, sortByName, showAll); });
}

void TThesaurusMenus::prepareMacros(const QString &fullName)
{
    const TThesaurus *thesaurus = m_thesaurus.thesaurus();
    const QString fileName = QFileInfo(fullName).fileName();
    const bool sortByName = options().macrosListSortByName;
    const bool showAll = options().macrosListShowAll;
    prepareListSubmenu(
        {"aMacros", "aPmMacrosList", "aPmMacrosNotLoaded", "aPmMacrosNotProvided",
         &TThesaurusMenus::insertMacro},
        m_macros, {fullName, sortByName, showAll, languageIndex(), false, true}, [&] {
            return macrosMenuEntries(*thesaurus, fileName, sortByName, showAll, languageIndex());
        });
}

// The codes and the macros submenus alike: the "not loaded" entry alone while the thesaurus is
// incomplete, else the list, which is kept while it was filled for the same file, sort and
// language and neither then nor now shows everything.
void TThesaurusMenus::prepareListSubmenu(
    const RListSubmenu &submenu, RFilledFor &filled, const RFilledFor &wanted,
    const std::function<std::vector<RThesaurusMenuEntry>()> &entriesOf)
{
    QMenu *menu = m_actions.action(QString::fromLatin1(submenu.menuId))->menu();
    QMenu *list = m_actions.action(QString::fromLatin1(submenu.listId))->menu();
    if (!menu || !list || !m_thesaurus.thesaurus())
        return;
    const bool loaded = m_thesaurus.loaded();
    QAction *notLoaded = m_actions.action(QString::fromLatin1(submenu.notLoadedId));
    // When the thesaurus is loaded, every entry except the "not loaded" one is visible; when it is
    // not, only that entry is visible.
    for (QAction *action : menu->actions())
        action->setVisible(loaded != (action == notLoaded));
    if (!loaded) {
        // Marks the record so the first opening after a complete load rebuilds the list even if
        // the other keys match.
        filled.notLoaded = true;
        return;
    }
    // With show-all on, either in the old fill or the requested one, the list is rebuilt on every
    // opening. File names are compared without regard to case.
    if (filled.filled && !filled.notLoaded && filled.sortByName == wanted.sortByName &&
        !filled.showAll && !wanted.showAll && filled.language == wanted.language &&
        filled.fileName.compare(wanted.fileName, Qt::CaseInsensitive) == 0)
        return;
    removeMenuItems(list);
    QAction *notProvided = m_actions.action(QString::fromLatin1(submenu.notProvidedId));
    const std::vector<RThesaurusMenuEntry> entries = entriesOf();
    for (const RThesaurusMenuEntry &entry : entries) {
        auto *item = new TXCMenuItem(entry.caption, list);
        item->setObjectName(QStringLiteral("CustomItem%1").arg(entry.itemIndex));
        item->BlockIndex = entry.blockIndex;
        item->ItemIndex = entry.itemIndex;
        const auto insert = submenu.insert;
        // The indices are read from the item when it is triggered, and the insert method comes
        // through the member pointer, so one loop serves both codes and macros.
        connect(item, &QAction::triggered, this,
                [this, item, insert] { (this->*insert)(item->BlockIndex, item->ItemIndex); });
        list->insertAction(notProvided, item);
    }
    // The "not provided" note appears only when the file has no entries.
    notProvided->setVisible(entries.empty());
    filled = wanted;
}

void TThesaurusMenus::insertWord(const QString &word)
{
    TXCSynEditor *edit = activeEdit();
    if (!edit)
        return;
    // Replaces the selection that prepareQuickReplacements set, or inserts at the caret when
    // nothing is selected. Focus goes back to the editor because the menu took it.
    edit->replaceSelectedText(word);
    edit->setFocus();
}

void TThesaurusMenus::insertCode(int blockIndex, int itemIndex)
{
    TXCSynEditor *edit = activeEdit();
    const TThesaurus *thesaurus = m_thesaurus.thesaurus();
    if (!edit || !thesaurus)
        return;
    // An index pair that no longer names an entry yields null and inserts nothing. Codes go
    // through TEditorCompletion together with the thesaurus's cursor symbol; macros below pass
    // only their text.
    if (const RStringsItem *code = codeOfEntry(*thesaurus, blockIndex, itemIndex))
        TEditorCompletion::insertCode(edit, code->Text, thesaurus->CursorSymbol());
}

void TThesaurusMenus::insertMacro(int blockIndex, int itemIndex)
{
    TXCSynEditor *edit = activeEdit();
    const TThesaurus *thesaurus = m_thesaurus.thesaurus();
    if (!edit || !thesaurus)
        return;
    if (const RStringsItem *macro = macroOfEntry(*thesaurus, blockIndex, itemIndex))
        TEditorCompletion::insertText(edit, macro->Text);
}
