/*
 * Answers at most one request per connection with a canned response, over plain TCP or TLS.
 * accept() hands sockets to serve(), which gathers bytes up to the blank line after the headers,
 * records the request target and calls answer() to play the routed behaviour. The socket's "open"
 * property links answer() with the disconnect handler, which counts a close as abandoned while it
 * is true. Call listen() or listenTls() before baseUrl(), since the port is chosen then.
 */
#include "testserver.h"

#include <QFile>
#include <QPointer>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

TestServer::TestServer(QObject *parent)
    : QObject(parent)
    , m_server(std::make_unique<QTcpServer>())
{
}

void TestServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++m_connections;
        serve(socket);
    }
}

void TestServer::route(const QByteArray &path, Response response)
{
    m_routes.insert(path, std::move(response));
}

bool TestServer::listen()
{
    // Connects to the current m_server, so a TLS server has to be in place before this. Port 0
    // lets the system pick a free port, which keeps parallel test runs apart.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &TestServer::accept);
    return m_server->listen(QHostAddress::LocalHost, 0);
}

bool TestServer::listenTls()
{
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(testCertificate());
    configuration.setPrivateKey(QSslKey(testData(u"tls/localhost.key"_s), QSsl::Rsa));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    m_server = std::move(server);
    m_tls = true;
    return listen();
}

QUrl TestServer::baseUrl() const
{
    return QUrl(u"%1://127.0.0.1:%2"_s.arg(m_tls ? u"https"_s : u"http"_s).arg(port()));
}

QSslCertificate testCertificate()
{
    return QSslCertificate(testData(u"tls/localhost.crt"_s));
}

void TestServer::serve(QTcpSocket *socket)
{
    auto *buffer = new QByteArray;
    auto *answered = new bool(false);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, answered] {
        buffer->append(socket->readAll());
        // Headers may arrive in pieces, so nothing happens until the blank line is in the buffer;
        // answered then keeps later bytes from causing a second answer.
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0 || *answered)
            return;
        *answered = true;
        // "GET /old?x=1 HTTP/1.1" gives "/old?x=1"; value(1) yields an empty target instead of
        // failing when the line has no space.
        const QByteArray requestLine = buffer->left(buffer->indexOf("\r\n"));
        const QList<QByteArray> parts = requestLine.split(' ');
        const QByteArray target = parts.value(1);
        m_requests.append(target);
        Q_EMIT requestReceived(target);
        // answer() may abort the socket, and the disconnect handler then frees buffer and answered
        // during this call, so neither may be used after it.
        answer(socket, target);
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, buffer, answered] {
        if (socket->property("open").toBool()) {
            ++m_abandoned;
            Q_EMIT connectionAbandoned();
        }
        delete buffer;
        delete answered;
        socket->deleteLater();
    });
}

void TestServer::answer(QTcpSocket *socket, const QByteArray &target)
{
    const QByteArray path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
    const auto it = m_routes.constFind(path);
    const Response response = it != m_routes.constEnd()
        ? *it
        : Response{404, "<!DOCTYPE html><html><body><h1>Not Found</h1></body></html>"};

    // "open" marks a connection the server still owes an answer; the client closing it then
    // is an abandoned request.
    socket->setProperty("open", true);

    // A negative length leaves out Content-Length, so only the end of the connection can end the
    // body; Trickle relies on this.
    const auto head = [response](qint64 length) {
        QByteArray text = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
        text += "Content-Type: " + response.contentType + "\r\n";
        if (length >= 0)
            text += "Content-Length: " + QByteArray::number(length) + "\r\n";
        for (const auto &[name, value] : response.headers)
            text += name + ": " + value + "\r\n";
        text += "Connection: close\r\n\r\n";
        return text;
    };

    QPointer<QTcpSocket> guarded(socket);
    const auto send = [guarded, response, head] {
        if (!guarded)
            return;
        QTcpSocket *socket = guarded;
        switch (response.behaviour) {
        case Behaviour::Answer:
            socket->write(head(response.body.size()) + response.body);
            // Cleared before closing, or the disconnect handler would count this answered request
            // as abandoned.
            socket->setProperty("open", false);
            socket->disconnectFromHost();
            break;
        case Behaviour::Stall:
            break;
        case Behaviour::Trickle: {
            socket->write(head(-1));
            auto *timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
            timer->start(50);
            break;
        }
        case Behaviour::ResetMidBody:
            // Promises the full length but sends half: 200,000 bytes announced, 100,000 written.
            // flush() comes before abort(), which discards whatever is still buffered.
            socket->write(head(response.body.size()) + response.body.left(response.body.size() / 2));
            socket->flush();
            socket->setProperty("open", false);
            socket->abort();
            break;
        case Behaviour::CloseAtOnce:
            socket->setProperty("open", false);
            socket->abort();
            break;
        }
    };
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, socket, send);
    else
        send();
}

QByteArray testData(const QString &relativePath)
{
    QFile file(QStringLiteral(LOTTERY_TEST_DATA_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test data %s", qPrintable(relativePath));
    return file.readAll();
}
