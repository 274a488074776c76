#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QObject;

/** @brief The push client holds a registration token for this installation. */
struct TokenReceivedEvent
{
    QString token;
};

/** @brief A push message as it arrived. */
struct PushMessage
{
    /** @brief Who sent it; empty when the message names no sender. */
    QString from;
    QString topic;
    QByteArray data;
};

/** @brief A push message has arrived. */
struct MessageReceivedEvent
{
    PushMessage message;
};

/**
 * @brief The push-messaging client: token-received and message-received events, and
 * subscription to a topic by name.
 *
 * Events always reach their handlers on the thread that made the client (the main thread),
 * from its event loop, whatever thread the backend works in. A handler removed before an
 * event is delivered does not get it. A token handler added while the client holds a token
 * gets that token too, so a late listener still learns it.
 *
 * This class alone is the client with no push service behind it (no broker configured): it
 * raises no events and its subscriptions go nowhere. Backends derive from it.
 */
class PushClient
{
public:
    using HandlerId = quint64;
    using TokenHandler = std::function<void(PushClient &sender, const TokenReceivedEvent &event)>;
    using MessageHandler = std::function<void(PushClient &sender, const MessageReceivedEvent &event)>;

    PushClient();
    virtual ~PushClient();
    PushClient(const PushClient &) = delete;
    PushClient &operator=(const PushClient &) = delete;

    [[nodiscard]] HandlerId addTokenReceived(TokenHandler handler);
    void removeTokenReceived(HandlerId handler);
    [[nodiscard]] HandlerId addMessageReceived(MessageHandler handler);
    void removeMessageReceived(HandlerId handler);
    /** @brief Handlers of both events that are registered now. */
    [[nodiscard]] qsizetype handlerCount() const { return qsizetype(m_tokenHandlers.size() + m_messageHandlers.size()); }

    /** @brief Joins @p topic; it completes in the background and its outcome is not reported. */
    virtual void subscribe(const QString &topic);

protected:
    /** @brief Raises the token event; callable from any thread. */
    void raiseTokenReceived(const QString &token);
    /** @brief Raises the message event; callable from any thread. */
    void raiseMessageReceived(PushMessage message);

private:
    void deliverToken(const QString &token);
    void deliverMessage(const PushMessage &message);

    std::unique_ptr<QObject> m_context; // lives in the main thread; events are queued to it
    std::vector<std::pair<HandlerId, TokenHandler>> m_tokenHandlers;
    std::vector<std::pair<HandlerId, MessageHandler>> m_messageHandlers;
    QString m_token;
    HandlerId m_nextHandler = 1;
};
