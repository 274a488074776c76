#pragma once

#include "samplepages.h"

#include <QDate>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QUrl>

#include <memory>

class QHttpServer;
class QTcpServer;

/**
 * @brief The bundled sample site: one loopback web server that serves the Illinois results pages
 * and the Florida game pages and range search, generated for the site's notion of today.
 *
 * Paths: "/dbg/results/megamillions", "/dbg/results/powerball", "/lotto", "/cash4Life", "/fantasy5",
 * "/jackpotTriplePlay", "/pick2" to "/pick5" and "/site/winningNumberSearch". Every other path
 * gets a 404 page. Pages are text/html in UTF-8.
 */
class SampleSite
{
public:
    explicit SampleSite(QDate today = QDate::currentDate());
    ~SampleSite();
    Q_DISABLE_COPY_MOVE(SampleSite)

    /**
     * @brief Serves HTTPS with @p certificate and @p key instead of plain HTTP; call it before
     * listen(). Clients must trust the certificate themselves.
     */
    void setTls(const QSslCertificate &certificate, const QSslKey &key);
    /** @brief TCP connections accepted so far (each one is one TLS handshake when serving HTTPS). */
    [[nodiscard]] int connectionCount() const;

    /** @brief Starts listening on 127.0.0.1 only; @p port 0 takes any free port. */
    [[nodiscard]] bool listen(quint16 port = 0);
    /** @brief The port listened on, 0 before a successful listen(). */
    [[nodiscard]] quint16 port() const;
    /** @brief "http://127.0.0.1:PORT" ("https://" with TLS), the base address for the app's site overrides. */
    [[nodiscard]] QUrl baseUrl() const;

    [[nodiscard]] QDate today() const;
    /** @brief Changes the date the pages are generated for; takes effect with the next request. */
    void setToday(QDate today);

private:
    void addRoutes();

    std::unique_ptr<QHttpServer> m_server;
    QTcpServer *m_listener = nullptr; // owned by m_server
    int *m_accepted = nullptr; // the listener's count
    QSslConfiguration m_tlsConfiguration;
    bool m_tls = false;
    QDate m_today;
    quint16 m_port = 0;
};
