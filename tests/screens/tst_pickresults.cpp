/*
 * Opens the Pick 2 to Pick 5 result screens against a loopback site and checks labels, sun and
 * moon panels, trace lines and requests. A screen fetches its game page, derives a date window
 * from the first draw date, then fetches the search page for the history. open() serves both
 * pages, lets the routines end and takes a snapshot; the helpers build the expected trace and
 * labels from the number of digits, with the search data coming from PickSearch. The screens'
 * HistoryLink is static and outlives a screen, so tests that look at it must allow for earlier
 * ones.
 */
#include "pick2results.h"
#include "pick3results.h"
#include "pick4results.h"
#include "pick5results.h"
#include "sites.h"
#include "testplatform.h"
#include "testserver.h"
#include "tst_picksearchpage.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Behaviour = TestServer::Behaviour;

/** Every label list and panel list of a screen by field name, what it logged and requested. */
struct Shown
{
    // Keyed by the component's field name. A name that is absent yields an empty list from
    // value(), so a renamed field fails the comparison with a filled list instead of passing
    // unnoticed.
    QHash<QString, QStringList> labels;
    QHash<QString, QList<bool>> panels;
    QStringList log;
    QList<QByteArray> requests;
};

// Walks the component's field table, so one function serves all four screen classes without
// knowing their types. Fields that are neither label lists nor panel lists are skipped. The log
// and the requests stay empty here and are filled in by open().
Shown snapshot(const Component &component)
{
    Shown shown;
    for (const ComponentField &field : component.fields()) {
        // The variant holds a pointer to the list and get_if returns a pointer to that, hence the
        // double dereference in the loop.
        if (auto *labels = std::get_if<LabelList *>(&field.target)) {
            QStringList texts;
            for (const Label &label : **labels)
                texts.append(label.text());
            shown.labels.insert(field.name, texts);
        } else if (auto *panels = std::get_if<PanelList *>(&field.target)) {
            QList<bool> states;
            for (const Panel &panel : **panels)
                states.append(panel.isActive());
            shown.panels.insert(field.name, states);
        }
    }
    return shown;
}

// Turns the run-time digit count into one of four screen types. Any count other than 2, 3 or 4
// gives the Pick 5 screen.
ComponentFactory pickScreen(int digits)
{
    switch (digits) {
    case 2:
        return componentFactory<Pick2Results>();
    case 3:
        return componentFactory<Pick3Results>();
    case 4:
        return componentFactory<Pick4Results>();
    default:
        return componentFactory<Pick5Results>();
    }
}

// The layout of a Pick screen of d digits, as the real one supplies it.
QHash<QString, int> layoutOf(int digits)
{
    // Lists of two serve the two latest draws, and RecentBallsText holds both side by side.
    // BallsText has room for ten dates with two draws each: 10 * 2 * 3 = 60 labels for Pick 3.
    return {{u"RecentMidEvenText"_s, 2}, {u"RecentNumberOfWinners"_s, 2}, {u"RecentDateText"_s, 2},
            {u"RecentBallsText"_s, 2 * digits}, {u"AmountText"_s, 2}, {u"Sun"_s, 2}, {u"Moon"_s, 2},
            {u"BallsText"_s, 20 * digits}, {u"Dates1Text"_s, 10}, {u"Dates2Text"_s, 10}};
}

TestServer::Response ok(const QByteArray &body)
{
    return {200, body};
}

// Stands for a connection that breaks while the body is under way. The filler is no page at all,
// but that doesn't matter: the fetch must end as a network error before anything is read.
TestServer::Response resetMidBody()
{
    return {200, QByteArray(64 * 1024, 'x'), {}, {}, Behaviour::ResetMidBody};
}

QByteArray gamePage(int digits)
{
    return testData(u"florida/pick%1.html"_s.arg(digits));
}

