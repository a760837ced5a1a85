#include "settings/SettingsSchema.h"

#include "settings/Language.h"
#include "settings/SettingsText.h"

#include <array>
#include <limits>

namespace {

using C = TSettingsCommand;

enum class Kind
{
    Switch,       // a boolean applied by running its command when it differs
    Stored,       // a boolean written into the options set
    SearchOption, // a stored boolean, applied only while search options are remembered
    FontFlag,     // a boolean of a font style, applied with its font
    Choice,       // an integer that runs the command of its value
    Language,     // the interface language, a choice of the language commands
    Size,         // a positive integer written into the options set
    TreeWidth,    // a size that also sets the open-files tree's width while it is visible
    Text,         // a free text, Base64 in the file
    FontName,     // a free text applied with its font
    FontSize,     // an integer in the file, decimal text in the options set
    ApplyFont,    // no key: applies a font option that the entries before it have set
};

struct Entry
{
    Kind kind;
    const char16_t *path = nullptr;
    bool &(*flag)(TOptions &) = nullptr;
    int &(*number)(TOptions &) = nullptr;
    QString &(*text)(TOptions &) = nullptr;
    C command = C::aDebugMod;
    std::array<C, 3> choices{};
    int choiceCount = 0;
    int catchAll = -1;            // index of the command run for a value outside the list
    bool lastIfUnchecked = false; // the last choice runs only when it is not checked already
    TFontTarget font = TFontTarget::Headers;
};

#define FLAG(member) [](TOptions &o) -> bool & { return o.member; }
#define NUMBER(member) [](TOptions &o) -> int & { return o.member; }
#define TEXT(member) [](TOptions &o) -> QString & { return o.member; }

constexpr Entry sw(const char16_t *path, bool &(*flag)(TOptions &), C command)
{
    return {.kind = Kind::Switch, .path = path, .flag = flag, .command = command};
}

constexpr Entry stored(Kind kind, const char16_t *path, bool &(*flag)(TOptions &))
{
    return {.kind = kind, .path = path, .flag = flag};
}

constexpr Entry choice(const char16_t *path, int &(*number)(TOptions &), std::array<C, 3> choices,
                       int count, int catchAll = -1, bool lastIfUnchecked = false)
{
    return {.kind = Kind::Choice,
            .path = path,
            .number = number,
            .choices = choices,
            .choiceCount = count,
            .catchAll = catchAll,
            .lastIfUnchecked = lastIfUnchecked};
}

constexpr Entry size(Kind kind, const char16_t *path, int &(*number)(TOptions &))
{
    return {.kind = kind, .path = path, .number = number};
}

constexpr Entry text(Kind kind, const char16_t *path, QString &(*field)(TOptions &))
{
    return {.kind = kind, .path = path, .text = field};
}

constexpr Entry applyFont(TFontTarget font)
{
    return {.kind = Kind::ApplyFont, .font = font};
}

// Every key of the file in the order of applying it.
const Entry Schema[] = {
    sw(u"system.options.debugmod", FLAG(debugMod), C::aDebugMod),
    sw(u"system.options.autocheckupdate", FLAG(autoCheckUpdate), C::aAutoCheckUpdate),
    stored(Kind::Stored, u"system.options.possautoupdateshowmessage",
           FLAG(possAutoUpdateShowMessage)),
    sw(u"system.options.autocheckregistry", FLAG(autoCheckRegistry), C::aCheckRegistration),
    stored(Kind::Stored, u"system.options.needadminshowmessage", FLAG(needAdminShowMessage)),
    stored(Kind::Stored, u"system.options.possregistershowmessage", FLAG(possRegisterShowMessage)),
    sw(u"system.options.fullscreendefault", FLAG(fullScreenDefault), C::aFullScreenDefault),
    sw(u"system.options.alignheightasmain", FLAG(alignHeightAsMain), C::aAlignHeightAsMainDef),
    sw(u"system.options.searchoptionsremember", FLAG(searchOptionsRemember),
       C::aSearchOptionsRemember),
    text(Kind::Text, u"system.options.userwotpath", TEXT(userWOTPath)),
    sw(u"system.options.wotsearchlocal", FLAG(wotSearchLocal), C::aWOTSearchLocal),
    sw(u"system.options.wotsearchgamecenter", FLAG(wotSearchGameCenter), C::aWOTSearchGameCenter),
    sw(u"system.options.wotsearchregistry", FLAG(wotSearchRegistry), C::aWOTSearchRegistry),
    sw(u"system.options.wotsearchcommomtest", FLAG(wotSearchCommonTest), C::aWOTSearchCommonTest),

    choice(u"encoding.codepagedefault", NUMBER(codePageDefault),
           {C::aANSICodePage, C::aUnicodeCodePage, C::aUTF8CodePage}, 3),
    sw(u"encoding.autodetectcodepage", FLAG(autoDetectCodePage), C::aAutoDetectCodePage),
    size(Kind::Size, u"encoding.maxfilesizemb", NUMBER(maxFileSizeMB)),
    sw(u"interface.edit.groupoperations", FLAG(groupOperations), C::aOperationGrouping),

    text(Kind::FontName, u"interface.view.headers.font.name", TEXT(headersFont.name)),
    text(Kind::FontSize, u"interface.view.headers.font.size", TEXT(headersFont.size)),
    applyFont(TFontTarget::Headers),

    {.kind = Kind::Language, .path = u"interface.view.language"},

    text(Kind::FontName, u"interface.view.editors.font.name", TEXT(editorsFont.name)),
    text(Kind::FontSize, u"interface.view.editors.font.size", TEXT(editorsFont.size)),
    applyFont(TFontTarget::Editors),
    sw(u"interface.view.editors.gutter.visible", FLAG(gutterVisible), C::aGutterVisible),
    sw(u"interface.view.editors.gutter.number", FLAG(gutterNumber), C::aGutterNumber),
    sw(u"interface.view.editors.gutter.wwglyph", FLAG(gutterWWGlyph), C::aGutterWWGlyph),
    sw(u"interface.view.editors.gutter.linemodified", FLAG(gutterLineModified), C::aLineModVisible),
    text(Kind::FontName, u"interface.view.editors.gutter.font.name", TEXT(gutterFont.name)),
    text(Kind::FontSize, u"interface.view.editors.gutter.font.size", TEXT(gutterFont.size)),
    stored(Kind::FontFlag, u"interface.view.editors.gutter.font.style.bold",
           FLAG(gutterFontStyle.bold)),
    stored(Kind::FontFlag, u"interface.view.editors.gutter.font.style.italic",
           FLAG(gutterFontStyle.italic)),
    stored(Kind::FontFlag, u"interface.view.editors.gutter.font.style.underline",
           FLAG(gutterFontStyle.underline)),
    applyFont(TFontTarget::Gutter),

    sw(u"interface.view.editors.wordwrap", FLAG(wordWrap), C::aWordWrap),
    sw(u"interface.view.editors.freecaretmovement", FLAG(freeCaretMovement), C::aFreeCaretMovement),
    sw(u"interface.view.editors.caretverticalline", FLAG(caretVerticalLine), C::aCaretVerticalLine),
    sw(u"interface.view.editors.tabtospaces", FLAG(tabToSpaces), C::aTabToSpaces),

    sw(u"interface.view.fileslist.visible", FLAG(filesListVisible), C::aFilesListVisible),
    choice(u"interface.view.fileslist.position", NUMBER(filesListPosition),
           {C::aFilesListRight, C::aFilesListLeft}, 2),
    size(Kind::TreeWidth, u"interface.view.fileslist.width", NUMBER(filesListWidth)),
    text(Kind::FontName, u"interface.view.fileslist.font.name", TEXT(filesListFont.name)),
    text(Kind::FontSize, u"interface.view.fileslist.font.size", TEXT(filesListFont.size)),
    applyFont(TFontTarget::FilesTree),
    choice(u"interface.view.fileslist.sorted", NUMBER(filesListSorted),
           {C::aSortOpenFilesByDefault, C::aSortOpenFilesByName, C::aSortOpenFilesByPathName}, 3,
           -1, true),

    sw(u"interface.view.mainscroll.scrollbar.visible", FLAG(mainScrollBarVisible),
       C::aMainScrollBarVisible),
    choice(u"interface.view.mainscroll.activationmethod", NUMBER(mainScrollActivation),
           {C::aMainScrollActivationShift, C::aMainScrollActivationCtrl,
            C::aMainScrollActivationCursor},
           3),
    choice(u"interface.view.theme.scheme", NUMBER(theme),
           {C::aWhiteTheme, C::aBlueTheme, C::aBlackTheme}, 3, 0),
    choice(u"interface.view.syntax.scheme", NUMBER(syntaxScheme),
           {C::aSyntaxTolvane, C::aSyntaxJavaScript, C::aSyntaxPython}, 3, 0),
    sw(u"interface.view.syntax.leftindents", FLAG(leftIndents), C::aDisplayLeftIndents),
    sw(u"interface.view.syntax.specialcharacters", FLAG(specialCharacters), C::aDisplaySpecChar),
    sw(u"interface.view.syntax.codefolding", FLAG(codeFolding), C::aCodeFolding),

    sw(u"analysis.validation.validatejson", FLAG(validateJSON), C::aJSONValidate),
    sw(u"analysis.validation.validatexml", FLAG(validateXML), C::aXMLValidate),
    sw(u"analysis.validation.validateini", FLAG(validateINI), C::aINIValidate),
    choice(u"analysis.validation.jsonformat", NUMBER(jsonFormat),
           {C::aJSONCanonicalFormat, C::aJSONExtendedFormat}, 2, 1),
    sw(u"analysis.recognition.filelinks", FLAG(fileLinks), C::aFileLinks),
    sw(u"analysis.recognition.pairedbrackets", FLAG(pairedBrackets), C::aPairedBrackets),
    sw(u"analysis.recognition.repeatedwords", FLAG(repeatedWords), C::aRepeatedWords),
    sw(u"analysis.recognition.colorcodes", FLAG(colorCodes), C::aColorCodes),
    sw(u"scripts.updatedateinconfig", FLAG(updateDateInConfig), C::aUpdateDateInConfig),

    sw(u"interface.view.thesaurus.enable", FLAG(thesaurusEnable), C::aThesaurusEnable),
    sw(u"interface.view.thesaurus.autocomplationinput", FLAG(autoComplationInput),
       C::aAutoComplationInput),
    sw(u"interface.view.thesaurus.autosubstitutioncodes", FLAG(autoSubstitutionCodes),
       C::aAutoSubstitutionCodes),
    stored(Kind::Stored, u"interface.editorspopupmenu.codeslist.sortbyname",
           FLAG(codesListSortByName)),
    stored(Kind::Stored, u"interface.editorspopupmenu.codeslist.showall", FLAG(codesListShowAll)),
    stored(Kind::Stored, u"interface.editorspopupmenu.macroslist.sortbyname",
           FLAG(macrosListSortByName)),
    stored(Kind::Stored, u"interface.editorspopupmenu.macroslist.showall", FLAG(macrosListShowAll)),

    stored(Kind::SearchOption, u"search.options.backwards", FLAG(search.backwards)),
    stored(Kind::SearchOption, u"search.options.casesensitive", FLAG(search.caseSensitive)),
    stored(Kind::SearchOption, u"search.options.fromcaret", FLAG(search.fromCaret)),
    stored(Kind::SearchOption, u"search.options.selectiononly", FLAG(search.selectionOnly)),
    stored(Kind::SearchOption, u"search.options.wholewords", FLAG(search.wholeWords)),
    stored(Kind::SearchOption, u"search.options.regex", FLAG(search.regex)),
    stored(Kind::SearchOption, u"search.options.inallconfig", FLAG(search.inAllConfig)),
    stored(Kind::SearchOption, u"search.options.infoldingblocks", FLAG(search.inFoldingBlocks)),
    stored(Kind::SearchOption, u"search.options.inhiddenfiles", FLAG(search.inHiddenFiles)),

    text(Kind::Text, u"search.find.text", TEXT(findText)),
    text(Kind::Text, u"search.find.history", TEXT(findHistory)),
    text(Kind::Text, u"search.replace.text", TEXT(replaceText)),
    text(Kind::Text, u"search.replace.history", TEXT(replaceHistory)),

    size(Kind::Size, u"dropdownlists.autocompletionwords.listwidth",
         NUMBER(completionList.listWidth)),
    size(Kind::Size, u"dropdownlists.autocompletionwords.linesinwindow",
         NUMBER(completionList.linesInWindow)),
    stored(Kind::Stored, u"dropdownlists.autocompletionwords.sortbyname",
           FLAG(completionList.sortByName)),
    stored(Kind::Stored, u"dropdownlists.autocompletionwords.showall",
           FLAG(completionList.showAll)),
    size(Kind::Size, u"dropdownlists.autosubstitutioncodes.listwidth",
         NUMBER(substitutionList.listWidth)),
    size(Kind::Size, u"dropdownlists.autosubstitutioncodes.linesinwindow",
         NUMBER(substitutionList.linesInWindow)),
    stored(Kind::Stored, u"dropdownlists.autosubstitutioncodes.sortbyname",
           FLAG(substitutionList.sortByName)),
    stored(Kind::Stored, u"dropdownlists.autosubstitutioncodes.showall",
           FLAG(substitutionList.showAll)),
    text(Kind::FontName, u"dropdownlists.font.name", TEXT(dropDownListsFont.name)),
    text(Kind::FontSize, u"dropdownlists.font.size", TEXT(dropDownListsFont.size)),
    applyFont(TFontTarget::DropDownLists),
};

#undef FLAG
#undef NUMBER
#undef TEXT

constexpr qint64 MaxInt = std::numeric_limits<int>::max();

// The value of a key from the document, else from the defaults, when it passes the check.
template <typename T, typename Check>
std::optional<T> pick(std::optional<T> stored, std::optional<T> fallback, Check accept)
{
    if (stored && accept(*stored))
        return stored;
    if (fallback && accept(*fallback))
        return fallback;
    return std::nullopt;
}

std::optional<int> positiveSize(const TSettingsDocument &document,
                                const TSettingsDocument &defaults, const QString &path)
{
    const auto value = pick(document.integer(path), defaults.integer(path),
                            [](qint64 v) { return v > 0 && v <= MaxInt; });
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<QString> freeText(const TSettingsDocument &document,
                                const TSettingsDocument &defaults, const QString &path)
{
    if (const auto stored = document.text(path)) {
        if (auto decoded = decodeSettingsText(*stored))
            return decoded;
    }
    if (const auto fallback = defaults.text(path))
        return decodeSettingsText(*fallback);
    return std::nullopt;
}

void runChoice(const Entry &entry, std::optional<qint64> value, TOptions &options,
               TSettingsTarget &target)
{
    if (!value)
        return;
    int index = -1;
    if (*value >= 0 && *value < entry.choiceCount)
        index = static_cast<int>(*value);
    else if (entry.catchAll >= 0)
        index = entry.catchAll;
    if (index < 0)
        return;
    if (entry.lastIfUnchecked && index == entry.choiceCount - 1 && entry.number(options) == index)
        return;
    target.runCommand(entry.choices[static_cast<std::size_t>(index)], options);
}

} // namespace

TSettingsDocument buildSettingsDocument(const TOptions &source)
{
    TOptions options = source; // the accessors of the schema hand out references
    TSettingsDocument document;
    document.set(QStringLiteral("system.tolvane.version"), programFileVersion());
    document.set(QStringLiteral("system.tolvane.build"), ProgramBuild);
    document.set(SettingsFileVersionPath.toString(), SettingsFileVersion.toString());
    document.set(QStringLiteral("system.settingsfile.date"),
                 settingsFileDate(QDate::currentDate(), QLocale::system()));
    for (const Entry &entry : Schema) {
        if (!entry.path)
            continue;
        const QString path = QString::fromUtf16(entry.path);
        switch (entry.kind) {
        case Kind::Switch:
        case Kind::Stored:
        case Kind::SearchOption:
        case Kind::FontFlag:
            document.set(path, entry.flag(options));
            break;
        case Kind::Choice:
        case Kind::Size:
        case Kind::TreeWidth:
            document.set(path, qint64(entry.number(options)));
            break;
        case Kind::Language:
            document.set(path, qint64(options.language));
            break;
        case Kind::Text:
        case Kind::FontName:
            document.set(path, encodeSettingsText(entry.text(options)));
            break;
        case Kind::FontSize:
            document.set(path, qint64(entry.text(options).trimmed().toInt()));
            break;
        case Kind::ApplyFont:
            break;
        }
    }
    return document;
}

void applySettingsDocument(const TSettingsDocument &document, const TSettingsDocument &defaults,
                           TOptions &options, TSettingsTarget &target)
{
    for (const Entry &entry : Schema) {
        const QString path = entry.path ? QString::fromUtf16(entry.path) : QString();
        switch (entry.kind) {
        case Kind::Switch: {
            const auto value =
                pick(document.boolean(path), defaults.boolean(path), [](bool) { return true; });
            if (value && *value != entry.flag(options))
                target.runCommand(entry.command, options);
            break;
        }
        case Kind::SearchOption:
            if (!options.searchOptionsRemember)
                break;
            [[fallthrough]];
        case Kind::Stored:
        case Kind::FontFlag:
            if (const auto value = pick(document.boolean(path), defaults.boolean(path),
                                        [](bool) { return true; })) {
                entry.flag(options) = *value;
                if (entry.kind != Kind::FontFlag)
                    target.valueSet(path);
            }
            break;
        case Kind::Choice:
            runChoice(
                entry,
                pick(document.integer(path), defaults.integer(path), [](qint64) { return true; }),
                options, target);
            break;
        case Kind::Language: {
            const auto value =
                pick(document.integer(path), defaults.integer(path), [](qint64) { return true; });
            if (value == liRussian)
                target.runCommand(C::aRUSLang, options);
            else if (value == liEnglish)
                target.runCommand(C::aENGLang, options);
            break;
        }
        case Kind::Size:
        case Kind::TreeWidth:
            if (const auto value = positiveSize(document, defaults, path)) {
                entry.number(options) = *value;
                target.valueSet(path);
                if (entry.kind == Kind::TreeWidth && options.filesListVisible)
                    target.setFilesTreeWidth(*value);
            }
            break;
        case Kind::Text:
        case Kind::FontName:
            if (auto value = freeText(document, defaults, path)) {
                entry.text(options) = std::move(*value);
                if (entry.kind == Kind::Text)
                    target.valueSet(path);
            }
            break;
        case Kind::FontSize:
            if (const auto value = positiveSize(document, defaults, path))
                entry.text(options) = QString::number(*value);
            break;
        case Kind::ApplyFont:
            target.applyFont(entry.font);
            break;
        }
    }
}

QString programFileVersion()
{
    return QStringLiteral("%1.%2.%3.0")
        .arg(TOLVANE_VERSION_MAJOR)
        .arg(TOLVANE_VERSION_MINOR)
        .arg(TOLVANE_VERSION_PATCH);
}

QString settingsFileDate(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat).replace(u'/', u'.').toLower();
}
