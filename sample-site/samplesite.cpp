#include "samplesite.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>

using namespace Qt::StringLiterals;

namespace {

const QByteArray htmlType = "text/html; charset=utf-8"_ba;

QHttpServerResponse htmlResponse(
    const QString &page, QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok)
{
    return QHttpServerResponse(htmlType, page.toUtf8(), status);
}

} // namespace

SampleSite::SampleSite(QDate today)
    : m_server(std::make_unique<QHttpServer>())
    , m_today(today)
{
    addRoutes();
}

SampleSite::~SampleSite() = default;

bool SampleSite::listen(quint16 port)
{
    m_port = m_server->listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

quint16 SampleSite::port() const
{
    return m_port;
}

QUrl SampleSite::baseUrl() const
{
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(u"127.0.0.1"_s);
    url.setPort(m_port);
    return url;
}

QDate SampleSite::today() const
{
    return m_today;
}

void SampleSite::setToday(QDate today)
{
    m_today = today;
}

void SampleSite::addRoutes()
{
    using PageFunction = QString (*)(QDate);
    const QList<std::pair<QString, PageFunction>> pages {
        { u"/dbg/results/megamillions"_s, &SamplePages::megaMillionsPage },
        { u"/dbg/results/powerball"_s, &SamplePages::powerballPage },
        { u"/lotto"_s, &SamplePages::lottoPage },
        { u"/cash4Life"_s, &SamplePages::cash4LifePage },
        { u"/fantasy5"_s, &SamplePages::fantasy5Page },
        { u"/jackpotTriplePlay"_s, &SamplePages::jackpotTriplePlayPage },
        { u"/pick2"_s, [](QDate today) { return SamplePages::pickPage(2, today); } },
        { u"/pick3"_s, [](QDate today) { return SamplePages::pickPage(3, today); } },
        { u"/pick4"_s, [](QDate today) { return SamplePages::pickPage(4, today); } },
        { u"/pick5"_s, [](QDate today) { return SamplePages::pickPage(5, today); } },
    };
    for (const auto &[path, function] : pages) {
        const PageFunction generate = function;
        m_server->route(path, [this, generate] { return htmlResponse(generate(m_today)); });
    }

    m_server->setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        responder.write(SamplePages::notFoundPage(request.url().path(), m_today).toUtf8(), htmlType,
            QHttpServerResponder::StatusCode::NotFound);
    });
}