/** Opens the Pick screen of @p digits digits against a loopback site and lets its routines end. */
Shown open(int digits, const TestServer::Response &game, const TestServer::Response &search)
{
    // As a local declared first, the server outlives the platform, so the screen is destroyed
    // while its site still exists.
    TestServer server;
    if (!server.listen())
        qFatal("cannot listen");
    server.route("/pick" + QByteArray::number(digits), game);
    server.route("/site/winningNumberSearch", search);

    TestPlatform test;
    test.http.setSiteOverride(Sites::floridaHost(), server.baseUrl());
    test.registry.add({u"Pick"_s, {}, {pickScreen(digits)}});
    test.layouts = MemoryLayoutFactory(layoutOf(digits));
    test.scenes().load(u"Pick"_s);
    if (!test.waitForRoutines())
        qWarning("routines did not end");
    // Taken while the platform is alive, because the component belongs to its scenes. The result
    // holds copies and can be returned.
    Shown shown = snapshot(*test.scenes().components().front());
    shown.log = test.platform.log().lines();
    shown.requests = server.requests();
    return shown;
}

/** The two latest draws of the fixture game page of @p digits digits. */
struct Latest
{
    // Only the payouts and the digits depend on the game. The winners, dates and times below are
    // the same in all four fixture pages, so they are set as defaults.
    QStringList payouts;
    QStringList winners{u"1,234"_s, u"987"_s};
    QStringList dates{u"Wed, Dec 16, 2026"_s, u"Tue, Dec 15, 2026"_s};
    QStringList times{u"Midday"_s, u"Evening"_s};
    QStringList digits;
};

// Takes 2 to 5 digits, since the payouts are indexed by digits - 2. The digits of both draws are
// joined into one list, the latest draw first: Pick 3 gives 4, 0, 7, 9, 1, 3.
Latest latest(int digits)
{
    static const QList<QStringList> payouts{{u"$50"_s, u"$25"_s},
                                            {u"$500"_s, u"$250"_s},
                                            {u"$5,000"_s, u"$2,500"_s},
                                            {u"$50,000"_s, u"$25,000"_s}};
    const QStringList first{u"4"_s, u"0"_s, u"7"_s, u"1"_s, u"8"_s};
    const QStringList second{u"9"_s, u"1"_s, u"3"_s, u"5"_s, u"2"_s};
    Latest draws;
    draws.payouts = payouts.at(digits - 2);
    draws.digits = first.first(digits) + second.first(digits);
    return draws;
}

/** The search target that the fixture's latest draw (12/16/2026) gives with 20 days back. */
QByteArray searchTarget(int digits)
{
    // The window ends the day before the latest draw, on 12/15, and starts 20 days before that, on
    // 11/25. Both ends counted, that is 21 days. %2F is the encoded slash.
    return PickSearch::target("PICK" + QByteArray::number(digits), "11%2F25%2F2026", "12%2F15%2F2026");
}

/** The trace lines of reading the fixture game page. */
QStringList gamePageLog(int digits)
{
    // The order is part of what is checked. The window and the link are traced between the two
    // dates, which shows that they are worked out as soon as the first date is read, before the
    // second one.
    const Latest draws = latest(digits);
    QStringList log;
    for (int p = 0; p < 2; ++p)
        log.append(u"RecentPayouts[%1] = %2"_s.arg(p).arg(draws.payouts.at(p)));
    for (int p = 0; p < 2; ++p)
        log.append(u"RecentWinningResults[%1] = %2"_s.arg(p).arg(draws.winners.at(p)));
    log.append(u"RecentDates[0] = "_s + draws.dates.at(0));
    log += QStringList{u"Bugün = 12/15/2026"_s,      u"Onbeş Gün öncesi = 11/25/2026"_s,
                       u"BugünAy = 12"_s,            u"BugünGün = 15"_s,
                       u"BugünYıl = 2026"_s,         u"OnbesGünOncesiGün = 25"_s,
                       u"OnbesGünOncesiAy = 11"_s,   u"OnbesGunOncesiYıl = 2026"_s,
                       u"https://"_s + Sites::floridaHost() + QString::fromLatin1(searchTarget(digits))};
    log.append(u"RecentDates[1] = "_s + draws.dates.at(1));
    // The ball index runs on through both draws, so in Pick 3 the second draw starts at
    // RecentBalls[3].
    for (qsizetype i = 0; i < draws.digits.size(); ++i)
        log.append(u"RecentBalls[%1] = %2"_s.arg(i).arg(draws.digits.at(i)));
    for (int p = 0; p < 2; ++p)
        log.append(u"RecentVakits[%1] = %2"_s.arg(p).arg(draws.times.at(p)));
    return log;
}

