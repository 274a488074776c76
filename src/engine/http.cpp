/*
 * Runs one GET from send() to the resumption of the waiting routine. start() either fails on the
 * spot or hands the request to Qt and watches its size and duration. Success, Qt errors and local
 * limits all end in complete(), which does its work once and settles the results before it queues
 * the resumption. HttpClient builds the requests, rewriting their addresses first, and must
 * outlive them because they keep a reference to it.
 */
#include "http.h"

#include "debuglog.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Errors that Qt reports for a whole response with an error status: the body was received.
bool isStatusError(QNetworkReply::NetworkError error)
{
    // These are Qt's enum values, not HTTP statuses: a 404 arrives as ContentNotFoundError, 203,
    // in the first range, and a 500 as InternalServerError, 401, in the last.
    const int code = int(error);
    return (code >= 201 && code <= 299) // 4xx content errors (401, 403, 404, 409, 410, ...)
        || error == QNetworkReply::ProtocolInvalidOperationError // 400
        || (code >= 401 && code <= 499); // 5xx server errors
}

} // namespace

QString decodeBody(const QByteArray &body, const QByteArray &contentType)
{
    QByteArray charset;
    for (const QByteArray &part : contentType.split(';')) {
        const QByteArray item = part.trimmed();
        // The parameter name matches in any case. For text/html; Charset="latin1" the second part
        // matches, mid(8) skips the name and equals sign, and the quotes are cut off, leaving
        // latin1.
        if (item.toLower().startsWith("charset=")) {
            charset = item.mid(8).trimmed();
            if (charset.size() >= 2 && (charset.startsWith('"') || charset.startsWith('\'')))
                charset = charset.mid(1, charset.size() - 2);
        }
    }
    QStringDecoder decoder(charset.isEmpty() ? "UTF-8" : charset.constData());
    // A charset that the decoder does not know falls back to UTF-8, so the body still yields text.
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(body);
}

HttpRequest::HttpRequest(HttpClient &client, QUrl url)
    : m_client(client)
    , m_url(std::move(url))
    , m_context(std::make_unique<QObject>())
{
}

HttpRequest::~HttpRequest()
{
    m_context.reset(); // drops every connection before the abort below can signal
    if (m_reply) {
        if (m_reply->isRunning()) {
            qCDebug(lcHttp).noquote() << "abort" << m_url.toDisplayString();
            m_reply->abort();
        }
        // Left to the event loop, since a reply must not be deleted directly while one of its own
        // signals is being delivered.
        m_reply->deleteLater();
    }
}

HttpRequest::Awaiter HttpRequest::send()
{
    start();
    return Awaiter(*this);
}

void HttpRequest::Awaiter::await_suspend(Routine::Handle handle)
{
    // Reached only when the request is not yet done; complete() later takes the handle to resume
    // the routine.
    m_request.m_waiter = handle;
}

void HttpRequest::start()
{
    // A second send() starts nothing new; its awaiter just waits for the same request, or passes
    // straight through when that is done.
    if (m_started)
        return;
    m_started = true;

    const HttpLimits &limits = m_client.limits();
    // Failures found before the reply exists complete the request inside send(), so await_ready()
    // is already true and the routine goes on without suspending.
    if (m_client.isOffline()) {
        failLocally(u"offline"_s);
        return;
    }
    if (!m_url.isValid() || m_url.host().isEmpty()
        || (m_url.scheme() != "https"_L1 && m_url.scheme() != "http"_L1)) {
        failLocally(u"invalid address"_s);
        return;
    }

    QNetworkRequest request(m_url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits.maxRedirects);
    request.setTransferTimeout(limits.inactivityTimeoutMs);
    qCDebug(lcHttp).noquote() << "GET" << m_url.toString(QUrl::FullyEncoded);

    m_reply = m_client.manager().get(request);
    QNetworkReply *reply = m_reply;
    const qint64 cap = limits.maxBodyBytes;

    // A declared length over the cap ends the request early. The progress check below covers
    // responses that declare no length. A body of exactly the cap passes both.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, m_context.get(), [this, reply, cap] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap)
            failLocally(u"body larger than %1 bytes"_s.arg(cap));
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, m_context.get(), [this, cap](qint64 received, qint64) {
        if (received > cap)
            failLocally(u"body larger than %1 bytes"_s.arg(cap));
    });
    QObject::connect(reply, &QNetworkReply::finished, m_context.get(), [this] { complete(); });

    // Unlike the transfer time-out, this timer is not restarted by arriving bytes. As a child of
    // the context object it goes away with the request, and firing after completion has no effect
    // because failLocally() returns at once.
    auto *deadline = new QTimer(m_context.get());
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, m_context.get(), [this, limits] {
        failLocally(u"no complete response within %1 ms"_s.arg(limits.totalTimeoutMs));
    });
    deadline->start(limits.totalTimeoutMs);
}

