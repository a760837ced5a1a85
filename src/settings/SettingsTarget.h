#pragma once

#include <QString>
#include <QStringView>

struct TOptions;

// The commands that applying a settings document runs, named after the main window's actions.
enum class TSettingsCommand
{
    aDebugMod,
    aAutoCheckUpdate,
    aCheckRegistration,
    aFullScreenDefault,
    aAlignHeightAsMainDef,
    aSearchOptionsRemember,
    aWOTSearchLocal,
    aWOTSearchGameCenter,
    aWOTSearchRegistry,
    aWOTSearchCommonTest,
    aANSICodePage,
    aUnicodeCodePage,
    aUTF8CodePage,
    aAutoDetectCodePage,
    aOperationGrouping,
    aRUSLang,
    aENGLang,
    aGutterVisible,
    aGutterNumber,
    aGutterWWGlyph,
    aLineModVisible,
    aWordWrap,
    aFreeCaretMovement,
    aCaretVerticalLine,
    aTabToSpaces,
    aFilesListVisible,
    aFilesListRight,
    aFilesListLeft,
    aSortOpenFilesByDefault,
    aSortOpenFilesByName,
    aSortOpenFilesByPathName,
    aMainScrollBarVisible,
    aMainScrollActivationShift,
    aMainScrollActivationCtrl,
    aMainScrollActivationCursor,
    aWhiteTheme,
    aBlueTheme,
    aBlackTheme,
    aSyntaxTolvane,
    aSyntaxJavaScript,
    aSyntaxPython,
    aDisplayLeftIndents,
    aDisplaySpecChar,
    aCodeFolding,
    aJSONValidate,
    aXMLValidate,
    aINIValidate,
    aJSONCanonicalFormat,
    aJSONExtendedFormat,
    aFileLinks,
    aPairedBrackets,
    aRepeatedWords,
    aColorCodes,
    aUpdateDateInConfig,
    aThesaurusEnable,
    aAutoComplationInput,
    aAutoSubstitutionCodes,
};

// The five font options and what each is applied to.
enum class TFontTarget
{
    Headers,       // the header label of every panel
    Editors,       // every panel's text
    Gutter,        // every panel's gutter, with the style flags
    FilesTree,     // the open-files tree
    DropDownLists, // both completion lists of every panel
};

// What applying the settings needs from the running program. The main window implements it
// by running its own actions, so that each option has the same side effects as when the user
// chooses the command; the command itself writes the option.
class TSettingsTarget
{
public:
    virtual ~TSettingsTarget() = default;

    // Runs a command once on the values being applied, exactly as a click on it does.
    virtual void runCommand(TSettingsCommand command, TOptions &options) = 0;

    // A value without a command has just been written into the options set.
    virtual void valueSet(QStringView path) = 0;

    // Applies a font option (already in the options set) to its targets.
    virtual void applyFont(TFontTarget target) = 0;

    // Sets the open-files tree's width; called only while the tree is visible.
    virtual void setFilesTreeWidth(int width) = 0;

    // Shows an error message box with the application title.
    virtual void showError(const QString &text) = 0;

    // Writes a line into the debug log.
    virtual void writeLog(const QString &line) = 0;
};
