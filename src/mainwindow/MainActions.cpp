/*
 * Owns every command of the main window as a QAction. The actions are made from the fixed table
 * and from each option's commands, named by their ids and added to the window so that their
 * shortcuts work. Command classes attach behaviour afterwards through setHandlers, which can also
 * register a predicate for the enabled state. Predicates are run for all such actions whenever the
 * event loop is about to wait. Captions follow the interface language through the TextId recorded
 * for each action. Menus are not held here: they are built from id lists on request, with submenus
 * made recursively.
 */
#include "mainwindow/MainActions.h"

#include "mainwindow/OptionCommands.h"
#include "settings/Language.h"
#include "settings/OptionTable.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QWidget>

namespace {

// One plain command. The id becomes the QAction's object name and its key in m_actions and
// m_captions.
struct RActionDefinition
{
    const char *id;
    TextId caption;
    const char *keys; // portable text of the key sequence, or empty
};

// The commands that switch or choose an option are declared with the option, in its table.
constexpr RActionDefinition actionDefinitions[] = {
    {"aFile", TextId::aFile, ""},
    {"aOpen", TextId::aOpen, "Ctrl+O"},
    {"aSave", TextId::aSave, "Ctrl+S"},
    {"aSaveWithRecovery", TextId::aSaveWithRecovery, ""},
    {"aSaveAs", TextId::aSaveAs, "Ctrl+Alt+S"},
    {"aMakeCopy", TextId::aMakeCopy, ""},
    {"aReOpen", TextId::aReOpen, "F5"},
    {"aRecovery", TextId::aRecovery, "F12"},
    {"aSaveAll", TextId::aSaveAll, "Ctrl+Shift+S"},
    {"aSaveAllWithRecovery", TextId::aSaveAllWithRecovery, ""},
    {"aCloseAll", TextId::aCloseAll, ""},
    {"aBackupAll", TextId::aBackupAll, ""},
    {"aPackAll", TextId::aPackAll, ""},
    // The game client: its active configuration, the choice of the client, the search options.
    {"aLoadActiveConfig", TextId::aLoadActiveConfig, "Ctrl+M"},
    {"aOpenBootConfigsFile", TextId::aOpenBootConfigsFile, ""},
    {"aSelectWOTPath", TextId::aSelectWOTPath, ""},
    {"aSetWOTPath", TextId::aSetWOTPath, ""},
    {"aWOTSearchOptions", TextId::aWOTSearchOptions, ""},
    {"aExit", TextId::aExit, "Ctrl+W"},
    {"aCodePage", TextId::aCodePage, ""},
    {"aLoadFileAsANSI", TextId::aLoadFileAsANSI, ""},
    {"aLoadFileAsUnicode", TextId::aLoadFileAsUnicode, ""},
    {"aLoadFileAsUTF8", TextId::aLoadFileAsUTF8, ""},
    {"aLoadAllFilesAsANSI", TextId::aLoadAllFilesAsANSI, ""},
    {"aLoadAllFilesAsUnicode", TextId::aLoadAllFilesAsUnicode, ""},
    {"aLoadAllFilesAsUTF8", TextId::aLoadAllFilesAsUTF8, ""},
    {"aCodePageDefault", TextId::aCodePageDefault, ""},
    {"aChangeEncodingToANSI", TextId::aChangeEncodingToANSI, ""},
    {"aChangeEncodingToUnicode", TextId::aChangeEncodingToUnicode, ""},
    {"aChangeEncodingToUTF8", TextId::aChangeEncodingToUTF8, ""},
    {"aFilesTree", TextId::aFilesTree, ""},
    {"aFilesListPosition", TextId::aFilesListPosition, ""},
    {"aOpenFilesFont", TextId::aOpenFilesFont, ""},
    {"aGetItemName", TextId::aGetItemName, ""},
    {"aGetFileName", TextId::aGetFileName, ""},
    {"aSetHeightAsMainWindow", TextId::aSetHeightAsMainWindow, ""},
    {"aSortOpenFiles", TextId::aSortOpenFiles, ""},
    {"aEdit", TextId::aEdit, ""},
    {"aUndo", TextId::aUndo, "Ctrl+Z"},
    {"aRedo", TextId::aRedo, "Ctrl+Shift+Z"},
    {"aCut", TextId::aCut, "Ctrl+X"},
    {"aCopy", TextId::aCopy, "Ctrl+C"},
    {"aPaste", TextId::aPaste, "Ctrl+V"},
    {"aDelete", TextId::aDelete, ""},
    {"aSelectAll", TextId::aSelectAll, "Ctrl+A"},
    {"aIncreaseIndent", TextId::aIncreaseIndent, "Ctrl+]"},
    {"aDecreaseIndent", TextId::aDecreaseIndent, "Ctrl+["},
    {"aFindPairedBracket", TextId::aFindPairedBracket, "Ctrl+B"},
    {"aStyles", TextId::aStyles, ""},
    {"aSetStyle1", TextId::aSetStyle1, ""},
    {"aSetStyle2", TextId::aSetStyle2, ""},
    {"aSetStyle3", TextId::aSetStyle3, ""},
    {"aSetStyle4", TextId::aSetStyle4, ""},
    {"aSetStyle5", TextId::aSetStyle5, ""},
    {"aRemoveStyle1", TextId::aRemoveStyle1, ""},
    {"aRemoveStyle2", TextId::aRemoveStyle2, ""},
    {"aRemoveStyle3", TextId::aRemoveStyle3, ""},
    {"aRemoveStyle4", TextId::aRemoveStyle4, ""},
    {"aRemoveStyle5", TextId::aRemoveStyle5, ""},
    {"aRemoveAllStyles", TextId::aRemoveAllStyles, ""},
    {"aSearch", TextId::aSearch, ""},
    {"aFind", TextId::aFind, "Ctrl+F"},
    {"aFindReplace", TextId::aFindReplace, "Ctrl+R"},
    {"aFindDown", TextId::aFindDown, "F3"},
    {"aFindUp", TextId::aFindUp, "Shift+F3"},
    {"aFindInAllFiles", TextId::aFindInAllFiles, "Ctrl+Shift+F"},
    {"aView", TextId::aView, ""},
    {"aMainScroll", TextId::aMainScroll, ""},
    {"aMainScrollActivation", TextId::aMainScrollActivation, ""},
    {"aEditorSetting", TextId::aEditorSetting, ""},
    {"aGutter", TextId::aGutter, ""},
    {"aFont", TextId::aFont, ""},
    {"aHeaderFont", TextId::aHeaderFont, ""},
    {"aEditorFont", TextId::aEditorFont, ""},
    {"aGutterFont", TextId::aGutterFont, ""},
    {"aDropDownListsFont", TextId::aDropDownListsFont, ""},
    {"aSyntaxHighlighting", TextId::aSyntaxHighlighting, ""},
    {"aSynScheme", TextId::aSynScheme, ""},
    {"aGUITheme", TextId::aGUITheme, ""},
    {"aLang", TextId::aLang, ""},
    {"aAnalysis", TextId::aAnalysis, ""},
    {"aXCValidation", TextId::aXCValidation, ""},
    {"aJSONFormatUsed", TextId::aJSONFormatUsed, ""},
    {"aXCRecognition", TextId::aXCRecognition, ""},
    {"aScripts", TextId::aScripts, ""},
    {"aSettings", TextId::aSettings, ""},
    {"aRestoreDefSettings", TextId::aRestoreDefSettings, ""},
    // The desktop registration of the program's file types.
    {"aAddToRegistry", TextId::aAddToRegistry, ""},
    {"aDelFromRegistry", TextId::aDelFromRegistry, ""},
    {"aWindow", TextId::aWindow, ""},
    {"aWindowMax", TextId::aWindowMax, "F10"},
    {"aWindowFullScreen", TextId::aWindowFullScreen, "F11"},
    {"aCollapseEditors", TextId::aCollapseEditors, ""},
    {"aCollapseAllEditor", TextId::aCollapseAllEditor, ""},
    {"aCollapseAboveActiveEditor", TextId::aCollapseAboveActiveEditor, ""},
    {"aCollapseBelowActiveEditor", TextId::aCollapseBelowActiveEditor, ""},
    {"aExpandEditors", TextId::aExpandEditors, ""},
    {"aExpandAllEditors", TextId::aExpandAllEditors, ""},
    {"aExpandAboveActiveEditor", TextId::aExpandAboveActiveEditor, ""},
    {"aExpandBelowActiveEditor", TextId::aExpandBelowActiveEditor, ""},
    {"aHideEditors", TextId::aHideEditors, ""},
    {"aHideAllEditor", TextId::aHideAllEditor, ""},
    {"aHideAboveActiveEditor", TextId::aHideAboveActiveEditor, ""},
    {"aHideBelowActiveEditor", TextId::aHideBelowActiveEditor, ""},
    {"aShowEditors", TextId::aShowEditors, ""},
    {"aShowAllEditors", TextId::aShowAllEditors, ""},
    {"aShowAboveActiveEditor", TextId::aShowAboveActiveEditor, ""},
    {"aShowBelowActiveEditor", TextId::aShowBelowActiveEditor, ""},
    {"aAlignHeightEditors", TextId::aAlignHeightEditors, ""},
    {"aSetHeightAsActiveEditor", TextId::aSetHeightAsActive, ""},
    {"aSetHeightAsMain", TextId::aSetHeightAsMain, ""},
    {"aHelp", TextId::aHelp, ""},
    {"aXVMSite", TextId::aXVMSite, ""},
    {"aXVMForum", TextId::aXVMForum, ""},
    {"aDownloadXVM", TextId::aDownloadXVM, ""},
    {"aDownloadNightlyXVM", TextId::aDownloadNightlyXVM, ""},
    {"aAbout", TextId::aAbout, ""},
    // The update check, the program's web site and debug mode.
    {"aCheckUpdate", TextId::aCheckUpdate, ""},
    {"aWebSite", TextId::aWebSite, ""},
    // The thesaurus: its switches, the editors' context menu and the completion lists' menus.
    {"aThesaurus", TextId::aThesaurus, ""},
    {"aInsertValue", TextId::aInsertValue, ""},
    {"aPmInsertWordsNotLoaded", TextId::aPmInsertWordsNotLoaded, ""},
    {"aPmChangeColor", TextId::aPmChangeColor, ""},
    {"aPmChooseColor", TextId::aPmChooseColor, ""},
    {"aAutosubstitutionCode", TextId::aAutosubstitutionCode, "Ctrl+J"},
    {"aCodes", TextId::aCodes, ""},
    {"aExecuteCodesList", TextId::aExecuteCodesList, "Shift+Space"},
    {"aMacros", TextId::aMacros, ""},
    {"aExecuteThesaurus", TextId::aExecuteThesaurus, "Ctrl+Space"},
    {"aPmCodesList", TextId::aPmCodesList, ""},
    {"aPmMacrosList", TextId::aPmMacrosList, ""},
    {"aPmCodesNotLoaded", TextId::aPmCodesNotLoaded, ""},
    {"aPmMacrosNotLoaded", TextId::aPmMacrosNotLoaded, ""},
    {"aPmCodeNotProvided", TextId::aPmCodeNotProvided, ""},
    {"aPmMacrosNotProvided", TextId::aPmMacrosNotProvided, ""},
    // Following references. F12 is "Recovery from backup", so the target is one key over.
    {"aGoToReferenceTarget", TextId::aGoToReferenceTarget, "Ctrl+F12"},
    {"aGoBack", TextId::aGoBack, "Alt+Left"},
    {"aFindReferences", TextId::aFindReferences, "Shift+F12"},
    {"aCopyKeyPath", TextId::aCopyKeyPath, ""},
    {"aGoToPath", TextId::aGoToPath, ""},
};

// What one menu holds, keyed by the id of the action that carries the menu, or by a popup's id
// such as "pmEditors" that has no action of its own.
struct RMenuDefinition
{
    const char *id;
    std::vector<const char *> items; // ids; "-" is a separator; an id with its own entry here
                                     // is a submenu
};

// Built once on the first call and returned by reference. Lookups walk it in order, so a repeated
// id would resolve to its first definition.
const std::vector<RMenuDefinition> &menuDefinitions()
{
    static const std::vector<RMenuDefinition> definitions = {
        {"aFile",
         {"aOpen",
          "-",
          "aSave",
          "aSaveWithRecovery",
          "aSaveAs",
          "aMakeCopy",
          "-",
          "aReOpen",
          "aRecovery",
          "-",
          "aSaveAll",
          "aSaveAllWithRecovery",
          "aCloseAll",
          "-",
          "aBackupAll",
          "aPackAll",
          "-",
          "aLoadActiveConfig",
          "aOpenBootConfigsFile",
          "-",
          "aSelectWOTPath",
          "aSetWOTPath",
          "aWOTSearchOptions",
          "-",
          "aExit"}},
        {"aWOTSearchOptions",
         {"aWOTSearchLocal", "aWOTSearchGameCenter", "aWOTSearchRegistry", "-",
          "aWOTSearchCommonTest"}},
        {"aCodePage",
         {"aLoadFileAsANSI", "aLoadFileAsUnicode", "aLoadFileAsUTF8", "-", "aLoadAllFilesAsANSI",
          "aLoadAllFilesAsUnicode", "aLoadAllFilesAsUTF8", "-", "aCodePageDefault", "-",
          "aAutoDetectCodePage"}},
        {"aCodePageDefault", {"aANSICodePage", "aUnicodeCodePage", "aUTF8CodePage"}},
        {"pmSBar", {"aChangeEncodingToANSI", "aChangeEncodingToUnicode", "aChangeEncodingToUTF8"}},
        {"aFilesTree", {"aFilesListVisible", "aFilesListPosition", "aOpenFilesFont"}},
        {"aFilesListPosition", {"aFilesListRight", "aFilesListLeft"}},
        {"pmOpenFiles",
         {"aGetItemName", "aGetFileName", "aSetHeightAsMainWindow", "aSortOpenFiles", "-",
          "aCollapseEditors", "aExpandEditors", "aHideEditors", "aShowEditors"}},
        {"aSortOpenFiles",
         {"aSortOpenFilesByDefault", "aSortOpenFilesByName", "aSortOpenFilesByPathName"}},
        {"aEdit",
         {"aUndo", "aRedo", "-", "aOperationGrouping", "-", "aCut", "aCopy", "aPaste", "aDelete",
          "aSelectAll", "-", "aIncreaseIndent", "aDecreaseIndent"}},
        {"pmEditors",
         {"aInsertValue",
          "aFindPairedBracket",
          "-",
          "aCut",
          "aCopy",
          "aPaste",
          "aDelete",
          "aSelectAll",
          "-",
          "aIncreaseIndent",
          "aDecreaseIndent",
          "-",
          "aStyles",
          "-",
          "aAutosubstitutionCode",
          "aCodes",
          "aExecuteCodesList",
          "-",
          "aMacros",
          "aExecuteThesaurus",
          "-",
          "aGoToReferenceTarget",
          "aFindReferences",
          "aCopyKeyPath"}},
        {"aStyles",
         {"aSetStyle1", "aSetStyle2", "aSetStyle3", "aSetStyle4", "aSetStyle5", "-",
          "aRemoveStyle1", "aRemoveStyle2", "aRemoveStyle3", "aRemoveStyle4", "aRemoveStyle5", "-",
          "aRemoveAllStyles"}},
        {"aSearch",
         {"aFind", "aFindReplace", "-", "aFindDown", "aFindUp", "-", "aFindInAllFiles", "-",
          "aGoToReferenceTarget", "aGoBack", "aFindReferences", "aCopyKeyPath", "aGoToPath"}},
        {"aView",
         {"aFilesTree", "aMainScroll", "-", "aEditorSetting", "aSyntaxHighlighting", "aThesaurus",
          "aGUITheme", "-", "aLang"}},
        {"aEditorSetting",
         {"aGutter", "aFont", "-", "aWordWrap", "aFreeCaretMovement", "aCaretVerticalLine",
          "aTabToSpaces"}},
        {"aGutter", {"aGutterVisible", "aGutterNumber", "aGutterWWGlyph", "aLineModVisible"}},
        {"aFont", {"aHeaderFont", "aEditorFont", "aGutterFont", "aDropDownListsFont"}},
        {"aSyntaxHighlighting",
         {"aSynScheme", "-", "aDisplayLeftIndents", "aDisplaySpecChar", "aCodeFolding"}},
        {"aSynScheme", {"aSyntaxTolvane", "aSyntaxJavaScript", "aSyntaxPython"}},
        {"aGUITheme", {"aWhiteTheme", "aBlueTheme", "aBlackTheme"}},
        {"aLang", {"aRUSLang", "aENGLang"}},
        {"aAnalysis", {"aXCValidation", "aXCRecognition"}},
        {"aXCRecognition", {"aFileLinks", "-", "aPairedBrackets", "aRepeatedWords", "aColorCodes"}},
        {"aXCValidation",
         {"aJSONValidate", "aXMLValidate", "aINIValidate", "-", "aJSONFormatUsed"}},
        {"aJSONFormatUsed", {"aJSONCanonicalFormat", "aJSONExtendedFormat"}},
        {"aScripts", {"aUpdateDateInConfig"}},
        {"aMainScroll", {"aMainScrollBarVisible", "aMainScrollActivation"}},
        {"aMainScrollActivation",
         {"aMainScrollActivationShift", "aMainScrollActivationCtrl",
          "aMainScrollActivationCursor"}},
        {"aSettings",
         {"aAutoCheckUpdate", "aFullScreenDefault", "aAlignHeightAsMainDef",
          "aSearchOptionsRemember", "aDebugMod", "-", "aAddToRegistry", "aDelFromRegistry",
          "aCheckRegistration", "-", "aRestoreDefSettings"}},
        {"aWindow",
         {"aWindowMax", "aWindowFullScreen", "-", "aCollapseEditors", "aExpandEditors",
          "aHideEditors", "aShowEditors", "aAlignHeightEditors"}},
        {"aHelp",
         {"aXVMSite", "aXVMForum", "aDownloadXVM", "aDownloadNightlyXVM", "-", "aWebSite",
          "aCheckUpdate", "-", "aAbout"}},
        {"aCollapseEditors",
         {"aCollapseAllEditor", "aCollapseAboveActiveEditor", "aCollapseBelowActiveEditor"}},
        {"aExpandEditors",
         {"aExpandAllEditors", "aExpandAboveActiveEditor", "aExpandBelowActiveEditor"}},
        {"aHideEditors", {"aHideAllEditor", "aHideAboveActiveEditor", "aHideBelowActiveEditor"}},
        {"aShowEditors", {"aShowAllEditors", "aShowAboveActiveEditor", "aShowBelowActiveEditor"}},
        {"aAlignHeightEditors", {"aSetHeightAsActiveEditor", "aSetHeightAsMain"}},
        // The thesaurus; the dynamic entries go before the fixed ones when a menu opens.
        {"aThesaurus", {"aThesaurusEnable", "-", "aAutoComplationInput", "aAutoSubstitutionCodes"}},
        {"aInsertValue", {"aPmInsertWordsNotLoaded", "-", "aPmChooseColor"}},
        {"aCodes",
         {"aPmCodesNotLoaded", "aPmCodesList", "-", "aPmCodesDefSortItems",
          "aPmCodesSortByNameItems", "-", "aPmCodesShowAllItems"}},
        {"aPmCodesList", {"aPmCodeNotProvided"}},
        {"aMacros",
         {"aPmMacrosNotLoaded", "aPmMacrosList", "-", "aPmMacrosDefSortItems",
          "aPmMacrosSortByNameItems", "-", "aPmMacrosShowAllItems"}},
        {"aPmMacrosList", {"aPmMacrosNotProvided"}},
        {"pmForScpAllWords",
         {"aPmScpAllWordsDefSortItems", "aPmScpAllWordsSortByNameItems", "-",
          "aPmScpAllWordsShowAlltems"}},
        {"pmForScpCodes",
         {"aPmScpCodesDefSortItems", "aPmScpCodesSortByNameItems", "-", "aPmScpCodesShowAlltems"}},
    };
    return definitions;
}

// Linear search by id. A null result means the id has no menu of its own, which is how fillMenu
// tells a plain entry from a submenu. For example, "aFile" finds its definition and "aOpen" gives
// null.
const RMenuDefinition *findMenuDefinition(const QString &id)
{
    for (const RMenuDefinition &definition : menuDefinitions()) {
        if (id == QLatin1String(definition.id))
            return &definition;
    }
    return nullptr;
}

} // namespace

