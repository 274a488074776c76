/*
 * Answers HTTP or HTTPS requests on the loopback address with pages that SamplePages builds for a
 * settable date. The constructor registers the routes, listen() then attaches a counting TCP or
 * TLS listener, and from there the route handlers answer. They read m_today when a request
 * arrives, so no page is stored. The winning-number search passes its raw query through
 * parseSearch, which yields either a game with two dates or an error that becomes a 400 page.
 */
#include "samplesite.h"

#include "floridaformat.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QStringList>
#include <QSslServer>
#include <QTcpServer>

using namespace Qt::StringLiterals;

namespace {

const QByteArray htmlType = "text/html; charset=utf-8"_ba;

QHttpServerResponse htmlResponse(
    const QString &page, QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok)
{
    return QHttpServerResponse(htmlType, page.toUtf8(), status);
}

// A listener, plain or TLS, that counts the connections it accepts.
template<typename Server>
class CountingListener final : public Server
{
public:
    using Server::Server;
    int accepted = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // Counts before the base class takes over the descriptor, so a TLS connection is included
        // even when its handshake fails later.
        ++accepted;
        Server::incomingConnection(descriptor);
    }
};

// The longest window the winning-number search answers.
constexpr qint64 longestSearchDays = 366;

// What a winning-number search asks for; a non-empty error when the query cannot be answered.
struct Search
{
    QString game;
    QDate from;
    QDate to;
    QString error;
};

// A date as the search form takes it: month/day/year, the year with four digits.
QDate searchDate(const QString &text)
{
    const QStringList parts = text.split(u'/');
    // Sizes are checked before any part is converted: "1/5/2024" and "01/05/2024" both pass, while
    // "01/05/24" gives an invalid date because its year has two digits.
    if (parts.size() != 3 || parts[0].size() > 2 || parts[1].size() > 2 || parts[2].size() != 4)
        return {};
    bool month = false;
    bool day = false;
    bool year = false;
    const QDate date(parts[2].toInt(&year), parts[0].toInt(&month), parts[1].toInt(&day));
    return month && day && year ? date : QDate();
}

// Reads the query as it came over the wire, so that the "%2F" in the dates are decoded exactly once.
Search parseSearch(const QString &rawQuery)
{
    QHash<QString, QString> values;
    for (const QString &pair : rawQuery.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        const QString key = equals < 0 ? pair : pair.left(equals);
        QString value = equals < 0 ? QString() : pair.mid(equals + 1);
        // The plus signs must go before the percent decoding. "a+b%2Bc" then yields "a b+c"; the
        // other way round, the encoded plus would turn into a space too.
        value.replace(u'+', u' ');
        // The first value of a repeated key wins. Keys are compared as they arrive, without
        // percent decoding.
        if (!values.contains(key))
            values.insert(key, QUrl::fromPercentEncoding(value.toUtf8()));
    }

    Search search;
    search.game = values.value(u"gameNameIn"_s);
    const QString type = values.value(u"searchTypeIn"_s);
    if (type == u"range"_s) {
        search.from = searchDate(values.value(u"fromDateIn"_s));
        search.to = searchDate(values.value(u"toDateIn"_s));
    } else if (type == u"date"_s) {
        // A single day becomes a range with equal ends, so the checks below and the results page
        // need no second case.
        search.from = search.to = searchDate(values.value(u"singleDateIn"_s));
    } else {
        search.error = u"Please choose a search type."_s;
        return search;
    }
    // The first failing test supplies the message. Validity comes before the span because daysTo()
    // gives 0 for an invalid date, which would pass the limit. The limit is inclusive: 01/01/2024
    // to 01/01/2025 is 366 days and is accepted, one day more is refused.
    if (!FloridaFormat::gameFromSearchName(search.game))
        search.error = u"Please choose a game."_s;
    else if (!search.from.isValid() || !search.to.isValid())
        search.error = u"Please enter the dates as mm/dd/yyyy."_s;
    else if (search.from.daysTo(search.to) > longestSearchDays)
        search.error = u"Please search at most one year at a time."_s;
    return search;
}

} // namespace

SampleSite::SampleSite(QDate today)
    : m_server(std::make_unique<QHttpServer>())
    , m_today(today)
{
    addRoutes();
}

SampleSite::~SampleSite() = default;

void SampleSite::setTls(const QSslCertificate &certificate, const QSslKey &key)
{
    m_tlsConfiguration = QSslConfiguration::defaultConfiguration();
    m_tlsConfiguration.setLocalCertificate(certificate);
    m_tlsConfiguration.setPrivateKey(key);
    m_tls = true;
}

int SampleSite::connectionCount() const
{
    return m_accepted ? *m_accepted : 0;
}

bool SampleSite::listen(quint16 port)
{
    QTcpServer *listener = nullptr;
    if (m_tls) {
        auto *tls = new CountingListener<QSslServer>(m_server.get());
        tls->setSslConfiguration(m_tlsConfiguration);
        m_accepted = &tls->accepted;
        listener = tls;
    } else {
        auto *plain = new CountingListener<QTcpServer>(m_server.get());
        m_accepted = &plain->accepted;
        listener = plain;
    }
    if (!listener->listen(QHostAddress::LocalHost, port)) {
        // The pointer refers to a field inside the listener, so it is cleared along with the
        // listener; connectionCount() then reports 0 instead of reading freed memory.
        m_accepted = nullptr;
        delete listener;
        return false;
    }
    m_server->bind(listener);
    m_listener = listener;
    // With port 0 the system picks the number, so it is read back from the listener rather than
    // copied from the argument.
    m_port = listener->serverPort();
    return m_port != 0;
}

quint16 SampleSite::port() const
{
    return m_port;
}

QUrl SampleSite::baseUrl() const
{
    QUrl url;
    url.setScheme(m_tls ? u"https"_s : u"http"_s);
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
        // The handler outlives the local list, so it captures a copy of the function pointer. It
        // reaches m_today through this, which is how setToday() affects the next request.
        const PageFunction generate = function;
        m_server->route(path, [this, generate] { return htmlResponse(generate(m_today)); });
    }

    m_server->route(u"/site/winningNumberSearch"_s, [this](const QHttpServerRequest &request) {
        const Search search = parseSearch(request.url().query(QUrl::FullyEncoded));
        if (!search.error.isEmpty()) {
            return htmlResponse(SamplePages::badRequestPage(search.error, m_today),
                QHttpServerResponse::StatusCode::BadRequest);
        }
        return htmlResponse(SamplePages::rangeSearchPage(search.game, search.from, search.to, m_today));
    });

    m_server->setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        responder.write(SamplePages::notFoundPage(request.url().path(), m_today).toUtf8(), htmlType,
            QHttpServerResponder::StatusCode::NotFound);
    });
}
