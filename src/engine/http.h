#pragma once

#include "routine.h"

#include <QHash>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QTimer;

/**
 * @brief Limits the client applies to every request; the routines set none of their own.
 */
struct HttpLimits
{
    /** A larger body is dropped and reported as a network error. Real pages reach several MB. */
    qint64 maxBodyBytes = 32 * 1024 * 1024;
    /** No byte received for this long (connecting included) ends the request. */
    int inactivityTimeoutMs = 20'000;
    /** The whole request, body included, must end within this time (a body that trickles). */
    int totalTimeoutMs = 60'000;
    int maxRedirects = 10;
};

class HttpClient;

/**
 * @brief One standard HTTP GET, owned by the routine that created it.
 *
 * `co_await request->send()` sends it and suspends the routine until it has completed. The
 * network-error flag means that no whole HTTP response was obtained (refused, reset, time-out,
 * TLS failure, unsafe redirect, body over the cap); an error status is a response like any
 * other. Destroying the request releases it: a request still in flight is aborted, and the
 * routine it belongs to is never resumed by it.
 */
class HttpRequest
{
public:
    ~HttpRequest();
    HttpRequest(const HttpRequest &) = delete;
    HttpRequest &operator=(const HttpRequest &) = delete;

    class Awaiter
    {
    public:
        explicit Awaiter(HttpRequest &request)
            : m_request(request)
        {
        }
        [[nodiscard]] bool await_ready() const { return m_request.isDone(); }
        void await_suspend(Routine::Handle handle);
        void await_resume() const { }

    private:
        HttpRequest &m_request;
    };

    /** @brief Sends the request; await the result to suspend until it has completed. */
    [[nodiscard]] Awaiter send();

    [[nodiscard]] const QUrl &url() const { return m_url; }
    [[nodiscard]] bool isDone() const { return m_done; }
    [[nodiscard]] bool networkError() const { return m_networkError; }
    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] const QString &errorString() const { return m_errorString; }
    /** @brief The body decoded by the response's charset (UTF-8 by default). */
    [[nodiscard]] const QString &text() const { return m_text; }

private:
    friend class HttpClient;
    HttpRequest(HttpClient &client, QUrl url);

    void start();
    void complete();
    void failLocally(const QString &reason);

    HttpClient &m_client;
    QUrl m_url;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QObject> m_context; // receiver of every connection; dies with the request
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    Routine::Handle m_waiter;
    QString m_text;
    QString m_errorString;
    QString m_localFailure;
    int m_status = 0;
    bool m_started = false;
    bool m_done = false;
    bool m_networkError = false;
};

/**
 * @brief Creates the app's standard requests on the one QNetworkAccessManager.
 *
 * A site override replaces the scheme, host and port of every address of one host, so the
 * screens keep their real addresses while a test or `--demo` serves them from loopback.
 */
class HttpClient
{
public:
    explicit HttpClient(QNetworkAccessManager &manager, HttpLimits limits = {});

    [[nodiscard]] std::unique_ptr<HttpRequest> get(const QString &address);

    /** @brief Sends every request for @p host to @p base (scheme, host and port) instead. */
    void setSiteOverride(const QString &host, const QUrl &base);
    /** @brief The address a request for @p address actually goes to. */
    [[nodiscard]] QUrl resolve(const QString &address) const;

    /**
     * @brief Offline, every request ends at once as a network error without touching the
     * network: for tools that read pages they were handed (fuzzing, benchmarks).
     */
    void setOffline(bool offline) { m_offline = offline; }
    [[nodiscard]] bool isOffline() const { return m_offline; }

    [[nodiscard]] const HttpLimits &limits() const { return m_limits; }
    [[nodiscard]] QNetworkAccessManager &manager() { return m_manager; }

private:
    QNetworkAccessManager &m_manager;
    HttpLimits m_limits;
    QHash<QString, QUrl> m_overrides;
    bool m_offline = false;
};

/** @brief Decodes an HTTP body by the charset of its Content-Type (UTF-8 by default). */
[[nodiscard]] QString decodeBody(const QByteArray &body, const QByteArray &contentType);