// The window is the parent, and each action is parented to this object, so the actions go with the
// window through Qt's ownership.
TMainActions::TMainActions(QWidget *window, OptionsSet &options) : QObject(window), m_window(window)
{
    // Table commands are made first, then every command of every option in optionTable.
    for (const RActionDefinition &definition : actionDefinitions)
        makeAction(definition.id, definition.caption, definition.keys);
    for (const OptionDescriptor &option : optionTable()) {
        for (const OptionAction &command : option.commands())
            makeAction(command.id, command.caption, command.keys, command.fixedCaption);
    }
    // This runs only after all actions exist, because setHandlers looks an id up and silently does
    // nothing when it is missing.
    registerOptionCommands(*this, options);
    // Only a change that includes the Language group re-texts the actions. Other option changes
    // are left to the update predicates.
    connect(&options, &OptionsSet::changed, this, [this](OptionGroups groups) {
        if (groups & OptionGroup::Language)
            retranslate();
    });
    // aboutToBlock fires each time this thread's event loop is about to wait for events, so
    // enabled states are refreshed after each batch of events without a signal per command. A
    // thread with no dispatcher gets no automatic refresh.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &TMainActions::updateAll);
    // The initial texts and enabled states are set before any menu is built.
    retranslate();
    updateAll();
}

