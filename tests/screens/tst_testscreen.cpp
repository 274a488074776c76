/*
 * Runs the Test component in a scene against a local server that takes the place of the Florida
 * host, and compares the trace log, the requests and the field count with values worked out
 * beforehand. open() makes one visit: it sets the routes, points the site at the server, loads the
 * scene and waits for its routines. The search pages and the expected history come from the same
 * PickSearch digit formula, so both sides follow the row and the draw. The leaving and reopening
 * tests build their own server and platform, because they act between the load and the end of a
 * visit.
 */
#include "sites.h"
#include "test.h"
#include "testplatform.h"
#include "testserver.h"
#include "tst_picksearchpage.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Behaviour = TestServer::Behaviour;

TestServer::Response ok(const QByteArray &body)
{
    return {200, body};
}

TestServer::Response resetMidBody()
{
    return {200, QByteArray(64 * 1024, 'x'), {}, {}, Behaviour::ResetMidBody};
}

TestServer::Response stall()
{
    return {200, {}, {}, {}, Behaviour::Stall};
}

QByteArray gamePage()
{
    return testData(u"florida/pick3.html"_s);
}

/** The search target of the fixture's latest draw (12/16/2026) with 15 days back. */
QByteArray searchTarget()
{
    // The window ends the day before the latest draw: 12/16 gives 12/15, and 15 days before that
    // is 11/30. The slashes are written as %2F because the target is compared byte for byte with
    // what the server received.
    return PickSearch::target("PICK3", "11%2F30%2F2026", "12%2F15%2F2026");
}

/** The trace lines of reading the fixture Pick 3 game page with the 15-day window. */
QStringList gamePageLog()
{
    // The order counts. The four payout and result lines must stay in front, because
    // failures_data() takes them with first(4) for a visit that stops at the first date.
    return {
        u"RecentPayouts[0] = $500"_s,
        u"RecentPayouts[1] = $250"_s,
        u"RecentWinningResults[0] = 1,234"_s,
        u"RecentWinningResults[1] = 987"_s,
        u"RecentDates[0] = Wed, Dec 16, 2026"_s,
        u"Bugün = 12/15/2026"_s,
        u"Onbeş Gün öncesi = 11/30/2026"_s,
        u"BugünAy = 12"_s,
        u"BugünGün = 15"_s,
        u"BugünYıl = 2026"_s,
        u"OnbesGünOncesiGün = 30"_s,
        u"OnbesGünOncesiAy = 11"_s,
        u"OnbesGunOncesiYıl = 2026"_s,
        u"http://"_s + Sites::floridaHost() + QString::fromLatin1(searchTarget()),
        u"RecentDates[1] = Tue, Dec 15, 2026"_s,
        u"RecentBalls[0] = 4"_s,
        u"RecentBalls[1] = 0"_s,
        u"RecentBalls[2] = 7"_s,
        u"RecentBalls[3] = 9"_s,
        u"RecentBalls[4] = 1"_s,
        u"RecentBalls[5] = 3"_s,
        u"RecentVakits[0] = Midday"_s,
        u"RecentVakits[1] = Evening"_s,
    };
}

struct Outcome
{
    QStringList log;
    QList<QByteArray> requests;
    // No real count is -1, so an outcome that was never filled in cannot pass for one with no
    // fields.
    qsizetype fields = -1;
};

// Makes one visit and returns copies of what it left, since the server and the platform end with
// this function. The server listens before its address is read, and the routes and the site
// override are in place before load() starts the component.
Outcome open(const TestServer::Response &game, const TestServer::Response &search)
{
    TestServer server;
    // QVERIFY would not compile here, as it returns without a value from a function that must
    // return an Outcome; qFatal ends the program instead.
    if (!server.listen())
        qFatal("cannot listen");
    server.route("/pick3", game);
    server.route("/site/winningNumberSearch", search);

    TestPlatform test;
    test.http.setSiteOverride(Sites::floridaHost(), server.baseUrl());
    test.registry.add({u"Test"_s, {}, {componentFactory<Test>()}});
    test.scenes().load(u"Test"_s);
    if (!test.waitForRoutines())
        qWarning("routines did not end");
    // The values fill log, requests and fields in the order of their declaration. front() needs
    // the scene to hold at least one component, which the registration above provides.
    return {test.platform.log().lines(), server.requests(),
            qsizetype(test.scenes().components().front()->fields().size())};
}

} // namespace

