/*
 * Turns the commands of each option in the option table into checkable actions. It keeps their
 * check marks in line with the option values each time the options change.
 */
#include "mainwindow/OptionCommands.h"

#include "mainwindow/MainActions.h"
#include "settings/OptionTable.h"

#include <QAction>
#include <QActionGroup>

#include <vector>

namespace {

struct BoundCommand
{
    QAction *action;
    const OptionDescriptor *option;
    const OptionAction *command;
};

} // namespace

void registerOptionCommands(TMainActions &actions, OptionsSet &options)
{
    std::vector<BoundCommand> bound;
    for (const OptionDescriptor &option : optionTable()) {
        const auto commands = option.commands();
        // An option with several commands puts them in an exclusive group, so only one of them is
        // checked at a time.
        QActionGroup *choice = commands.size() > 1 ? new QActionGroup(&actions) : nullptr;
        for (const OptionAction &command : commands) {
            const QString id = QString::fromLatin1(command.id);
            QAction *action = actions.action(id);
            action->setCheckable(true);
            if (choice)
                choice->addAction(action);
            // Options whose owner runs the command get no handler here; for the others, the
            // command is applied to the values through update.
            if (!option.ownerRuns)
                actions.setHandlers(id, [&options, &option, &command] {
                    options.update([&](TOptions &o) { applyOptionCommand(option, command, o); });
                });
            bound.push_back({action, &option, &command});
        }
    }
    // The bound list moves into the lambda, which refreshes only the entries whose option group is
    // among the changed groups.
    const auto showChecks = [bound = std::move(bound), &options](OptionGroups groups) {
        for (const BoundCommand &entry : bound) {
            if (groups & entry.option->group)
                entry.action->setChecked(
                    isOptionCommandChosen(*entry.option, *entry.command, options.values()));
        }
    };
    // The first call passes every group bit, so all check marks start out matching the current
    // values.
    showChecks(~OptionGroups());
    QObject::connect(&options, &OptionsSet::changed, &actions, showChecks);
}
