#pragma once

#include "validation/Validation.h"

#include <QFlags>
#include <QObject>
#include <QString>

#include <functional>
#include <type_traits>

// The process-wide option values. A command writes its option first; check marks and widgets
// only mirror it. The defaults below are those of a fresh installation.

// Choices are held as plain integers in these ranges; a value outside them never gets in,
// because only the commands of the listed values write them.
enum TCodePageDefault : int
{
    cpdANSI = 0,
    cpdUnicode = 1,
    cpdUTF8 = 2,
};

enum TFilesListPosition : int
{
    flpRight = 0,
    flpLeft = 1,
};

enum TFilesListSort : int
{
    flsDefault = 0,
    flsByName = 1,
    flsByPathName = 2,
};

enum TMainScrollActivation : int
{
    msaShift = 0,
    msaCtrl = 1,
    msaCursor = 2,
};

enum TThemeIndex : int
{
    thWhite = 0,
    thBlue = 1,
    thBlack = 2,
};

enum TSyntaxScheme : int
{
    ssTolvane = 0,
    ssJavaScript = 1,
    ssPython = 2,
};

enum TJSONFormat : int
{
    jfCanonical = 0,
    jfExtended = 1,
};

// A font name with its size held as decimal text, as the font dialog's size list shows it.
struct TFontOption
{
    QString name;
    QString size;

    friend bool operator==(const TFontOption &, const TFontOption &) = default;
};

struct TFontStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const TFontStyle &, const TFontStyle &) = default;
};

struct TSearchOptions
{
    bool backwards = false;
    bool caseSensitive = false;
    bool fromCaret = true;
    bool selectionOnly = false;
    bool wholeWords = false;
    bool regex = false;
    bool inAllConfig = false;
    bool inFoldingBlocks = true;
    bool inHiddenFiles = false;

    friend bool operator==(const TSearchOptions &, const TSearchOptions &) = default;
};

// One completion or substitution list below the caret.
struct TDropDownListOptions
{
    int listWidth = 600;
    int linesInWindow = 12;
    bool sortByName = false;
    bool showAll = false;

    friend bool operator==(const TDropDownListOptions &, const TDropDownListOptions &) = default;
};

struct TOptions
{
    // interface.view.language: 0 Russian, 1 English. Start-up chooses the system's first.
    int language = 0;

    // system.options
    bool debugMod = false;
    bool autoCheckUpdate = true;
    bool possAutoUpdateShowMessage = true;
    bool autoCheckRegistry = true;
    bool needAdminShowMessage = true;
    bool possRegisterShowMessage = true;
    bool fullScreenDefault = true;
    bool alignHeightAsMain = true;
    bool searchOptionsRemember = true;
    QString userWOTPath;
    // The folder of XVM's default configuration that the game check compares with; empty: the
    // "default" folder beside the configuration.
    QString xvmDefaultsFolder;
    bool wotSearchLocal = true;
    bool wotSearchGameCenter = true;
    bool wotSearchRegistry = false;
    bool wotSearchCommonTest = true;

    // encoding, interface.edit
    int codePageDefault = cpdANSI;
    bool autoDetectCodePage = true;
    // Configuration files larger than this many megabytes are not loaded.
    int maxFileSizeMB = 64;
    bool groupOperations = false;

    // interface.view
    TFontOption headersFont{QStringLiteral("Courier New"), QStringLiteral("10")};
    TFontOption editorsFont{QStringLiteral("Courier New"), QStringLiteral("10")};
    bool gutterVisible = true;
    bool gutterNumber = true;
    bool gutterWWGlyph = false;
    bool gutterLineModified = true;
    TFontOption gutterFont{QStringLiteral("Courier New"), QStringLiteral("9")};
    TFontStyle gutterFontStyle;
    bool wordWrap = false;
    bool freeCaretMovement = false;
    bool caretVerticalLine = true;
    bool tabToSpaces = true;
    bool filesListVisible = true;
    int filesListPosition = flpLeft;
    int filesListWidth = 240;
    TFontOption filesListFont{QStringLiteral("Segoe UI"), QStringLiteral("9")};
    int filesListSorted = flsByName;
    bool mainScrollBarVisible = true;
    int mainScrollActivation = msaShift;
    int theme = thWhite;
    int syntaxScheme = ssTolvane;
    bool leftIndents = true;
    bool specialCharacters = false;
    bool codeFolding = false;
    bool thesaurusEnable = true;
    bool autoComplationInput = true;
    bool autoSubstitutionCodes = true;

    // interface.editorspopupmenu
    bool codesListSortByName = false;
    bool codesListShowAll = false;
    bool macrosListSortByName = true;
    bool macrosListShowAll = false;

    // search
    TSearchOptions search;
    QString findText;
    QString findHistory;
    QString replaceText;
    QString replaceHistory;

    // analysis, scripts
    bool validateJSON = true;
    bool validateXML = true;
    bool validateINI = true;
    int jsonFormat = jfExtended;
    bool fileLinks = true;
    bool pairedBrackets = true;
    bool repeatedWords = true;
    bool colorCodes = true;
    bool updateDateInConfig = false;

    // dropdownlists
    TDropDownListOptions completionList{600, 12, true, false};
    TDropDownListOptions substitutionList{600, 12, false, false};
    TFontOption dropDownListsFont{QStringLiteral("Courier New"), QStringLiteral("10")};

    friend bool operator==(const TOptions &, const TOptions &) = default;
};

// The options that are applied together when one of them changes.
enum class OptionGroup : quint32
{
    Language = 1u << 0,
    Editors = 1u << 1,    // every panel: fonts, gutter, wrap, caret, tabs, marks, folding, undo,
                          // recognition
    MainScroll = 1u << 2, // the stack's scroll bar and what hands the wheel to it
    FilesTree = 1u << 3,
    Theme = 1u << 4,
    Validation = 1u << 5,
    Scripts = 1u << 6,
    Other = 1u << 7, // options that nothing applies while they change
};
Q_DECLARE_FLAGS(OptionGroups, OptionGroup)
Q_DECLARE_OPERATORS_FOR_FLAGS(OptionGroups)

// The groups in which two sets of values differ; each option names its group in its row of the
// option table.
[[nodiscard]] OptionGroups differingGroups(const TOptions &before, const TOptions &after);

// The options of the process. Every change goes through here and is announced once, with the
// groups it touched; whoever shows an option applies it when its group changes, and reads the
// current values when it is made.
class OptionsSet : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] const TOptions &values() const { return m_values; }

    template <typename T> void set(T TOptions::*member, const std::type_identity_t<T> &value)
    {
        update([&](TOptions &o) { o.*member = value; });
    }
    // Runs `change` on the values and announces what it changed.
    void update(const std::function<void(TOptions &)> &change);
    // Takes all values at once (settings read, defaults restored).
    void assign(const TOptions &values);

signals:
    void changed(OptionGroups groups);

private:
    TOptions m_values;
};

// The one options set of the process.
[[nodiscard]] OptionsSet &optionsSet();

// Its current values.
[[nodiscard]] inline const TOptions &options()
{
    return optionsSet().values();
}

// Which files are checked, and the notation of .xc files.
[[nodiscard]] RValidationOptions validationOptionsFrom(const TOptions &options);
