/*
 * Registers the Settings menu commands. "aLang" gets empty handlers, and restoring the defaults is
 * enabled only once `m_startupCompleted` returns true. The restore callback runs only after the
 * user answers Yes.
 */
#include "mainwindow/SettingsCommands.h"

#include "mainwindow/MainActions.h"
#include "mainwindow/MessageBoxes.h"
#include "settings/Language.h"

#include <QAction>

SettingsCommands::SettingsCommands(TMainActions &actions, TMessageBoxes &boxes, QWidget *window,
                                   std::function<bool()> startupCompleted,
                                   std::function<void()> restore)
    : m_boxes(boxes), m_window(window), m_startupCompleted(std::move(startupCompleted)),
      m_restore(std::move(restore))
{
    registerAll(actions);
}

void SettingsCommands::registerAll(TMainActions &actions)
{
    actions.setHandlers(QStringLiteral("aLang"), {});
    actions.setHandlers(
        QStringLiteral("aRestoreDefSettings"), [this] { restoreDefaults(); },
        [this](QAction *) { return m_startupCompleted(); });
}

void SettingsCommands::restoreDefaults()
{
    // The question's default is No, and any answer other than Yes leaves the settings as they are.
    if (m_boxes.Ask(m_window, localized(TextId::MsgRestoreDefaults), false) == TMessageBoxes::mbYes)
        m_restore();
}
