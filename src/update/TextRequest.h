#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

// A text request: the address, the headers sent with it, the time allowed and how often to try.
struct RIRequest
{
    QString URL;
    QString UserAgent;
    QString AcceptLanguage;
    QString Accept;
    // Milliseconds without progress after which an attempt fails; negative: no limit of ours.
    int ConnectTimeout = -1;
    int Attempts = 1;
    // Milliseconds between two attempts.
    int AttemptPause = 500;
};

struct RIStringResult
{
    bool Failed = true;
    // 200 after a successful request; otherwise the HTTP status of the failed attempt when the
    // server answered, else -1.
    int Code = -1;
    QString Text; // decoded from UTF-8
    bool Empty = true;
};

// One text request over HTTP(S), run asynchronously on the thread that owns it. Redirects are
// followed (never from HTTPS to HTTP); an HTTP error status, a TLS error or a timeout fails the
// attempt. Nothing is read from or written to a cache.
class TTextRequest : public QObject
{
    Q_OBJECT

public:
    TTextRequest(QNetworkAccessManager &network, RIRequest request, QObject *parent = nullptr);
    ~TTextRequest() override;

    void start();

signals:
    // Once, after the last attempt.
    void finished(const RIStringResult &result);

private:
    void attempt();
    void attemptFinished();

    QNetworkAccessManager &m_network;
    RIRequest m_request;
    QPointer<QNetworkReply> m_reply;
    QTimer m_pause;
    int m_attempt = 0;
    RIStringResult m_result;
};

// The headers the update check sends.
[[nodiscard]] RIRequest updateCheckRequest(const QString &url);
