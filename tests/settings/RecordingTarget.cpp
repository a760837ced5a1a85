/*
 * Records each settings call as a text line, and runCommand also writes the option through
 * applyOptionCommand, so a recorded run leaves the options as a real run would.
 */
#include "RecordingTarget.h"

#include "settings/OptionTable.h"

void RecordingTarget::runCommand(const OptionDescriptor &option, const OptionAction &command,
                                 TOptions &options)
{
    calls << QStringLiteral("run ") + QLatin1StringView(command.id);
    applyOptionCommand(option, command, options);
}

void RecordingTarget::applyFont(TFontTarget target)
{
    // Indexed by the enumerator's integer value, so the order must follow TFontTarget.
    static const char *const names[] = {"Headers", "Editors", "Gutter", "FilesTree",
                                        "DropDownLists"};
    calls << QStringLiteral("font ") + QLatin1StringView(names[static_cast<int>(target)]);
}