void TMainActions::makeAction(const char *name, TextId caption, const char *keys,
                              const char *fixedCaption)
{
    // The Latin-1 id names the action and keys both maps, so action(), setHandlers and menu ids
    // all use this same string.
    const QString id = QString::fromLatin1(name);
    auto *action = new QAction(this);
    action->setObjectName(id);
    // An empty key text gives no shortcut. Otherwise the portable text, such as "Ctrl+Shift+S", is
    // parsed.
    if (*keys)
        action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
    // The shortcut works whenever the main window, or any widget inside it, is the active window.
    action->setShortcutContext(Qt::WindowShortcut);
    // The fixed caption is set once here. retranslate overwrites it later unless the caption
    // recorded for this id is TextId::Count.
    if (fixedCaption)
        action->setText(QString::fromLatin1(fixedCaption));
    m_actions.insert(id, action);
    m_captions.insert(id, caption);
    // Being added to the window lets the shortcut fire even when the action is in no menu that is
    // open or built.
    m_window->addAction(action);
}

void TMainActions::retranslate()
{
    // std::as_const keeps the range-for from detaching the hash.
    for (QAction *action : std::as_const(m_actions)) {
        // TextId::Count marks a caption that is the same in every language and set once.
        const TextId captionId = m_captions.value(action->objectName(), TextId::Count);
        // For example, the action "aOpen" gets localized(TextId::aOpen) in the current language.
        if (captionId != TextId::Count)
            action->setText(localized(captionId));
    }
}

