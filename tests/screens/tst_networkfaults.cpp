#include "megamillionsresults.h"
#include "samplepages.h"
#include "sites.h"
#include "testplatform.h"
#include "testserver.h"

#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

/** How a fault is set up around the page's route. */
enum class Setup {
    Serve,      // the loopback server answers with the row's response
    Refused,    // nothing listens on the port
    SelfSigned, // HTTPS with a certificate nobody trusts
    Downgrade,  // trusted HTTPS that redirects to plain HTTP
};

/** How a screen's fetch ends. */
enum class Ending {
    NetworkError, // "HATA! Tarih Çekilemedi", nothing read
    ReadFailure,  // the page is read as a page and a step fails: "Hata"
    Read,         // the page is read through and the labels show its values
};

const QByteArray gamePath = "/dbg/results/megamillions";

/** The sample site's Mega Millions page with @p jackpot in place of its jackpot figure. */
QString pageWithJackpot(const QString &jackpot)
{
    QString page = SamplePages::megaMillionsPage({2026, 12, 1});
    const qsizetype start = page.indexOf(u"jackpot-wins"_s) + 14;
    const qsizetype end = page.indexOf(u"</strong>"_s, start);
    return page.replace(start, end - start, jackpot);
}

} // namespace

Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Ending)

/**
 * A real results screen against a loopback server that fails in each of the ways a network
 * does: the screen must end as its fetch routine's rules say (the network-error line, or the
 * page read as a page), within the client's limits, with the app still answering.
 */
class tst_NetworkFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void screenEnds_data();
    void screenEnds();
};

void tst_NetworkFaults::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Sockets to 127.0.0.1 only: no proxy lookup may send a request elsewhere.
    qputenv("no_proxy", "*");
}

void tst_NetworkFaults::screenEnds_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<TestServer::Response>("response");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("jackpot");
    // Requests that reach the server: the app sends one and never retries, but Qt resends once
    // when the connection closes before any byte, and follows redirects up to the limit.
    QTest::addColumn<int>("requests");

    using B = TestServer::Behaviour;
    const QByteArray html = "text/html; charset=utf-8";
    const QByteArray page = pageWithJackpot(u"250"_s).toUtf8();

    QTest::newRow("whole page: read through") << Setup::Serve << TestServer::Response{200, page} << Ending::Read
                                              << u"Jackpot $250 million"_s << 1;
    QTest::newRow("connection refused") << Setup::Refused << TestServer::Response{} << Ending::NetworkError << QString() << 0;
    QTest::newRow("closed before any byte")
        << Setup::Serve << TestServer::Response{200, page, html, {}, B::CloseAtOnce} << Ending::NetworkError << QString() << 2;
    QTest::newRow("reset in the middle of the body")
        << Setup::Serve << TestServer::Response{200, page, html, {}, B::ResetMidBody} << Ending::NetworkError << QString() << 1;
    QTest::newRow("accepts and never answers")
        << Setup::Serve << TestServer::Response{200, page, html, {}, B::Stall} << Ending::NetworkError << QString() << 1;
    QTest::newRow("body that trickles forever")
        << Setup::Serve << TestServer::Response{200, {}, html, {}, B::Trickle} << Ending::NetworkError << QString() << 1;
    // The cap stays at its real size: 40 MiB go over loopback.
    QTest::newRow("body of 40 MiB, over the cap")
        << Setup::Serve << TestServer::Response{200, page + QByteArray(40 * 1024 * 1024, ' ')} << Ending::NetworkError
        << QString() << 1;
    QTest::newRow("redirect loop") << Setup::Serve
                                   << TestServer::Response{302, {}, html, {{"Location", "SELF"}}} << Ending::NetworkError
                                   << QString() << HttpLimits().maxRedirects + 1;
    QTest::newRow("redirect from HTTPS to plain HTTP")
        << Setup::Downgrade << TestServer::Response{} << Ending::NetworkError << QString() << 1;
    QTest::newRow("self-signed certificate") << Setup::SelfSigned << TestServer::Response{200, page}
                                             << Ending::NetworkError << QString() << 0;
    QTest::newRow("error status with an HTML body: read, fails")
        << Setup::Serve << TestServer::Response{503, SamplePages::notFoundPage(QString::fromLatin1(gamePath), {2026, 12, 1}).toUtf8()}
        << Ending::ReadFailure << QString() << 1;
    QTest::newRow("error status with the page's markers: read through")
        << Setup::Serve << TestServer::Response{500, page} << Ending::Read << u"Jackpot $250 million"_s << 1;
    QTest::newRow("empty body") << Setup::Serve << TestServer::Response{200, {}} << Ending::ReadFailure << QString() << 1;
    QTest::newRow("Latin-1 body declared as such")
        << Setup::Serve
        << TestServer::Response{200, pageWithJackpot(u"250 (café)"_s).toLatin1(), "text/html; charset=ISO-8859-1"}
        << Ending::Read << u"Jackpot $250 (café) million"_s << 1;
    QTest::newRow("invalid UTF-8: U+FFFD in its place")
        << Setup::Serve << TestServer::Response{200, pageWithJackpot(u"250@"_s).toUtf8().replace('@', "\xff")}
        << Ending::Read << u"Jackpot $250\uFFFD million"_s << 1;
}

