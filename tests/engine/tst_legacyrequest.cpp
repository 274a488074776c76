/*
 * Checks LegacyRequest, which starts on construction, reports completion through isDone() and is
 * aborted when destroyed. The tests observe it in two ways: fetch() polls it from the event loop,
 * while waitFor() and waitOn() are routines that suspend until isDone() holds. The first routine
 * owns its request and the second borrows one, which lets the tests separate resuming from
 * dropping. TestServer supplies the responses and faults and counts the connections given up by
 * the client.
 */
#include "dispatcher.h"
#include "http.h"
#include "legacyrequest.h"
#include "routine.h"
#include "testserver.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Behaviour = TestServer::Behaviour;

struct Outcome
{
    bool done = false;
    // Holds no value on success; an empty text alone cannot tell a failure from an empty page.
    std::optional<QString> error;
    QString text;
};

Outcome fetch(HttpClient &client, const QString &address)
{
    const LegacyRequest request(client, address);
    if (!QTest::qWaitFor([&] { return request.isDone(); }, 15'000))
        qWarning("request did not complete");
    return {request.isDone(), request.error(), request.text()};
}

// A routine that waits on a legacy request the way the screens do.
Routine waitFor(HttpClient &client, QString address, bool &resumed, QString &text)
{
    // The request lives in the routine's frame, so destroying a suspended routine also destroys
    // the request. The reference captured below stays valid for as long as the frame does.
    const LegacyRequest request(client, address);
    co_await WaitUntil([&request] { return request.isDone(); });
    resumed = true;
    text = request.text();
}

// The request belongs to the caller and has to outlive the routine, which keeps only a reference.
Routine waitOn(const LegacyRequest &request, bool &resumed)
{
    co_await WaitUntil([&request] { return request.isDone(); });
    resumed = true;
}

} // namespace

class tst_LegacyRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outcomes_data();
    void outcomes();
    void refused();
    void notDoneWhileWaiting();
    void siteOverrideOverPlainHttp();
    void resumesInTheNextFrame();
    void droppingAbortsTheRequest();
};

