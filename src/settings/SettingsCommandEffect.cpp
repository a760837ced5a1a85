/*
 * Maps a settings command onto the one TOptions field it changes. Switch commands negate a boolean
 * through the flip helper, so applying one twice restores the value. Choice commands store a fixed
 * enum constant, so repeating one changes nothing. Only the passed struct is touched: announcing
 * the change is left to whoever hands the struct to the options set, for example through
 * OptionsSet::update.
 */
#include "settings/SettingsCommandEffect.h"

#include "settings/Language.h"
#include "settings/Options.h"

void applyCommandToOptions(TSettingsCommand command, TOptions &o)
{
    using C = TSettingsCommand;
    // The flag is taken by reference so each case names its field once, and it is negated in
    // place.
    const auto flip = [](bool &flag) { flag = !flag; };
    // A command with no case here leaves the struct as it was. When that struct reaches
    // OptionsSet::assign, differingGroups finds nothing and no signal is sent.
    switch (command) {
    case C::aDebugMod:
        flip(o.debugMod);
        break;
    case C::aAutoCheckUpdate:
        flip(o.autoCheckUpdate);
        break;
    // The registration command flips autoCheckRegistry; possRegisterShowMessage is left alone.
    case C::aCheckRegistration:
        flip(o.autoCheckRegistry);
        break;
    case C::aFullScreenDefault:
        flip(o.fullScreenDefault);
        break;
    case C::aAlignHeightAsMainDef:
        flip(o.alignHeightAsMain);
        break;
    case C::aSearchOptionsRemember:
        flip(o.searchOptionsRemember);
        break;
    case C::aWOTSearchLocal:
        flip(o.wotSearchLocal);
        break;
    case C::aWOTSearchGameCenter:
        flip(o.wotSearchGameCenter);
        break;
    case C::aWOTSearchRegistry:
        flip(o.wotSearchRegistry);
        break;
    case C::aWOTSearchCommonTest:
        flip(o.wotSearchCommonTest);
        break;
    // The three code-page commands form one choice: each writes its constant, so choosing the
    // current one again yields no difference to announce.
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
        flip(o.autoDetectCodePage);
        break;
    case C::aOperationGrouping:
        flip(o.groupOperations);
        break;
    // Only the stored index changes here; OptionsSet::assign passes it on to setLanguageIndex when
    // the Language group differs.
    case C::aRUSLang:
        o.language = liRussian;
        break;
    case C::aENGLang:
        o.language = liEnglish;
        break;
    case C::aGutterVisible:
        flip(o.gutterVisible);
        break;
    case C::aGutterNumber:
        flip(o.gutterNumber);
        break;
    case C::aGutterWWGlyph:
        flip(o.gutterWWGlyph);
        break;
    // The line-modified marks are stored as gutterLineModified.
    case C::aLineModVisible:
        flip(o.gutterLineModified);
        break;
    case C::aWordWrap:
        flip(o.wordWrap);
        break;
    case C::aFreeCaretMovement:
        flip(o.freeCaretMovement);
        break;
    case C::aCaretVerticalLine:
        flip(o.caretVerticalLine);
        break;
    case C::aTabToSpaces:
        flip(o.tabToSpaces);
        break;
    case C::aFilesListVisible:
        flip(o.filesListVisible);
        break;
    // Position and sort order are choices: aFilesListRight given twice keeps flpRight, whereas
    // aFilesListVisible given twice returns to the first state.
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
        flip(o.mainScrollBarVisible);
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
        flip(o.leftIndents);
        break;
    case C::aDisplaySpecChar:
        flip(o.specialCharacters);
        break;
    case C::aCodeFolding:
        flip(o.codeFolding);
        break;
    case C::aJSONValidate:
        flip(o.validateJSON);
        break;
    case C::aXMLValidate:
        flip(o.validateXML);
        break;
    case C::aINIValidate:
        flip(o.validateINI);
        break;
    // This choice also reaches validationOptionsFrom, where jfExtended sets ExtendedJSON.
    case C::aJSONCanonicalFormat:
        o.jsonFormat = jfCanonical;
        break;
    case C::aJSONExtendedFormat:
        o.jsonFormat = jfExtended;
        break;
    case C::aFileLinks:
        flip(o.fileLinks);
        break;
    case C::aPairedBrackets:
        flip(o.pairedBrackets);
        break;
    case C::aRepeatedWords:
        flip(o.repeatedWords);
        break;
    case C::aColorCodes:
        flip(o.colorCodes);
        break;
    case C::aUpdateDateInConfig:
        flip(o.updateDateInConfig);
        break;
    case C::aThesaurusEnable:
        flip(o.thesaurusEnable);
        break;
    case C::aAutoComplationInput:
        flip(o.autoComplationInput);
        break;
    case C::aAutoSubstitutionCodes:
        flip(o.autoSubstitutionCodes);
        break;
    }
}
