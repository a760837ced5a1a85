#include "settings/Options.h"

#include "settings/Language.h"
#include "settings/OptionTable.h"

OptionGroups differingGroups(const TOptions &before, const TOptions &after)
{
    OptionGroups differing;
    // A difference that no row of the table covers is counted as Other.
    TOptions rest = after;
    for (const OptionDescriptor &option : optionTable()) {
        if (!option.sameIn(before, after))
            differing |= option.group;
        option.copy(rest, before);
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