void tst_LegacyRequest::outcomes_data()
{
    QTest::addColumn<TestServer::Response>("response");
    QTest::addColumn<qint64>("maxBodyBytes");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("text");

    // Not unlimited: this is the client's default cap, used by the rows that are not about size.
    const qint64 noCap = HttpLimits{}.maxBodyBytes;
    QTest::newRow("page") << TestServer::Response{200, "<p>Pick 3</p>"} << noCap << false
                          << u"<p>Pick 3</p>"_s;
    QTest::newRow("error status with a body is a response")
        << TestServer::Response{404, "<p>gone</p>"} << noCap << false << u"<p>gone</p>"_s;
    QTest::newRow("empty body") << TestServer::Response{200, {}} << noCap << false << QString();
    // About half of the 200,000 bytes are sent before the reset, yet the text has to stay empty: a
    // partial body is not handed out.
    QTest::newRow("reset in the middle of the body")
        << TestServer::Response{200, QByteArray(200'000, 'a'), {}, {}, Behaviour::ResetMidBody} << noCap
        << true << QString();
    QTest::newRow("closed without a byte")
        << TestServer::Response{200, {}, {}, {}, Behaviour::CloseAtOnce} << noCap << true << QString();
    QTest::newRow("body over the client's cap")
        << TestServer::Response{200, QByteArray(4096, 'a')} << qint64(1024) << true << QString();
}

void tst_LegacyRequest::outcomes()
{
    QFETCH(TestServer::Response, response);
    QFETCH(qint64, maxBodyBytes);
    QFETCH(bool, error);
    QFETCH(QString, text);

    TestServer server;
    QVERIFY(server.listen());
    server.route("/pick3", response);
    QNetworkAccessManager manager;
    HttpLimits limits;
    limits.maxBodyBytes = maxBodyBytes;
    HttpClient client(manager, limits);

    const Outcome outcome = fetch(client, server.baseUrl().toString() + u"/pick3"_s);
    QVERIFY(outcome.done);
    QCOMPARE(outcome.error.has_value(), error);
    if (outcome.error)
        QVERIFY(!outcome.error->isEmpty());
    QCOMPARE(outcome.text, text);
}

void tst_LegacyRequest::refused()
{
    // The server exists only to obtain a port. Its address is read while it listens, and leaving
    // the inner scope closes the port, so the request then meets a refused connection.
    QUrl gone;
    {
        TestServer server;
        QVERIFY(server.listen());
        gone = server.baseUrl();
    }
    QNetworkAccessManager manager;
    HttpClient client(manager);
    const Outcome outcome = fetch(client, gone.toString() + u"/pick3"_s);
    QVERIFY(outcome.done);
    QVERIFY(outcome.error && !outcome.error->isEmpty());
    QCOMPARE(outcome.text, QString());
}

void tst_LegacyRequest::notDoneWhileWaiting()
{
    TestServer server;
    QVERIFY(server.listen());
    server.route("/pick3", {200, {}, {}, {}, Behaviour::Stall});
    QNetworkAccessManager manager;
    HttpClient client(manager);

    const LegacyRequest request(client, server.baseUrl().toString() + u"/pick3"_s);
    // Waits until the request has reached the server, so the checks below look at one that is
    // truly in flight and not at one still to be sent.
    QVERIFY(QTest::qWaitFor([&] { return server.requests().size() == 1; }));
    QVERIFY(!request.isDone());
    QVERIFY(!request.error());
    QCOMPARE(request.text(), QString());
}

void tst_LegacyRequest::siteOverrideOverPlainHttp()
{
    TestServer server;
    QVERIFY(server.listen());
    server.page("/site/winningNumberSearch", "<table></table>");
    QNetworkAccessManager manager;
    HttpClient client(manager);
    client.setSiteOverride(u"www.florida.example"_s, server.baseUrl());

    const LegacyRequest request(client,
                                u"http://www.florida.example/site/winningNumberSearch?fromDateIn=11%2F30%2F2026"_s);
    QVERIFY(QTest::qWaitFor([&] { return request.isDone(); }));
    QCOMPARE(request.text(), u"<table></table>"_s);
    QCOMPARE(server.requests(), QList<QByteArray>{"/site/winningNumberSearch?fromDateIn=11%2F30%2F2026"});
    // url() reports the address after the override, so its port is the test server's and not that
    // of the address passed in.
    QCOMPARE(request.url().port(), int(server.port()));
}

void tst_LegacyRequest::resumesInTheNextFrame()
{
    TestServer server;
    QVERIFY(server.listen());
    server.page("/pick3", "<p>Pick 3</p>");
    QNetworkAccessManager manager;
    HttpClient client(manager);
    Dispatcher dispatcher;
    RoutineRunner runner(dispatcher);

    const LegacyRequest request(client, server.baseUrl().toString() + u"/pick3"_s);
    bool resumed = false;
    runner.start(waitOn(request, resumed));
    QVERIFY(!resumed);

    // Completion alone resumes nothing: the done flag is tested once per frame.
    QVERIFY(QTest::qWaitFor([&] { return request.isDone(); }));
    QVERIFY(!resumed);
    // Stands in for one frame: poll() tests the wait condition, finds it true and runs the routine
    // to its end, after which it no longer counts as active.
    runner.poll();
    QVERIFY(resumed);
    QCOMPARE(runner.activeCount(), 0);
    QCOMPARE(request.text(), u"<p>Pick 3</p>"_s);
}

void tst_LegacyRequest::droppingAbortsTheRequest()
{
    TestServer server;
    QVERIFY(server.listen());
    server.route("/pick3", {200, {}, {}, {}, Behaviour::Stall});
    QNetworkAccessManager manager;
    HttpClient client(manager);
    // The dispatcher, like the two results below, is declared outside the inner scope because the
    // runner and its routine refer to them until they are destroyed.
    Dispatcher dispatcher;

    bool resumed = false;
    QString text;
    {
        RoutineRunner runner(dispatcher);
        runner.start(waitFor(client, server.baseUrl().toString() + u"/pick3"_s, resumed, text));
        // The server marks a connection as open in the same step that records its request.
        // Dropping the routine before this point could close the connection without it counting as
        // abandoned.
        QVERIFY(QTest::qWaitFor([&] { return server.requests().size() == 1; }));
        runner.poll();
    } // the runner goes, and with it the routine's frame and its request
    // The server learns of the close through its socket, so the event loop has to run before the
    // count can change.
    QVERIFY(QTest::qWaitFor([&] { return server.abandonedConnections() == 1; }));
    QVERIFY(!resumed);
}

// Runs the slots under a QCoreApplication, which provides the event loop the sockets need without
// a display.
QTEST_GUILESS_MAIN(tst_LegacyRequest)
#include "tst_legacyrequest.moc"