/** The latest-draw labels once the fixture game page has been written. */
void verifyLatestWritten(const Shown &shown, int digits)
{
    const Latest draws = latest(digits);
    QCOMPARE(shown.labels.value(u"RecentMidEvenText"_s), draws.times);
    QCOMPARE(shown.labels.value(u"RecentNumberOfWinners"_s),
             (QStringList{u"Number of Winners: 1,234"_s, u"Number of Winners: 987"_s}));
    QCOMPARE(shown.labels.value(u"RecentDateText"_s), draws.dates);
    QCOMPARE(shown.labels.value(u"AmountText"_s), draws.payouts);
    QCOMPARE(shown.labels.value(u"RecentBallsText"_s), draws.digits);
    // The first draw is the midday one and the second the evening one. Exactly one of the two
    // panels is active for each draw.
    QCOMPARE(shown.panels.value(u"Sun"_s), (QList<bool>{true, false}));
    QCOMPARE(shown.panels.value(u"Moon"_s), (QList<bool>{false, true}));
}

/** The history labels as the clear routine leaves them. */
void verifyHistoryCleared(const Shown &shown, int digits)
{
    // Only the first date column carries the waiting text. The second column and the balls are
    // blank, so an untouched history can be told from one written in part.
    QCOMPARE(shown.labels.value(u"Dates1Text"_s), QStringList(10, u"Loading..."_s));
    QCOMPARE(shown.labels.value(u"Dates2Text"_s), QStringList(10, QString()));
    QCOMPARE(shown.labels.value(u"BallsText"_s), QStringList(20 * digits, QString()));
}

} // namespace

class tst_PickResults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wholeScreen_data();
    void wholeScreen();
    void pick3GamePageLogInOrder();
    void drawTime_data();
    void drawTime();
    void firstDateThatDoesNotParse();
    void drawBlockWithTooFewDigits();
    void searchRows_data();
    void searchRows();
    void pick2DrawCell_data();
    void pick2DrawCell();
    void networkErrorOnTheGamePage_data();
    void networkErrorOnTheGamePage();
    void networkErrorOnTheSearch();
    void openingTwiceCountsFromZero();
};

