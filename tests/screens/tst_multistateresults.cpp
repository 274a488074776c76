/*
 * Loads a Mega Millions or Powerball results screen against a loopback server and checks its label
 * texts, log lines and requested paths. Both screens are fed the same fixture page, whole or with
 * a few bytes replaced. open() builds the server, the platform and the layout, lets the screen's
 * routines end and returns what it found as a Shown, which the tests compare with the constants
 * and fixtureBall() below. Those values mirror the fixture page, so the two must change together.
 * The default locale is shared by the whole process and is set back after each test.
 */
#include "megamillionsresults.h"
#include "powerballresults.h"
#include "sites.h"
#include "testplatform.h"
#include "testserver.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The fixture's draws, newest first, as the page writes them.
const QStringList fixtureDays{u"Sat"_s, u"Wed"_s, u"Mon"_s, u"Sat"_s, u"Wed"_s,
                              u"Mon"_s, u"Sat"_s, u"Wed"_s, u"Mon"_s, u"Sat"_s};
// Index k means the same draw in the day, date and multiplier lists: index 0 is Sat, Dec 19, 2026
// with 2X. Keep the three lists equally long and in step.
const QStringList fixtureDates{u"Dec 19, 2026"_s, u"Dec 16, 2026"_s, u"Dec 14, 2026"_s, u"Dec 12, 2026"_s,
                               u"Dec 9, 2026"_s,  u"Dec 7, 2026"_s,  u"Dec 5, 2026"_s,  u"Dec 2, 2026"_s,
                               u"Nov 30, 2026"_s, u"Nov 28, 2026"_s};
const QStringList fixtureMultipliers{u"2X"_s, u"3X"_s, u"4X"_s, u"2X"_s, u"5X"_s,
                                     u"10X"_s, u"2X"_s, u"3X"_s, u"2X"_s, u"4X"_s};

// Ball i (0 to 5) of line n (1 to 10) in the fixture.
QString fixtureBall(int n, int i)
{
    return QString::number(i < 5 ? (n * 7 + i * 11) % 69 + 1 : n % 26 + 1);
}

QStringList fixtureBalls()
{
    QStringList balls;
    for (int n = 1; n <= 10; ++n)
        for (int i = 0; i < 6; ++i)
            balls.append(fixtureBall(n, i));
    return balls;
}

QStringList texts(const LabelList &labels)
{
    QStringList result;
    for (const Label &label : labels)
        result.append(label.text());
    return result;
}

// What a screen showed, logged and requested, held as values so that it can be compared after the
// screen and the server are destroyed.
struct Shown
{
    QString jackpot;
    QString drawClose;
    QStringList days, dates, multipliers, balls;
    QStringList log;
    QList<QByteArray> requests;
};

} // namespace

class tst_MultiStateResults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Runs after each test function and data row, so the German default set by one test can't
    // change the dates that a later one expects.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void wholePage_data();
    void wholePage();
    void nextDrawInTheDevicesLanguage();
    void missingComposedMarkersRepeatTheFirst_data();
    void missingComposedMarkersRepeatTheFirst();
    void failures_data();
    void failures();
    void networkErrorLeavesLoading();
    void tooFewLabelsStopsBeforeTheFetch();

private:
    // The default of 60 ball labels is ten lines of six. Only the test of a layout that is too
    // small passes another number.
    template<typename Screen>
    Shown open(const QByteArray &page, int status = 200, int ballLabels = 60);
    Shown openScreen(const QString &screen, const QByteArray &page, int status = 200);
};

void tst_MultiStateResults::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

template<typename Screen>
Shown tst_MultiStateResults::open(const QByteArray &page, int status, int ballLabels)
{
    // Declared before the platform and so destroyed after it: the screen and its client are gone
    // before the server they talk to.
    TestServer server;
    if (!server.listen())
        qFatal("cannot listen");
    // Both paths answer with the same page, so the labels can't tell which one was fetched. The
    // recorded requests can.
    server.route("/dbg/results/megamillions", {status, page});
    server.route("/dbg/results/powerball", {status, page});

    TestPlatform test;
    test.http.setSiteOverride(Sites::illinoisHost(), server.baseUrl());
    test.registry.add({u"Screen"_s, {}, {componentFactory<Screen>()}});
    test.layouts.setListSize(u"BallsObj"_s, ballLabels);
    for (const char *list : {"DayObj", "DateObj", "MultiplierObj"})
        test.layouts.setListSize(QString::fromLatin1(list), 10);
    test.scenes().load(u"Screen"_s);
    if (!test.waitForRoutines())
        qWarning("routines did not end");
    QTest::qWait(1);
    // The cast holds because the scene's only component factory is the one for Screen. Registering
    // another component ahead of it would break this.
    auto &screen = static_cast<Screen &>(*test.scenes().components().front());
    return {screen.JackpotObj.text(), screen.DrawCloseObj.text(), texts(screen.DayObj), texts(screen.DateObj),
            texts(screen.MultiplierObj), texts(screen.BallsObj), test.platform.log().lines(), server.requests()};
}

