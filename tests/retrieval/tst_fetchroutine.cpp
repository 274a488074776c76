/*
 * Runs a small results screen against a local HTTP server and checks what its labels, its log and
 * the server's request list hold afterwards. ProbeScreen fetches ResultLink on creation, reads a
 * value from that page and only then starts a second fetch for HistoryLink. open() plays this
 * through for one server setup and returns copies of the outcome; tests that must step in midway
 * build the platform themselves. The links are static, so they must be set before the scene is
 * loaded and they carry over between tests.
 */
#include "markercursor.h"
#include "resultsscreen.h"
#include "testplatform.h"
#include "testserver.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

/** A two-phase screen in miniature: reads a value, then chains a second fetch. */
class ProbeScreen final : public ResultsScreen
{
public:
    // Static, so a test can set the link before the factory has made the screen.
    static inline QString ResultLink;
    static inline QString HistoryLink;
    // The working strings outlive the screen as well, which lets openingTwiceFetchesTwice() read
    // index after open() has torn its platform down.
    static inline QString index, indexnew, indexneww, indexx, indexxnew, indexxneww;
    static inline qint32 IndexStart = 0, IndexEnd = 0, IndexxStart = 0, IndexxEnd = 0;
    // Logged when reading the first page fails. A failed connection logs a different line, and the
    // chained fetch passes its own "hata", so the log tells the three cases apart.
    static inline std::optional<QString> firstFailureLine = u"Hata"_s;

    explicit ProbeScreen(Platform &platform)
        : ResultsScreen(platform)
    {
        bind(u"ValueObj"_s, ValueObj);
        bind(u"HistoryObj"_s, HistoryObj);
    }
    [[nodiscard]] QString typeName() const override { return u"ProbeScreen"_s; }

    void created() override
    {
        // This text stays in place until a value has been cut, so finding it later means that the
        // first read never finished.
        ValueObj.setText(u"Loading..."_s);
        HistoryObj.setText(QString());
        startRoutine(fetchAndRead(ResultLink, Page::Game, firstFailureLine));
    }

    void readPage(Page page, const QString &text) override
    {
        if (page == Page::Game) {
            index = text;
            MarkerCursor cursor(index, indexnew, indexneww, IndexStart, IndexEnd);
            cursor.Rewind();
            // The advance of 3 is the length of the marker: "<v>42</v>" leaves "42</v>", from
            // which the cut takes "42".
            cursor.SkipPast(u"<v>", 3);
            ValueObj.setText(cursor.CutBefore(u"</v>"));
            // Reached only if both cursor steps succeeded. A ReadFailure thrown above leaves
            // readPage() first, so the second page is not requested. Page::Search is what sends
            // its text to the other branch.
            startRoutine(fetchAndRead(HistoryLink, Page::Search, u"hata"_s));
        } else {
            // The second page has its own strings and positions, so index still holds the game
            // page after the chain has run.
            indexx = text;
            MarkerCursor cursor(indexx, indexxnew, indexxneww, IndexxStart, IndexxEnd);
            cursor.Rewind();
            cursor.SkipPast(u"<h>", 3);
            HistoryObj.setText(cursor.CutBefore(u"</h>"));
        }
    }

    Label ValueObj;
    Label HistoryObj;
};

} // namespace

class tst_FetchRoutine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paths_data();
    void paths();
    void networkErrorStopsBeforeTheChain();
    void abandonedRequestIsAbortedAndWritesNothing();
    void openingTwiceFetchesTwice();
    void diagnosticsNameTheFailure();

private:
    struct Run
    {
        QString value;
        QString history;
        QStringList log;
        QList<QByteArray> requests;
    };
    Run open(TestServer &server, std::optional<QString> failureLine = u"Hata"_s);
};

// The platform is local and takes the screen with it on return, which is why the result is made of
// copies and not of references to labels.
tst_FetchRoutine::Run tst_FetchRoutine::open(TestServer &server, std::optional<QString> failureLine)
{
    TestPlatform test;
    ProbeScreen::ResultLink = server.baseUrl().toString() + u"/game"_s;
    // The slashes are already escaped as %2F. paths() checks that they reach the server in just
    // this form, neither decoded nor escaped twice.
    ProbeScreen::HistoryLink = server.baseUrl().toString() + u"/history?from=10%2F16%2F2026"_s;
    ProbeScreen::firstFailureLine = failureLine;
    test.registry.add({u"Probe"_s, {}, {componentFactory<ProbeScreen>()}});
    test.scenes().load(u"Probe"_s);
    // QVERIFY cannot be used in a function that returns a value, as it leaves with a bare return.
    // A warning marks the timeout and the caller's comparisons do the failing.
    if (!test.waitForRoutines())
        qWarning("routines did not end");
    auto *screen = static_cast<ProbeScreen *>(test.scenes().components().front().get());
    return {screen->ValueObj.text(), screen->HistoryObj.text(), test.platform.log().lines(), server.requests()};
}

