#include "legacyrequest.h"

#include "http.h"

using namespace Qt::Literals::StringLiterals;

LegacyRequest::LegacyRequest(HttpClient &client, const QString &address)
    : m_request(client.get(address))
{
    // Nothing awaits the request: the caller polls isDone() instead, so the awaiter that
    // send() hands back is not needed.
    static_cast<void>(m_request->send());
}

LegacyRequest::~LegacyRequest() = default;

bool LegacyRequest::isDone() const
{
    return m_request->isDone();
}

std::optional<QString> LegacyRequest::error() const
{
    if (!m_request->isDone() || !m_request->networkError())
        return std::nullopt;
    const QString &reason = m_request->errorString();
    return reason.isEmpty() ? u"network error"_s : reason;
}

const QString &LegacyRequest::text() const
{
    return m_request->text();
}

const QUrl &LegacyRequest::url() const
{
    return m_request->url();
}