// Set once and left in place for every test, so the 12/15/2026 form in the expected traces is
// checked under a locale that would write it differently.
void tst_PickResults::initTestCase()
{
    // Device settings that read dates day first must not move the window.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_PickResults::wholeScreen_data()
{
    QTest::addColumn<int>("digits");
    QTest::newRow("Pick 2") << 2;
    QTest::newRow("Pick 3") << 3;
    QTest::newRow("Pick 4") << 4;
    QTest::newRow("Pick 5") << 5;
}

void tst_PickResults::wholeScreen()
{
    QFETCH(int, digits);
    const Shown shown = open(digits, ok(gamePage(digits)), ok(PickSearch::page(21, digits)));

    const PickSearch::History history = PickSearch::history(21, digits);
    // Each row has three cells, one for the date and two for draws, so 21 rows give the count of
    // 63. The trace covers all 21 rows although the labels have room for ten.
    QCOMPARE(shown.log, gamePageLog(digits) + QStringList{u"Sayac = 63"_s} + PickSearch::traceLines(history));
    verifyLatestWritten(shown, digits);
    QCOMPARE(shown.labels.value(u"Dates1Text"_s), history.dates.first(10));
    // Both date columns show the same ten dates, one column for each of the day's two draws.
    QCOMPARE(shown.labels.value(u"Dates2Text"_s), history.dates.first(10));
    QCOMPARE(shown.labels.value(u"BallsText"_s), history.balls.first(20 * digits));
    // The order matters too: the search address depends on a date from the game page, so the game
    // page must be requested first.
    QCOMPARE(shown.requests, (QList<QByteArray>{"/pick" + QByteArray::number(digits), searchTarget(digits)}));
}

void tst_PickResults::pick3GamePageLogInOrder()
{
    // The trace is spelled out here rather than built by gamePageLog() and PickSearch::target(),
    // so a mistake in those helpers can't hide in both the expected and the actual text.
    const Shown shown = open(3, ok(gamePage(3)), ok(PickSearch::page(21, 3)));
    const QStringList expected{
        u"RecentPayouts[0] = $500"_s,
        u"RecentPayouts[1] = $250"_s,
        u"RecentWinningResults[0] = 1,234"_s,
        u"RecentWinningResults[1] = 987"_s,
        u"RecentDates[0] = Wed, Dec 16, 2026"_s,
        u"Bugün = 12/15/2026"_s,
        u"Onbeş Gün öncesi = 11/25/2026"_s,
        u"BugünAy = 12"_s,
        u"BugünGün = 15"_s,
        u"BugünYıl = 2026"_s,
        u"OnbesGünOncesiGün = 25"_s,
        u"OnbesGünOncesiAy = 11"_s,
        u"OnbesGunOncesiYıl = 2026"_s,
        u"https://"_s + Sites::floridaHost()
            + u"/site/winningNumberSearch?searchTypeIn=range&gameNameIn=PICK3&singleDateIn="
              u"&fromDateIn=11%2F25%2F2026&toDateIn=12%2F15%2F2026&n1In=&n2In=&n3In=&n4In=&n5In=&n6In=&pbIn="
              u"&mbIn=&lbIn=&pnIn=&cbIn=&n7In=&n8In=&n9In=&n10In=&n11In=&n12In=&n13In=&n14In=&n15In=&n16In="
              u"&n17In=&n18In=&n19In=&n20In=&n21In=&n22In=&n23In=&n24In=&submitForm=Submit"_s,
        u"RecentDates[1] = Tue, Dec 15, 2026"_s,
        u"RecentBalls[0] = 4"_s,
        u"RecentBalls[1] = 0"_s,
        u"RecentBalls[2] = 7"_s,
        u"RecentBalls[3] = 9"_s,
        u"RecentBalls[4] = 1"_s,
        u"RecentBalls[5] = 3"_s,
        u"RecentVakits[0] = Midday"_s,
        u"RecentVakits[1] = Evening"_s,
        u"Sayac = 63"_s,
    };
    // Compares only the 24 lines up to the cell count. The history trace after them is left to
    // wholeScreen().
    QCOMPARE(shown.log.first(expected.size()), expected);
    // Entry 13 is the link line, so the static link must equal the traced address. Adding an
    // expected line above it shifts this index.
    QCOMPARE(Pick3Results::HistoryLink, expected.at(13));
}

void tst_PickResults::drawTime_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("sun");

    // Only the exact text "Midday" lights the sun. Case or a single space is enough to light the
    // moon instead, and so is an empty text.
    QTest::newRow("Midday") << u"Midday"_s << true;
    QTest::newRow("Evening") << u"Evening"_s << false;
    QTest::newRow("lower case") << u"midday"_s << false;
    QTest::newRow("upper case") << u"MIDDAY"_s << false;
    QTest::newRow("a space after") << u"Midday "_s << false;
    QTest::newRow("a space before") << u" Midday"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_PickResults::drawTime()
{
    QFETCH(QString, time);
    QFETCH(bool, sun);
    QByteArray page = gamePage(3);
    // Only the first draw's heading is changed. The markup around the word is part of the search
    // text, which keeps other uses of "Midday" in the page as they are.
    page.replace("paddingTop3\">Midday</h2>", QByteArray("paddingTop3\">" + time.toUtf8() + "</h2>"));
    const Shown shown = open(3, ok(page), ok(PickSearch::page(21, 3)));

    QCOMPARE(shown.labels.value(u"RecentMidEvenText"_s), (QStringList{time, u"Evening"_s}));
    QCOMPARE(shown.panels.value(u"Sun"_s), (QList<bool>{sun, false}));
    QCOMPARE(shown.panels.value(u"Moon"_s), (QList<bool>{!sun, true}));
}

void tst_PickResults::firstDateThatDoesNotParse()
{
    // The link is static and may still hold the value of an earlier Pick 4 test. Comparing with
    // the value before the visit, not with an empty string, makes this test independent of the
    // order they run in.
    const QString linkBefore = Pick4Results::HistoryLink;
    QByteArray page = gamePage(4);
    page.replace("Wed, Dec 16, 2026", "Sometime soon");
    const Shown shown = open(4, ok(page), ok(PickSearch::page(21, 4)));

    // The trace stops right after the date that can't be read: no window, no link, no search
    // request, and no "hata" line either.
    QCOMPARE(shown.log, (QStringList{u"RecentPayouts[0] = $5,000"_s, u"RecentPayouts[1] = $2,500"_s,
                                     u"RecentWinningResults[0] = 1,234"_s, u"RecentWinningResults[1] = 987"_s,
                                     u"RecentDates[0] = Sometime soon"_s}));
    QCOMPARE(shown.requests, QList<QByteArray>{"/pick4"});
    QCOMPARE(Pick4Results::HistoryLink, linkBefore);
    // Payouts, winners and the date had been read, yet no label shows them. The latest-draw labels
    // are written only after the whole page has been read.
    QCOMPARE(shown.labels.value(u"RecentMidEvenText"_s), (QStringList{u"Loading..."_s, QString()}));
    QCOMPARE(shown.labels.value(u"RecentDateText"_s), QStringList(2, QString()));
    QCOMPARE(shown.labels.value(u"RecentBallsText"_s), QStringList(8, QString()));
    QCOMPARE(shown.panels.value(u"Sun"_s), (QList<bool>{false, false}));
    QCOMPARE(shown.panels.value(u"Moon"_s), (QList<bool>{false, false}));
    verifyHistoryCleared(shown, 4);
}

void tst_PickResults::drawBlockWithTooFewDigits()
{
    // The missing third digit is taken from the next element with a title: the Fireball.
    QByteArray page = gamePage(3);
    // If the fixture's markup changed, this would replace nothing and the 7 would stay, so the
    // comparison below would fail.
    page.replace("      <span class=\"balls\" title=\"Digit 3 of 3\">7</span>\n", "");
    const Shown shown = open(3, ok(page), ok(PickSearch::page(21, 3)));
    QCOMPARE(shown.labels.value(u"RecentBallsText"_s),
             (QStringList{u"4"_s, u"0"_s, u"2"_s, u"9"_s, u"1"_s, u"3"_s}));
    QVERIFY(!shown.log.contains(u"hata"_s));
}

void tst_PickResults::searchRows_data()
{
    QTest::addColumn<TestServer::Response>("search");
    QTest::addColumn<int>("sayac");
    QTest::addColumn<int>("rowsRead"); // rows traced, the last of the page first
    QTest::addColumn<int>("datesWritten");
    QTest::addColumn<bool>("ballsWritten");
    QTest::addColumn<bool>("failed");

    using namespace PickSearch;
    // The count divided by three, rounded down, gives the rows read. One or two spare markers, 64
    // or 65, still mean 21 rows.
    QTest::newRow("63 markers: 21 rows") << ok(page(21, 3)) << 63 << 21 << 10 << true << false;
    QTest::newRow("64 markers: 21 rows") << ok(page(21, 3, 1)) << 64 << 21 << 10 << true << false;
    QTest::newRow("65 markers: 21 rows") << ok(page(21, 3, 2)) << 65 << 21 << 10 << true << false;
    // Ten rows are the fewest that fill the ten dates and 60 balls. With the nine rows of the next
    // case the nine dates are still written, then the tenth is missing: the balls stay blank and
    // "hata" is logged.
    QTest::newRow("30 markers: ten rows") << ok(page(10, 3)) << 30 << 10 << 10 << true << false;
    QTest::newRow("29 markers: nine rows") << ok(page(9, 3, 2)) << 29 << 9 << 9 << false << true;

    // The count stops at a marker that stands right after the previous one.
    QByteArray doubled = page(15, 3);
    // Row numbers start at 0, so this is the fourth. The three rows before it give 9 markers and
    // its date cell the tenth; the repeated marker then ends the count at 10, and 10 / 3 leaves
    // three rows. The 4 in mid() skips "<tr>".
    const QByteArray fourthRow = row(3, 3);
    QVERIFY(doubled.contains(fourthRow));
    const QByteArray fourthDate = cell(date(3).toLatin1());
    doubled.replace(fourthRow, QByteArray("<tr>" + QByteArray(cellOpen) + "submitForm=Submit'><div>"
                                          + date(3).toLatin1() + cellClose + fourthRow.mid(4 + fourthDate.size())));
    QTest::newRow("a marker right after the previous") << ok(doubled) << 10 << 3 << 3 << false << true;

    // One short cell in the sixth row stops the whole history. All 63 markers are counted, but not
    // one row is traced or written, although the other twenty are intact.
    QByteArray shortCell = page(21, 3);
    const QByteArray sixthRow = row(5, 3);
    shortCell.replace(sixthRow, QByteArray("<tr>" + cell(date(5).toLatin1()) + cell("1 - 2") + cell(drawCell(5, 1, 3))
                                           + "</tr>\n"));
    QTest::newRow("a draw cell too short for three digits") << ok(shortCell) << 63 << 0 << 0 << false << true;

    QTest::newRow("an error page without cells")
        << TestServer::Response{500, "<!DOCTYPE html><html><body><h1>Server error</h1></body></html>"} << 0 << 0
        << 0 << false << true;
}

void tst_PickResults::searchRows()
{
    // The game page is intact in every row of this test. Only the search response varies, so a
    // failure there must leave the latest draws as written.
    QFETCH(TestServer::Response, search);
    QFETCH(int, sayac);
    QFETCH(int, rowsRead);
    QFETCH(int, datesWritten);
    QFETCH(bool, ballsWritten);
    QFETCH(bool, failed);
    const Shown shown = open(3, ok(gamePage(3)), search);

    // rowsRead must be at least datesWritten, and at least ten where ballsWritten is true, because
    // the expected labels are taken from this history.
    const PickSearch::History history = PickSearch::history(rowsRead, 3);
    QStringList log = gamePageLog(3) + QStringList{u"Sayac = %1"_s.arg(sayac)};
    log += PickSearch::traceLines(history);
    if (failed)
        log.append(u"hata"_s);
    QCOMPARE(shown.log, log);

    // Starts from the cleared state and overlays the dates that were written, so the labels after
    // the last one must still be as the clear routine left them.
    QStringList dates1(10, u"Loading..."_s);
    QStringList dates2(10, QString());
    for (int i = 0; i < datesWritten; ++i)
        dates1[i] = dates2[i] = history.dates.at(i);
    QCOMPARE(shown.labels.value(u"Dates1Text"_s), dates1);
    QCOMPARE(shown.labels.value(u"Dates2Text"_s), dates2);
    QCOMPARE(shown.labels.value(u"BallsText"_s),
             ballsWritten ? history.balls.first(60) : QStringList(60, QString()));
    verifyLatestWritten(shown, 3);
}

void tst_PickResults::pick2DrawCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // The digits are taken by position, at units 0 and 4, whatever stands between them. That is
    // why the letters pass and the Fireball's 1 further on is ignored.
    QTest::newRow("spaced dash") << u"3 - 8"_s << u"3"_s << u"8"_s;
    QTest::newRow("letters between") << u"3abc8"_s << u"3"_s << u"8"_s;
    QTest::newRow("Fireball after the digits") << u"3 - 8 FB 1"_s << u"3"_s << u"8"_s;
    // These three characters take seven bytes in UTF-8 but three UTF-16 units, so the second digit
    // is at position 4 only if the text is decoded before it is cut.
    QTest::newRow("non-ASCII characters between") << u"3é–Ö8"_s << u"3"_s << u"8"_s;
    // Positions count UTF-16 units: the emoji takes two of the three units between.
    QTest::newRow("a character of two units between") << u"3\U0001F600-8"_s << u"3"_s << u"8"_s;
}