class tst_TestScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void plainHttpAddresses();
    void traceLinesOnly();
    void failures_data();
    void failures();
    void leavingReleasesTheRequest_data();
    void leavingReleasesTheRequest();
    void openingTwiceReadsTheSameRows();
};

void tst_TestScreen::initTestCase()
{
    // German would write 1.234 and its own day and month names, while the fixture and the expected
    // lines are in English. Reading by the default locale would therefore show up as a difference.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_TestScreen::plainHttpAddresses()
{
    const QString site = u"http://"_s + Sites::floridaHost();
    QCOMPARE(Test::ResultLink, site + u"/pick3"_s);
    QCOMPARE(Test::Başlangıç,
             site + u"/site/winningNumberSearch?searchTypeIn=range&gameNameIn=PICK3&singleDateIn=&fromDateIn="_s);

    // HistoryLink is compared after a visit, when it holds the start address completed with both
    // dates.
    const Outcome outcome = open(ok(gamePage()), ok(PickSearch::page(15, 3)));
    QCOMPARE(Test::HistoryLink, site + QString::fromLatin1(searchTarget()));
    QCOMPARE(outcome.requests, (QList<QByteArray>{"/pick3", searchTarget()}));
}

void tst_TestScreen::traceLinesOnly()
{
    // 45 cell markers: 15 rows, all read and traced; without labels nothing fails.
    const Outcome outcome = open(ok(gamePage()), ok(PickSearch::page(15, 3)));
    const QStringList history = PickSearch::traceLines(PickSearch::history(15, 3));
    // 15 dates, and 15 rows of 2 draws with 3 digits each, which makes 90 balls.
    QCOMPARE(history.size(), 15 + 90);
    QCOMPARE(outcome.log, gamePageLog() + QStringList{u"Sayac = 45"_s} + history);
    QCOMPARE(outcome.fields, 0);
}

void tst_TestScreen::failures_data()
{
    QTest::addColumn<TestServer::Response>("game");
    QTest::addColumn<TestServer::Response>("search");
    QTest::addColumn<QStringList>("log");
    // The number of requests the server saw: 1 when the visit stops at the game page, 2 when it
    // gets as far as the search.
    QTest::addColumn<int>("requests");

    const QStringList game = gamePageLog();
    // The search route would answer well, so a count of 1 shows that the search was not asked for
    // after the reset.
    QTest::newRow("game page connection reset") << resetMidBody() << ok(PickSearch::page(15, 3))
                                                 << QStringList{u"HATA! Tarih Çekilemedi"_s} << 1;
    // Unlike a reset connection, the error page adds no HATA line: the log stays empty.
    QTest::newRow("error page instead of the game page")
        << TestServer::Response{404, "<!DOCTYPE html><html><body><h1>Not Found</h1></body></html>"}
        << ok(PickSearch::page(15, 3)) << QStringList{} << 1;

    // replace() does nothing when the text is absent, so this row depends on the fixture holding
    // exactly this date. The unparsed text is still traced before the visit stops.
    QByteArray undated = gamePage();
    undated.replace("Wed, Dec 16, 2026", "Sometime soon");
    QTest::newRow("first date that does not parse")
        << ok(undated) << ok(PickSearch::page(15, 3))
        << (game.first(4) + QStringList{u"RecentDates[0] = Sometime soon"_s}) << 1;
    QTest::newRow("search connection reset") << ok(gamePage()) << resetMidBody()
                                              << (game + QStringList{u"HATA! Tarih Çekilemedi"_s}) << 2;
    QTest::newRow("search without cells") << ok(gamePage()) << ok("<!DOCTYPE html><html><body></body></html>")
                                          << (game + QStringList{u"Sayac = 0"_s}) << 2;
    // 4 rows of 3 cells give 12 markers, followed by 4 dates and 24 balls.
    QTest::newRow("four rows are no failure")
        << ok(gamePage()) << ok(PickSearch::page(4, 3))
        << (game + QStringList{u"Sayac = 12"_s} + PickSearch::traceLines(PickSearch::history(4, 3))) << 2;

    // Row 7, second draw, reads "2 - 4 - 6 FB 8" and occurs once in the page. Shortening its text
    // leaves the 45 cell markers in place, so the count is still traced, but no date or ball line
    // follows.
    QByteArray shortCell = PickSearch::page(15, 3);
    shortCell.replace(PickSearch::drawCell(7, 1, 3), "1 - 2");
    QTest::newRow("draw cell too short") << ok(gamePage()) << ok(shortCell)
                                         << (game + QStringList{u"Sayac = 45"_s, u"hata"_s}) << 2;
}

void tst_TestScreen::failures()
{
    QFETCH(TestServer::Response, game);
    QFETCH(TestServer::Response, search);
    const Outcome outcome = open(game, search);
    // QTEST takes the expected value from the column of that name, and the types must match
    // exactly, hence the int cast for the request count below.
    QTEST(outcome.log, "log");
    QTEST(int(outcome.requests.size()), "requests");
}

void tst_TestScreen::leavingReleasesTheRequest_data()
{
    QTest::addColumn<bool>("onTheSearch");
    QTest::newRow("waiting for the game page") << false;
    QTest::newRow("waiting for the search") << true;
}

void tst_TestScreen::leavingReleasesTheRequest()
{
    QFETCH(bool, onTheSearch);
    TestServer server;
    QVERIFY(server.listen());
    // A stalled route keeps its request open, so the scene can be left at a known point: at the
    // game page, or at the search once the game page has been answered.
    server.route("/pick3", onTheSearch ? ok(gamePage()) : stall());
    server.route("/site/winningNumberSearch", stall());
    TestPlatform test;
    test.http.setSiteOverride(Sites::floridaHost(), server.baseUrl());
    test.registry.add({u"Test"_s, {}, {componentFactory<Test>()}});
    test.scenes().load(u"Test"_s);

    const qsizetype requests = onTheSearch ? 2 : 1;
    // The routine moves on by frames, so the condition itself runs one at each check while
    // qWaitFor handles the network events in between.
    QVERIFY(QTest::qWaitFor([&] {
        test.frame(0.016);
        return server.requests().size() == requests;
    }));
    test.frame(0.016);
    QCOMPARE(test.scenes().activeRoutines(), 1);

    test.scenes().unload();
    // The server counts a connection as abandoned when the client side gives it up, which shows
    // that unloading ended the open request.
    QVERIFY(QTest::qWaitFor([&] { return server.abandonedConnections() == 1; }));
    // Leaving adds no failure line. The whole game page log is already there while the search is
    // still waiting.
    QCOMPARE(test.platform.log().lines(), onTheSearch ? gamePageLog() : QStringList{});
}

void tst_TestScreen::openingTwiceReadsTheSameRows()
{
    TestServer server;
    QVERIFY(server.listen());
    server.page("/pick3", gamePage());
    server.page("/site/winningNumberSearch", PickSearch::page(15, 3));
    TestPlatform test;
    test.http.setSiteOverride(Sites::floridaHost(), server.baseUrl());
    test.registry.add({u"Test"_s, {}, {componentFactory<Test>()}});

    QStringList visits[2];
    // Both visits use one server and one platform, so anything kept from the first could affect
    // the second. The log is cleared before each load to hold that visit alone.
    for (QStringList &log : visits) {
        test.platform.log().clear();
        test.scenes().load(u"Test"_s);
        QVERIFY(test.waitForRoutines());
        log = test.platform.log().lines();
    }
    // Without this check two equally empty logs would also compare equal.
    QVERIFY(visits[1].contains(u"Sayac = 45"_s));
    QCOMPARE(visits[1], visits[0]);
    // Two requests a visit: the second visit asks for both pages again.
    QCOMPARE(server.requests().size(), 4);
}

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_TestScreen)
#include "tst_testscreen.moc"
