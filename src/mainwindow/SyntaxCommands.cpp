#include "mainwindow/SyntaxCommands.h"

#include "mainwindow/MainActions.h"
#include "settings/Options.h"

#include <QAction>
#include <QActionGroup>

void registerSyntaxCommands(TMainActions &actions)
{
    auto *schemes = new QActionGroup(actions.action(QStringLiteral("aSynScheme")));
    for (const auto &[id, scheme] : {std::pair{"aSyntaxTolvane", int(ssTolvane)},
                                     std::pair{"aSyntaxJavaScript", int(ssJavaScript)},
                                     std::pair{"aSyntaxPython", int(ssPython)}}) {
        QAction *action = actions.action(QString::fromLatin1(id));
        action->setCheckable(true);
        schemes->addAction(action);
        const int value = scheme;
        actions.setHandlers(
            QString::fromLatin1(id), [value] { optionsSet().set(&TOptions::syntaxScheme, value); },
            [value](QAction *target) {
                target->setChecked(options().syntaxScheme == value);
                return true;
            });
    }
    for (const auto &[id, member] : {std::pair{"aCodeFolding", &TOptions::codeFolding},
                                     std::pair{"aDisplayLeftIndents", &TOptions::leftIndents},
                                     std::pair{"aDisplaySpecChar", &TOptions::specialCharacters}}) {
        QAction *action = actions.action(QString::fromLatin1(id));
        action->setCheckable(true);
        const auto option = member;
        actions.setHandlers(
            QString::fromLatin1(id), [option] { optionsSet().set(option, !(options().*option)); },
            [option](QAction *target) {
                target->setChecked(options().*option);
                return true;
            });
    }
}
