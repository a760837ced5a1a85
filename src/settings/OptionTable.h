#pragma once

#include "settings/Options.h"
#include "settings/SettingsTarget.h"
#include "settings/TextId.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

// Every option is one row of one table: where it lives in TOptions, its key in the settings
// file, the group that is applied when it changes, and the menu commands that switch or choose
// it with their captions. The settings file, the change groups, the commands' effect and the
// check marks are all read from that row. Defaults are TOptions' own.

// What a value is and how the settings file applies it.
enum class OptionKind
{
    Switch,     // a boolean turned over by its command; the file runs the command when the
                // stored value differs
    Choice,     // an integer, one command per value; the file runs the command of the stored value
    Flag,       // a boolean written as stored
    SearchFlag, // a flag applied only while the search options are remembered
    FontFlag,   // a flag of a font style, applied with its font
    Size,       // a positive integer written as stored
    TreeWidth,  // a size that also sets the open-files tree's width while the tree is visible
    Text,       // a free text, Base64 in the file
    FontName,   // a free text applied with its font
    FontSize,   // an integer in the file, decimal text in the options
};

// A menu command of an option. One without a value turns its flag over; one with a value sets
// it, and its check mark is on while the option holds that value.
struct OptionAction
{
    const char *id = nullptr;
    TextId caption = TextId::Count; // TextId::Count: `fixedCaption` in every language
    std::optional<int> value;
    const char *keys = ""; // portable text of the key sequence, or empty
    const char *fixedCaption = nullptr;
};

template <typename T> struct OptionField
{
    T &(*at)(TOptions &) = nullptr;
    const T &(*read)(const TOptions &) = nullptr;
};

struct OptionDescriptor
{
    const char16_t *key = nullptr; // dotted path in the settings file
    OptionKind kind = OptionKind::Flag;
    OptionGroup group = OptionGroup::Other;
    // Exactly one is set, by the type of the member.
    OptionField<bool> flag;
    OptionField<int> number;
    OptionField<QString> text;
    std::array<OptionAction, 3> actions{};
    std::size_t actionCount = 0;
    // The value whose command the file runs for a stored value that no command sets.
    std::optional<int> otherwise;
    // The file does not run the last command while the option holds its value already.
    bool lastRunsOnlyWhenUnchosen = false;
    // The commands have effects beyond the value (or ask first): their owner registers their
    // handlers, and the table only makes them and keeps their check marks.
    bool ownerRuns = false;
    // Applied once this row, the last of its font, has been read from the file.
    std::optional<TFontTarget> completesFont;

    [[nodiscard]] QString path() const { return QString::fromUtf16(key); }
    [[nodiscard]] std::span<const OptionAction> commands() const
    {
        return {actions.data(), actionCount};
    }
    // A flag as 0 or 1, so that a pair of commands can choose between its two states.
    [[nodiscard]] int choiceIn(const TOptions &options) const;
    [[nodiscard]] bool sameIn(const TOptions &a, const TOptions &b) const;
    void copy(TOptions &to, const TOptions &from) const;
};

// Every option in the order the settings file applies them.
[[nodiscard]] std::span<const OptionDescriptor> optionTable();

// What choosing the command does to the values: turns the flag over or sets the value.
void applyOptionCommand(const OptionDescriptor &option, const OptionAction &command,
                        TOptions &options);

// Whether the command's check mark is on for these values.
[[nodiscard]] bool isOptionCommandChosen(const OptionDescriptor &option,
                                         const OptionAction &command, const TOptions &options);
