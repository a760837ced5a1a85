/*
 * Drives one update check as a chain of callbacks. The constructor arms the single-shot timer;
 * onTimer requests the version file; versionFileArrived compares builds and requests the change
 * list. changeListArrived hands on to tellNewVersion, and show reports through TUpdateUi and emits
 * finished. After the user accepts a download, the same timer is re-armed with m_closing set, so
 * its next timeout closes the main window instead of fetching. At most one TTextRequest is held in
 * m_request.
 */
#include "update/WebUpdate.h"

#include "update/UpdateFiles.h"
#include "update/UpdateMessage.h"

#include <QCoreApplication>

TWebUpdate::TWebUpdate(const QString &Build, bool Interactive, const QString &Caption, int Language,
                       const QString &InfoFileEn, const QString &InfoFileRu,
                       const QString &VersionFile, const QString &BaseURL, TUpdateUi &ui,
                       const RUpdateTimings &timings, QObject *parent)
    : QObject(parent), m_build(Build), m_interactive(Interactive),
      m_caption(Caption.isEmpty() ? QCoreApplication::applicationName() : Caption),
      m_language(Language), m_infoFileEn(InfoFileEn), m_infoFileRu(InfoFileRu),
      m_versionFile(VersionFile), m_baseUrl(BaseURL), m_ui(ui), m_timings(timings)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TWebUpdate::onTimer);
    m_timer.start(m_timings.startDelay);
}

// The request goes first: it holds replies of the network manager.
TWebUpdate::~TWebUpdate()
{
    m_timer.stop();
    m_request.reset();
}

void TWebUpdate::onTimer()
{
    m_timer.stop();
    // m_closing is set only after the download page was opened.
    if (m_closing) {
        m_ui.closeMainWindow();
        return;
    }
    request(m_baseUrl + m_versionFile, &TWebUpdate::versionFileArrived);
}

void TWebUpdate::request(const QString &url, void (TWebUpdate::*done)(const RIStringResult &))
{
    RIRequest request = updateCheckRequest(url);
    // The check's own timings replace the defaults from updateCheckRequest.
    request.ConnectTimeout = m_timings.connectTimeout;
    request.Attempts = m_timings.attempts;
    request.AttemptPause = m_timings.attemptPause;
    // The previous request may be the one whose signal is being delivered.
    if (m_request)
        m_request.release()->deleteLater();
    // The new request has no QObject parent; m_request owns it, and the destructor resets it.
    m_request = std::make_unique<TTextRequest>(m_network, request);
    connect(m_request.get(), &TTextRequest::finished, this, done);
    m_request->start();
}

void TWebUpdate::versionFileArrived(const RIStringResult &result)
{
    if (result.Failed || result.Empty) {
        show(serverNotReachableMessage(m_interactive, m_language));
        return;
    }
    const RVersionFile version = parseVersionFile(result.Text);
    // A build text that is not a number reads as 0. For example, ours "1500" against a server's
    // 1501 is older, while a version file whose first line was unreadable (build 0) is never
    // newer.
    if (m_build.toLongLong() >= version.build) {
        show(noUpdateMessage(m_interactive, m_language));
        return;
    }
    m_newName = version.name;
    m_hasDownload = version.hasDownload;
    if (m_hasDownload)
        m_downloadUrl = m_baseUrl + version.downloadPath;
    // Language 0 selects the Russian change list, any other value the English one.
    request(m_baseUrl + (m_language == 0 ? m_infoFileRu : m_infoFileEn),
            &TWebUpdate::changeListArrived);
}

void TWebUpdate::changeListArrived(const RIStringResult &result)
{
    // A failed or empty change list is not an error; the message is built without it.
    if (!result.Failed && !result.Empty)
        m_changeList = result.Text;
    tellNewVersion();
}

void TWebUpdate::tellNewVersion()
{
    const RUpdateMessage message =
        newVersionMessage(m_newName, m_changeList, m_hasDownload, m_language);
    // Only a download question asked before closing reaches the user as a question; every other
    // kind goes through show.
    if (message.kind != RUpdateMessage::Question || m_closing) {
        show(message);
        return;
    }
    // Answering No ends the check and leaves the window open.
    if (!m_ui.askUpdateDownload(m_caption, message.text)) {
        emit finished();
        return;
    }
    m_ui.openUpdateDownload(QUrl(m_downloadUrl));
    m_closing = true;
    // onTimer closes the window after closeDelay; finished is not emitted on this path.
    m_timer.start(m_timings.closeDelay);
}

void TWebUpdate::show(const RUpdateMessage &message)
{
    // A None message shows nothing but still emits finished.
    if (message.kind == RUpdateMessage::Information && !m_closing)
        m_ui.showUpdateInformation(m_caption, message.text);
    emit finished();
}