void tst_NetworkFaults::screenEnds()
{
    QFETCH(Setup, setup);
    QFETCH(TestServer::Response, response);
    QFETCH(Ending, ending);

    TestServer server;
    TestServer plain;
    QVERIFY(setup == Setup::SelfSigned || setup == Setup::Downgrade ? server.listenTls() : server.listen());
    QVERIFY(plain.listen());
    plain.page(gamePath, pageWithJackpot(u"1"_s).toUtf8());
    QUrl base = server.baseUrl();
    if (setup == Setup::Refused) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        base.setPort(closed.serverPort());
    }
    if (setup == Setup::Downgrade)
        response = {302, {}, "text/html", {{"Location", plain.baseUrl().toString().toLatin1() + gamePath}}};
    for (auto &[name, value] : response.headers)
        if (value == "SELF")
            value = base.toString().toLatin1() + gamePath;
    server.route(gamePath, response);

    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    if (setup == Setup::Downgrade) {
        QSslConfiguration trusting = original;
        trusting.addCaCertificate(testCertificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
    }

    // Small time limits, so that a stall or a trickle ends within seconds; the size cap as it is.
    HttpLimits limits;
    limits.inactivityTimeoutMs = 500;
    limits.totalTimeoutMs = 1500;
    TestPlatform test(limits);
    test.http.setSiteOverride(Sites::illinoisHost(), base);
    test.registry.add({u"MegaMillionsResults"_s, {}, {componentFactory<MegaMillionsResults>()}});
    test.registry.add({u"MainMenu"_s, {}, {}});
    test.layouts = MemoryLayoutFactory({{u"BallsObj"_s, 60}, {u"DayObj"_s, 10}, {u"DateObj"_s, 10}, {u"MultiplierObj"_s, 10}});

    // Opening the screen never waits for the network: it returns with the request out, and
    // the app goes on with its frames until the request ends.
    test.scenes().load(u"MegaMillionsResults"_s);
    QCOMPARE(test.scenes().activeRoutines(), 1);
    const bool ended = test.waitForRoutines(20'000);
    QSslConfiguration::setDefaultConfiguration(original);
    QVERIFY2(ended, "the fetch did not end within the client's limits");

    auto *screen = static_cast<MegaMillionsResults *>(test.scenes().components().front().get());
    const QStringList log = test.platform.log().lines();
    const QString networkError = QString::fromUtf16(networkErrorLine);
    switch (ending) {
    case Ending::NetworkError:
        QCOMPARE(log, QStringList{networkError});
        QCOMPARE(screen->JackpotObj.text(), u"Loading..."_s);
        break;
    case Ending::ReadFailure:
        QVERIFY(!log.isEmpty());
        QCOMPARE(log.last(), u"Hata"_s);
        QVERIFY(!log.contains(networkError));
        QCOMPARE(screen->JackpotObj.text(), u"Loading..."_s);
        break;
    case Ending::Read:
        QVERIFY(!log.contains(networkError));
        QVERIFY(!log.contains(u"Hata"_s));
        QTEST(screen->JackpotObj.text(), "jackpot");
        QVERIFY(screen->DrawCloseObj.text().startsWith(u"NEXT DRAW: "_s));
        break;
    }
    // Nothing of the plain site is reached from the secure one.
    QVERIFY(plain.requests().isEmpty());
    QTEST(int(server.requests().size()), "requests");

    test.scenes().load(u"MainMenu"_s);
    QCOMPARE(test.scenes().currentName(), u"MainMenu"_s);
}

QTEST_GUILESS_MAIN(tst_NetworkFaults)
#include "tst_networkfaults.moc"