void tst_FetchRoutine::paths_data()
{
    QTest::addColumn<int>("gameStatus");
    QTest::addColumn<QByteArray>("game");
    QTest::addColumn<QByteArray>("history");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("historyValue");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("requestCount");

    QTest::newRow("both pages read") << 200 << QByteArray("<v>42</v>") << QByteArray("<h>old</h>") << u"42"_s
                                     << u"old"_s << QStringList() << 2;
    // The status plays no part in reading: a page sent with 500 yields its value and starts the
    // chain as long as the markers are there.
    QTest::newRow("error status page is read like any page")
        << 500 << QByteArray("<html><v>7</v></html>") << QByteArray("<h>x</h>") << u"7"_s << u"x"_s << QStringList() << 2;
    // The failure comes from the cut, not from the skip. A missing "<v>" is position -1, and -1 +
    // 3 = 2 still lies inside this page, so SkipPast goes on from there and CutBefore then finds
    // no "</v>".
    QTest::newRow("error status page without the markers fails the read")
        << 404 << QByteArray("<html><body>Not here</body></html>") << QByteArray("<h>x</h>") << u"Loading..."_s
        << QString() << QStringList{u"Hata"_s} << 1;
    QTest::newRow("missing end marker: failure line, no chained fetch")
        << 200 << QByteArray("<v>42") << QByteArray("<h>x</h>") << u"Loading..."_s << QString()
        << QStringList{u"Hata"_s} << 1;
    // The value from the first page stays, because a failure in the second read undoes nothing
    // done before it.
    QTest::newRow("failure in the chained read") << 200 << QByteArray("<v>42</v>") << QByteArray("<h>no end")
                                                 << u"42"_s << QString() << QStringList{u"hata"_s} << 2;
    // Here the skip itself fails: -1 + 3 = 2 lies beyond the end of a text of length 0.
    QTest::newRow("empty body") << 200 << QByteArray() << QByteArray() << u"Loading..."_s << QString()
                                << QStringList{u"Hata"_s} << 1;
}

void tst_FetchRoutine::paths()
{
    QFETCH(int, gameStatus);
    QFETCH(QByteArray, game);
    QFETCH(QByteArray, history);

    TestServer server;
    QVERIFY(server.listen());
    server.route("/game", {gameStatus, game});
    server.page("/history", history);
    const Run run = open(server);

    QTEST(run.value, "value");
    QTEST(run.history, "historyValue");
    QTEST(run.log, "log");
    QTEST(int(run.requests.size()), "requestCount");
    // value(0) gives an empty array if no request came in, so the comparison fails cleanly where
    // at(0) would assert.
    QCOMPARE(run.requests.value(0), QByteArray("/game"));
    if (run.requests.size() > 1)
        QCOMPARE(run.requests.at(1), QByteArray("/history?from=10%2F16%2F2026")); // sent as composed
}

void tst_FetchRoutine::networkErrorStopsBeforeTheChain()
{
    TestServer server;
    QVERIFY(server.listen());
    server.route("/game", {200, {}, {}, {}, TestServer::Behaviour::CloseAtOnce});
    server.page("/history", "<h>x</h>");
    const Run run = open(server);
    // With no answer there is no page to read, so the connection's own line is logged in place of
    // "Hata".
    QCOMPARE(run.log, QStringList{u"HATA! Tarih Çekilemedi"_s});
    QCOMPARE(run.value, u"Loading..."_s);
    // (Qt's network stack may resend a request whose connection closed before any answer.)
    QVERIFY(!run.requests.isEmpty());
    // Because of possible resends the number of requests is left open. What matters is that none
    // of them asks for /history.
    QVERIFY(std::all_of(run.requests.begin(), run.requests.end(), [](const QByteArray &r) { return r == "/game"; }));

    // Nothing listening at all.
    QUrl refused;
    {
        // Listens only to be given a free port. Leaving the block closes it, so the address is
        // well formed but refuses connections.
        TestServer gone;
        QVERIFY(gone.listen());
        refused = gone.baseUrl();
    }
    TestPlatform test;
    ProbeScreen::ResultLink = refused.toString() + u"/game"_s;
    test.registry.add({u"Probe"_s, {}, {componentFactory<ProbeScreen>()}});
    test.scenes().load(u"Probe"_s);
    QVERIFY(test.waitForRoutines());
    QCOMPARE(test.platform.log().lines(), QStringList{u"HATA! Tarih Çekilemedi"_s});
}