void tst_PickResults::pick2DrawCell()
{
    // This local hides the function of the same name, so the calls below need the PickSearch::
    // prefix.
    QFETCH(QString, cell);
    QFETCH(QString, first);
    QFETCH(QString, second);

    using namespace PickSearch;
    QByteArray search = page(10, 2);
    // Row 9 is the last of the ten, so it lands in the first labels. Only its first draw cell is
    // replaced, which keeps the rest of the history as expected.
    search.replace(row(9, 2),
                   QByteArray("<tr>" + PickSearch::cell(date(9).toLatin1()) + PickSearch::cell(cell.toUtf8())
                              + PickSearch::cell(drawCell(9, 1, 2)) + "</tr>\n"));
    const Shown shown = open(2, ok(gamePage(2)), ok(search));

    // The page's last row comes first, its first draw after its second, each last digit first.
    QStringList balls = history(10, 2).balls;
    // Labels 0 and 1 belong to the row's second draw. For "3 - 8", label 2 therefore shows 8 and
    // label 3 shows 3.
    balls[2] = second;
    balls[3] = first;
    QCOMPARE(shown.labels.value(u"BallsText"_s), balls);
    QVERIFY(shown.log.contains(u"Balls[2] = "_s + second));
    QVERIFY(shown.log.contains(u"Balls[3] = "_s + first));
    QVERIFY(!shown.log.contains(u"hata"_s));
}

