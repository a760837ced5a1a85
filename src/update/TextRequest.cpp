/*
 * Runs one HTTP GET with retries. start resets the count and calls attempt, which builds a
 * QNetworkRequest from the stored RIRequest and sends it through the shared manager.
 * attemptFinished takes the reply; on failure it either arms the single-shot pause timer, whose
 * timeout calls attempt again, or emits finished. m_reply holds the reply in flight only between
 * attempt and attemptFinished.
 */
#include "update/TextRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

TTextRequest::TTextRequest(QNetworkAccessManager &network, RIRequest request, QObject *parent)
    : QObject(parent), m_network(network), m_request(std::move(request))
{
    // Single-shot, so each failed attempt schedules at most one further attempt.
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &TTextRequest::attempt);
}

TTextRequest::~TTextRequest()
{
    if (m_reply) {
        // Disconnecting first keeps the abort from delivering finished to attemptFinished on an
        // object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void TTextRequest::start()
{
    // Resetting here gives a repeated start the full number of attempts again.
    m_attempt = 0;
    attempt();
}

void TTextRequest::attempt()
{
    ++m_attempt;
    QNetworkRequest request{QUrl(m_request.URL)};
    const auto header = [&request](const char *name, const QString &value) {
        // An empty field adds no header at all.
        if (!value.isEmpty())
            request.setRawHeader(name, value.toUtf8());
    };
    header("User-Agent", m_request.UserAgent);
    header("Accept-Language", m_request.AcceptLanguage);
    header("Accept", m_request.Accept);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // A negative ConnectTimeout sets no transfer timeout on the request.
    if (m_request.ConnectTimeout >= 0)
        request.setTransferTimeout(m_request.ConnectTimeout);
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::finished, this, &TTextRequest::attemptFinished);
}

void TTextRequest::attemptFinished()
{
    // m_reply is cleared before anything else, so the destructor never aborts a reply that has
    // already finished; deleteLater is used because this runs inside the reply's own signal.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError) {
        m_result.Failed = false;
        // Any error-free reply is recorded as 200; the status is not read from it.
        m_result.Code = 200;
        m_result.Text = QString::fromUtf8(reply->readAll());
        m_result.Empty = m_result.Text.isEmpty();
        emit finished(m_result);
        return;
    }
    m_result.Failed = true;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    m_result.Code = status.isValid() ? status.toInt() : -1;
    m_result.Text.clear();
    m_result.Empty = true;
    // With Attempts 2, the first failure has m_attempt 1 < 2 and pauses for a retry, and the
    // second has 2 < 2 false and reports; Attempts 0 or 1 means a single try.
    if (m_attempt < m_request.Attempts) {
        m_pause.start(m_request.AttemptPause);
        return;
    }
    emit finished(m_result);
}

RIRequest updateCheckRequest(const QString &url)
{
    RIRequest request;
    request.URL = url;
    request.UserAgent =
        QStringLiteral("Mozilla/5.0 (Windows NT 10.0) AppleWebKit/537.36 (KHTML, like Gecko) "
                       "Chrome/94.0.4606.81 Safari/537.36");
    request.AcceptLanguage = QStringLiteral("ru-RU,ru;q=0.9,en-US;q=0.8,en;q=0.7");
    request.Accept = QStringLiteral(
        "text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,*/*;q=0.8,"
        "application/signed-exchange;v=b3");
    // 5000 ms without progress fails an attempt; AttemptPause keeps its default of 500 ms.
    request.ConnectTimeout = 5000;
    request.Attempts = 2;
    return request;
}