QAction *TMainActions::action(const QString &id) const
{
    // Null for an id that no action was made for.
    return m_actions.value(id);
}

// An unknown id is ignored. Each call adds another triggered connection, so binding the same id
// twice runs both execute handlers, while a new update predicate replaces the earlier one.
void TMainActions::setHandlers(const QString &id, TExecute execute, TUpdate update)
{
    QAction *target = action(id);
    if (!target)
        return;
    // An empty execute handler does nothing when triggered.
    connect(target, &QAction::triggered, this, [execute = std::move(execute)] {
        if (execute)
            execute();
    });
    // Without a predicate, no entry is stored, and updateOne treats the action as enabled.
    if (update)
        m_updates.insert(id, std::move(update));
    // The state is set now rather than waiting for the next aboutToBlock, so it is right from the
    // moment of binding.
    updateOne(target);
}

// Used for commands run from code. The enabled state is worked out again first, so a stale state
// cannot run a command whose predicate now says no. Returns false for an unknown or disabled id,
// and true once triggered.
bool TMainActions::trigger(const QString &id)
{
    QAction *target = action(id);
    if (!target)
        return false;
    updateOne(target);
    if (!target->isEnabled())
        return false;
    target->trigger();
    return true;
}

void TMainActions::updateOne(QAction *action)
{
    const auto update = m_updates.constFind(action->objectName());
    // No predicate means enabled. Otherwise the predicate decides, and it is given the action
    // itself.
    const bool enabled = update == m_updates.cend() ? true : (*update)(action);
    // setEnabled is called only when the state actually differs.
    if (action->isEnabled() != enabled)
        action->setEnabled(enabled);
}