void tst_PickResults::networkErrorOnTheGamePage_data()
{
    // Runs over the same four games, so a row added for wholeScreen() is tested here as well.
    wholeScreen_data();
}

void tst_PickResults::networkErrorOnTheGamePage()
{
    QFETCH(int, digits);
    const Shown shown = open(digits, resetMidBody(), ok(PickSearch::page(21, digits)));

    QCOMPARE(shown.log, QStringList{u"HATA! Tarih Çekilemedi"_s});
    // The search page is served but must not be requested: without the first draw date there is no
    // window to ask for.
    QCOMPARE(shown.requests, QList<QByteArray>{"/pick" + QByteArray::number(digits)});
    QCOMPARE(shown.labels.value(u"RecentMidEvenText"_s), (QStringList{u"Loading..."_s, QString()}));
    for (const QString &list : {u"RecentNumberOfWinners"_s, u"RecentDateText"_s, u"AmountText"_s})
        QCOMPARE(shown.labels.value(list), QStringList(2, QString()));
    QCOMPARE(shown.labels.value(u"RecentBallsText"_s), QStringList(2 * digits, QString()));
    QCOMPARE(shown.panels.value(u"Sun"_s), (QList<bool>{false, false}));
    QCOMPARE(shown.panels.value(u"Moon"_s), (QList<bool>{false, false}));
    // The history labels are in their cleared state although the fetch failed, so the clearing
    // doesn't depend on the game page.
    verifyHistoryCleared(shown, digits);
}

