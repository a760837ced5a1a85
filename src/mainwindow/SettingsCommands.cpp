#include "mainwindow/SettingsCommands.h"

#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MessageBoxes.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QAction>
#include <QActionGroup>

SettingsCommands::SettingsCommands(TMain &window, TMainActions &actions) : m_window(window)
{
    registerAll(actions);
}

void SettingsCommands::registerAll(TMainActions &actions)
{
    actions.setHandlers(QStringLiteral("aLang"), {});
    auto *languages = new QActionGroup(actions.action(QStringLiteral("aLang")));
    for (const auto &[id, language] :
         {std::pair{"aRUSLang", int(liRussian)}, std::pair{"aENGLang", int(liEnglish)}}) {
        QAction *action = actions.action(QString::fromLatin1(id));
        action->setCheckable(true);
        languages->addAction(action);
        const int value = language;
        actions.setHandlers(
            QString::fromLatin1(id), [value] { optionsSet().set(&TOptions::language, value); },
            [value](QAction *target) {
                target->setChecked(options().language == value);
                return true;
            });
    }
    actions.setHandlers(
        QStringLiteral("aRestoreDefSettings"), [this] { restoreDefaults(); },
        [this](QAction *) { return m_window.startupCompleted(); });
}

void SettingsCommands::restoreDefaults()
{
    if (messageBoxes().Ask(&m_window, localized(TextId::MsgRestoreDefaults), false) ==
        TMessageBoxes::mbYes)
        m_window.restoreDefaultSettings();
}
