/*
 * Builds and applies the settings document that the settings file holds. buildSettingsDocument
 * writes the system keys and then one key per entry of optionTable, choosing the value type by the
 * option's kind. applySettingsDocument walks the same table in the same order. For each key it
 * takes the stored value, or the default when the stored one is missing, of the wrong type or out
 * of range. It then either writes the value into the options and reports it through valueSet, or
 * runs a menu command through the target.
 */
#include "settings/SettingsSchema.h"

#include "settings/OptionTable.h"
#include "settings/SettingsText.h"

#include <limits>

namespace {

// The upper bound for sizes, so that the cast to int in positiveSize can never narrow a value that
// passed the check.
constexpr qint64 MaxInt = std::numeric_limits<int>::max();

// The value of a key from the document, else from the defaults, when it passes the check.
template <typename T, typename Check>
std::optional<T> pick(std::optional<T> stored, std::optional<T> fallback, Check accept)
{
    // A stored value that fails the check is dropped in favour of the default, and the default
    // must pass the same check. When neither does, the key is left alone.
    if (stored && accept(*stored))
        return stored;
    if (fallback && accept(*fallback))
        return fallback;
    return std::nullopt;
}

std::optional<int> positiveSize(const TSettingsDocument &document,
                                const TSettingsDocument &defaults, const QString &path)
{
    // Only 1..INT_MAX passes. A stored 0, a negative number or 3000000000 falls back to the
    // default's value.
    const auto value = pick(document.integer(path), defaults.integer(path),
                            [](qint64 v) { return v > 0 && v <= MaxInt; });
    if (!value)
        return std::nullopt;
    // Safe to narrow: the check above has already bounded the value by MaxInt.
    return static_cast<int>(*value);
}

std::optional<QString> freeText(const TSettingsDocument &document,
                                const TSettingsDocument &defaults, const QString &path)
{
    // A stored text that is not Base64 falls back to the default. The default's own decode result
    // is returned as it is, so a default that fails to decode gives nothing.
    if (const auto stored = document.text(path)) {
        if (auto decoded = decodeSettingsText(*stored))
            return decoded;
    }
    if (const auto fallback = defaults.text(path))
        return decodeSettingsText(*fallback);
    return std::nullopt;
}

// The command that sets the value, if any.
const OptionAction *commandSetting(const OptionDescriptor &option, qint64 value)
{
    // Returns the first command, in table order, whose value equals the stored one. Returns
    // nullptr when none matches.
    for (const OptionAction &command : option.commands()) {
        if (*command.value == value)
            return &command;
    }
    return nullptr;
}

// Runs the command of a stored choice: the one that sets the value, else the one named for
// values that no command sets, else none.
void runChoice(const OptionDescriptor &option, std::optional<qint64> value, TOptions &options,
               TSettingsTarget &target)
{
    if (!value)
        return;
    const OptionAction *chosen = commandSetting(option, *value);
    // A value that no command sets is mapped to the catch-all value `otherwise`, if the option has
    // one, and that value's command is looked up instead.
    if (!chosen && option.otherwise)
        chosen = commandSetting(option, *option.otherwise);
    if (!chosen)
        return;
    // With lastRunsOnlyWhenUnchosen set, the last command of the list is skipped when
    // isOptionCommandChosen already reports it as chosen.
    if (option.lastRunsOnlyWhenUnchosen && chosen == &option.commands().back() &&
        isOptionCommandChosen(option, *chosen, options))
        return;
    target.runCommand(option, *chosen, options);
}

} // namespace

