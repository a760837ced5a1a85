#include "RecordingTarget.h"

#include <iterator>

void RecordingTarget::runCommand(TSettingsCommand command)
{
    using C = TSettingsCommand;
    calls << QStringLiteral("run ") + commandName(command);
    TOptions &o = m_options;
    switch (command) {
    case C::aDebugMod:
        o.debugMod = !o.debugMod;
        break;
    case C::aAutoCheckUpdate:
        o.autoCheckUpdate = !o.autoCheckUpdate;
        break;
    case C::aCheckRegistration:
        o.autoCheckRegistry = !o.autoCheckRegistry;
        break;
    case C::aFullScreenDefault:
        o.fullScreenDefault = !o.fullScreenDefault;
        break;
    case C::aAlignHeightAsMainDef:
        o.alignHeightAsMain = !o.alignHeightAsMain;
        break;
    case C::aSearchOptionsRemember:
        o.searchOptionsRemember = !o.searchOptionsRemember;
        break;
    case C::aWOTSearchLocal:
        o.wotSearchLocal = !o.wotSearchLocal;
        break;
    case C::aWOTSearchGameCenter:
        o.wotSearchGameCenter = !o.wotSearchGameCenter;
        break;
    case C::aWOTSearchRegistry:
        o.wotSearchRegistry = !o.wotSearchRegistry;
        break;
    case C::aWOTSearchCommonTest:
        o.wotSearchCommonTest = !o.wotSearchCommonTest;
        break;
    case C::aANSICodePage:
        o.codePageDefault = cpdANSI;
        break;
    case C::aUnicodeCodePage:
        o.codePageDefault = cpdUnicode;
        break;
    case C::aUTF8CodePage:
        o.codePageDefault = cpdUTF8;
        break;
    case C::aAutoDetectCodePage:
        o.autoDetectCodePage = !o.autoDetectCodePage;
        break;
    case C::aOperationGrouping:
        o.groupOperations = !o.groupOperations;
        break;
    case C::aRUSLang:
        setLanguageIndex(liRussian);
        break;
    case C::aENGLang:
        setLanguageIndex(liEnglish);
        break;
    case C::aGutterVisible:
        o.gutterVisible = !o.gutterVisible;
        break;
    case C::aGutterNumber:
        o.gutterNumber = !o.gutterNumber;
        break;
    case C::aGutterWWGlyph:
        o.gutterWWGlyph = !o.gutterWWGlyph;
        break;
    case C::aLineModVisible:
        o.gutterLineModified = !o.gutterLineModified;
        break;
    case C::aWordWrap:
        o.wordWrap = !o.wordWrap;
        break;
    case C::aFreeCaretMovement:
        o.freeCaretMovement = !o.freeCaretMovement;
        break;
    case C::aCaretVerticalLine:
        o.caretVerticalLine = !o.caretVerticalLine;
        break;
    case C::aTabToSpaces:
        o.tabToSpaces = !o.tabToSpaces;
        break;
    case C::aFilesListVisible:
        o.filesListVisible = !o.filesListVisible;
        break;
    case C::aFilesListRight:
        o.filesListPosition = flpRight;
        break;
    case C::aFilesListLeft:
        o.filesListPosition = flpLeft;
        break;
    case C::aSortOpenFilesByDefault:
        o.filesListSorted = flsDefault;
        break;
    case C::aSortOpenFilesByName:
        o.filesListSorted = flsByName;
        break;
    case C::aSortOpenFilesByPathName:
        o.filesListSorted = flsByPathName;
        break;
    case C::aMainScrollBarVisible:
        o.mainScrollBarVisible = !o.mainScrollBarVisible;
        break;
    case C::aMainScrollActivationShift:
        o.mainScrollActivation = msaShift;
        break;
    case C::aMainScrollActivationCtrl:
        o.mainScrollActivation = msaCtrl;
        break;
    case C::aMainScrollActivationCursor:
        o.mainScrollActivation = msaCursor;
        break;
    case C::aWhiteTheme:
        o.theme = thWhite;
        break;
    case C::aBlueTheme:
        o.theme = thBlue;
        break;
    case C::aBlackTheme:
        o.theme = thBlack;
        break;
    case C::aSyntaxTolvane:
        o.syntaxScheme = ssTolvane;
        break;
    case C::aSyntaxJavaScript:
        o.syntaxScheme = ssJavaScript;
        break;
    case C::aSyntaxPython:
        o.syntaxScheme = ssPython;
        break;
    case C::aDisplayLeftIndents:
        o.leftIndents = !o.leftIndents;
        break;
    case C::aDisplaySpecChar:
        o.specialCharacters = !o.specialCharacters;
        break;
    case C::aCodeFolding:
        o.codeFolding = !o.codeFolding;
        break;
    case C::aJSONValidate:
        o.validateJSON = !o.validateJSON;
        break;
    case C::aXMLValidate:
        o.validateXML = !o.validateXML;
        break;
    case C::aINIValidate:
        o.validateINI = !o.validateINI;
        break;
    case C::aJSONCanonicalFormat:
        o.jsonFormat = jfCanonical;
        break;
    case C::aJSONExtendedFormat:
        o.jsonFormat = jfExtended;
        break;
    case C::aFileLinks:
        o.fileLinks = !o.fileLinks;
        break;
    case C::aPairedBrackets:
        o.pairedBrackets = !o.pairedBrackets;
        break;
    case C::aRepeatedWords:
        o.repeatedWords = !o.repeatedWords;
        break;
    case C::aColorCodes:
        o.colorCodes = !o.colorCodes;
        break;
    case C::aUpdateDateInConfig:
        o.updateDateInConfig = !o.updateDateInConfig;
        break;
    case C::aThesaurusEnable:
        o.thesaurusEnable = !o.thesaurusEnable;
        break;
    case C::aAutoComplationInput:
        o.autoComplationInput = !o.autoComplationInput;
        break;
    case C::aAutoSubstitutionCodes:
        o.autoSubstitutionCodes = !o.autoSubstitutionCodes;
        break;
    }
}

