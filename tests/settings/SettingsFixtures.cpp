/*
 * Supplies shared data for the settings tests: the full list of keys a settings document holds, a
 * set of options unlike a fresh installation, and the defaults for a given language. The key list
 * is compared only after sorting. optionsUnlikeDefaults leaves the language at its default, so
 * each caller picks the language it needs.
 */
#include "SettingsFixtures.h"

QStringList expectedSettingsKeys()
{
    // Keys are matched as exact strings, so each must stay spelled as the file writes it. Their
    // order does not matter because the schema test sorts both lists. The first four describe the
    // program and the file rather than an option.
    return {
        QStringLiteral("system.tolvane.version"),
        QStringLiteral("system.tolvane.build"),
        QStringLiteral("system.settingsfile.version"),
        QStringLiteral("system.settingsfile.date"),
        QStringLiteral("system.options.debugmod"),
        QStringLiteral("system.options.autocheckupdate"),
        QStringLiteral("system.options.possautoupdateshowmessage"),
        QStringLiteral("system.options.autocheckregistry"),
        QStringLiteral("system.options.needadminshowmessage"),
        QStringLiteral("system.options.possregistershowmessage"),
        QStringLiteral("system.options.fullscreendefault"),
        QStringLiteral("system.options.alignheightasmain"),
        QStringLiteral("system.options.searchoptionsremember"),
        QStringLiteral("system.options.userwotpath"),
        QStringLiteral("system.options.xvmdefaultsfolder"),
        QStringLiteral("system.options.wotsearchlocal"),
        QStringLiteral("system.options.wotsearchgamecenter"),
        QStringLiteral("system.options.wotsearchregistry"),
        QStringLiteral("system.options.wotsearchcommomtest"),
        QStringLiteral("encoding.codepagedefault"),
        QStringLiteral("encoding.autodetectcodepage"),
        QStringLiteral("encoding.maxfilesizemb"),
        QStringLiteral("interface.edit.groupoperations"),
        QStringLiteral("interface.view.headers.font.name"),
        QStringLiteral("interface.view.headers.font.size"),
        QStringLiteral("interface.view.editors.font.name"),
        QStringLiteral("interface.view.editors.font.size"),
        QStringLiteral("interface.view.editors.gutter.visible"),
        QStringLiteral("interface.view.editors.gutter.number"),
        QStringLiteral("interface.view.editors.gutter.wwglyph"),
        QStringLiteral("interface.view.editors.gutter.linemodified"),
        QStringLiteral("interface.view.editors.gutter.font.name"),
        QStringLiteral("interface.view.editors.gutter.font.size"),
        QStringLiteral("interface.view.editors.gutter.font.style.bold"),
        QStringLiteral("interface.view.editors.gutter.font.style.italic"),
        QStringLiteral("interface.view.editors.gutter.font.style.underline"),
        QStringLiteral("interface.view.editors.wordwrap"),
        QStringLiteral("interface.view.editors.freecaretmovement"),
        QStringLiteral("interface.view.editors.caretverticalline"),
        QStringLiteral("interface.view.editors.tabtospaces"),
        QStringLiteral("interface.view.fileslist.visible"),
        QStringLiteral("interface.view.fileslist.position"),
        QStringLiteral("interface.view.fileslist.width"),
        QStringLiteral("interface.view.fileslist.font.name"),
        QStringLiteral("interface.view.fileslist.font.size"),
        QStringLiteral("interface.view.fileslist.sorted"),
        QStringLiteral("interface.view.mainscroll.scrollbar.visible"),
        QStringLiteral("interface.view.mainscroll.activationmethod"),
        QStringLiteral("interface.view.theme.scheme"),
        QStringLiteral("interface.view.syntax.scheme"),
        QStringLiteral("interface.view.syntax.leftindents"),
        QStringLiteral("interface.view.syntax.specialcharacters"),
        QStringLiteral("interface.view.syntax.codefolding"),
        QStringLiteral("interface.view.thesaurus.enable"),
        QStringLiteral("interface.view.thesaurus.autocomplationinput"),
        QStringLiteral("interface.view.thesaurus.autosubstitutioncodes"),
        QStringLiteral("interface.view.language"),
        QStringLiteral("interface.editorspopupmenu.codeslist.sortbyname"),
        QStringLiteral("interface.editorspopupmenu.codeslist.showall"),
        QStringLiteral("interface.editorspopupmenu.macroslist.sortbyname"),
        QStringLiteral("interface.editorspopupmenu.macroslist.showall"),
        QStringLiteral("search.options.backwards"),
        QStringLiteral("search.options.casesensitive"),
        QStringLiteral("search.options.fromcaret"),
        QStringLiteral("search.options.selectiononly"),
        QStringLiteral("search.options.wholewords"),
        QStringLiteral("search.options.regex"),
        QStringLiteral("search.options.inallconfig"),
        QStringLiteral("search.options.infoldingblocks"),
        QStringLiteral("search.options.inhiddenfiles"),
        QStringLiteral("search.find.text"),
        QStringLiteral("search.find.history"),
        QStringLiteral("search.replace.text"),
        QStringLiteral("search.replace.history"),
        QStringLiteral("analysis.validation.validatejson"),
        QStringLiteral("analysis.validation.validatexml"),
        QStringLiteral("analysis.validation.validateini"),
        QStringLiteral("analysis.validation.jsonformat"),
        QStringLiteral("analysis.recognition.filelinks"),
        QStringLiteral("analysis.recognition.pairedbrackets"),
        QStringLiteral("analysis.recognition.repeatedwords"),
        QStringLiteral("analysis.recognition.colorcodes"),
        QStringLiteral("scripts.updatedateinconfig"),
        QStringLiteral("dropdownlists.autocompletionwords.listwidth"),
        QStringLiteral("dropdownlists.autocompletionwords.linesinwindow"),
        QStringLiteral("dropdownlists.autocompletionwords.sortbyname"),
        QStringLiteral("dropdownlists.autocompletionwords.showall"),
        QStringLiteral("dropdownlists.autosubstitutioncodes.listwidth"),
        QStringLiteral("dropdownlists.autosubstitutioncodes.linesinwindow"),
        QStringLiteral("dropdownlists.autosubstitutioncodes.sortbyname"),
        QStringLiteral("dropdownlists.autosubstitutioncodes.showall"),
        QStringLiteral("dropdownlists.font.name"),
        QStringLiteral("dropdownlists.font.size"),
    };
}

