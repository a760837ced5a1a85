/*
 * Builds, at compile time, the one table of option rows that OptionTable.h declares, along with
 * the functions that read and change TOptions through a row. Each row comes from a helper that
 * takes a path of member pointers into TOptions, turns it into a pair of accessor functions, and
 * files them under flag, number or text according to the member's type. Other helpers add the
 * row's menu commands and the rules for choices. The table's order is the order in which the
 * settings file applies rows, so a row that depends on another comes after it. The functions at
 * the end dispatch on whichever accessor a row has set: comparing, copying, applying a command and
 * testing its check mark.
 */
#include "settings/OptionTable.h"

#include "settings/Language.h"

#include <initializer_list>
#include <type_traits>
#include <utility>

namespace {

using G = OptionGroup;
using K = OptionKind;

// The member that a path of member pointers leads to, such as &TOptions::gutterFont,
// &TFontOption::size.
template <auto First, auto... Rest> constexpr auto &memberAt(auto &object)
{
    // Recursion ends at the last pointer and returns a reference to the member itself, so row's
    // accessors can write through it. With the path &TOptions::gutterFont, &TFontOption::size, the
    // first call takes object.gutterFont and the second returns that font's size.
    if constexpr (sizeof...(Rest) == 0)
        return object.*First;
    else
        return memberAt<Rest...>(object.*First);
}

// The member's type with reference and const stripped. It is found without a real TOptions,
// because memberAt is called on a declval inside an unevaluated decltype; row, onOff, choice and
// listFlag use it to pick the field and to check the type.
template <auto... Path>
using MemberAt = std::remove_cvref_t<decltype(memberAt<Path...>(std::declval<TOptions &>()))>;

// Every row-making helper below builds on this one: kind, key and group are set here, and commands
// and rules are added to the result afterwards.
template <auto... Path> constexpr OptionDescriptor row(K kind, const char16_t *key, G group)
{
    using T = MemberAt<Path...>;
    OptionDescriptor option;
    option.key = key;
    option.kind = kind;
    option.group = group;
    // Both lambdas capture nothing, so they convert to the plain function pointers that
    // OptionField holds. The path is fixed in each lambda's type, which keeps the table constexpr
    // with one pair of functions per row.
    const OptionField<T> field{[](TOptions &o) -> T & { return memberAt<Path...>(o); },
                               [](const TOptions &o) -> const T & { return memberAt<Path...>(o); }};
    // Only one of the three fields gets the accessors, and choiceIn, sameIn, copy and
    // applyOptionCommand test which one is set to tell the kind of value. Any type other than bool
    // or int goes to text, so it must be QString for this assignment to compile.
    if constexpr (std::is_same_v<T, bool>)
        option.flag = field;
    else if constexpr (std::is_same_v<T, int>)
        option.number = field;
    else
        option.text = field;
    return option;
}

// Appends in the given order after any commands already present. A row holds at most three, the
// size of actions, and actionCount ends at the number held.
constexpr OptionDescriptor withCommands(OptionDescriptor option,
                                        std::initializer_list<OptionAction> commands)
{
    for (const OptionAction &command : commands)
        option.actions[option.actionCount++] = command;
    return option;
}

// A row with no menu command, which the file only reads and writes. The group defaults to Other
// unless one is given, as Validation is for xvmDefaultsFolder.
template <auto... Path>
constexpr OptionDescriptor stored(K kind, const char16_t *key, G group = G::Other)
{
    return row<Path...>(kind, key, group);
}

template <auto... Path>
constexpr OptionDescriptor onOff(const char16_t *key, G group, OptionAction command)
{
    // The member must be bool because applyOptionCommand turns the flag over through flag.at,
    // which row sets only for bool members.
    static_assert(std::is_same_v<MemberAt<Path...>, bool>);
    return withCommands(row<Path...>(K::Switch, key, group), {command});
}

// Rules a choice row can add, copied field for field into the descriptor. The defaults give no
// fallback value, let the last command run like the others, and leave ownerRuns off.
struct ChoiceRules
{
    // For example, theme gives thWhite, so a stored theme that none of White, Blue or Black sets
    // runs White's command.
    std::optional<int> otherwise;
    // filesListSorted sets this, so the file does not run the by-path-name command while that
    // order is already held.
    bool lastRunsOnlyWhenUnchosen = false;
    bool ownerRuns = false;
};

template <auto... Path>
constexpr OptionDescriptor choice(const char16_t *key, G group,
                                  std::initializer_list<OptionAction> commands,
                                  ChoiceRules rules = {})
{
    // A choice needs an int member, since choiceIn reads it and applyOptionCommand sets it through
    // number.
    static_assert(std::is_same_v<MemberAt<Path...>, int>);
    OptionDescriptor option = withCommands(row<Path...>(K::Choice, key, group), commands);
    option.otherwise = rules.otherwise;
    option.lastRunsOnlyWhenUnchosen = rules.lastRunsOnlyWhenUnchosen;
    option.ownerRuns = rules.ownerRuns;
    return option;
}

// A flag of a completion list or of a context submenu: the file writes it as stored, and its
// commands, which also open the list again, belong to the thesaurus commands.
template <auto... Path>
constexpr OptionDescriptor listFlag(const char16_t *key,
                                    std::initializer_list<OptionAction> commands)
{
    static_assert(std::is_same_v<MemberAt<Path...>, bool>);
    OptionDescriptor option = withCommands(row<Path...>(K::Flag, key, G::Other), commands);
    option.ownerRuns = true;
    return option;
}

template <auto Font> constexpr OptionDescriptor fontName(const char16_t *key, G group)
{
    // The path goes through the font member to its name, so one helper serves every font in
    // TOptions.
    return row<Font, &TFontOption::name>(K::FontName, key, group);
}

// completes is passed only on the last row of a font, which for most fonts is the size. The gutter
// font ends with its underline flag instead, so its size row passes nothing.
template <auto Font>
constexpr OptionDescriptor fontSize(const char16_t *key, G group,
                                    std::optional<TFontTarget> completes = {})
{
    OptionDescriptor option = row<Font, &TFontOption::size>(K::FontSize, key, group);
    option.completesFont = completes;
    return option;
}

template <auto Flag>
constexpr OptionDescriptor gutterStyle(const char16_t *key,
                                       std::optional<TFontTarget> completes = {})
{
    // Every style flag lives in gutterFontStyle, so the path always starts there and the group is
    // always Editors; the caller picks only the flag.
    OptionDescriptor option = row<&TOptions::gutterFontStyle, Flag>(K::FontFlag, key, G::Editors);
    option.completesFont = completes;
    return option;
}

template <auto Flag> constexpr OptionDescriptor searchFlag(const char16_t *key)
{
    // Each path goes through TOptions::search, and the kind SearchFlag is what ties the row to the
    // remembered-search switch.
    return row<&TOptions::search, Flag>(K::SearchFlag, key, G::Other);
}

// The command that turns a flag over.
constexpr OptionAction toggle(const char *id, TextId caption, const char *keys = "")
{
    // With no value, applyOptionCommand flips the flag and isOptionCommandChosen shows the flag
    // itself as the check mark. This is the only command helper that takes a key sequence, as for
    // F7, F8 and F9 in the table.
    return {id, caption, std::nullopt, keys, nullptr};
}

// The command that sets a value.
constexpr OptionAction setTo(int value, const char *id, TextId caption)
{
    // The keys stay empty and there is no fixed caption, so the caption comes from the Russian and
    // English pair of the TextId.
    return {id, caption, value, "", nullptr};
}

// The command that sets a value and reads the same in every language.
constexpr OptionAction setToNamed(int value, const char *id, const char *caption)
{
    // TextId::Count as the caption is the sign to use fixedCaption instead, as for ANSI, Unicode,
    // UTF-8 and the theme and syntax names.
    return {id, TextId::Count, value, "", caption};
}

constexpr OptionAction sortDefault(const char *id)
{
    // Value 0 for a boolean sort flag: applyOptionCommand stores 0 != 0, which is false, and the
    // check mark is on while choiceIn reads the flag as 0.
    return setTo(0, id, TextId::aPmDefSortItems);
}

constexpr OptionAction sortByName(const char *id)
{
    // Value 1 sets the flag true. Together with sortDefault it forms the pair of commands of one
    // listFlag row, each checked in turn as the flag is false or true.
    return setTo(1, id, TextId::aPmSortByNameItems);
}

using O = TOptions;
using L = TDropDownListOptions;
using S = TSearchOptions;

// The order of applying: the search options after the switch that says whether they are
// remembered, the tree's width after its visibility, each font after all of its parts.
constexpr OptionDescriptor table[] = {
    onOff<&O::debugMod>(u"system.options.debugmod", G::Other,
                        toggle("aDebugMod", TextId::aDebugMod)),
    onOff<&O::autoCheckUpdate>(u"system.options.autocheckupdate", G::Other,
                               toggle("aAutoCheckUpdate", TextId::aAutoCheckUpdate)),
    stored<&O::possAutoUpdateShowMessage>(K::Flag, u"system.options.possautoupdateshowmessage"),
    onOff<&O::autoCheckRegistry>(u"system.options.autocheckregistry", G::Other,
                                 toggle("aCheckRegistration", TextId::aCheckRegistration)),
    stored<&O::needAdminShowMessage>(K::Flag, u"system.options.needadminshowmessage"),
    stored<&O::possRegisterShowMessage>(K::Flag, u"system.options.possregistershowmessage"),
    onOff<&O::fullScreenDefault>(u"system.options.fullscreendefault", G::Other,
                                 toggle("aFullScreenDefault", TextId::aFullScreenDefault)),
    onOff<&O::alignHeightAsMain>(u"system.options.alignheightasmain", G::Other,
                                 toggle("aAlignHeightAsMainDef", TextId::aAlignHeightAsMainDef)),
    onOff<&O::searchOptionsRemember>(
        u"system.options.searchoptionsremember", G::Other,
        toggle("aSearchOptionsRemember", TextId::aSearchOptionsRemember)),
    stored<&O::userWOTPath>(K::Text, u"system.options.userwotpath"),
    stored<&O::xvmDefaultsFolder>(K::Text, u"system.options.xvmdefaultsfolder", G::Validation),
    onOff<&O::wotSearchLocal>(u"system.options.wotsearchlocal", G::Other,
                              toggle("aWOTSearchLocal", TextId::aWOTSearchLocal)),
    onOff<&O::wotSearchGameCenter>(u"system.options.wotsearchgamecenter", G::Other,
                                   toggle("aWOTSearchGameCenter", TextId::aWOTSearchGameCenter)),
    onOff<&O::wotSearchRegistry>(u"system.options.wotsearchregistry", G::Other,
                                 toggle("aWOTSearchRegistry", TextId::aWOTSearchRegistry)),
    onOff<&O::wotSearchCommonTest>(u"system.options.wotsearchcommomtest", G::Other,
                                   toggle("aWOTSearchCommonTest", TextId::aWOTSearchCommonTest)),

    choice<&O::codePageDefault>(u"encoding.codepagedefault", G::Other,
                                {setToNamed(cpdANSI, "aANSICodePage", "ANSI"),
                                 setToNamed(cpdUnicode, "aUnicodeCodePage", "Unicode"),
                                 setToNamed(cpdUTF8, "aUTF8CodePage", "UTF-8")}),
    onOff<&O::autoDetectCodePage>(u"encoding.autodetectcodepage", G::Other,
                                  toggle("aAutoDetectCodePage", TextId::aAutoDetectCodePage)),
    stored<&O::maxFileSizeMB>(K::Size, u"encoding.maxfilesizemb"),
    onOff<&O::groupOperations>(u"interface.edit.groupoperations", G::Editors,
                               toggle("aOperationGrouping", TextId::aOperationGrouping)),

    fontName<&O::headersFont>(u"interface.view.headers.font.name", G::Editors),
    fontSize<&O::headersFont>(u"interface.view.headers.font.size", G::Editors,
                              TFontTarget::Headers),

    choice<&O::language>(u"interface.view.language", G::Language,
                         {setTo(liRussian, "aRUSLang", TextId::aRUSLang),
                          setTo(liEnglish, "aENGLang", TextId::aENGLang)}),

    fontName<&O::editorsFont>(u"interface.view.editors.font.name", G::Editors),
    fontSize<&O::editorsFont>(u"interface.view.editors.font.size", G::Editors,
                              TFontTarget::Editors),
    onOff<&O::gutterVisible>(u"interface.view.editors.gutter.visible", G::Editors,
                             toggle("aGutterVisible", TextId::aGutterVisible, "F7")),
    onOff<&O::gutterNumber>(u"interface.view.editors.gutter.number", G::Editors,
                            toggle("aGutterNumber", TextId::aGutterNumber)),
    onOff<&O::gutterWWGlyph>(u"interface.view.editors.gutter.wwglyph", G::Editors,
                             toggle("aGutterWWGlyph", TextId::aGutterWWGlyph)),
    onOff<&O::gutterLineModified>(u"interface.view.editors.gutter.linemodified", G::Editors,
                                  toggle("aLineModVisible", TextId::aLineModVisible)),
    fontName<&O::gutterFont>(u"interface.view.editors.gutter.font.name", G::Editors),
    fontSize<&O::gutterFont>(u"interface.view.editors.gutter.font.size", G::Editors),
    gutterStyle<&TFontStyle::bold>(u"interface.view.editors.gutter.font.style.bold"),
    gutterStyle<&TFontStyle::italic>(u"interface.view.editors.gutter.font.style.italic"),
    gutterStyle<&TFontStyle::underline>(u"interface.view.editors.gutter.font.style.underline",
                                        TFontTarget::Gutter),

    onOff<&O::wordWrap>(u"interface.view.editors.wordwrap", G::Editors,
                        toggle("aWordWrap", TextId::aWordWrap)),
    onOff<&O::freeCaretMovement>(u"interface.view.editors.freecaretmovement", G::Editors,
                                 toggle("aFreeCaretMovement", TextId::aFreeCaretMovement)),
    onOff<&O::caretVerticalLine>(u"interface.view.editors.caretverticalline", G::Editors,
                                 toggle("aCaretVerticalLine", TextId::aCaretVerticalLine)),
    onOff<&O::tabToSpaces>(u"interface.view.editors.tabtospaces", G::Editors,
                           toggle("aTabToSpaces", TextId::aTabToSpaces)),

    onOff<&O::filesListVisible>(u"interface.view.fileslist.visible", G::FilesTree,
                                toggle("aFilesListVisible", TextId::aFilesListVisible, "F8")),
    choice<&O::filesListPosition>(u"interface.view.fileslist.position", G::FilesTree,
                                  {setTo(flpRight, "aFilesListRight", TextId::aFilesListRight),
                                   setTo(flpLeft, "aFilesListLeft", TextId::aFilesListLeft)}),
    // Not in the tree's group: the splitter shows the width as the user drags it.
    stored<&O::filesListWidth>(K::TreeWidth, u"interface.view.fileslist.width"),
    fontName<&O::filesListFont>(u"interface.view.fileslist.font.name", G::FilesTree),
    fontSize<&O::filesListFont>(u"interface.view.fileslist.font.size", G::FilesTree,
                                TFontTarget::FilesTree),
    // Another order loads the configuration again, which the tree's commands do.
    choice<&O::filesListSorted>(
        u"interface.view.fileslist.sorted", G::FilesTree,
        {setTo(flsDefault, "aSortOpenFilesByDefault", TextId::aSortOpenFilesByDefault),
         setTo(flsByName, "aSortOpenFilesByName", TextId::aSortOpenFilesByName),
         setTo(flsByPathName, "aSortOpenFilesByPathName", TextId::aSortOpenFilesByPathName)},
        {.otherwise = std::nullopt, .lastRunsOnlyWhenUnchosen = true, .ownerRuns = true}),

    onOff<&O::mainScrollBarVisible>(
        u"interface.view.mainscroll.scrollbar.visible", G::MainScroll,
        toggle("aMainScrollBarVisible", TextId::aMainScrollBarVisible, "F9")),
    choice<&O::mainScrollActivation>(
        u"interface.view.mainscroll.activationmethod", G::MainScroll,
        {setTo(msaShift, "aMainScrollActivationShift", TextId::aMainScrollActivationShift),
         setTo(msaCtrl, "aMainScrollActivationCtrl", TextId::aMainScrollActivationCtrl),
         setTo(msaCursor, "aMainScrollActivationCursor", TextId::aMainScrollActivationCursor)}),
    choice<&O::theme>(u"interface.view.theme.scheme", G::Theme,
                      {setToNamed(thWhite, "aWhiteTheme", "White"),
                       setToNamed(thBlue, "aBlueTheme", "Blue"),
                       setToNamed(thBlack, "aBlackTheme", "Black")},
                      {.otherwise = thWhite}),
    choice<&O::syntaxScheme>(u"interface.view.syntax.scheme", G::Theme,
                             {setToNamed(ssTolvane, "aSyntaxTolvane", "Tolvane"),
                              setToNamed(ssJavaScript, "aSyntaxJavaScript", "Java Script"),
                              setToNamed(ssPython, "aSyntaxPython", "Python")},
                             {.otherwise = ssTolvane}),
    onOff<&O::leftIndents>(u"interface.view.syntax.leftindents", G::Editors,
                           toggle("aDisplayLeftIndents", TextId::aDisplayLeftIndents)),
    onOff<&O::specialCharacters>(u"interface.view.syntax.specialcharacters", G::Editors,
                                 toggle("aDisplaySpecChar", TextId::aDisplaySpecChar)),
    onOff<&O::codeFolding>(u"interface.view.syntax.codefolding", G::Editors,
                           toggle("aCodeFolding", TextId::aCodeFolding)),

    onOff<&O::validateJSON>(u"analysis.validation.validatejson", G::Validation,
                            toggle("aJSONValidate", TextId::aJSONValidate)),
    onOff<&O::validateXML>(u"analysis.validation.validatexml", G::Validation,
                           toggle("aXMLValidate", TextId::aXMLValidate)),
    onOff<&O::validateINI>(u"analysis.validation.validateini", G::Validation,
                           toggle("aINIValidate", TextId::aINIValidate)),
    choice<&O::jsonFormat>(
        u"analysis.validation.jsonformat", G::Validation,
        {setTo(jfCanonical, "aJSONCanonicalFormat", TextId::aJSONCanonicalFormat),
         setTo(jfExtended, "aJSONExtendedFormat", TextId::aJSONExtendedFormat)},
        {.otherwise = jfExtended}),
    onOff<&O::fileLinks>(u"analysis.recognition.filelinks", G::Other,
                         toggle("aFileLinks", TextId::aFileLinks)),
    onOff<&O::pairedBrackets>(u"analysis.recognition.pairedbrackets", G::Editors,
                              toggle("aPairedBrackets", TextId::aPairedBrackets)),
    onOff<&O::repeatedWords>(u"analysis.recognition.repeatedwords", G::Editors,
                             toggle("aRepeatedWords", TextId::aRepeatedWords)),
    onOff<&O::colorCodes>(u"analysis.recognition.colorcodes", G::Editors,
                          toggle("aColorCodes", TextId::aColorCodes)),
    onOff<&O::updateDateInConfig>(u"scripts.updatedateinconfig", G::Scripts,
                                  toggle("aUpdateDateInConfig", TextId::aUpdateDateInConfig)),

    onOff<&O::thesaurusEnable>(u"interface.view.thesaurus.enable", G::Other,
                               toggle("aThesaurusEnable", TextId::aThesaurusEnable)),
    onOff<&O::autoComplationInput>(u"interface.view.thesaurus.autocomplationinput", G::Other,
                                   toggle("aAutoComplationInput", TextId::aAutoComplationInput)),
    onOff<&O::autoSubstitutionCodes>(
        u"interface.view.thesaurus.autosubstitutioncodes", G::Other,
        toggle("aAutoSubstitutionCodes", TextId::aAutoSubstitutionCodes)),
    listFlag<&O::codesListSortByName>(
        u"interface.editorspopupmenu.codeslist.sortbyname",
        {sortDefault("aPmCodesDefSortItems"), sortByName("aPmCodesSortByNameItems")}),
    listFlag<&O::codesListShowAll>(u"interface.editorspopupmenu.codeslist.showall",
                                   {toggle("aPmCodesShowAllItems", TextId::aPmShowAllCodesItems)}),
    listFlag<&O::macrosListSortByName>(
        u"interface.editorspopupmenu.macroslist.sortbyname",
        {sortDefault("aPmMacrosDefSortItems"), sortByName("aPmMacrosSortByNameItems")}),
    listFlag<&O::macrosListShowAll>(
        u"interface.editorspopupmenu.macroslist.showall",
        {toggle("aPmMacrosShowAllItems", TextId::aPmMacrosShowAllItems)}),

    searchFlag<&S::backwards>(u"search.options.backwards"),
    searchFlag<&S::caseSensitive>(u"search.options.casesensitive"),
    searchFlag<&S::fromCaret>(u"search.options.fromcaret"),
    searchFlag<&S::selectionOnly>(u"search.options.selectiononly"),
    searchFlag<&S::wholeWords>(u"search.options.wholewords"),
    searchFlag<&S::regex>(u"search.options.regex"),
    searchFlag<&S::inAllConfig>(u"search.options.inallconfig"),
    searchFlag<&S::inFoldingBlocks>(u"search.options.infoldingblocks"),
    searchFlag<&S::inHiddenFiles>(u"search.options.inhiddenfiles"),

    stored<&O::findText>(K::Text, u"search.find.text"),
    stored<&O::findHistory>(K::Text, u"search.find.history"),
    stored<&O::replaceText>(K::Text, u"search.replace.text"),
    stored<&O::replaceHistory>(K::Text, u"search.replace.history"),

    stored<&O::completionList, &L::listWidth>(K::Size,
                                              u"dropdownlists.autocompletionwords.listwidth"),
    stored<&O::completionList, &L::linesInWindow>(
        K::Size, u"dropdownlists.autocompletionwords.linesinwindow"),
    listFlag<&O::completionList, &L::sortByName>(
        u"dropdownlists.autocompletionwords.sortbyname",
        {sortDefault("aPmScpAllWordsDefSortItems"), sortByName("aPmScpAllWordsSortByNameItems")}),
    listFlag<&O::completionList, &L::showAll>(
        u"dropdownlists.autocompletionwords.showall",
        {toggle("aPmScpAllWordsShowAlltems", TextId::aPmScpAllWordsShowAlltems)}),
    stored<&O::substitutionList, &L::listWidth>(K::Size,
                                                u"dropdownlists.autosubstitutioncodes.listwidth"),
    stored<&O::substitutionList, &L::linesInWindow>(
        K::Size, u"dropdownlists.autosubstitutioncodes.linesinwindow"),
    listFlag<&O::substitutionList, &L::sortByName>(
        u"dropdownlists.autosubstitutioncodes.sortbyname",
        {sortDefault("aPmScpCodesDefSortItems"), sortByName("aPmScpCodesSortByNameItems")}),
    listFlag<&O::substitutionList, &L::showAll>(
        u"dropdownlists.autosubstitutioncodes.showall",
        {toggle("aPmScpCodesShowAlltems", TextId::aPmShowAllCodesItems)}),
    fontName<&O::dropDownListsFont>(u"dropdownlists.font.name", G::Editors),
    fontSize<&O::dropDownListsFont>(u"dropdownlists.font.size", G::Editors,
                                    TFontTarget::DropDownLists),
};

} // namespace

