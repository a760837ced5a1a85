#pragma once

#include <QString>
#include <QStringView>

#include <span>

class QLocale;

// Every text the user sees exists as a pair (Russian, English), compiled in; there are no
// language files. The process-wide language index picks the member at the moment a text is
// shown, so a switch of language reaches a text the next time it is shown.

// 0 Russian, 1 English.
enum TLanguageIndex : int
{
    liRussian = 0,
    liEnglish = 1,
};

// One constant per pair, named after its use. Menu captions carry the name of the command that
// shows them; captions shared by several commands carry a name of their own.
enum class TextId : int
{
    HelpText,

    EditModeInsert,
    EditModeOverwrite,

    StatusModified,
    StatusVerified,
    StatusFileNotFound,
    StatusNotFound,
    StatusSubsUsed,
    StatusSettingsLoading,
    StatusConfigLoading,
    StatusSearchingNewVersion,
    StatusLocalizing,
    StatusLocalized,
    StatusFontChanging,
    StatusCompleted,
    StatusFontSize,
    StatusLoadingCompleted,
    StatusRepeats,

    aFile,
    aOpen,
    aSave,
    aSaveWithRecovery,
    aSaveAs,
    aMakeCopy,
    aReOpen,
    aRecovery,
    aBackupAll,
    aPackAll,
    aSaveAll,
    aSaveAllWithRecovery,
    aCloseAll,
    aOpenBootConfigsFile,
    aLoadActiveConfig,
    aSelectWOTPath,
    aSetWOTPath,
    aWOTSearchOptions,
    aWOTSearchLocal,
    aWOTSearchGameCenter,
    aWOTSearchRegistry,
    aWOTSearchCommonTest,
    aExit,
    aEdit,
    aUndo,
    aRedo,
    aOperationGrouping,
    aCut,
    aCopy,
    aPaste,
    aDelete,
    aSelectAll,
    aIncreaseIndent,
    aDecreaseIndent,
    aFindPairedBracket,
    aStyles,
    aSetStyle1,
    aSetStyle2,
    aSetStyle3,
    aSetStyle4,
    aSetStyle5,
    aRemoveStyle1,
    aRemoveStyle2,
    aRemoveStyle3,
    aRemoveStyle4,
    aRemoveStyle5,
    aRemoveAllStyles,
    aSearch,
    aFind,
    aFindReplace,
    aFindDown,
    aFindUp,
    aView,
    aEditorSetting,
    aGutter,
    aGutterVisible,
    aGutterNumber,
    aGutterWWGlyph,
    aLineModVisible,
    aFont,
    aHeaderFont,
    aEditorFont,
    aGutterFont,
    aDropDownListsFont,
    aWordWrap,
    aFreeCaretMovement,
    aCaretVerticalLine,
    aTabToSpaces,
    aFilesTree,
    aFilesListVisible,
    aFilesListPosition,
    aFilesListRight,
    aFilesListLeft,
    aOpenFilesFont,
    aMainScroll,
    aMainScrollBarVisible,
    aMainScrollActivation,
    aMainScrollActivationShift,
    aMainScrollActivationCtrl,
    aMainScrollActivationCursor,
    aLang,
    aENGLang,
    aRUSLang,
    aGUITheme,
    aSyntaxHighlighting,
    aSynScheme,
    aDisplayLeftIndents,
    aDisplaySpecChar,
    aCodeFolding,
    aCodePage,
    aLoadFileAsANSI,
    aLoadFileAsUnicode,
    aLoadFileAsUTF8,
    aLoadAllFilesAsANSI,
    aLoadAllFilesAsUnicode,
    aLoadAllFilesAsUTF8,
    aCodePageDefault,
    aAutoDetectCodePage,
    aChangeEncodingToANSI,
    aChangeEncodingToUnicode,
    aChangeEncodingToUTF8,
    aThesaurus,
    aThesaurusEnable,
    aAutoComplationInput,
    aAutoSubstitutionCodes,
    aCollapseEditors,
    aCollapseAllEditor,
    aCollapseAboveActiveEditor,
    aCollapseBelowActiveEditor,
    aExpandEditors,
    aExpandAllEditors,
    aExpandAboveActiveEditor,
    aExpandBelowActiveEditor,
    aHideEditors,
    aHideAllEditor,
    aHideAboveActiveEditor,
    aHideBelowActiveEditor,
    aShowEditors,
    aShowAllEditors,
    aShowAboveActiveEditor,
    aShowBelowActiveEditor,
    aAlignHeightEditors,
    aSetHeightAsActive,
    aSetHeightAsMain,
    aAnalysis,
    aXCValidation,
    aJSONValidate,
    aXMLValidate,
    aINIValidate,
    aJSONFormatUsed,
    aJSONCanonicalFormat,
    aJSONExtendedFormat,
    aXCRecognition,
    aFileLinks,
    aPairedBrackets,
    aRepeatedWords,
    aColorCodes,
    aScripts,
    aUpdateDateInConfig,
    aSettings,
    aDebugMod,
    aAutoCheckUpdate,
    aCheckRegistration,
    aAddToRegistry,
    aDelFromRegistry,
    aFullScreenDefault,
    aAlignHeightAsMainDef,
    aSearchOptionsRemember,
    aRestoreDefSettings,
    aWindow,
    aWindowMax,
    aWindowFullScreen,
    aHelp,
    aWebSite,
    aCheckUpdate,
    aXVMSite,
    aXVMForum,
    aDownloadXVM,
    aDownloadNightlyXVM,
    aAbout,
    aGetItemName,
    aGetFileName,
    aSetHeightAsMainWindow,
    aSortOpenFiles,
    aSortOpenFilesByDefault,
    aSortOpenFilesByName,
    aSortOpenFilesByPathName,
    aInsertValue,
    aPmInsertWordsNotLoaded,
    aPmChangeColor,
    aPmChooseColor,
    aAutosubstitutionCode,
    aExecuteCodesList,
    aCodes,
    aPmCodesList,
    aPmCodesNotLoaded,
    aPmCodeNotProvided,
    aMacros,
    aPmMacrosList,
    aPmMacrosNotLoaded,
    aPmMacrosNotProvided,
    aExecuteThesaurus,
    aPmDefSortItems,
    aPmSortByNameItems,
    aPmScpAllWordsShowAlltems,
    aPmMacrosShowAllItems,
    aPmShowAllCodesItems,