Shown tst_MultiStateResults::openScreen(const QString &screen, const QByteArray &page, int status)
{
    // Any name other than MegaMillionsResults opens the Powerball screen, which is how the row
    // value "PowerBall" gets there.
    return screen == "MegaMillionsResults"_L1 ? open<MegaMillionsResults>(page, status)
                                              : open<PowerBallResults>(page, status);
}

void tst_MultiStateResults::wholePage_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("Mega Millions") << u"MegaMillionsResults"_s << QByteArray("/dbg/results/megamillions");
    QTest::newRow("Powerball") << u"PowerBall"_s << QByteArray("/dbg/results/powerball");
}

void tst_MultiStateResults::wholePage()
{
    QFETCH(QString, screen);
    const Shown shown = openScreen(screen, testData(u"illinois/powerball.html"_s));

    // The expected trace has 2 lines for the jackpot and the next draw, 20 for days and dates in
    // turn and 60 for the balls: 82 in all. Multipliers are shown but not logged. The failure rows
    // count on this total.
    QStringList log{u"Jackpot = Jackpot $250 million"_s, u"DrawClose = Mon, Dec 21, 2026, 9:59 PM"_s};
    for (int k = 0; k < 10; ++k) {
        log.append(u"Day[%1] = %2"_s.arg(k).arg(fixtureDays.at(k)));
        log.append(u"Date[%1] = %2"_s.arg(k).arg(fixtureDates.at(k)));
    }
    const QStringList balls = fixtureBalls();
    for (int k = 0; k < 60; ++k)
        log.append(u"Balls[%1] = %2"_s.arg(k).arg(balls.at(k)));

    QCOMPARE(shown.log, log);
    QCOMPARE(shown.jackpot, u"Jackpot $250 million"_s);
    // The log keeps the page's own wording of the next draw, while the label shows the date
    // written out anew and without the time.
    QCOMPARE(shown.drawClose, u"NEXT DRAW: Monday, 21 December 2026"_s);
    QCOMPARE(shown.days, fixtureDays);
    QCOMPARE(shown.dates, fixtureDates);
    QCOMPARE(shown.multipliers, fixtureMultipliers); // trimmed, line breaks and all
    QCOMPARE(shown.balls, balls);
    QFETCH(QByteArray, path);
    QCOMPARE(shown.requests, QList<QByteArray>{path});
}

void tst_MultiStateResults::nextDrawInTheDevicesLanguage()
{
    // Set before the screen opens, because a default locale only reaches QLocale objects
    // constructed after the call. Weekday and month must then come out in German, while the order
    // of the parts stays the same.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Shown shown = open<PowerBallResults>(testData(u"illinois/powerball.html"_s));
    QCOMPARE(shown.drawClose, u"NEXT DRAW: Montag, 21 Dezember 2026"_s);
}

void tst_MultiStateResults::missingComposedMarkersRepeatTheFirst_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    // Renaming the tenth marker leaves nine that can be found. The tenth entry must then show the
    // values of the first, with no failure logged.
    QTest::newRow("nine draw blocks") << QByteArray("draw-result-10\"") << QByteArray("draw-result-x\"");
    QTest::newRow("nine ball lines") << QByteArray("game-result-line-10\"") << QByteArray("game-result-line-x\"");
}

void tst_MultiStateResults::missingComposedMarkersRepeatTheFirst()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QByteArray page = testData(u"illinois/powerball.html"_s);
    // Without this check a changed fixture would leave the page untouched, and the comparison
    // below would fail for a reason hard to see.
    QVERIFY(page.contains(from));
    page.replace(from, to);
    const Shown shown = open<MegaMillionsResults>(page);

    QVERIFY(!shown.log.contains(u"Hata"_s));
    QStringList days = fixtureDays, dates = fixtureDates, multipliers = fixtureMultipliers;
    QStringList balls = fixtureBalls();
    if (from.startsWith("draw")) {
        // Draws 1 and 10 both fall on a Saturday, so the fallback shows in the other two lists:
        // Dec 19 in place of Nov 28, and 2X in place of 4X.
        days[9] = days[0];
        dates[9] = dates[0];
        multipliers[9] = multipliers[0];
    } else {
        for (int i = 0; i < 6; ++i)
            balls[54 + i] = balls[i];
    }
    QCOMPARE(shown.days, days);
    QCOMPARE(shown.dates, dates);
    QCOMPARE(shown.multipliers, multipliers);
    QCOMPARE(shown.balls, balls);
}