TOptions optionsUnlikeDefaults()
{
    // Starts from a fresh installation and overwrites every field except the language, which
    // callers set themselves. A field left at its default here would let a row that fails to copy
    // it go unnoticed in the whole-set comparisons.
    TOptions o;
    o.debugMod = true;
    o.autoCheckUpdate = false;
    o.possAutoUpdateShowMessage = false;
    o.autoCheckRegistry = false;
    o.needAdminShowMessage = false;
    o.possRegisterShowMessage = false;
    o.fullScreenDefault = false;
    o.alignHeightAsMain = false;
    o.searchOptionsRemember = true; // off would keep the search options from being applied
    // Cyrillic letters and a trailing slash in a path test both the text encoding and that the
    // path is stored as given.
    o.userWOTPath = QStringLiteral("/home/игрок/Games/World_of_Tanks_RU/");
    o.wotSearchLocal = false;
    o.wotSearchGameCenter = false;
    o.wotSearchRegistry = true;
    o.wotSearchCommonTest = false;
    // Choices are set to values other than their defaults, so restoring them exercises each choice
    // row.
    o.codePageDefault = cpdUTF8;
    o.autoDetectCodePage = false;
    o.groupOperations = true;
    // Font names and sizes are both text, and each size differs from its default, for example 14
    // against the editors' default of 10.
    o.headersFont = {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("12")};
    o.editorsFont = {QStringLiteral("Моноширинный"), QStringLiteral("14")};
    o.gutterVisible = false;
    o.gutterNumber = false;
    o.gutterWWGlyph = true;
    o.gutterLineModified = false;
    o.gutterFont = {QStringLiteral("Liberation Mono"), QStringLiteral("8")};
    // Bold, italic and underline, in that order, all turned on.
    o.gutterFontStyle = {true, true, true};
    o.wordWrap = true;
    o.freeCaretMovement = true;
    o.caretVerticalLine = false;
    o.tabToSpaces = false;
    o.filesListVisible = false;
    o.filesListPosition = flpRight;
    // 333 rather than the default width of 240.
    o.filesListWidth = 333;
    o.filesListFont = {QStringLiteral("Noto Sans"), QStringLiteral("11")};
    // Sorting by path name, the choice whose command runs only when it is not already checked.
    o.filesListSorted = flsByPathName;
    o.mainScrollBarVisible = false;
    o.mainScrollActivation = msaCursor;
    // Black, which the document stores as 2 in the theme key.
    o.theme = thBlack;
    o.syntaxScheme = ssPython;
    o.leftIndents = false;
    o.specialCharacters = true;
    o.codeFolding = true;
    o.thesaurusEnable = false;
    o.autoComplationInput = false;
    o.autoSubstitutionCodes = false;
    o.codesListSortByName = true;
    o.codesListShowAll = true;
    o.macrosListSortByName = false;
    o.macrosListShowAll = true;
    // One flag for each search.options key, nine in all.
    o.search = {true, true, false, true, true, true, true, false, true};
    // Quotes, a CR LF and a lone LF, a tab, Cyrillic, the euro sign, a character outside the Basic
    // Multilingual Plane and CJK letters, which no single 8-bit code page holds together.
    o.findText = QStringLiteral("\"ratingColor\": \"#FF0000\"\r\nПривет, мир\n\t€ 😀 日本");
    o.findHistory = QStringLiteral("one\r\nдва\r\nÃ© three");
    o.replaceText = QStringLiteral("café / naïve \\ back");
    // A no-break space written as an escape, a character that Latin-1 and UTF-8 encode
    // differently.
    o.replaceHistory = QStringLiteral("x\u00A0y");
    o.validateJSON = false;
    o.validateXML = false;
    o.validateINI = false;
    // Canonical, the format the applier selects only for a stored 0.
    o.jsonFormat = jfCanonical;
    o.fileLinks = false;
    o.pairedBrackets = false;
    o.repeatedWords = false;
    o.colorCodes = false;
    o.updateDateInConfig = true;
    // The list sizes stay positive, since the applier replaces zero or negative sizes with
    // defaults.
    o.completionList = {420, 20, false, true};
    o.substitutionList = {500, 8, true, true};
    o.dropDownListsFont = {QStringLiteral("Courier 10 Pitch"), QStringLiteral("16")};
    // The language is left as a fresh installation has it.
    return o;
}

TOptions defaultsIn(int language)
{
    // Every field but the language keeps the default of a fresh installation, whose language
    // depends on the system.
    TOptions options;
    options.language = language;
    return options;
}