void tst_PickResults::networkErrorOnTheSearch()
{
    const Shown shown = open(5, ok(gamePage(5)), resetMidBody());
    // The network line follows the complete game page trace with no "Sayac" line between them, so
    // no cells are counted after a failed search.
    QCOMPARE(shown.log, gamePageLog(5) + QStringList{u"HATA! Tarih Çekilemedi"_s});
    QCOMPARE(shown.requests, (QList<QByteArray>{"/pick5", searchTarget(5)}));
    verifyLatestWritten(shown, 5);
    verifyHistoryCleared(shown, 5);
}

void tst_PickResults::openingTwiceCountsFromZero()
{
    // One server and one platform serve both visits, unlike open(), which builds new ones. Only
    // then can a count carried over from the first visit show up in the second.
    TestServer server;
    QVERIFY(server.listen());
    server.page("/pick3", gamePage(3));
    server.page("/site/winningNumberSearch", PickSearch::page(21, 3));
    TestPlatform test;
    test.http.setSiteOverride(Sites::floridaHost(), server.baseUrl());
    test.registry.add({u"Pick3"_s, {}, {pickScreen(3)}});
    test.layouts = MemoryLayoutFactory(layoutOf(3));

    QStringList visits[2];
    for (QStringList &log : visits) {
        // The platform's log runs on across scene loads, so it is emptied to keep each visit's
        // lines apart.
        test.platform.log().clear();
        test.scenes().load(u"Pick3"_s);
        QVERIFY(test.waitForRoutines());
        log = test.platform.log().lines();
    }
    // A count that carried on would give more than 63 here. Checking the number itself also
    // catches two visits that agree with each other but are both wrong.
    QVERIFY(visits[1].contains(u"Sayac = 63"_s));
    QCOMPARE(visits[1], visits[0]);
    // Each visit fetches the game page and the search page afresh, 2 * 2 = 4, so nothing is kept
    // from the first visit.
    QCOMPARE(server.requests().size(), 4);
}

QTEST_GUILESS_MAIN(tst_PickResults)
#include "tst_pickresults.moc"
