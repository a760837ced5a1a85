#include "mainwindow/MainActions.h"

#include "settings/Language.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QWidget>

namespace {

struct RActionDefinition
{
    const char *id;
    TextId caption;
    const char *keys; // portable text of the key sequence, or empty
    // The caption of a command that reads the same in every language (caption TextId::Count).
    const char *fixedCaption = nullptr;
};

// The order of this table is the order of the menus.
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
    {"aWOTSearchLocal", TextId::aWOTSearchLocal, ""},
    {"aWOTSearchGameCenter", TextId::aWOTSearchGameCenter, ""},
    {"aWOTSearchRegistry", TextId::aWOTSearchRegistry, ""},
    {"aWOTSearchCommonTest", TextId::aWOTSearchCommonTest, ""},
    {"aExit", TextId::aExit, "Ctrl+W"},
    {"aCodePage", TextId::aCodePage, ""},
    {"aLoadFileAsANSI", TextId::aLoadFileAsANSI, ""},
    {"aLoadFileAsUnicode", TextId::aLoadFileAsUnicode, ""},
    {"aLoadFileAsUTF8", TextId::aLoadFileAsUTF8, ""},
    {"aLoadAllFilesAsANSI", TextId::aLoadAllFilesAsANSI, ""},
    {"aLoadAllFilesAsUnicode", TextId::aLoadAllFilesAsUnicode, ""},
    {"aLoadAllFilesAsUTF8", TextId::aLoadAllFilesAsUTF8, ""},
    {"aCodePageDefault", TextId::aCodePageDefault, ""},
    {"aANSICodePage", TextId::Count, ""},
    {"aUnicodeCodePage", TextId::Count, ""},
    {"aUTF8CodePage", TextId::Count, ""},
    {"aAutoDetectCodePage", TextId::aAutoDetectCodePage, ""},
    {"aChangeEncodingToANSI", TextId::aChangeEncodingToANSI, ""},
    {"aChangeEncodingToUnicode", TextId::aChangeEncodingToUnicode, ""},
    {"aChangeEncodingToUTF8", TextId::aChangeEncodingToUTF8, ""},
    {"aUpdateDateInConfig", TextId::aUpdateDateInConfig, ""},
    {"aFilesTree", TextId::aFilesTree, ""},
    {"aFilesListVisible", TextId::aFilesListVisible, "F8"},
    {"aFilesListPosition", TextId::aFilesListPosition, ""},
    {"aFilesListRight", TextId::aFilesListRight, ""},
    {"aFilesListLeft", TextId::aFilesListLeft, ""},
    {"aOpenFilesFont", TextId::aOpenFilesFont, ""},
    {"aGetItemName", TextId::aGetItemName, ""},
    {"aGetFileName", TextId::aGetFileName, ""},
    {"aSetHeightAsMainWindow", TextId::aSetHeightAsMainWindow, ""},
    {"aSortOpenFiles", TextId::aSortOpenFiles, ""},
    {"aSortOpenFilesByDefault", TextId::aSortOpenFilesByDefault, ""},
    {"aSortOpenFilesByName", TextId::aSortOpenFilesByName, ""},
    {"aSortOpenFilesByPathName", TextId::aSortOpenFilesByPathName, ""},
    {"aEdit", TextId::aEdit, ""},
    {"aUndo", TextId::aUndo, "Ctrl+Z"},
    {"aRedo", TextId::aRedo, "Ctrl+Shift+Z"},
    {"aOperationGrouping", TextId::aOperationGrouping, ""},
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
    {"aMainScrollBarVisible", TextId::aMainScrollBarVisible, "F9"},
    {"aMainScrollActivation", TextId::aMainScrollActivation, ""},
    {"aMainScrollActivationShift", TextId::aMainScrollActivationShift, ""},
    {"aMainScrollActivationCtrl", TextId::aMainScrollActivationCtrl, ""},
    {"aMainScrollActivationCursor", TextId::aMainScrollActivationCursor, ""},
    {"aEditorSetting", TextId::aEditorSetting, ""},
    {"aGutter", TextId::aGutter, ""},
    {"aGutterVisible", TextId::aGutterVisible, "F7"},
    {"aGutterNumber", TextId::aGutterNumber, ""},
    {"aGutterWWGlyph", TextId::aGutterWWGlyph, ""},
    {"aLineModVisible", TextId::aLineModVisible, ""},
    {"aFont", TextId::aFont, ""},
    {"aHeaderFont", TextId::aHeaderFont, ""},
    {"aEditorFont", TextId::aEditorFont, ""},
    {"aGutterFont", TextId::aGutterFont, ""},
    {"aDropDownListsFont", TextId::aDropDownListsFont, ""},
    {"aWordWrap", TextId::aWordWrap, ""},
    {"aFreeCaretMovement", TextId::aFreeCaretMovement, ""},
    {"aCaretVerticalLine", TextId::aCaretVerticalLine, ""},
    {"aTabToSpaces", TextId::aTabToSpaces, ""},
    {"aSyntaxHighlighting", TextId::aSyntaxHighlighting, ""},
    {"aSynScheme", TextId::aSynScheme, ""},
    {"aSyntaxTolvane", TextId::Count, "", "Tolvane"},
    {"aSyntaxJavaScript", TextId::Count, "", "Java Script"},
    {"aSyntaxPython", TextId::Count, "", "Python"},
    {"aDisplayLeftIndents", TextId::aDisplayLeftIndents, ""},
    {"aDisplaySpecChar", TextId::aDisplaySpecChar, ""},
    {"aCodeFolding", TextId::aCodeFolding, ""},
    {"aGUITheme", TextId::aGUITheme, ""},
    {"aWhiteTheme", TextId::Count, "", "White"},
    {"aBlueTheme", TextId::Count, "", "Blue"},
    {"aBlackTheme", TextId::Count, "", "Black"},
    {"aLang", TextId::aLang, ""},
    {"aRUSLang", TextId::aRUSLang, ""},
    {"aENGLang", TextId::aENGLang, ""},
    {"aAnalysis", TextId::aAnalysis, ""},
    {"aXCValidation", TextId::aXCValidation, ""},
    {"aJSONValidate", TextId::aJSONValidate, ""},
    {"aXMLValidate", TextId::aXMLValidate, ""},
    {"aINIValidate", TextId::aINIValidate, ""},
    {"aJSONFormatUsed", TextId::aJSONFormatUsed, ""},
    {"aJSONCanonicalFormat", TextId::aJSONCanonicalFormat, ""},
    {"aJSONExtendedFormat", TextId::aJSONExtendedFormat, ""},
    {"aXCRecognition", TextId::aXCRecognition, ""},
    {"aFileLinks", TextId::aFileLinks, ""},
    {"aPairedBrackets", TextId::aPairedBrackets, ""},
    {"aRepeatedWords", TextId::aRepeatedWords, ""},
    {"aColorCodes", TextId::aColorCodes, ""},
    {"aScripts", TextId::aScripts, ""},
    {"aSettings", TextId::aSettings, ""},
    {"aAutoCheckUpdate", TextId::aAutoCheckUpdate, ""},
    {"aFullScreenDefault", TextId::aFullScreenDefault, ""},
    {"aAlignHeightAsMainDef", TextId::aAlignHeightAsMainDef, ""},
    {"aSearchOptionsRemember", TextId::aSearchOptionsRemember, ""},
    {"aRestoreDefSettings", TextId::aRestoreDefSettings, ""},
    // The desktop registration of the program's file types.
    {"aAddToRegistry", TextId::aAddToRegistry, ""},
    {"aDelFromRegistry", TextId::aDelFromRegistry, ""},
    {"aCheckRegistration", TextId::aCheckRegistration, ""},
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
    {"aDebugMod", TextId::aDebugMod, ""},
    // The thesaurus: its switches, the editors' context menu and the completion lists' menus.
    {"aThesaurus", TextId::aThesaurus, ""},
    {"aThesaurusEnable", TextId::aThesaurusEnable, ""},
    {"aAutoComplationInput", TextId::aAutoComplationInput, ""},
    {"aAutoSubstitutionCodes", TextId::aAutoSubstitutionCodes, ""},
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
    {"aPmScpAllWordsDefSortItems", TextId::aPmDefSortItems, ""},
    {"aPmScpAllWordsSortByNameItems", TextId::aPmSortByNameItems, ""},
    {"aPmScpAllWordsShowAlltems", TextId::aPmScpAllWordsShowAlltems, ""},
    {"aPmScpCodesDefSortItems", TextId::aPmDefSortItems, ""},
    {"aPmScpCodesSortByNameItems", TextId::aPmSortByNameItems, ""},
    {"aPmScpCodesShowAlltems", TextId::aPmShowAllCodesItems, ""},
    {"aPmCodesDefSortItems", TextId::aPmDefSortItems, ""},
    {"aPmCodesSortByNameItems", TextId::aPmSortByNameItems, ""},
    {"aPmCodesShowAllItems", TextId::aPmShowAllCodesItems, ""},
    {"aPmMacrosDefSortItems", TextId::aPmDefSortItems, ""},
    {"aPmMacrosSortByNameItems", TextId::aPmSortByNameItems, ""},
    {"aPmMacrosShowAllItems", TextId::aPmMacrosShowAllItems, ""},
    // Following references. F12 is "Recovery from backup", so the target is one key over.
    {"aGoToReferenceTarget", TextId::aGoToReferenceTarget, "Ctrl+F12"},
    {"aGoBack", TextId::aGoBack, "Alt+Left"},
    {"aFindReferences", TextId::aFindReferences, "Shift+F12"},
    {"aCopyKeyPath", TextId::aCopyKeyPath, ""},
    {"aGoToPath", TextId::aGoToPath, ""},
};

