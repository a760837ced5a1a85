#include "mainwindow/OptionCommands.h"

#include "mainwindow/MainActions.h"

#include <QAction>
#include <QActionGroup>

void registerOptionSwitch(TMainActions &actions, const char *id, bool TOptions::*option)
{
    const QString name = QString::fromLatin1(id);
    actions.action(name)->setCheckable(true);
    actions.setHandlers(
        name, [option] { optionsSet().set(option, !(options().*option)); },
        [option](QAction *target) {
            target->setChecked(options().*option);
            return true;
        });
}

void registerOptionChoice(TMainActions &actions, const char *owner, int TOptions::*option,
                          std::initializer_list<std::pair<const char *, int>> choices)
{
    auto *group = new QActionGroup(actions.action(QString::fromLatin1(owner)));
    for (const auto &[id, value] : choices) {
        QAction *action = actions.action(QString::fromLatin1(id));
        action->setCheckable(true);
        group->addAction(action);
        const int chosen = value;
        actions.setHandlers(
            QString::fromLatin1(id), [option, chosen] { optionsSet().set(option, chosen); },
            [option, chosen](QAction *target) {
                target->setChecked(options().*option == chosen);
                return true;
            });
    }
}