void TMainActions::updateAll()
{
    // A command without an update handler is always enabled; the check marks of the option
    // commands follow the options set.
    for (auto update = m_updates.cbegin(); update != m_updates.cend(); ++update)
        updateOne(m_actions.value(update.key()));
}

// Walks an id list in order and adds each entry to the menu, recursing into submenus. For "aFile",
// the result is Open, a separator, Save and so on, and "aWOTSearchOptions" becomes a submenu of
// File because it has its own definition.
void TMainActions::fillMenu(QMenu *menu, const std::vector<const char *> &ids)
{
    for (const char *item : ids) {
        const QString id = QString::fromLatin1(item);
        // A "-" entry is a separator, not an action id.
        if (id == QLatin1String("-")) {
            menu->addSeparator();
            continue;
        }
        QAction *entry = action(id);
        // A submenu shared by two menus is built once.
        if (const RMenuDefinition *sub = findMenuDefinition(id); sub && !entry->menu()) {
            auto *submenu = new QMenu(menu);
            // A submenu's object name is its id followed by "Menu", for example "aStylesMenu".
            submenu->setObjectName(id + QStringLiteral("Menu"));
            entry->setMenu(submenu);
            fillMenu(submenu, sub->items);
        }
        // The action itself is added, so its caption, shortcut and enabled state are the same in
        // every menu that lists it.
        menu->addAction(entry);
    }
}

// The top-level menus appear in this fixed order. Each listed id has its own definition in
// menuDefinitions, so the lookup below finds one for each of them.
void TMainActions::buildMenuBar(QMenuBar *menuBar)
{
    for (const char *top : {"aFile", "aEdit", "aSearch", "aView", "aCodePage", "aAnalysis",
                            "aScripts", "aSettings", "aWindow", "aHelp"}) {
        const QString id = QString::fromLatin1(top);
        // A new QMenu, parented to the menu bar, is attached to the top-level action and filled
        // before the action is placed on the bar.
        auto *menu = new QMenu(menuBar);
        menu->setObjectName(id + QStringLiteral("Menu"));
        QAction *entry = action(id);
        entry->setMenu(menu);
        fillMenu(menu, findMenuDefinition(id)->items);
        menuBar->addAction(entry);
    }
}

// Fills a menu the caller owns, such as a context popup "pmEditors" or "pmSBar" that has no action
// to carry it. An id without a definition leaves the menu unchanged.
void TMainActions::buildMenu(QMenu *menu, const QString &id)
{
    if (const RMenuDefinition *definition = findMenuDefinition(id))
        fillMenu(menu, definition->items);
}
