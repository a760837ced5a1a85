#include "RecordingTarget.h"

#include "settings/SettingsCommandEffect.h"

#include <iterator>

void RecordingTarget::runCommand(TSettingsCommand command, TOptions &options)
{
    calls << QStringLiteral("run ") + commandName(command);
    applyCommandToOptions(command, options);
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