    FindCaption,
    FindSearchFor,
    FindOk,
    FindCancel,
    FindDirection,
    FindDown,
    FindUp,
    FindCaseSensitive,
    FindWholeWords,
    FindFromCaret,
    FindSelectedOnly,
    FindRegularExpression,
    FindEntireConfig,
    FindInFoldingBlocks,
    FindInHiddenFiles,
    ReplaceCaption,
    ReplaceWith,
    ConfirmReplaceQuestion,
    ConfirmYes,
    ConfirmNo,
    ConfirmYesToAll,
    ConfirmCancel,
    FontCaption,
    FontOk,
    FontCancel,
    FontFace,
    FontSize,
    FontStyle,
    FontBold,
    FontItalic,
    FontUnderline,

    MsgSettingsUnreadable,
    MsgRenameBootSample,
    MsgArchiverDownloadFailed,
    MsgRestoreDefaults,
    MsgSaveConfigChanges,
    MsgChangesWillBeLost,
    MsgSaveBeforePacking,
    MsgCopyUnderOriginalName,
    MsgTextReloaded,
    MsgTextReloadFailed,
    MsgBackupAllQuestion,
    MsgBackupAllDone,
    MsgBackupAllFailed,
    MsgPackFilesMissing,
    MsgPackNothing,
    MsgThesaurusNewer,
    MsgThesaurusUnreadable,
    MsgThesaurusUnparsable,
    MsgThesaurusOutdated,
    MsgAskAutoCheckUpdate,
    MsgAskRegister,
    MsgRegisterQuestion,
    MsgUnregisterQuestion,
    MsgNeedAdmin,
    MsgUnknownSystem,
    MsgUnsupportedSystem,
    MsgRegistryChanged,

    // The program's own messages about failed saves and unexpected errors.
    MsgAnsiCannotHold,
    MsgAtLine,
    MsgBackupIsFolder,
    MsgFileNotSaved,
    MsgNameInConfig,
    MsgCannotCreateFolder,
    MsgFilesNotSaved,
    MsgUndecodableBytes,
    MsgUnexpectedError,

    Count
};

enum class TextGroup
{
    Help,
    EditMode,
    Status,
    Menu,
    Dialog,
    Message,
    ProgramMessage, // messages the program adds for failures it reports
};

struct TextPair
{
    TextId id;
    TextGroup group;
    QStringView russian;
    QStringView english;
};

// The whole table, in the order of TextId.
[[nodiscard]] std::span<const TextPair> allTextPairs();

// The current language index; starts at liRussian before the main window chooses one.
[[nodiscard]] int languageIndex();

// Ignores any value but 0 and 1, so every lookup can rely on a valid index.
bool setLanguageIndex(int index);

// The member of the pair for the current language.
[[nodiscard]] QString localized(TextId id);

// The member of the pair for the given language (0 or 1; anything else gives English).
[[nodiscard]] QString localized(TextId id, int index);

// Status-bar name of the edit mode: 0 insert, 1 overwrite, in the current language.
[[nodiscard]] QString editModeName(int mode);

// True when the locale's language is Russian.
[[nodiscard]] bool isRussianLocale(const QLocale &locale);

// True when the system's language is Russian; false for any other or an unreadable one.
[[nodiscard]] bool IsSystemRussian();

// The language a fresh installation starts in: Russian on a Russian system, else English.
[[nodiscard]] int systemLanguageIndex();

// flag ? first : second, for choosing by the language index and similar flags.
template <typename T> [[nodiscard]] constexpr T IfThen(bool flag, T first, T second)
{
    return flag ? first : second;
}
