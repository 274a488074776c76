/*
 * Runs the sample site inside the test process and fetches its pages through Qt's network classes,
 * counting the connections and TLS handshakes this takes. The certificate and key are loaded once,
 * before the tests. They give the site its identity, and one test also adds the certificate to the
 * client's trusted set. Every fetch goes through one blocking helper that reduces the reply to a
 * small struct for the tests to compare.
 */
#include "samplesite.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

/** The sample site over TLS, and the connections it counts. */
class tst_SampleSiteTls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pagesShareOneConnection_data();
    void pagesShareOneConnection();
    void untrustedCertificateIsRefused();

private:
    struct Fetch
    {
        int status = 0;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        qsizetype bytes = 0;
    };
    Fetch get(QNetworkAccessManager &network, const QUrl &url, const QSslConfiguration *tls);

    QSslCertificate m_certificate;
    QSslKey m_key;
};

void tst_SampleSiteTls::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Requests must go straight to the site: a proxy in between would hold connections of its own
    // and change the counts.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QFile crt(QFINDTESTDATA("../data/tls/localhost.crt"));
    QFile key(QFINDTESTDATA("../data/tls/localhost.key"));
    QVERIFY(crt.open(QIODevice::ReadOnly));
    QVERIFY(key.open(QIODevice::ReadOnly));
    m_certificate = QSslCertificate(crt.readAll(), QSsl::Pem);
    m_key = QSslKey(key.readAll(), QSsl::Rsa, QSsl::Pem);
    QVERIFY(!m_certificate.isNull());
    QVERIFY(!m_key.isNull());
}

// Waits up to ten seconds for the reply by running an event loop, which also lets the site in this
// same thread answer. A null tls keeps Qt's default configuration, and with it the default set of
// trusted authorities.
tst_SampleSiteTls::Fetch tst_SampleSiteTls::get(QNetworkAccessManager &network, const QUrl &url,
                                                const QSslConfiguration *tls)
{
    QNetworkRequest request(url);
    if (tls)
        request.setSslConfiguration(*tls);
    QNetworkReply *reply = network.get(request);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(10'000);
    // The reply is read before it is released. If no HTTP response arrived, the status attribute
    // is an invalid QVariant and toInt() turns it into 0.
    Fetch fetch{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->error(),
                reply->readAll().size()};
    reply->deleteLater();
    return fetch;
}

void tst_SampleSiteTls::pagesShareOneConnection_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("plain HTTP") << false << u"http"_s;
    QTest::newRow("HTTPS with the test certificate") << true << u"https"_s;
}

void tst_SampleSiteTls::pagesShareOneConnection()
{
    QFETCH(bool, tls);
    QFETCH(QString, scheme);

    SampleSite site(QDate(2026, 12, 23));
    if (tls)
        site.setTls(m_certificate, m_key);
    QVERIFY(site.listen());
    QCOMPARE(site.baseUrl().scheme(), scheme);
    QCOMPARE(site.connectionCount(), 0);

    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    trusted.addCaCertificate(m_certificate);
    QNetworkAccessManager network;
    int handshakes = 0;
    connect(&network, &QNetworkAccessManager::encrypted, this, [&handshakes] { ++handshakes; });

    const QUrl base = site.baseUrl();
    const Fetch game = get(network, base.resolved(QUrl(u"/lotto"_s)), tls ? &trusted : nullptr);
    QCOMPARE(game.error, QNetworkReply::NoError);
    QCOMPARE(game.status, 200);
    QVERIFY(game.bytes > 100'000);
    const Fetch missing = get(network, base.resolved(QUrl(u"/nowhere"_s)), tls ? &trusted : nullptr);
    QCOMPARE(missing.status, 404);

    // Kept alive: the second request goes over the first one's connection, without a new handshake.
    QCOMPARE(site.connectionCount(), 1);
    QCOMPARE(handshakes, tls ? 1 : 0);

    // Connections are kept per manager, so a second manager cannot reuse the open one and the
    // site's count rises from 1 to 2.
    QNetworkAccessManager other;
    QCOMPARE(get(other, base.resolved(QUrl(u"/pick3"_s)), tls ? &trusted : nullptr).status, 200);
    QCOMPARE(site.connectionCount(), 2);
}

void tst_SampleSiteTls::untrustedCertificateIsRefused()
{
    SampleSite site(QDate(2026, 12, 23));
    site.setTls(m_certificate, m_key);
    QVERIFY(site.listen());
    QNetworkAccessManager network;
    // Passing no configuration leaves the test certificate out of the trusted set, so the
    // handshake fails before any HTTP status exists.
    const Fetch fetch = get(network, site.baseUrl().resolved(QUrl(u"/lotto"_s)), nullptr);
    QCOMPARE(fetch.error, QNetworkReply::SslHandshakeFailedError);
    QCOMPARE(fetch.status, 0);
}

QTEST_GUILESS_MAIN(tst_SampleSiteTls)
#include "tst_samplesitetls.moc"
