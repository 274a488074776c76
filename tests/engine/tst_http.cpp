/*
 * Checks the HTTP client against a local TestServer: outcomes and limits, redirects, TLS trust,
 * the site override and the decoding of bodies. The fetch() routine sends one request and copies
 * its result into an Outcome, whose done flag tells a finished request from one still pending.
 * get() wraps that in a fresh client and runs the event loop until done is set. Nothing here polls
 * the runner, so the routine has to resume from the event loop alone.
 */
#include "http.h"
#include "routine.h"
#include "dispatcher.h"
#include "testserver.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Outcome
{
    bool done = false;
    bool networkError = false;
    int status = 0;
    QString text;
};

// The address is taken by value because the routine's frame outlives the caller's temporary
// string. The client and the outcome are references and have to stay alive until the routine has
// finished.
Routine fetch(HttpClient &client, QString address, Outcome &outcome)
{
    const auto request = client.get(address);
    co_await request->send();
    outcome = {true, request->networkError(), request->status(), request->text()};
}

} // namespace

class tst_Http : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void responses_data();
    void responses();
    void redirects();
    void tls_data();
    void tls();
    void siteOverrideKeepsPathAndQueryAsWritten();
    void decodeBody_data();
    void decodeBody();

private:
    Outcome get(TestServer &server, const QByteArray &path, HttpLimits limits = {});
};

