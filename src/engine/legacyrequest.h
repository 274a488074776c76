#pragma once

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class HttpClient;
class HttpRequest;

/**
 * @brief The legacy request object: a GET that starts when it is made and is polled, not awaited.
 *
 * A routine waits for it with `co_await WaitUntil(...)` on isDone(), which the runner tests once
 * per frame. Once it is done, error() holds a text when no response could be obtained (refused,
 * reset, time-out, body over the cap) and text() holds the body otherwise; an error status is a
 * response like any other. It goes through the app's HttpClient, with its limits and site
 * overrides, over HTTPS or plain HTTP.
 *
 * There is no release call: dropping the object releases the request, and a request still in
 * flight is aborted.
 */
class LegacyRequest
{
public:
    LegacyRequest(HttpClient &client, const QString &address);
    ~LegacyRequest();
    LegacyRequest(const LegacyRequest &) = delete;
    LegacyRequest &operator=(const LegacyRequest &) = delete;

    /** @brief The done flag: set once the request has completed, successfully or not. */
    [[nodiscard]] bool isDone() const;
    /** @brief The error text, present only when the request is done and no response came. */
    [[nodiscard]] std::optional<QString> error() const;
    /** @brief The response body as text; empty until done, and on an error. */
    [[nodiscard]] const QString &text() const;
    /** @brief The address the request went to (after any site override). */
    [[nodiscard]] const QUrl &url() const;

private:
    std::unique_ptr<HttpRequest> m_request;
};