void tst_MultiStateResults::failures_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("jackpot");
    QTest::addColumn<int>("logLines");

    // A failure in writing comes after the jackpot label: it shows, the rest stays empty.
    QTest::newRow("next draw without a comma") << QByteArray("Mon, Dec 21, 2026, 9:59 PM")
                                               << QByteArray("Monday 21 December") << 200
                                               << u"Jackpot $250 million"_s << 82 + 1;
    QTest::newRow("next draw that is no date") << QByteArray("Mon, Dec 21, 2026, 9:59 PM")
                                               << QByteArray("Soon, 9:59 PM") << 200 << u"Jackpot $250 million"_s
                                               << 82 + 1;
    // The break sits just before the footer, yet no ball is logged: the trace ends after 2 + 20
    // lines and "Hata". The jackpot label still says "Loading...", so labels are written only once
    // the reading has succeeded.
    QTest::newRow("a ball without its end") << QByteArray("\n  </div>\n</div>\n<footer>")
                                            << QByteArray("\n</section>\n<footer>") << 200 << u"Loading..."_s
                                            << 22 + 1;
    QTest::newRow("error page without the markers") << QByteArray() << QByteArray() << 500 << u"Loading..."_s << 1;
}

void tst_MultiStateResults::failures()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, status);
    // Any status but 200 also swaps the fixture for a short error page. Its row has an empty
    // "from", which skips the replacement below.
    QByteArray page = status == 200 ? testData(u"illinois/powerball.html"_s)
                                    : QByteArray("<!DOCTYPE html><html><body><h1>Server error</h1></body></html>");
    if (!from.isEmpty()) {
        QVERIFY2(page.contains(from), from.constData());
        page.replace(from, to);
    }
    const Shown shown = open<PowerBallResults>(page, status);
    QTEST(shown.jackpot, "jackpot");
    QTEST(int(shown.log.size()), "logLines");
    QCOMPARE(shown.log.last(), u"Hata"_s);
    QCOMPARE(shown.drawClose, QString());
    QCOMPARE(shown.days, QStringList(10, QString()));
    QCOMPARE(shown.balls, QStringList(60, QString()));
}

void tst_MultiStateResults::networkErrorLeavesLoading()
{
    TestPlatform test;
    {
        // The server lives only in this block. Its port is closed when the screen loads, but the
        // site override still points there, so the connection fails. open() can't be used, as it
        // keeps its server running.
        TestServer gone;
        QVERIFY(gone.listen());
        test.http.setSiteOverride(Sites::illinoisHost(), gone.baseUrl());
    }
    test.registry.add({u"PowerBall"_s, {}, {componentFactory<PowerBallResults>()}});
    test.layouts = MemoryLayoutFactory({{u"BallsObj"_s, 60}, {u"DayObj"_s, 10}, {u"DateObj"_s, 10}, {u"MultiplierObj"_s, 10}});
    test.scenes().load(u"PowerBall"_s);
    QVERIFY(test.waitForRoutines());
    auto &screen = static_cast<PowerBallResults &>(*test.scenes().components().front());
    QCOMPARE(test.platform.log().lines(), QStringList{u"HATA! Tarih Çekilemedi"_s});
    QCOMPARE(screen.JackpotObj.text(), u"Loading..."_s);
    QCOMPARE(texts(screen.BallsObj), QStringList(60, QString()));
}

void tst_MultiStateResults::tooFewLabelsStopsBeforeTheFetch()
{
    // Must come before the screen is opened. QTest also fails the test if the announced warning
    // never arrives, so this line checks the message too.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"MegaMillionsResults creation failed"_s));
    const Shown shown = open<MegaMillionsResults>(testData(u"illinois/powerball.html"_s), 200, 59);
    // With 59 labels, one short of 60, the screen gives up before its fetch: no request, no log
    // line, and the jackpot label keeps its first text.
    QVERIFY(shown.requests.isEmpty());
    QVERIFY(shown.log.isEmpty());
    QCOMPARE(shown.jackpot, u"Loading..."_s);
}

QTEST_GUILESS_MAIN(tst_MultiStateResults)
#include "tst_multistateresults.moc"