// Runs one request with a manager and client of its own, blocking for at most 15 s. A time-out
// only logs a warning and returns an Outcome with done still false, so that flag has to be checked
// before the other fields mean anything.
Outcome tst_Http::get(TestServer &server, const QByteArray &path, HttpLimits limits)
{
    QNetworkAccessManager manager;
    HttpClient client(manager, limits);
    Dispatcher dispatcher;
    RoutineRunner runner(dispatcher);
    Outcome outcome;
    runner.start(fetch(client, server.baseUrl().toString() + QString::fromLatin1(path), outcome));
    if (!QTest::qWaitFor([&] { return outcome.done; }, 15'000))
        qWarning("request did not complete");
    return outcome;
}

// In rows that expect a network error, the status and text columns are only filler: responses()
// compares them just when the request succeeded. An HTTP error status such as 503 does not count
// as a network error.
void tst_Http::responses_data()
{
    QTest::addColumn<TestServer::Response>("response");
    QTest::addColumn<bool>("networkError");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");

    using B = TestServer::Behaviour;
    QTest::newRow("ok") << TestServer::Response{200, "<p>hi</p>"} << false << 200 << u"<p>hi</p>"_s;
    QTest::newRow("error status with a body is a response")
        << TestServer::Response{503, "<html>busy</html>"} << false << 503 << u"<html>busy</html>"_s;
    QTest::newRow("404 with a body is a response") << TestServer::Response{404, "<p>gone</p>"} << false << 404
                                                   << u"<p>gone</p>"_s;
    QTest::newRow("400 with a body is a response") << TestServer::Response{400, "bad"} << false << 400 << u"bad"_s;
    QTest::newRow("empty body") << TestServer::Response{200, {}} << false << 200 << QString();
    QTest::newRow("closed without a byte") << TestServer::Response{200, {}, {}, {}, B::CloseAtOnce} << true << 0
                                           << QString();
    QTest::newRow("reset in the middle of the body")
        << TestServer::Response{200, QByteArray(200'000, 'a'), {}, {}, B::ResetMidBody} << true << 200 << QString();
    QTest::newRow("server that never answers") << TestServer::Response{200, {}, {}, {}, B::Stall} << true << 0
                                               << QString();
    // Bytes 50 ms apart stay well inside the 500 ms inactivity limit, and about 30 of them in 1500
    // ms are far below the 4096-byte cap, so this row exercises the total time-out.
    QTest::newRow("body that trickles forever") << TestServer::Response{200, {}, {}, {}, B::Trickle} << true << 200
                                                << QString();
    QTest::newRow("body over the cap") << TestServer::Response{200, QByteArray(5000, 'b')} << true << 200 << QString();
    // The cap is inclusive: 4096 bytes pass with a cap of 4096, while the 5000 bytes above fail.
    QTest::newRow("body at the cap") << TestServer::Response{200, QByteArray(4096, 'c')} << false << 200
                                     << QString(4096, u'c');
    QTest::newRow("Latin-1 declared") << TestServer::Response{200, "caf\xe9", "text/html; charset=ISO-8859-1"} << false
                                      << 200 << u"café"_s;
    // The literal is split because "\xffb" would be read as one hex escape that swallows the b.
    QTest::newRow("invalid UTF-8 becomes U+FFFD") << TestServer::Response{200, "a\xff" "b"} << false << 200
                                                  << u"a\uFFFDb"_s;
}

void tst_Http::responses()
{
    QFETCH(TestServer::Response, response);
    TestServer server;
    QVERIFY(server.listen());
    server.route("/page", response);

    // Small limits so that time-outs and the cap show within a test's time.
    HttpLimits limits;
    limits.maxBodyBytes = 4096;
    limits.inactivityTimeoutMs = 500;
    limits.totalTimeoutMs = 1500;
    const Outcome outcome = get(server, "/page", limits);
    QVERIFY(outcome.done);
    QTEST(outcome.networkError, "networkError");
    if (!outcome.networkError) {
        QTEST(outcome.status, "status");
        QTEST(outcome.text, "text");
    }
}

void tst_Http::redirects()
{
    TestServer server;
    QVERIFY(server.listen());
    // The Location values are absolute and contain the port, so the server has to be listening
    // before the routes are set up.
    const QByteArray base = server.baseUrl().toString().toLatin1();
    server.route("/old", {301, {}, "text/html", {{"Location", base + "/new"}}});
    server.page("/new", "moved here");
    server.route("/loop", {302, {}, "text/html", {{"Location", base + "/loop"}}});
    server.route("/elsewhere", {302, {}, "text/html", {{"Location", "ftp://127.0.0.1/file"}}});

    const Outcome moved = get(server, "/old");
    QVERIFY(!moved.networkError);
    QCOMPARE(moved.text, u"moved here"_s);

    const Outcome loop = get(server, "/loop");
    QVERIFY(loop.networkError);
    // One first request plus one per redirect followed: a limit of 5, for example, would allow at
    // most 6 arrivals.
    QVERIFY(server.requests().count("/loop") <= HttpLimits().maxRedirects + 1);

    QVERIFY(get(server, "/elsewhere").networkError);
}

void tst_Http::tls_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("networkError");
    QTest::addColumn<QString>("text");

    QTest::newRow("self-signed certificate is refused") << false << QByteArray("/page") << true << QString();
    QTest::newRow("trusted certificate") << true << QByteArray("/page") << false << u"secure"_s;
    QTest::newRow("redirect within HTTPS") << true << QByteArray("/moved") << false << u"secure"_s;
    QTest::newRow("redirect from HTTPS to plain HTTP") << true << QByteArray("/downgrade") << true << QString();
}

void tst_Http::tls()
{
    QFETCH(bool, trusted);
    QFETCH(QByteArray, path);

    // The target of the downgrade redirect. It would answer if asked, so its empty request list at
    // the end proves that the client never followed.
    TestServer plain;
    QVERIFY(plain.listen());
    plain.page("/page", "not secure");
    TestServer server;
    QVERIFY(server.listenTls());
    const QByteArray base = server.baseUrl().toString().toLatin1();
    server.page("/page", "secure");
    server.route("/moved", {301, {}, "text/html", {{"Location", base + "/page"}}});
    server.route("/downgrade", {302, {}, "text/html", {{"Location", plain.baseUrl().toString().toLatin1() + "/page"}}});

    // The default configuration is shared by the whole process, and the manager created inside
    // get() picks it up, so trust is added before that call. It is restored before the first check
    // afterwards, because a failing QVERIFY returns at once and would leave the certificate
    // trusted for later rows.
    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    if (trusted) {
        QSslConfiguration configuration = original;
        configuration.addCaCertificate(testCertificate());
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
    const Outcome outcome = get(server, path);
    QSslConfiguration::setDefaultConfiguration(original);

    QVERIFY(outcome.done);
    QTEST(outcome.networkError, "networkError");
    if (!outcome.networkError)
        QTEST(outcome.text, "text");
    QVERIFY(plain.requests().isEmpty());
}

void tst_Http::siteOverrideKeepsPathAndQueryAsWritten()
{
    TestServer server;
    QVERIFY(server.listen());
    server.page("/site/winningNumberSearch", "rows");

    QNetworkAccessManager manager;
    HttpClient client(manager);
    client.setSiteOverride(u"www.example-lottery.test"_s, server.baseUrl());
    // The empty value in "a=" and the escaped slashes in "10%2F16%2F2026" are what a careless
    // rebuild of the address would change. Only scheme, host and port may differ after the
    // override.
    const QString address = u"https://www.example-lottery.test/site/winningNumberSearch?a=&fromDateIn=10%2F16%2F2026&x=1"_s;
    QCOMPARE(client.resolve(address).toString(QUrl::FullyEncoded),
             server.baseUrl().toString() + u"/site/winningNumberSearch?a=&fromDateIn=10%2F16%2F2026&x=1"_s);
    // Other hosts are left alone.
    QCOMPARE(client.resolve(u"https://other.test/a%2Fb"_s).toString(QUrl::FullyEncoded), u"https://other.test/a%2Fb"_s);

    Dispatcher dispatcher;
    RoutineRunner runner(dispatcher);
    Outcome outcome;
    runner.start(fetch(client, address, outcome));
    QTRY_VERIFY(outcome.done);
    QCOMPARE(server.requests(), QList<QByteArray>{"/site/winningNumberSearch?a=&fromDateIn=10%2F16%2F2026&x=1"});

    // Offline, a request ends at once as a network error and nothing reaches the server.
    client.setOffline(true);
    Outcome offline;
    runner.start(fetch(client, address, offline));
    // No event loop runs between start() and this check, so the offline request has to finish
    // inside start() itself.
    QVERIFY(offline.done);
    QVERIFY(offline.networkError);
    // Gives a stray request time to arrive; the single one counted is the online fetch from
    // before.
    QTest::qWait(50);
    QCOMPARE(server.requests().size(), 1);
}

void tst_Http::decodeBody_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("text");

    // The same letter is two bytes, C3 A7, in UTF-8 and the single byte E7 in ISO-8859-1, so
    // decoding with the wrong charset changes the text.
    QTest::newRow("no charset means UTF-8") << QByteArray("\xc3\xa7") << QByteArray("text/html") << u"ç"_s;
    QTest::newRow("quoted charset") << QByteArray("\xe7") << QByteArray("text/html; charset=\"iso-8859-1\"") << u"ç"_s;
    QTest::newRow("unknown charset falls back to UTF-8") << QByteArray("\xc3\xa7") << QByteArray("text/html; charset=klingon")
                                                         << u"ç"_s;
    QTest::newRow("UTF-8 BOM dropped") << QByteArray("\xef\xbb\xbfok") << QByteArray("text/html; charset=utf-8") << u"ok"_s;
}

void tst_Http::decodeBody()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside the class.
    QTEST(::decodeBody(body, contentType), "text");
}

QTEST_GUILESS_MAIN(tst_Http)
#include "tst_http.moc"
