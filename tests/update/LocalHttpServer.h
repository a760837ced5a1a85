#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP server on 127.0.0.1 for the update check's tests. Each path has a canned answer;
// any other path is 404. A path marked silent accepts the connection and never answers.
class LocalHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray location; // for a redirect
        bool silent = false;
    };

    LocalHttpServer();

    [[nodiscard]] QString baseUrl() const; // ends in "/"
    void setAnswer(const QByteArray &path, const Answer &answer) { m_answers.insert(path, answer); }
    // Every request as received: request line and headers.
    [[nodiscard]] const QList<QByteArray> &requests() const { return m_requests; }
    [[nodiscard]] qsizetype requestsFor(const QByteArray &path) const;

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
    QList<QByteArray> m_requests;
};
