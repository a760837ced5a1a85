#include "settings/Options.h"

#include "settings/Language.h"

#include <tuple>

namespace {

struct GroupMembers
{
    OptionGroup group;
    bool (*same)(const TOptions &, const TOptions &);
    void (*take)(TOptions &, const TOptions &);
};

template <auto... Members> constexpr GroupMembers members(OptionGroup group)
{
    return {
        group,
        [](const TOptions &a, const TOptions &b) { return ((a.*Members == b.*Members) && ...); },
        [](TOptions &to, const TOptions &from) { ((to.*Members = from.*Members), ...); }};
}

// Which option belongs to which group; an option listed nowhere is in OptionGroup::Other.
constexpr GroupMembers groups[] = {
    members<&TOptions::language>(OptionGroup::Language),
    members<&TOptions::headersFont, &TOptions::editorsFont, &TOptions::gutterVisible,
            &TOptions::gutterNumber, &TOptions::gutterWWGlyph, &TOptions::gutterLineModified,
            &TOptions::gutterFont, &TOptions::gutterFontStyle, &TOptions::wordWrap,
            &TOptions::freeCaretMovement, &TOptions::caretVerticalLine, &TOptions::tabToSpaces,
            &TOptions::leftIndents, &TOptions::specialCharacters, &TOptions::codeFolding,
            &TOptions::groupOperations, &TOptions::pairedBrackets, &TOptions::repeatedWords,
            &TOptions::colorCodes, &TOptions::dropDownListsFont>(OptionGroup::Editors),
    members<&TOptions::mainScrollBarVisible, &TOptions::mainScrollActivation>(
        OptionGroup::MainScroll),
    // The tree's width is not here: the splitter shows it as the user drags it.
    members<&TOptions::filesListVisible, &TOptions::filesListPosition, &TOptions::filesListFont,
            &TOptions::filesListSorted>(OptionGroup::FilesTree),
    members<&TOptions::theme, &TOptions::syntaxScheme>(OptionGroup::Theme),
    members<&TOptions::validateJSON, &TOptions::validateXML, &TOptions::validateINI,
            &TOptions::jsonFormat>(OptionGroup::Validation),
    members<&TOptions::updateDateInConfig>(OptionGroup::Scripts),
};

} // namespace

OptionGroups differingGroups(const TOptions &before, const TOptions &after)
{
    OptionGroups differing;
    TOptions rest = after;
    for (const GroupMembers &members : groups) {
        if (!members.same(before, after))
            differing |= members.group;
        members.take(rest, before);
    }
    if (!(rest == before))
        differing |= OptionGroup::Other;
    return differing;
}

void OptionsSet::update(const std::function<void(TOptions &)> &change)
{
    TOptions values = m_values;
    change(values);
    assign(values);
}

void OptionsSet::assign(const TOptions &values)
{
    const OptionGroups differing = differingGroups(m_values, values);
    if (!differing)
        return;
    m_values = values;
    // Texts are looked up by the language index, also where no options set is at hand.
    if (differing & OptionGroup::Language)
        setLanguageIndex(m_values.language);
    emit changed(differing);
}

OptionsSet &optionsSet()
{
    static OptionsSet instance;
    return instance;
}

RValidationOptions validationOptionsFrom(const TOptions &options)
{
    RValidationOptions validation;
    validation.JSON = options.validateJSON;
    validation.XML = options.validateXML;
    validation.INI = options.validateINI;
    validation.ExtendedJSON = options.jsonFormat == jfExtended;
    return validation;
}
