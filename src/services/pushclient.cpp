/*
 * Brings events from other threads to the one that made the client. The raise methods queue a call
 * on m_context, so delivery runs in that object's thread; the token and the handler lists have no
 * lock and must be used from there alone. Delivery takes the handler ids first, then looks each
 * handler up again just before calling it.
 */
#include "pushclient.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>

namespace {

template<typename Handlers>
void removeHandler(Handlers &handlers, PushClient::HandlerId id)
{
    std::erase_if(handlers, [id](const auto &entry) { return entry.first == id; });
}

/** The handler registered under @p id now, if any: a handler may remove others while it runs. */
template<typename Handlers>
auto findHandler(const Handlers &handlers, PushClient::HandlerId id)
{
    const auto it = std::find_if(handlers.begin(), handlers.end(), [id](const auto &entry) { return entry.first == id; });
    // Returns a copy, so a handler that removes itself stays alive until it returns; an unknown id
    // gives an empty function, which tests false.
    return it == handlers.end() ? decltype(it->second)() : it->second;
}

template<typename Handlers>
std::vector<PushClient::HandlerId> handlerIds(const Handlers &handlers)
{
    std::vector<PushClient::HandlerId> ids;
    for (const auto &entry : handlers)
        ids.push_back(entry.first);
    return ids;
}

} // namespace

PushClient::PushClient()
    : m_context(std::make_unique<QObject>())
{
}

// Calls still queued to the QObject are dropped with it, so none runs on a destroyed client.
PushClient::~PushClient() = default;

PushClient::HandlerId PushClient::addTokenReceived(TokenHandler handler)
{
    const HandlerId id = m_nextHandler++;
    m_tokenHandlers.emplace_back(id, std::move(handler));
    // Queued rather than called directly, so the caller has the id before the handler runs. The
    // handler is looked up and m_token read only at that later moment.
    if (!m_token.isEmpty()) {
        QMetaObject::invokeMethod(
            m_context.get(),
            [this, id] {
                if (const TokenHandler handler = findHandler(m_tokenHandlers, id))
                    handler(*this, TokenReceivedEvent{m_token});
            },
            Qt::QueuedConnection);
    }
    return id;
}

void PushClient::removeTokenReceived(HandlerId handler)
{
    removeHandler(m_tokenHandlers, handler);
}

PushClient::HandlerId PushClient::addMessageReceived(MessageHandler handler)
{
    const HandlerId id = m_nextHandler++;
    m_messageHandlers.emplace_back(id, std::move(handler));
    return id;
}

void PushClient::removeMessageReceived(HandlerId handler)
{
    removeHandler(m_messageHandlers, handler);
}

void PushClient::subscribe(const QString &)
{
}

void PushClient::raiseTokenReceived(const QString &token)
{
    QMetaObject::invokeMethod(m_context.get(), [this, token] { deliverToken(token); }, Qt::QueuedConnection);
}

void PushClient::raiseMessageReceived(PushMessage message)
{
    QMetaObject::invokeMethod(
        m_context.get(), [this, message = std::move(message)] { deliverMessage(message); }, Qt::QueuedConnection);
}

void PushClient::deliverToken(const QString &token)
{
    // Stored before the handlers run: one added during the loop is not among the ids already
    // taken, but addTokenReceived() then sees this token and queues a delivery.
    m_token = token;
    const TokenReceivedEvent event{token};
    for (const HandlerId id : handlerIds(m_tokenHandlers)) {
        if (const TokenHandler handler = findHandler(m_tokenHandlers, id))
            handler(*this, event);
    }
}

void PushClient::deliverMessage(const PushMessage &message)
{
    const MessageReceivedEvent event{message};
    // A handler added during the loop first gets the next message; one removed by an earlier
    // handler is skipped.
    for (const HandlerId id : handlerIds(m_messageHandlers)) {
        if (const MessageHandler handler = findHandler(m_messageHandlers, id))
            handler(*this, event);
    }
}
