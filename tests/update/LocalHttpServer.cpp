/*
 * Serves canned HTTP answers on the loopback address. The constructor listens and hands each
 * accepted socket to serve. serve buffers bytes until a request head is complete, logs the head
 * and writes the answer set for its path, or a 404. requestsFor counts logged heads by path.
 */
#include "LocalHttpServer.h"

#include <QTcpSocket>

LocalHttpServer::LocalHttpServer()
{
    // No port is given, so the system picks a free one; baseUrl reads it back through serverPort.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // Parenting each socket to the server ties the socket's lifetime to the server's.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QString LocalHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/pub/TVN/").arg(m_server.serverPort());
}

qsizetype LocalHttpServer::requestsFor(const QByteArray &path) const
{
    qsizetype count = 0;
    for (const QByteArray &request : m_requests) {
        // The trailing space after the path keeps "/a" from also counting requests for "/ab".
        if (request.startsWith("GET " + path + " "))
            ++count;
    }
    return count;
}

void LocalHttpServer::serve(QTcpSocket *socket)
{
    // A partial head is kept in a dynamic property on the socket between readyRead calls.
    QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("received", received);
        return;
    }
    // Only the bytes after the blank line stay buffered; no request body is ever read.
    socket->setProperty("received", received.mid(end + 4));
    const QByteArray head = received.left(end);
    m_requests << head;
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray path = requestLine.value(1);
    const auto found = m_answers.constFind(path);
    const Answer answer = found == m_answers.cend() ? Answer{404, "not here", {}, false} : *found;
    // A silent answer writes nothing and leaves the connection open, so the client can only time
    // out.
    if (answer.silent)
        return;
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
    if (!answer.location.isEmpty())
        response += "Location: " + answer.location + "\r\n";
    response += "Content-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body;
    socket->write(response);
}