TSettingsDocument buildSettingsDocument(const TOptions &options)
{
    TSettingsDocument document;
    // The four system keys come first. They hold no option, and applySettingsDocument never reads
    // them.
    document.set(QStringLiteral("system.tolvane.version"), programFileVersion());
    document.set(QStringLiteral("system.tolvane.build"), ProgramBuild);
    document.set(SettingsFileVersionPath.toString(), SettingsFileVersion.toString());
    document.set(QStringLiteral("system.settingsfile.date"),
                 settingsFileDate(QDate::currentDate(), QLocale::system()));
    for (const OptionDescriptor &option : optionTable()) {
        const QString path = option.path();
        switch (option.kind) {
        case OptionKind::Switch:
        case OptionKind::Flag:
        case OptionKind::SearchFlag:
        case OptionKind::FontFlag:
            document.set(path, option.flag.read(options));
            break;
        case OptionKind::Choice:
        case OptionKind::Size:
        case OptionKind::TreeWidth:
            // Choices and sizes are held as int in the options and widened to the document's
            // integer type.
            document.set(path, qint64(option.number.read(options)));
            break;
        case OptionKind::Text:
        case OptionKind::FontName:
            document.set(path, encodeSettingsText(option.text.read(options)));
            break;
        case OptionKind::FontSize:
            // A font size is text in the options. Text that is not a number is written as 0
            // (QString::toInt's result on failure), which applying later rejects in favour of the
            // default.
            document.set(path, qint64(option.text.read(options).trimmed().toInt()));
            break;
        }
    }
    return document;
}

void applySettingsDocument(const TSettingsDocument &document, const TSettingsDocument &defaults,
                           TOptions &options, TSettingsTarget &target)
{
    // Any stored boolean is acceptable for a flag; only a missing or non-boolean key falls back.
    const auto anyFlag = [](bool) { return true; };
    for (const OptionDescriptor &option : optionTable()) {
        const QString path = option.path();
        switch (option.kind) {
        case OptionKind::Switch: {
            const auto value = pick(document.boolean(path), defaults.boolean(path), anyFlag);
            // Nothing is written directly. When the stored value differs from the option, the
            // option's first command is run, so the value changes exactly as a click changes it.
            if (value && *value != option.flag.read(options))
                target.runCommand(option, option.commands().front(), options);
            break;
        }
        case OptionKind::SearchFlag:
            // A search flag is applied only while searchOptionsRemember is true at the moment the
            // loop reaches it. Its outcome therefore depends on where the option that sets that
            // field stands in the table.
            if (!options.searchOptionsRemember)
                break;
            [[fallthrough]];
        case OptionKind::Flag:
        case OptionKind::FontFlag:
            if (const auto value = pick(document.boolean(path), defaults.boolean(path), anyFlag)) {
                option.flag.at(options) = *value;
                // Font flags do not report valueSet. They take effect through applyFont once the
                // option that completes their font is reached.
                if (option.kind != OptionKind::FontFlag)
                    target.valueSet(path);
            }
            break;
        case OptionKind::Choice:
            // Any integer is passed on here. runChoice decides whether it matches a command, the
            // catch-all or nothing.
            runChoice(
                option,
                pick(document.integer(path), defaults.integer(path), [](qint64) { return true; }),
                options, target);
            break;
        case OptionKind::Size:
        case OptionKind::TreeWidth:
            if (const auto value = positiveSize(document, defaults, path)) {
                option.number.at(options) = *value;
                target.valueSet(path);
                // The live tree width is set only while the files list is visible; otherwise only
                // the stored option changes.
                if (option.kind == OptionKind::TreeWidth && options.filesListVisible)
                    target.setFilesTreeWidth(*value);
            }
            break;
        case OptionKind::Text:
        case OptionKind::FontName:
            if (auto value = freeText(document, defaults, path)) {
                option.text.at(options) = std::move(*value);
                if (option.kind == OptionKind::Text)
                    target.valueSet(path);
            }
            break;
        case OptionKind::FontSize:
            if (const auto value = positiveSize(document, defaults, path))
                option.text.at(options) = QString::number(*value);
            break;
        }
        // This runs after the switch, so the value this option has just written is already in the
        // options when the font is applied.
        if (option.completesFont)
            target.applyFont(*option.completesFont);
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
    // The lower case affects only the letters the locale's short format may contain.
    return locale.toString(date, QLocale::ShortFormat).replace(u'/', u'.').toLower();
}
