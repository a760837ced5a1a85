/*
 * Connects the main window to the web update check. The constructor binds the Help menu's check
 * action and web-site action. startupStep may ask its one-time question and start a quiet check,
 * and checkNow starts an interactive one. Each check is a TWebUpdate held in m_check. This object
 * serves as its TUpdateUi, so the check's information, questions, download link and window closing
 * come back through the overrides here as message boxes over the window, browser calls and a close
 * request. Starting a check destroys any earlier one first.
 */
#include "mainwindow/UpdateCommands.h"

#include "mainwindow/Browser.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MessageBoxes.h"
#include "mainwindow/UiTexts.h"
#include "settings/Language.h"
#include "settings/Options.h"
#include "settings/SettingsSchema.h"
#include "update/UpdateFiles.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

const QUrl WebSite(QStringLiteral("https://tolvane.org/"));

} // namespace

TUpdateCommands::TUpdateCommands(TMainActions &actions, TMainStatusBar &statusBar,
                                 TMessageBoxes &boxes, TBrowser &browser, QWidget *window)
    : m_statusBar(statusBar), m_boxes(boxes), m_browser(browser), m_window(window)
{
    actions.setHandlers(QStringLiteral("aCheckUpdate"), [this] { checkNow(); });
    actions.setHandlers(QStringLiteral("aWebSite"), [this] { m_browser.openUrl(WebSite); });
}

TUpdateCommands::~TUpdateCommands() = default;

void TUpdateCommands::startupStep()
{
    if (options().possAutoUpdateShowMessage) {
        const bool yes = m_boxes.Ask(m_window, localized(TextId::MsgAskAutoCheckUpdate), false) ==
                         TMessageBoxes::mbYes;
        optionsSet().set(&TOptions::autoCheckUpdate, yes);
        // Clearing the flag after the answer is stored keeps the question from being asked at any
        // later start.
        optionsSet().set(&TOptions::possAutoUpdateShowMessage, false);
    }
    if (options().autoCheckUpdate)
        startCheck(false);
}

void TUpdateCommands::checkNow()
{
    // The message panel's text is kept here and put back once startCheck returns, so the searching
    // text only stands in for it meanwhile.
    const QString previous = m_statusBar.panelText(TMainStatusBar::MessagePanel);
    m_statusBar.showProgress(localized(TextId::StatusSearchingNewVersion));
    startCheck(true);
    m_statusBar.showMessage(previous);
}

void TUpdateCommands::startCheck(bool interactive)
{
    // The earlier check is destroyed before the new one is built, so at most one check is held at
    // a time.
    m_check.reset();
    m_check = std::make_unique<TWebUpdate>(
        QString::number(ProgramBuild), interactive, applicationTitle(), options().language,
        QString::fromLatin1(InfoFileEnName), QString::fromLatin1(InfoFileRuName),
        QString::fromLatin1(VersionFileName), updateBaseUrl(), *this, m_timings);
    // A check that has told its result is done; one that closes the window goes with it.
    QObject::connect(m_check.get(), &TWebUpdate::finished, m_window, [this] {
        // The check emits finished itself, so it is released and deleted through the event loop
        // rather than destroyed inside its own signal. The null test keeps an emptied pointer from
        // being released.
        if (m_check)
            m_check.release()->deleteLater();
    });
}

// The caption the check passes is not used; the box is shown over the window with the text alone.
void TUpdateCommands::showUpdateInformation(const QString &, const QString &text)
{
    m_boxes.ShowInformation(m_window, text);
}

bool TUpdateCommands::askUpdateDownload(const QString &, const QString &text)
{
    return m_boxes.Ask(m_window, text, false) == TMessageBoxes::mbYes;
}

void TUpdateCommands::openUpdateDownload(const QUrl &url)
{
    m_browser.openUrl(url);
}

void TUpdateCommands::closeMainWindow()
{
    m_window->close();
}
