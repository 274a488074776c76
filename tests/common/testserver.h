#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QSslCertificate>
#include <QUrl>

#include <memory>

#include <functional>

class QTcpSocket;

/**
 * @brief A small HTTP/1.1 server on loopback for tests: canned responses per path, and the
 * faults a real network has (no answer, a body that trickles, a reset in the middle).
 */
class TestServer : public QObject
{
    Q_OBJECT
public:
    enum class Behaviour {
        Answer,        // the whole response at once
        Stall,         // accept and never answer
        Trickle,       // headers, then one byte of body every 50 ms, forever
        ResetMidBody,  // headers and half the body, then the connection is reset
        CloseAtOnce,   // close the connection without a byte
    };

    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
        QList<std::pair<QByteArray, QByteArray>> headers;
        Behaviour behaviour = Behaviour::Answer;
        int delayMs = 0;
    };

    explicit TestServer(QObject *parent = nullptr);

    /** @brief Serves @p response for requests whose path (without query) is @p path. */
    void route(const QByteArray &path, Response response);
    /** @brief Serves a page with status 200. */
    void page(const QByteArray &path, const QByteArray &body) { route(path, {200, body}); }

    [[nodiscard]] bool listen();
    /** @brief Listens for TLS with tests/data/tls/localhost.crt, a self-signed certificate for 127.0.0.1. */
    [[nodiscard]] bool listenTls();
    [[nodiscard]] quint16 port() const { return m_server->serverPort(); }
    [[nodiscard]] QUrl baseUrl() const;

    /** @brief Request targets (path and query as sent), in order of arrival. */
    [[nodiscard]] const QList<QByteArray> &requests() const { return m_requests; }
    /** @brief Connections that the client closed before the server had answered them. */
    [[nodiscard]] int abandonedConnections() const { return m_abandoned; }
    [[nodiscard]] int connections() const { return m_connections; }

Q_SIGNALS:
    void requestReceived(const QByteArray &target);
    void connectionAbandoned();

private:
    void accept();
    void serve(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QByteArray &target);

    std::unique_ptr<QTcpServer> m_server;
    QHash<QByteArray, Response> m_routes;
    QList<QByteArray> m_requests;
    bool m_tls = false;
    int m_abandoned = 0;
    int m_connections = 0;
};

Q_DECLARE_METATYPE(TestServer::Response)

/** @brief The certificate of TestServer::listenTls(), for a client that is to trust it. */
[[nodiscard]] QSslCertificate testCertificate();

/** @brief The contents of a test data file (tests/data/...). */
[[nodiscard]] QByteArray testData(const QString &relativePath);