void tst_FetchRoutine::abandonedRequestIsAbortedAndWritesNothing()
{
    TestServer server;
    QVERIFY(server.listen());
    // The answer is held back for 300 ms, which leaves time to change the screen while the request
    // is under way.
    server.route("/game", {200, "<v>late</v>", {}, {}, TestServer::Behaviour::Answer, 300});
    QSignalSpy abandoned(&server, &TestServer::connectionAbandoned);
    QSignalSpy received(&server, &TestServer::requestReceived);

    TestPlatform test;
    ProbeScreen::ResultLink = server.baseUrl().toString() + u"/game"_s;
    test.registry.add({u"Probe"_s, {}, {componentFactory<ProbeScreen>()}});
    test.registry.add({u"Empty"_s, {}, {}});
    test.scenes().load(u"Probe"_s);
    // Waits until the request has reached the server. Changing the screen sooner could end the
    // fetch before it was sent, and then there would be no connection to abandon.
    QVERIFY(received.wait());
    auto *screen = static_cast<ProbeScreen *>(test.scenes().components().front().get());
    QCOMPARE(screen->ValueObj.text(), u"Loading..."_s);

    // Destroys the ProbeScreen, so the screen pointer must not be used from here on.
    test.scenes().load(u"Empty"_s);
    QVERIFY(abandoned.wait());
    QTest::qWait(400); // past the moment the server would have answered
    // Giving up a request by leaving the screen is not a failure: neither the read line nor the
    // connection line is logged.
    QCOMPARE(test.platform.log().lines(), QStringList());
    QCOMPARE(server.requests().size(), 1);
}

void tst_FetchRoutine::openingTwiceFetchesTwice()
{
    TestServer server;
    QVERIFY(server.listen());
    server.page("/game", "<v>1</v>");
    server.page("/history", "<h>a</h>");
    (void)open(server);
    QCOMPARE(ProbeScreen::index, u"<v>1</v>"_s);
    server.page("/game", "<v>2</v>");
    const Run second = open(server);
    QCOMPARE(second.value, u"2"_s);
    // Two openings with two pages each make four, so the second opening took nothing from an
    // earlier answer.
    QCOMPARE(server.requests().size(), 4);
    QCOMPARE(ProbeScreen::index, u"<v>2</v>"_s);
}

void tst_FetchRoutine::diagnosticsNameTheFailure()
{
    TestServer server;
    QVERIFY(server.listen());
    server.route("/game", {503, "<v>1</v>"});
    server.route("/history", {200, "<h>no end"});

    TestPlatform test;
    QStringList heard;
    ReadDiagnostics &diagnostics = test.platform.diagnostics();
    // Both callbacks are set before the load, since the first fetch starts while the screen is
    // being created.
    diagnostics.onResponse = [&](const QString &screen, const QUrl &url, int status) {
        heard.append(u"%1 %2 %3"_s.arg(screen, url.path()).arg(status));
    };
    diagnostics.onReadFailure = [&](const QString &screen, const QUrl &url, const QString &what) {
        heard.append(u"%1 %2 %3"_s.arg(screen, url.path(), what));
    };
    ProbeScreen::ResultLink = server.baseUrl().toString() + u"/game"_s;
    ProbeScreen::HistoryLink = server.baseUrl().toString() + u"/history"_s;
    test.registry.add({u"Probe"_s, {}, {componentFactory<ProbeScreen>()}});
    test.scenes().load(u"Probe"_s);
    QVERIFY(test.waitForRoutines());
    // Each answer is reported before its page is read, whatever its status. The failure comes last
    // and names the cursor step, the marker and the reason.
    QCOMPARE(heard, (QStringList{u"ProbeScreen /game 503"_s, u"ProbeScreen /history 200"_s,
                                 u"ProbeScreen /history CutBefore \"</h>\": end marker missing"_s}));
    QCOMPARE(test.platform.log().lines(), QStringList{u"hata"_s}); // the screens' log is as without them
}

QTEST_GUILESS_MAIN(tst_FetchRoutine)
#include "tst_fetchroutine.moc"
