/*
 * Wires the two registry menu actions and runs the start-up registration step. Each command asks a
 * yes/no question and builds a fresh registration from the environment's desktop folders and the
 * executable's path. It then warns of missing tools, and confirms only when all files were
 * written. At start-up, one option marks the first start and is cleared at the end of the step, so
 * its question shows once. A second option, set from that answer, decides whether the registration
 * is renewed.
 */
#include "mainwindow/AssociationCommands.h"

#include "mainwindow/MainActions.h"
#include "mainwindow/MessageBoxes.h"
#include "settings/Language.h"
#include "settings/Options.h"

#include <QAction>
#include <QCoreApplication>

// On this system registering needs no administrator rights and every system version is
// usable, so the checks that guard the commands always pass and their messages never show.
TAssociationCommands::TAssociationCommands(TMainActions &actions, TMessageBoxes &boxes,
                                           QWidget *window)
    : m_boxes(boxes), m_window(window)
{
    actions.setHandlers(QStringLiteral("aAddToRegistry"), [this] { addToRegistry(); });
    actions.setHandlers(QStringLiteral("aDelFromRegistry"), [this] { removeFromRegistry(); });
}

TDesktopRegistration TAssociationCommands::registration() const
{
    return TDesktopRegistration(RDesktopFolders::fromEnvironment(),
                                QCoreApplication::applicationFilePath());
}

// Missing tools are warned about even when the files were done; only the returned flag decides
// whether success is confirmed.
bool TAssociationCommands::report(const RRegistrationReport &report)
{
    if (!report.MissingTools.isEmpty())
        m_boxes.ShowWarning(
            m_window,
            localized(TextId::MsgDesktopToolsMissing).arg(report.MissingTools.join(u", ")));
    return report.FilesDone;
}

void TAssociationCommands::addToRegistry()
{
    if (m_boxes.Ask(m_window, localized(TextId::MsgRegisterQuestion), false) !=
        TMessageBoxes::mbYes)
        return;
    if (report(registration().Register()))
        m_boxes.ShowInformation(m_window, localized(TextId::MsgRegistryChanged));
}

void TAssociationCommands::removeFromRegistry()
{
    if (m_boxes.Ask(m_window, localized(TextId::MsgUnregisterQuestion), false) !=
        TMessageBoxes::mbYes)
        return;
    if (report(registration().Unregister()))
        m_boxes.ShowInformation(m_window, localized(TextId::MsgRegistryChanged));
}

void TAssociationCommands::startupStep()
{
    const bool firstStart = options().possRegisterShowMessage;
    // The answer is stored before the option is read below, so a yes registers during this same
    // start.
    if (firstStart)
        optionsSet().set(&TOptions::autoCheckRegistry,
                         m_boxes.Ask(m_window, localized(TextId::MsgAskRegister), false) ==
                             TMessageBoxes::mbYes);
    if (options().autoCheckRegistry) {
        const RRegistrationReport result = registration().Register();
        // Renewal at later starts is silent; a failure ends it without a message.
        if (firstStart && report(result))
            m_boxes.ShowInformation(m_window, localized(TextId::MsgRegistryChanged));
    }
    // Cleared whatever the outcome, so later starts skip the question and only renew when the
    // option is on.
    optionsSet().set(&TOptions::possRegisterShowMessage, false);
}