void RecordingTarget::applyFont(TFontTarget target)
{
    static const char *const names[] = {"Headers", "Editors", "Gutter", "FilesTree",
                                        "DropDownLists"};
    calls << QStringLiteral("font ") + QLatin1StringView(names[static_cast<int>(target)]);
}

QString commandName(TSettingsCommand command)
{
    // In the order of TSettingsCommand.
    static const char *const names[] = {
        "aDebugMod",
        "aAutoCheckUpdate",
        "aCheckRegistration",
        "aFullScreenDefault",
        "aAlignHeightAsMainDef",
        "aSearchOptionsRemember",
        "aWOTSearchLocal",
        "aWOTSearchGameCenter",
        "aWOTSearchRegistry",
        "aWOTSearchCommonTest",
        "aANSICodePage",
        "aUnicodeCodePage",
        "aUTF8CodePage",
        "aAutoDetectCodePage",
        "aOperationGrouping",
        "aRUSLang",
        "aENGLang",
        "aGutterVisible",
        "aGutterNumber",
        "aGutterWWGlyph",
        "aLineModVisible",
        "aWordWrap",
        "aFreeCaretMovement",
        "aCaretVerticalLine",
        "aTabToSpaces",
        "aFilesListVisible",
        "aFilesListRight",
        "aFilesListLeft",
        "aSortOpenFilesByDefault",
        "aSortOpenFilesByName",
        "aSortOpenFilesByPathName",
        "aMainScrollBarVisible",
        "aMainScrollActivationShift",
        "aMainScrollActivationCtrl",
        "aMainScrollActivationCursor",
        "aWhiteTheme",
        "aBlueTheme",
        "aBlackTheme",
        "aSyntaxTolvane",
        "aSyntaxJavaScript",
        "aSyntaxPython",
        "aDisplayLeftIndents",
        "aDisplaySpecChar",
        "aCodeFolding",
        "aJSONValidate",
        "aXMLValidate",
        "aINIValidate",
        "aJSONCanonicalFormat",
        "aJSONExtendedFormat",
        "aFileLinks",
        "aPairedBrackets",
        "aRepeatedWords",
        "aColorCodes",
        "aUpdateDateInConfig",
        "aThesaurusEnable",
        "aAutoComplationInput",
        "aAutoSubstitutionCodes",
    };
    static_assert(std::size(names) == std::size_t(TSettingsCommand::aAutoSubstitutionCodes) + 1);
    return QString::fromLatin1(names[static_cast<int>(command)]);
}