std::span<const OptionDescriptor> optionTable()
{
    // The span covers the static table, so it and the rows it points to stay valid for the whole
    // run; its length is fixed by the initializer.
    return table;
}

int OptionDescriptor::choiceIn(const TOptions &options) const
{
    // A bool row reads as 0 or 1 and an int row as its value. This needs a flag or number row,
    // because a text row leaves number.read null.
    return flag.read ? int(flag.read(options)) : number.read(options);
}

bool OptionDescriptor::sameIn(const TOptions &a, const TOptions &b) const
{
    // Tests the fields in the same order as row sets them, with text last as the field left over,
    // so two TOptions are compared only on this row's member. For filesListWidth, a and b that
    // differ only in theme still give true.
    if (flag.read)
        return flag.read(a) == flag.read(b);
    if (number.read)
        return number.read(a) == number.read(b);
    return text.read(a) == text.read(b);
}

void OptionDescriptor::copy(TOptions &to, const TOptions &from) const
{
    // Copies just this row's member, writing through at and reading through read, so the rest of
    // to is untouched.
    if (flag.at)
        flag.at(to) = flag.read(from);
    else if (number.at)
        number.at(to) = number.read(from);
    else
        text.at(to) = text.read(from);
}

void applyOptionCommand(const OptionDescriptor &option, const OptionAction &command,
                        TOptions &options)
{
    // A command without a value flips the flag through flag.at, which only bool rows set; in the
    // table, toggle gives such commands only to onOff and listFlag rows.
    if (!command.value) {
        bool &value = option.flag.at(options);
        value = !value;
    } else if (option.flag.at) {
        // A valued command on a bool row stores value != 0, so sortByName's 1 sets true and
        // sortDefault's 0 sets false.
        option.flag.at(options) = *command.value != 0;
    } else {
        // Otherwise the value is stored as it is, with no check against the command list; for
        // example, setTo(liEnglish, ...) sets language to 1.
        option.number.at(options) = *command.value;
    }
}

bool isOptionCommandChosen(const OptionDescriptor &option, const OptionAction &command,
                           const TOptions &options)
{
    // A valued command is checked while choiceIn equals its value, so of the three filesListSorted
    // commands only the one matching the stored order is on. A toggle is checked while its flag is
    // true.
    return command.value ? option.choiceIn(options) == *command.value : option.flag.read(options);
}