struct RMenuDefinition
{
    const char *id;
    std::vector<const char *> items; // ids; "-" is a separator; an id with its own entry here
                                     // is a submenu
};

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

const RMenuDefinition *findMenuDefinition(const QString &id)
{
    for (const RMenuDefinition &definition : menuDefinitions()) {
        if (id == QLatin1String(definition.id))
            return &definition;
    }
    return nullptr;
}

} // namespace

TMainActions::TMainActions(QWidget *window) : QObject(window), m_window(window)
{
    for (const RActionDefinition &definition : actionDefinitions) {
        const QString id = QString::fromLatin1(definition.id);
        auto *action = new QAction(this);
        action->setObjectName(id);
        if (*definition.keys)
            action->setShortcut(QKeySequence(QString::fromLatin1(definition.keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        if (definition.fixedCaption)
            action->setText(QString::fromLatin1(definition.fixedCaption));
        m_actions.insert(id, action);
        m_captions.insert(id, definition.caption);
        window->addAction(action);
    }
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &TMainActions::updateAll);
    retranslate();
    updateAll();
}

void TMainActions::retranslate()
{
    for (QAction *action : std::as_const(m_actions)) {
        // TextId::Count marks a caption that is the same in every language and set once.
        const TextId captionId = m_captions.value(action->objectName(), TextId::Count);
        if (captionId != TextId::Count)
            action->setText(localized(captionId));
    }
}

QAction *TMainActions::action(const QString &id) const
{
    return m_actions.value(id);
}

void TMainActions::setHandlers(const QString &id, TExecute execute, TUpdate update)
{
    QAction *target = action(id);
    if (!target)
        return;
    connect(target, &QAction::triggered, this, [execute = std::move(execute)] {
        if (execute)
            execute();
    });
    if (update)
        m_updates.insert(id, std::move(update));
    updateOne(target);
}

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
    const bool enabled = update == m_updates.cend() ? true : (*update)(action);
    if (action->isEnabled() != enabled)
        action->setEnabled(enabled);
}

void TMainActions::updateAll()
{
    for (QAction *action : std::as_const(m_actions))
        updateOne(action);
}

void TMainActions::fillMenu(QMenu *menu, const std::vector<const char *> &ids)
{
    for (const char *item : ids) {
        const QString id = QString::fromLatin1(item);
        if (id == QLatin1String("-")) {
            menu->addSeparator();
            continue;
        }
        QAction *entry = action(id);
        // A submenu shared by two menus is built once.
        if (const RMenuDefinition *sub = findMenuDefinition(id); sub && !entry->menu()) {
            auto *submenu = new QMenu(menu);
            submenu->setObjectName(id + QStringLiteral("Menu"));
            entry->setMenu(submenu);
            fillMenu(submenu, sub->items);
        }
        menu->addAction(entry);
    }
}

void TMainActions::buildMenuBar(QMenuBar *menuBar)
{
    for (const char *top : {"aFile", "aEdit", "aSearch", "aView", "aCodePage", "aAnalysis",
                            "aScripts", "aSettings", "aWindow", "aHelp"}) {
        const QString id = QString::fromLatin1(top);
        auto *menu = new QMenu(menuBar);
        menu->setObjectName(id + QStringLiteral("Menu"));
        QAction *entry = action(id);
        entry->setMenu(menu);
        fillMenu(menu, findMenuDefinition(id)->items);
        menuBar->addAction(entry);
    }
}

void TMainActions::buildMenu(QMenu *menu, const QString &id)
{
    if (const RMenuDefinition *definition = findMenuDefinition(id))
        fillMenu(menu, definition->items);
}