void HttpRequest::failLocally(const QString &reason)
{
    if (m_done)
        return;
    // Stored before the abort, because complete() runs inside abort() and reads the reason there.
    m_localFailure = reason;
    if (m_reply && m_reply->isRunning()) {
        m_reply->abort(); // emits finished, which completes the request
        if (m_done)
            return;
    }
    complete();
}

void HttpRequest::complete()
{
    if (m_done)
        return;
    m_done = true;

    if (m_reply) {
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        m_status = status.isValid() ? status.toInt() : 0;
        const QNetworkReply::NetworkError error = m_reply->error();
        // A status alone is not enough: a connection lost in the middle of the body has a status
        // too, but its error is no status error, so it counts as a network error and its partial
        // body is not decoded.
        const bool responseObtained = status.isValid() && (error == QNetworkReply::NoError || isStatusError(error));
        m_networkError = !m_localFailure.isEmpty() || !responseObtained;
        if (!m_networkError)
            m_text = decodeBody(m_reply->readAll(), m_reply->rawHeader("Content-Type"));
        // Without a failure of its own, a cancelled reply is Qt's transfer time-out.
        m_errorString = !m_localFailure.isEmpty() ? m_localFailure
                      : error == QNetworkReply::OperationCanceledError
                          ? u"no byte within %1 ms"_s.arg(m_client.limits().inactivityTimeoutMs)
                      : m_networkError ? m_reply->errorString()
                                       : QString();
    } else {
        m_networkError = true;
        m_errorString = m_localFailure;
    }
    if (m_networkError)
        qCDebug(lcHttp).noquote() << "network error" << m_url.toDisplayString() << m_errorString;
    else
        qCDebug(lcHttp).noquote() << "status" << m_status << m_text.size() << "units" << m_url.toDisplayString();

    // Resume from the event loop, never from inside the reply's own signal: the routine may
    // release this request, and with it the reply, as it goes on.
    if (m_waiter) {
        // Taking the handle out of m_waiter means it is resumed once. The request may be destroyed
        // before the queued call is delivered; m_alive has then expired and the routine, perhaps
        // gone as well, is left alone. The lambda therefore captures no pointer to the request.
        Routine::Handle waiter = std::exchange(m_waiter, {});
        RoutineRunner *runner = waiter.promise().runner;
        std::weak_ptr<bool> alive = m_alive;
        QMetaObject::invokeMethod(
            runner->context(),
            [runner, waiter, alive] {
                if (!alive.expired())
                    runner->resume(waiter);
            },
            Qt::QueuedConnection);
    }
}

HttpClient::HttpClient(QNetworkAccessManager &manager, HttpLimits limits)
    : m_manager(manager)
    , m_limits(limits)
{
}

std::unique_ptr<HttpRequest> HttpClient::get(const QString &address)
{
    // The constructor is private and open to this class as a friend, which std::make_unique is
    // not.
    return std::unique_ptr<HttpRequest>(new HttpRequest(*this, resolve(address)));
}

void HttpClient::setSiteOverride(const QString &host, const QUrl &base)
{
    // Stored in lower case to match the lookup in resolve(); a second override for the same host
    // replaces the first.
    m_overrides.insert(host.toLower(), base);
}

QUrl HttpClient::resolve(const QString &address) const
{
    // The address is taken as written: percent-escapes such as "%2F" go out as they are.
    QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::TolerantMode);
    const auto it = m_overrides.constFind(url.host().toLower());
    if (it != m_overrides.constEnd()) {
        // Path and query stay as they are. When the base names no port, port() is -1, which clears
        // the address's own port and leaves the default of the new scheme.
        url.setScheme(it->scheme());
        url.setHost(it->host());
        url.setPort(it->port());
    }
    return url;
}
