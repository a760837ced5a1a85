#include "mainwindow/SettingsCommands.h"

#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MessageBoxes.h"
#include "settings/Language.h"

#include <QAction>

SettingsCommands::SettingsCommands(TMain &window, TMainActions &actions) : m_window(window)
{
    registerAll(actions);
}

void SettingsCommands::registerAll(TMainActions &actions)
{
    actions.setHandlers(QStringLiteral("aLang"), {});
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
