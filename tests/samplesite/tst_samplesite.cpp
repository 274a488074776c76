/*
 * Starts the sample site on the loopback address with a fixed day and checks that its pages can be
 * read by marker searches with fixed advances. Expected pages come straight from SamplePages or
 * are fetched through get(); a Cutter then walks the text, with drawGameLayout and readColumn
 * describing the prize tables and readSearchRows taking apart the range searches. The Cutter does
 * not stop at a missing marker but remembers the first one, so tests make a whole series of reads
 * and look at the error once before they judge the values. The server and its day are shared by
 * the tests, and one that changes the day has to put it back.
 */
#include "samplesite.h"

#include <QEventLoop>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Weekday and month names are parsed and written with this locale, so the results do not depend on
// the machine's settings.
const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);

// Reads a page the way the results screens do: a whole-page rewind, skips past a marker by a
// fixed advance and cuts before an end marker. Unlike the screens it insists on every marker
// being present, so a page that only reads right by accident fails here.
class Cutter
{
public:
    explicit Cutter(QString page)
        : m_page(std::move(page))
    { }

    // Only the primary text returns to the whole page. The secondary and an error already noted
    // stay as they are.
    void rewind() { m_primary = m_page; }
    // Copies the current place, so the secondary can read ahead while the primary keeps its
    // position for the next search.
    void branch() { m_secondary = m_primary; }
    void skipPast(QStringView marker, int advance) { skip(m_primary, marker, advance); }
    void skipPastSecondary(QStringView marker, int advance) { skip(m_secondary, marker, advance); }
    [[nodiscard]] QString cutBefore(QStringView end) { return cut(m_primary, end); }
    [[nodiscard]] QString cutBeforeSecondary(QStringView end) { return cut(m_secondary, end); }

    /** Where the first failing step went wrong, empty while every step succeeded. */
    [[nodiscard]] QString error() const { return m_error; }

private:
    // The advance counts from the start of the marker, not from its end. "jackpot-wins" has 12
    // characters, so advance 14 also passes over the two that follow it.
    void skip(QString &text, QStringView marker, int advance)
    {
        const qsizetype at = text.indexOf(marker);
        // Landing exactly on the end is allowed and leaves an empty text; only going beyond it is
        // an error.
        if (at < 0 || at + advance > text.size()) {
            // The text stays where it was, so later steps still run, but on the wrong place. Their
            // values mean nothing until error() has been checked.
            fail(u"marker missing: "_s + marker);
            return;
        }
        text = text.mid(at + advance);
    }

    // Cutting does not move the text: the same place can be cut again, and the next skip starts
    // before the value just read.
    QString cut(const QString &text, QStringView end)
    {
        const qsizetype at = text.indexOf(end);
        if (at < 0) {
            fail(u"end marker missing: "_s + end);
            return {};
        }
        return text.left(at);
    }

    void fail(const QString &what)
    {
        // Later failures are often only the result of the first one, so the first message is kept.
        if (m_error.isEmpty())
            m_error = what;
    }

    QString m_page;
    QString m_primary;
    QString m_secondary;
    QString m_error;
};

const QString ballMarker = u"Game line number presented as a ball"_s;
// It has 24 characters, the number that the cell searches below use as their advance to land right
// on the cell's text.
const QString cellMarker = u"submitForm=Submit'><div>"_s;

// Every marker the results screens search for: none of them may stand in the parts that all pages share.
const QStringList allMarkers {
    u"jackpot-wins"_s,
    u"drawDate-container__time"_s,
    u"draw-result-"_s,
    u"dbg-results__day-info"_s,
    u"dbg-results__date-info"_s,
    u"Game line multiplier"_s,
    u"game-result-line-"_s,
    ballMarker,
    u"gameJackpot"_s,
    u"regWeight"_s,
    u"Next Jackpot:"_s,
    u"Next Drawing:"_s,
    u"rollover"_s,
    u"column1"_s,
    u"column2"_s,
    u"column3"_s,
    u"column4"_s,
    u"columnLast"_s,
    u"gamePageBalls"_s,
    u"balls multiplier"_s,
    u"Winning Numbers:"_s,
    u"EZmatch"_s,
    u"Number of Winners:"_s,
    u"paddingTop3"_s,
    cellMarker,
};

// One column of a prize table as a screen reads it: from an anchor, past some cells of the column,
// then one value per prize level.
struct ColumnRead
{
    QString anchor; // empty: from the start of the page
    int anchorAdvance = 0;
    QString marker;
    // Cells to step over before the first value, for instance headings that carry the same marker.
    int passedOver = 0;
    // Fits the seven characters of "column1" to "column4" plus two more. "columnLast" has ten and
    // therefore needs 12.
    int advance = 9;
    // Expects another cell to follow in the same row, so the last column of a table has to set an
    // end of its own.
    QString end = u"</td><td"_s;
};

// The result has one entry per level even when markers are missing; the missing ones show up in
// the Cutter's error, not in the size of the list.
QStringList readColumn(Cutter &c, const ColumnRead &read, int levels)
{
    QStringList values;
    // Starting over for each column makes the order in which the columns are read irrelevant.
    c.rewind();
    if (!read.anchor.isEmpty())
        c.skipPast(read.anchor, read.anchorAdvance);
    // Seven is the length of "column1" and its siblings, so this goes just past the marker. The
    // layouts that read "columnLast" pass over nothing and never get here with it.
    for (int i = 0; i < read.passedOver; ++i)
        c.skipPast(read.marker, 7);
    for (int i = 0; i < levels; ++i) {
        // The cut leaves the text in place, so this search finds the same column's marker in the
        // next row.
        c.skipPast(read.marker, read.advance);
        values << c.cutBefore(read.end);
    }
    return values;
}

// Where each Florida draw-game screen finds its values.
struct DrawGameLayout
{
    int levels = 0; // prize-table rows
    int latestValues = 0; // values listed for the latest draw
    // The text expected in front of the next draw's date.
    QString caption;
    // What ends the rollover text; it differs from game to game, so it is part of the layout.
    QString rolloverEnd;
    QList<ColumnRead> columns; // prize levels, winners, payouts, then the Xtra winners and payouts of Lotto
    // Also guards the multiplier: the test looks for that only after it has read the jackpot.
    bool jackpot = true;
    bool multiplier = false;
    bool ezMatch = false;
};

// Names are compared with their letter case, and any name not listed gets the layout at the end,
// the one used for jackpotTriplePlay.
DrawGameLayout drawGameLayout(const QString &game)
{
    const QString rollover = u"rollover"_s;
    // Has no anchor, so it is read from the start of the page: its first "columnLast" must already
    // be the one of the top prize level.
    const ColumnRead lastColumn { {}, 0, u"columnLast"_s, 0, 12, u"</td></tr>"_s };
    if (game == u"lotto"_s) {
        // Columns that name only four values keep the default advance 9 and the default end. The
        // multiplier is not among the six listed values, it is read separately.
        return { 5, 6, u"Next Jackpot:"_s, u"<"_s,
            { { rollover, 8, u"column1"_s, 1 }, { rollover, 8, u"column2"_s, 1 },
                { rollover, 8, u"column3"_s, 1 }, { rollover, 8, u"column4"_s, 1 }, lastColumn },
            true, true, true };
    }
    if (game == u"cash4Life"_s) {
        // The only layout without a jackpot, which is why its caption speaks of the drawing. Its
        // six listed values are five numbers and the extra ball.
        return { 9, 6, u"Next Drawing:"_s, u"<"_s,
            { { rollover, 8, u"column1"_s, 3 }, { rollover, 8, u"column2"_s, 2 },
                { rollover, 8, u"column3"_s, 1, 9, u"<"_s } },
            false, false, false };
    }
    if (game == u"fantasy5"_s) {
        // The winners column hangs on the longer anchor "fantasy5 rollover", whose 17 characters
        // are skipped whole, where the other columns use "rollover" with 8.
        return { 4, 5, u"Next Jackpot:"_s, u"</p>"_s,
            { { rollover, 8, u"column1"_s, 1 }, { u"fantasy5 rollover"_s, 17, u"column2"_s, 1 }, lastColumn },
            true, false, true };
    }
    // Here "column2" is read from its first cell behind the anchor, while the other games step
    // over at least one.
    return { 11, 6, u"Next Jackpot:"_s, u"</p>"_s,
        { { rollover, 8, u"column1"_s, 3 }, { rollover, 8, u"column2"_s, 0 }, lastColumn }, true, false,
        false };
}

// The values listed for the latest draws of a game page: after each "gamePageBalls", the text of
// the next elements that carry a title.
QStringList latestValues(const QString &page, int draws, int perDraw, QString *error)
{
    // A Cutter of its own keeps the caller's place on the page untouched. Its error therefore has
    // to go out through the pointer.
    Cutter c(page);
    QStringList values;
    c.rewind();
    for (int d = 0; d < draws; ++d) {
        c.skipPast(u"gamePageBalls", 13);
        // The primary waits just behind this draw's marker while the secondary walks through the
        // titles, so the next round finds the next draw however far the values reached.
        c.branch();
        for (int i = 0; i < perDraw; ++i) {
            c.skipPastSecondary(u"title", 5);
            // The title is an attribute; the value starts behind the bracket that closes the tag.
            c.skipPastSecondary(u">", 1);
            values << c.cutBeforeSecondary(u"<");
        }
    }
    *error = c.error();
    return values;
}

// The error of this Cutter is not handed on, so callers have to check the date they parse from the
// result.
QString latestDrawDate(const QString &page)
{
    Cutter c(page);
    c.rewind();
    // The marker has 21 characters, so advance 20 leaves its last bracket ahead. The search for
    // <p> right after it passes over that.
    c.skipPast(u">Winning Numbers:</p>", 20);
    c.skipPast(u"<p>", 3);
    return c.cutBefore(u"</p>");
}

// The range-search address as the Florida screens compose it.
QString searchLink(const QString &game, QDate from, QDate to)
{
    // The filters stay empty but are sent in this order: n1 to n6, then the five extra balls, then
    // n7 to n24.
    QString filters;
    for (int i = 1; i <= 6; ++i)
        filters += u"&n%1In="_s.arg(i);
    filters += u"&pbIn=&mbIn=&lbIn=&pnIn=&cbIn="_s;
    for (int i = 7; i <= 24; ++i)
        filters += u"&n%1In="_s.arg(i);
    // 1 December 2026 becomes 12%2F01%2F2026. The parts are joined with + because QString::arg
    // would take the %2 in %2F for a place marker.
    return u"/site/winningNumberSearch?searchTypeIn=range&gameNameIn="_s + game
        + u"&singleDateIn=&fromDateIn="_s + from.toString(u"MM'%2F'dd'%2F'yyyy"_s) + u"&toDateIn="_s
        + to.toString(u"MM'%2F'dd'%2F'yyyy"_s) + filters + u"&submitForm=Submit"_s;
}

// Cell markers counted as the screens count them: the count stops at a marker at position 0.
int countCells(const QString &page)
{
    int cells = 0;
    QString rest = page;
    // A result of -1 ends the loop as well. If one marker followed directly on another, the second
    // would stand at 0 and the count would end early, so some text has to lie between them.
    while (rest.indexOf(cellMarker) > 0) {
        rest = rest.mid(rest.indexOf(cellMarker) + 24);
        ++cells;
    }
    return cells;
}

// One row of a range search: its date and, per draw, the numbers and the extra value.
struct SearchRow
{
    QString date;
    // One list per draw: a draw game has a single one, a pick game has midday first and then
    // evening.
    QList<QStringList> numbers;
    // Stays empty for games without an extra token, so it may only be indexed when there is one.
    QStringList extras;
};

// Splits a draw game's numbers cell at its dashes, with the extra token (if any) as the last part.
void splitNumbers(const QString &cell, const QString &token, int count, SearchRow &row, QString *error)
{
    // For count 2 and token x the cell "3 - 11 x5" becomes "- 3 - 11 - x5 -". Each value then
    // stands between two dashes and the loop yields 3, 11 and x5; the last one goes to the extras.
    QString s;
    if (token.isEmpty()) {
        // The dashes added at both ends give the first value a start and the last one an end, so
        // the loop needs no special case for either.
        s = u"- "_s + cell + u" -"_s;
    } else {
        const qsizetype at = cell.indexOf(token);
        if (at < 0) {
            *error = u"no "_s + token + u" in "_s + cell;
            return;
        }
        s = u"- "_s + cell.left(at).trimmed() + u" - "_s + cell.mid(at) + u" -"_s;
    }
    QStringList numbers;
    // The extra token counts as one more value.
    for (int i = 0; i < count + (token.isEmpty() ? 0 : 1); ++i) {
        // Drops everything up to and including the next dash. The dash that ends a value is left
        // in place, since it also opens the following one.
        s = s.mid(s.indexOf(u'-') + 1);
        const qsizetype next = s.indexOf(u'-');
        if (next < 0) {
            *error = u"too few numbers in "_s + cell;
            return;
        }
        numbers << s.left(next).trimmed();
    }
    // The extra value has to leave the list before it is stored as numbers. CB is removed, so
    // "CB3" becomes "3", while "x5" keeps its x.
    if (!token.isEmpty())
        row.extras << numbers.takeLast().remove(u"CB"_s).trimmed();
    row.numbers << numbers;
}

// The error string must be empty on entry: the loop reads rows only while it is. Rows may be
// incomplete once it is set, so callers check it before they use the list.
QList<SearchRow> readSearchRows(
    const QString &page, int cellsPerRow, int count, const QString &token, QString *error)
{
    QList<SearchRow> rows;
    Cutter c(page);
    c.rewind();
    // Integer division ignores cells that do not fill a row; the history test checks the remainder
    // separately.
    const int rowCount = countCells(page) / cellsPerRow;
    for (int r = 0; r < rowCount && error->isEmpty(); ++r) {
        SearchRow row;
        c.skipPast(cellMarker, 24);
        row.date = c.cutBefore(u"</div></a></td>");
        // Two cells are a date and one draw's numbers. Otherwise a row holds the date and two
        // draws, as for the pick games.
        if (cellsPerRow == 2) {
            c.skipPast(cellMarker, 24);
            splitNumbers(c.cutBefore(u"</div></a>"), token, count, row, error);
        } else {
            for (int draw = 0; draw < 2; ++draw) {
                c.skipPast(cellMarker, 24);
                const QString cell = c.cutBefore(u"</div></a></td>");
                QStringList digits;
                // Digits stand four characters apart: in "1 - 2 - 3" they are at 0, 4 and 8. A
                // cell that is too short gives empty strings, which fail as numbers later.
                for (int k = 0; k < count; ++k)
                    digits << cell.mid(4 * k, 1);
                row.numbers << digits;
            }
        }
        rows << row;
    }
    // A message from splitting the numbers is not overwritten; the Cutter's own error counts only
    // when there is none.
    if (error->isEmpty())
        *error = c.error();
    return rows;
}

// Accepts "7" and "1,234" but neither "1234" nor an empty text: from four digits on the commas are
// required.
bool isCount(const QString &text)
{
    static const QRegularExpression pattern(u"^[0-9]{1,3}(,[0-9]{3})*$"_s);
    return pattern.match(text).hasMatch();
}

} // namespace

class tst_SampleSite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void servesWholePages_data();
    void servesWholePages();
    void answersUnknownPathsWith404_data();
    void answersUnknownPathsWith404();
    void followsTheSitesToday();

    void illinoisPageReadsAsTheScreenReadsIt_data();
    void illinoisPageReadsAsTheScreenReadsIt();
    void pagesDependOnTheDateOnly_data();
    void pagesDependOnTheDateOnly();

    void floridaDrawPageReadsAsTheScreenReadsIt_data();
    void floridaDrawPageReadsAsTheScreenReadsIt();
    void pickPageReadsAsTheScreenReadsIt_data();
    void pickPageReadsAsTheScreenReadsIt();

    void searchAnswersTheScreensHistoryLink_data();
    void searchAnswersTheScreensHistoryLink();
    void searchListsTheDrawDaysOfItsWindow_data();
    void searchListsTheDrawDaysOfItsWindow();
    void searchRejectsMalformedQueries_data();
    void searchRejectsMalformedQueries();

private:
    // Holds plain copies of what is checked, so the network reply can be deleted before a test
    // looks at them.
    struct Reply
    {
        int status = 0;
        QString contentType;
        QString body;
    };
    [[nodiscard]] Reply get(const QString &pathAndQuery);

    // A Wednesday: Powerball and Lotto draw on this day, while Mega Millions and Jackpot Triple
    // Play drew the day before. The expected dates and row counts of the requests depend on it.
    SampleSite m_site { QDate(2026, 12, 16) };
    QNetworkAccessManager m_network;
};

void tst_SampleSite::initTestCase()
{
    // Every QLocale created without arguments from here on is US English as well.
    QLocale::setDefault(usEnglish);
    // Only the loopback server is ever asked, never through a proxy.
    m_network.setProxy(QNetworkProxy::NoProxy);
    // Qt Test calls this slot once before all others, so the port is known before any request is
    // built.
    QVERIFY(m_site.listen());
    QVERIFY(m_site.port() != 0);
    QCOMPARE(m_site.baseUrl(), QUrl(u"http://127.0.0.1:%1"_s.arg(m_site.port())));
}

// Makes the asynchronous request look like a plain call by running a local event loop until the
// reply has finished.
tst_SampleSite::Reply tst_SampleSite::get(const QString &pathAndQuery)
{
    // Strict parsing rejects a malformed address instead of repairing it. The host is then empty
    // and the assertion below stops a build that has assertions enabled.
    const QUrl url(m_site.baseUrl().toString() + pathAndQuery, QUrl::StrictMode);
    Q_ASSERT(url.host() == u"127.0.0.1"_s);
    std::unique_ptr<QNetworkReply> reply(m_network.get(QNetworkRequest(url)));
    QEventLoop loop;
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished will not send the signal again, so entering the loop then
    // would wait forever.
    if (!reply->isFinished())
        loop.exec();
    // Without an HTTP answer there is no status attribute and the conversion gives 0, which
    // matches none of the codes the tests expect.
    return { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
        reply->header(QNetworkRequest::ContentTypeHeader).toString(), QString::fromUtf8(reply->readAll()) };
}

void tst_SampleSite::servesWholePages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // The expected pages are made for the same day the server answers for; with any other day the
    // bodies could not be equal.
    const QDate today = m_site.today();
    QTest::newRow("mega millions") << u"/dbg/results/megamillions"_s << SamplePages::megaMillionsPage(today);
    QTest::newRow("powerball") << u"/dbg/results/powerball"_s << SamplePages::powerballPage(today);
    QTest::newRow("lotto") << u"/lotto"_s << SamplePages::lottoPage(today);
    QTest::newRow("cash4life") << u"/cash4Life"_s << SamplePages::cash4LifePage(today);
    QTest::newRow("fantasy 5") << u"/fantasy5"_s << SamplePages::fantasy5Page(today);
    QTest::newRow("jackpot triple play")
        << u"/jackpotTriplePlay"_s << SamplePages::jackpotTriplePlayPage(today);
    for (int digits = 2; digits <= 5; ++digits) {
        QTest::addRow("pick %d", digits) << u"/pick%1"_s.arg(digits) << SamplePages::pickPage(digits, today);
    }
}

void tst_SampleSite::servesWholePages()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);

    const Reply reply = get(path);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.contentType, u"text/html; charset=utf-8"_s);
    // Compares the served body with the generated page as a whole, so nothing may be lost or
    // changed on the way through the server and UTF-8.
    QCOMPARE(reply.body, expected);
    QVERIFY(reply.body.startsWith(u"<!DOCTYPE html>\n<html"_s));
    QVERIFY(reply.body.endsWith(u"</html>\n"_s));
    // The limits are meant in bytes on the wire. The size of the QString would count UTF-16 units
    // instead and come out lower wherever the page leaves ASCII.
    const qsizetype bytes = reply.body.toUtf8().size();
    QVERIFY2(bytes >= 100'000 && bytes <= 500'000, qPrintable(u"%1 bytes"_s.arg(bytes)));
}

void tst_SampleSite::answersUnknownPathsWith404_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("root") << u"/"_s;
    QTest::newRow("other illinois game") << u"/dbg/results/lotto"_s;
    QTest::newRow("below a served page") << u"/dbg/results/powerball/extra"_s;
    // Paths count letter case, here and in /Lotto below, unlike the game name of a search, where
    // cash4life is accepted.
    QTest::newRow("wrong letter case") << u"/DBG/results/megamillions"_s;
    QTest::newRow("other florida game") << u"/pick6"_s;
    QTest::newRow("florida game in other case") << u"/Lotto"_s;
    QTest::newRow("other search page") << u"/site/winningNumberSearchAll?gameNameIn=LOTTO"_s;
}

void tst_SampleSite::answersUnknownPathsWith404()
{
    QFETCH(QString, path);

    const Reply reply = get(path);
    QCOMPARE(reply.status, 404);
    QCOMPARE(reply.contentType, u"text/html; charset=utf-8"_s);
    QVERIFY(reply.body.startsWith(u"<!DOCTYPE html>"_s));
    QVERIFY(reply.body.endsWith(u"</html>\n"_s));
    // The error page is made of the same header, navigation, styles and scripts as every page:
    // none of them may carry a marker that a screen would find before the page's own.
    for (const QString &marker :
        { u"jackpot-wins"_s, u"drawDate-container__time"_s, u"draw-result-"_s, u"dbg-results__day-info"_s,
            u"dbg-results__date-info"_s, u"Game line multiplier"_s, u"game-result-line-"_s, ballMarker }) {
        QVERIFY2(!reply.body.contains(marker), qPrintable(marker));
    }
}

void tst_SampleSite::followsTheSitesToday()
{
    // The site is shared, so its day is kept here to be restored.
    const QDate before = m_site.today();
    const QDate later(2027, 3, 5);
    m_site.setToday(later);
    const Reply reply = get(u"/dbg/results/powerball"_s);
    // Put back before the comparisons: a failing QCOMPARE returns from the test at once and would
    // leave the later day to the tests that follow.
    m_site.setToday(before);

    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.body, SamplePages::powerballPage(later));
}

void tst_SampleSite::illinoisPageReadsAsTheScreenReadsIt_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QDate>("latestDraw");
    QTest::addColumn<QDate>("nextDraw");
    QTest::addColumn<QList<int>>("drawDays");
    QTest::addColumn<int>("whiteMax");
    QTest::addColumn<int>("bonusMax");

    // The Qt weekday constants run from Monday = 1 to Sunday = 7, the same numbers that
    // QDate::dayOfWeek returns.
    const QList<int> tuesdayFriday { Qt::Tuesday, Qt::Friday };
    const QList<int> mondayWednesdaySaturday { Qt::Monday, Qt::Wednesday, Qt::Saturday };

    QTest::newRow("mega millions between draws")
        << SamplePages::megaMillionsPage(QDate(2026, 12, 16)) << QDate(2026, 12, 15) << QDate(2026, 12, 18)
        << tuesdayFriday << 70 << 24;
    // On a draw day that day's draw already counts as the latest, and the next one is the draw
    // after it: Friday the 18th, then Tuesday the 22nd.
    QTest::newRow("mega millions on a draw day")
        << SamplePages::megaMillionsPage(QDate(2026, 12, 18)) << QDate(2026, 12, 18) << QDate(2026, 12, 22)
        << tuesdayFriday << 70 << 24;
    QTest::newRow("mega millions on leap day")
        << SamplePages::megaMillionsPage(QDate(2028, 2, 29)) << QDate(2028, 2, 29) << QDate(2028, 3, 3)
        << tuesdayFriday << 70 << 24;
    QTest::newRow("powerball on a draw day")
        << SamplePages::powerballPage(QDate(2026, 12, 16)) << QDate(2026, 12, 16) << QDate(2026, 12, 19)
        << mondayWednesdaySaturday << 69 << 26;
    // A Friday, so the latest draw is Wednesday in the old year and the next is Saturday in the
    // new one.
    QTest::newRow("powerball across the new year")
        << SamplePages::powerballPage(QDate(2027, 1, 1)) << QDate(2026, 12, 30) << QDate(2027, 1, 2)
        << mondayWednesdaySaturday << 69 << 26;
}

void tst_SampleSite::illinoisPageReadsAsTheScreenReadsIt()
{
    QFETCH(QString, page);
    QFETCH(QDate, latestDraw);
    QFETCH(QDate, nextDraw);
    QFETCH(QList<int>, drawDays);
    QFETCH(int, whiteMax);
    QFETCH(int, bonusMax);

    // Each marker stands exactly where the screen needs it and nowhere else on the page.
    QCOMPARE(page.count(u"jackpot-wins"_s), 1);
    QCOMPARE(page.count(u"drawDate-container__time"_s), 1);
    QCOMPARE(page.count(u"draw-result-"_s), 10);
    QCOMPARE(page.count(u"dbg-results__day-info"_s), 10);
    QCOMPARE(page.count(u"dbg-results__date-info"_s), 10);
    QCOMPARE(page.count(u"Game line multiplier"_s), 10);
    QCOMPARE(page.count(u"game-result-line-"_s), 10);
    // Ten lines with six balls each.
    QCOMPARE(page.count(ballMarker), 60);

    Cutter c(page);
    c.rewind();
    // The advances for the plain markers on this page are their length plus two: 12 + 2 here, 24 +
    // 2 for the time and 36 + 2 for a ball.
    c.skipPast(u"jackpot-wins", 14);
    const QString jackpot = c.cutBefore(u"</strong>");
    c.rewind();
    c.skipPast(u"drawDate-container__time", 26);
    const QString drawClose = c.cutBefore(u"</span>");

    QStringList days, dates, multipliers, rawMultipliers;
    for (int n = 1; n <= 10; ++n) {
        // "draw-result-1" is also the front of "draw-result-10", so this finds the right block
        // only because block 1 stands before block 10. For 10 the 13 characters leave the 0 ahead,
        // which does no harm to the next search.
        const QString block = u"draw-result-"_s + QString::number(n);
        c.rewind();
        c.skipPast(block, 13);
        c.skipPast(u"dbg-results__day-info", 23);
        days << c.cutBefore(u"</span>");
        // Going back to the block's start for each field makes the reads independent of the order
        // in which the fields stand inside it.
        c.rewind();
        c.skipPast(block, 13);
        c.skipPast(u"dbg-results__date-info", 24);
        dates << c.cutBefore(u"</span>");
        c.rewind();
        c.skipPast(block, 13);
        c.skipPast(u"Game line multiplier", 22);
        // Kept untrimmed as well, to check further down that there was white space to trim.
        rawMultipliers << c.cutBefore(u"</span>");
        multipliers << rawMultipliers.last().trimmed();
    }
    QStringList balls, rawBalls;
    for (int line = 1; line <= 10; ++line) {
        c.rewind();
        c.skipPast(QString(u"game-result-line-"_s + QString::number(line)), 18);
        for (int i = 0; i < 6; ++i) {
            // The secondary reads the ball, then the primary steps past the same marker. The next
            // branch therefore starts behind the ball just read.
            c.branch();
            c.skipPastSecondary(ballMarker, 38);
            rawBalls << c.cutBeforeSecondary(u"</div>");
            balls << rawBalls.last().trimmed();
            c.skipPast(ballMarker, 38);
        }
    }
    // One check covers all the reads above; the values are only worth judging once it has passed.
    QVERIFY2(c.error().isEmpty(), qPrintable(c.error()));

    // The jackpot is a plain number of millions.
    QVERIFY2(QRegularExpression(u"^[1-9][0-9]{1,3}$"_s).match(jackpot).hasMatch(), qPrintable(jackpot));

    // The next draw: an en-US date before the last comma, the drawing time after it.
    const qsizetype comma = drawClose.lastIndexOf(u',');
    // The date has commas of its own, so only the last one separates the time. The text behind it
    // still begins with a space, which the pattern below asks for.
    QVERIFY2(comma > 0, qPrintable(drawClose));
    QCOMPARE(usEnglish.toDate(drawClose.left(comma).trimmed(), u"ddd, MMM d, yyyy"_s), nextDraw);
    QVERIFY2(QRegularExpression(u"^ \\d{1,2}:\\d\\d [AP]M$"_s).match(drawClose.mid(comma + 1)).hasMatch(),
        qPrintable(drawClose));

    // Ten draws, newest first, no draw day left out, each with its weekday and multiplier.
    QDate previous;
    for (int k = 0; k < 10; ++k) {
        const QDate date = usEnglish.toDate(dates[k], u"MMM d, yyyy"_s);
        QVERIFY2(date.isValid(), qPrintable(dates[k]));
        QCOMPARE(days[k], usEnglish.toString(date, u"ddd"_s));
        QVERIFY(drawDays.contains(date.dayOfWeek()));
        if (k == 0) {
            QCOMPARE(date, latestDraw);
        } else {
            QVERIFY(date < previous);
            // Looks at the days between two neighbouring draws. For Mega Millions on 15 and 11
            // December these are Monday, Sunday and Saturday, none of them a draw day.
            for (QDate between = date.addDays(1); between < previous; between = between.addDays(1))
                QVERIFY2(!drawDays.contains(between.dayOfWeek()), qPrintable(between.toString(Qt::ISODate)));
        }
        previous = date;
        QVERIFY2(QRegularExpression(u"^(2|3|4|5|10)X$"_s).match(multipliers[k]).hasMatch(),
            qPrintable(multipliers[k]));
        // The text on the page must have white space around it, otherwise the trimming would go
        // untested.
        QVERIFY(rawMultipliers[k] != multipliers[k]);
    }

    // Six balls a line: five different white balls in ascending order, then the extra ball.
    QCOMPARE(balls.size(), 60);
    for (int line = 0; line < 10; ++line) {
        // Starts at 0 for each line, so "greater than the last" also makes the first ball at least
        // 1 and rules out equal balls.
        int last = 0;
        for (int i = 0; i < 6; ++i) {
            bool number = false;
            const int ball = balls[line * 6 + i].toInt(&number);
            QVERIFY2(number, qPrintable(rawBalls[line * 6 + i]));
            QVERIFY(rawBalls[line * 6 + i] != balls[line * 6 + i]);
            if (i < 5) {
                QVERIFY(ball > last && ball <= whiteMax);
                last = ball;
            } else {
                QVERIFY(ball >= 1 && ball <= bonusMax);
            }
        }
    }
}

void tst_SampleSite::pagesDependOnTheDateOnly_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("otherDay");

    const QDate day(2026, 12, 16);
    // The same day is generated twice and a day three days later once. That step reaches a new
    // draw for both games: the 18th for Mega Millions and the 19th for Powerball.
    QTest::newRow("mega millions") << SamplePages::megaMillionsPage(day) << SamplePages::megaMillionsPage(day)
                                   << SamplePages::megaMillionsPage(day.addDays(3));
    QTest::newRow("powerball") << SamplePages::powerballPage(day) << SamplePages::powerballPage(day)
                               << SamplePages::powerballPage(day.addDays(3));
}

void tst_SampleSite::pagesDependOnTheDateOnly()
{
    QFETCH(QString, first);
    QFETCH(QString, again);
    QFETCH(QString, otherDay);

    QCOMPARE(again, first);
    QVERIFY(otherDay != first);
}

void tst_SampleSite::floridaDrawPageReadsAsTheScreenReadsIt_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QDate>("latestDraw");
    QTest::addColumn<QDate>("nextDraw");
    QTest::addColumn<int>("whiteMax");
    // 0 means that the listed values end without an extra ball.
    QTest::addColumn<int>("bonusMax");
    QTest::addColumn<QString>("topLevel");

    QTest::newRow("lotto on a draw day")
        << u"lotto"_s << SamplePages::lottoPage(QDate(2026, 12, 16)) << QDate(2026, 12, 16)
        << QDate(2026, 12, 19) << 53 << 0 << u"6-of-6"_s;
    QTest::newRow("lotto between draws")
        << u"lotto"_s << SamplePages::lottoPage(QDate(2026, 12, 18)) << QDate(2026, 12, 16)
        << QDate(2026, 12, 19) << 53 << 0 << u"6-of-6"_s;
    // A daily game, so the latest draw is the day itself and the next one already lies in the new
    // year.
    QTest::newRow("cash4life on new year's eve")
        << u"cash4Life"_s << SamplePages::cash4LifePage(QDate(2026, 12, 31)) << QDate(2026, 12, 31)
        << QDate(2027, 1, 1) << 60 << 4 << u"5-of-5 + CB"_s;
    QTest::newRow("fantasy 5 on leap day")
        << u"fantasy5"_s << SamplePages::fantasy5Page(QDate(2028, 2, 29)) << QDate(2028, 2, 29)
        << QDate(2028, 3, 1) << 36 << 0 << u"5-of-5"_s;
    QTest::newRow("jackpot triple play between draws")
        << u"jackpotTriplePlay"_s << SamplePages::jackpotTriplePlayPage(QDate(2026, 12, 16))
        << QDate(2026, 12, 15) << QDate(2026, 12, 18) << 46 << 0 << u"6-of-6"_s;
    QTest::newRow("jackpot triple play on a draw day")
        << u"jackpotTriplePlay"_s << SamplePages::jackpotTriplePlayPage(QDate(2027, 1, 1))
        << QDate(2027, 1, 1) << QDate(2027, 1, 5) << 46 << 0 << u"6-of-6"_s;
}

void tst_SampleSite::floridaDrawPageReadsAsTheScreenReadsIt()
{
    QFETCH(QString, game);
    QFETCH(QString, page);
    QFETCH(QDate, latestDraw);
    QFETCH(QDate, nextDraw);
    QFETCH(int, whiteMax);
    QFETCH(int, bonusMax);
    QFETCH(QString, topLevel);
    const DrawGameLayout layout = drawGameLayout(game);

    Cutter c(page);
    QString jackpot, multiplier;
    if (layout.jackpot) {
        c.rewind();
        c.skipPast(u"gameJackpot", 13);
        jackpot = c.cutBefore(u"</p>");
        // Continues from the jackpot without a rewind, so the multiplier has to stand behind it on
        // the page.
        if (layout.multiplier) {
            c.skipPast(u"gamePageBalls", 13);
            c.skipPast(u"balls multiplier", 16);
            c.skipPast(u">", 1);
            multiplier = c.cutBefore(u"<");
        }
    }
    c.rewind();
    c.skipPast(u"regWeight", 11);
    const QString caption = c.cutBefore(u"</p>");
    c.rewind();
    // Searches for the caption just read from the page. Its 13 characters and the four of the
    // closing </p> make 17.
    c.skipPast(caption, 17);
    c.skipPast(u"<p>", 3);
    const QString nextDate = c.cutBefore(u"</p>");
    c.rewind();
    c.skipPast(u"rollover", 8);
    c.skipPast(u">", 1);
    const QString rawRollover = c.cutBefore(layout.rolloverEnd);
    QList<QStringList> columns;
    for (const ColumnRead &column : layout.columns)
        columns << readColumn(c, column, layout.levels);
    const QString latestDate = latestDrawDate(page);
    QStringList ezMatch;
    if (layout.ezMatch) {
        c.rewind();
        // Only used to get past the jackpot marker, so the advance is its bare length of 11, where
        // reading the jackpot above takes 13.
        c.skipPast(u"gameJackpot", 11);
        c.skipPast(u"EZmatch", 7);
        c.skipPast(u"<tbody>", 7);
        // The three cells are the draw's date, the number of winners and the amount, as the checks
        // at the end expect them.
        for (int i = 0; i < 3; ++i) {
            c.skipPast(u"<td>", 4);
            ezMatch << c.cutBefore(u"</td>");
        }
    }
    QVERIFY2(c.error().isEmpty(), qPrintable(c.error()));
    QString error;
    // Searches with its own Cutter, so its error is separate from the one checked just before.
    const QStringList balls = latestValues(page, 1, layout.latestValues, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    if (layout.jackpot) {
        QVERIFY2(QRegularExpression(u"^\\$[0-9][0-9,.]*( Million)?$"_s).match(jackpot).hasMatch(),
            qPrintable(jackpot));
    }
    if (layout.multiplier)
        QVERIFY2(
            QRegularExpression(u"^x(2|3|4|5|10)$"_s).match(multiplier).hasMatch(), qPrintable(multiplier));
    QCOMPARE(caption, layout.caption);
    QCOMPARE(usEnglish.toDate(nextDate, u"dddd, MMMM d, yyyy"_s), nextDraw);
    QCOMPARE(usEnglish.toDate(latestDate, u"dddd, MMMM d, yyyy"_s), latestDraw);
    // The rollover text must say something and must have white space around it, so that trimming
    // makes a difference.
    QVERIFY(!rawRollover.trimmed().isEmpty());
    QVERIFY(rawRollover != rawRollover.trimmed());

    // Prize levels, winners and payouts line up, one value per level.
    QCOMPARE(columns[0].first(), topLevel);
    // A level without a name would mean that the column was read beside its cells.
    QVERIFY(!columns[0].contains(QString()));
    for (const QString &winners : columns[1])
        QVERIFY2(isCount(winners), qPrintable(winners));
    // Covers the payouts and, for Lotto, both Xtra columns. A bracket in a value would show that
    // the cut ran past the end of its cell.
    for (qsizetype i = 2; i < columns.size(); ++i) {
        for (const QString &value : std::as_const(columns[i]))
            QVERIFY2(!value.isEmpty() && !value.contains(u'<'), qPrintable(value));
    }
    // Only Lotto has more than three columns; the fourth holds the Xtra winners, which must be
    // counts like those in the second.
    if (layout.columns.size() > 3) {
        for (const QString &winners : columns[3])
            QVERIFY2(isCount(winners), qPrintable(winners));
    }

    // The latest draw's white balls in ascending order, then the extra ball where the game has one.
    int last = 0;
    for (qsizetype i = 0; i < balls.size(); ++i) {
        bool number = false;
        const int ball = balls[i].toInt(&number);
        QVERIFY2(number, qPrintable(balls[i]));
        // Without an extra ball the last value falls under the ascending check like the others.
        if (bonusMax > 0 && i == balls.size() - 1) {
            QVERIFY(ball >= 1 && ball <= bonusMax);
        } else {
            QVERIFY(ball > last && ball <= whiteMax);
            last = ball;
        }
    }

    if (layout.ezMatch) {
        QCOMPARE(ezMatch[0], latestDraw.toString(u"MM/dd/yyyy"_s));
        QVERIFY2(isCount(ezMatch[1]), qPrintable(ezMatch[1]));
        // The dollar sign is taken off so that the amount can be checked by the same comma rule as
        // the counts.
        QVERIFY2(ezMatch[2].startsWith(u'$') && isCount(ezMatch[2].mid(1)), qPrintable(ezMatch[2]));
    }
}

void tst_SampleSite::pickPageReadsAsTheScreenReadsIt_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("topPrize");

    // Unlike the other games, the pick pages are expected to show both draws for the very day they
    // are made for.
    const QDate day(2026, 12, 16);
    QTest::newRow("pick 2") << 2 << SamplePages::pickPage(2, day) << day << u"$50"_s;
    QTest::newRow("pick 3") << 3 << SamplePages::pickPage(3, day) << day << u"$500"_s;
    QTest::newRow("pick 3 on new year's day")
        << 3 << SamplePages::pickPage(3, QDate(2027, 1, 1)) << QDate(2027, 1, 1) << u"$500"_s;
    QTest::newRow("pick 4") << 4 << SamplePages::pickPage(4, day) << day << u"$5,000"_s;
    QTest::newRow("pick 5") << 5 << SamplePages::pickPage(5, day) << day << u"$50,000"_s;
}

void tst_SampleSite::pickPageReadsAsTheScreenReadsIt()
{
    QFETCH(int, digits);
    QFETCH(QString, page);
    QFETCH(QDate, today);
    QFETCH(QString, topPrize);

    Cutter c(page);
    QStringList payouts, winners, dates, times;
    c.rewind();
    // No rewind inside the loop: the second round goes on behind the first marker and so reads the
    // second draw.
    for (int p = 0; p < 2; ++p) {
        c.skipPast(u"gameJackpot", 13);
        payouts << c.cutBefore(u"</p>");
    }
    c.rewind();
    for (int p = 0; p < 2; ++p) {
        // The marker with its closing tags is exactly 30 characters long, so the count starts
        // right behind it.
        c.skipPast(u"Number of Winners:</em></span>", 30);
        winners << c.cutBefore(u"</p>");
    }
    c.rewind();
    for (int p = 0; p < 2; ++p) {
        c.skipPast(u">Winning Numbers:</p>", 20);
        c.skipPast(u"<p>", 3);
        dates << c.cutBefore(u"</p>");
    }
    c.rewind();
    for (int p = 0; p < 2; ++p) {
        c.skipPast(u"paddingTop3", 13);
        times << c.cutBefore(u"</h2>");
    }
    QVERIFY2(c.error().isEmpty(), qPrintable(c.error()));
    QString error;
    const QStringList recent = latestValues(page, 2, digits, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QCOMPARE(payouts, QStringList({ topPrize, topPrize }));
    QVERIFY2(isCount(winners[0]) && isCount(winners[1]), qPrintable(winners.join(u" / "_s)));
    QCOMPARE(usEnglish.toDate(dates[0], u"ddd, MMM d, yyyy"_s), today);
    QCOMPARE(usEnglish.toDate(dates[1], u"ddd, MMM d, yyyy"_s), today);
    // The evening draw stands first on the page. The history test relies on the same order when it
    // compares both pages.
    QCOMPARE(times, QStringList({ u"Evening"_s, u"Midday"_s }));
    QCOMPARE(recent.size(), 2 * digits);
    for (const QString &digit : recent)
        QVERIFY2(QRegularExpression(u"^[0-9]$"_s).match(digit).hasMatch(), qPrintable(digit));
}

void tst_SampleSite::searchAnswersTheScreensHistoryLink_data()
{
    QTest::addColumn<QString>("gamePath");
    QTest::addColumn<QString>("searchName");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<int>("daysBack");
    QTest::addColumn<QList<int>>("drawDays");
    QTest::addColumn<int>("numbers");
    QTest::addColumn<int>("numberMax");
    // What separates the extra value from the numbers in a search cell; empty when the game has
    // none there.
    QTest::addColumn<QString>("token");

    const QList<int> daily { 1, 2, 3, 4, 5, 6, 7 };
    // The draw-game pages write the date in full, the pick pages in the short form, so each row
    // names the format to parse.
    const QString longForm = u"dddd, MMMM d, yyyy"_s;
    const QString shortForm = u"ddd, MMM d, yyyy"_s;
    QTest::newRow("lotto") << u"/lotto"_s << u"LOTTO"_s << longForm << 60
                           << QList<int> { Qt::Wednesday, Qt::Saturday } << 6 << 53 << u"x"_s;
    QTest::newRow("cash4life") << u"/cash4Life"_s << u"Cash4Life"_s << longForm << 60 << daily << 5 << 60
                               << u"CB"_s;
    QTest::newRow("fantasy 5") << u"/fantasy5"_s << u"FANTASY5"_s << longForm << 60 << daily << 5 << 36
                               << QString();
    QTest::newRow("jackpot triple play")
        << u"/jackpotTriplePlay"_s << u"JACKPOTTRIPLEPLAY"_s << longForm << 60
        << QList<int> { Qt::Tuesday, Qt::Friday } << 6 << 46 << QString();
    // Digits go up to 9, and 20 days back are enough here because these games draw every day.
    for (int digits = 2; digits <= 5; ++digits) {
        QTest::addRow("pick %d", digits) << u"/pick%1"_s.arg(digits) << u"PICK%1"_s.arg(digits) << shortForm
                                         << 20 << daily << digits << 9 << QString();
    }
}

void tst_SampleSite::searchAnswersTheScreensHistoryLink()
{
    QFETCH(QString, gamePath);
    QFETCH(QString, searchName);
    QFETCH(QString, dateFormat);
    QFETCH(int, daysBack);
    QFETCH(QList<int>, drawDays);
    QFETCH(int, numbers);
    QFETCH(int, numberMax);
    QFETCH(QString, token);
    const bool pick = gamePath.startsWith(u"/pick"_s);
    // A pick row has a date, a midday and an evening cell; a draw-game row has a date and one cell
    // of numbers.
    const int cellsPerRow = pick ? 3 : 2;

    // The window the screen asks for: it ends the day before the game page's latest draw.
    const Reply gamePage = get(gamePath);
    QCOMPARE(gamePage.status, 200);
    const QDate latest = usEnglish.toDate(latestDrawDate(gamePage.body), dateFormat);
    QVERIFY(latest.isValid());
    const QDate to = latest.addDays(-1);
    // Both ends belong to the window, so 60 days back make 61 days. For Lotto, with the latest
    // draw on 16 December, it runs from 16 October to 15 December and holds 17 draws.
    const QDate from = to.addDays(-daysBack);

    const Reply search = get(searchLink(searchName, from, to));
    QCOMPARE(search.status, 200);
    QCOMPARE(search.contentType, u"text/html; charset=utf-8"_s);
    QVERIFY(search.body.endsWith(u"</html>\n"_s));
    // Rows are counted by integer division later, which would hide a row with a missing cell.
    QCOMPARE(search.body.count(cellMarker) % cellsPerRow, 0);
    QString error;
    const QList<SearchRow> rows = readSearchRows(search.body, cellsPerRow, numbers, token, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // One row per draw day of the window, oldest first, so that the last rows are the newest.
    qsizetype expectedRows = 0;
    for (QDate d = from; d <= to; d = d.addDays(1))
        expectedRows += drawDays.contains(d.dayOfWeek()) ? 1 : 0;
    QCOMPARE(rows.size(), expectedRows);
    QVERIFY(rows.size() >= 10);
    // The day before the window, so that a draw on its first day still passes as later than the
    // previous one.
    QDate previous = from.addDays(-1);
    for (const SearchRow &row : rows) {
        const QDate date = QDate::fromString(row.date, u"MM/dd/yyyy"_s);
        QVERIFY2(date > previous && date <= to && drawDays.contains(date.dayOfWeek()), qPrintable(row.date));
        previous = date;
        QCOMPARE(row.numbers.size(), pick ? 2 : 1);
        for (const QStringList &draw : row.numbers) {
            QCOMPARE(draw.size(), numbers);
            int last = 0;
            for (const QString &text : draw) {
                bool isNumber = false;
                const int n = text.toInt(&isNumber);
                QVERIFY2(isNumber && n >= 0 && n <= numberMax, qPrintable(text));
                // Pick digits may repeat and come in any order. The numbers of the other games
                // must rise, which also rules out 0 and duplicates.
                if (!pick) {
                    QVERIFY2(n > last, qPrintable(draw.join(u' ')));
                    last = n;
                }
            }
        }
        if (token == u"x"_s)
            QVERIFY2(QRegularExpression(u"^x(2|3|4|5|10)$"_s).match(row.extras[0]).hasMatch(),
                qPrintable(row.extras[0]));
        if (token == u"CB"_s)
            QVERIFY2(
                QRegularExpression(u"^[1-4]$"_s).match(row.extras[0]).hasMatch(), qPrintable(row.extras[0]));
    }

    // The game page's latest draw is the one the search lists for that day.
    const Reply latestSearch = get(searchLink(searchName, latest, latest));
    const QList<SearchRow> latestRows
        = readSearchRows(latestSearch.body, cellsPerRow, numbers, token, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(latestRows.size(), 1);
    const SearchRow &row = latestRows.first();
    QStringList listed;
    if (pick) {
        // The page shows the evening draw first; the search row lists midday, then evening.
        listed = row.numbers[1] + row.numbers[0];
    } else {
        listed = row.numbers[0];
        // The page lists the extra ball as the last of its values, so it joins the comparison. The
        // Lotto multiplier is not in that list and is compared separately below.
        if (token == u"CB"_s)
            listed << row.extras[0];
    }
    // For pick 3 the search gives six digits, which are read from the page as two draws of three.
    const QStringList shown
        = latestValues(gamePage.body, pick ? 2 : 1, int(listed.size()) / (pick ? 2 : 1), &error);
    QCOMPARE(shown, listed);
    if (token == u"x"_s) {
        Cutter c(gamePage.body);
        c.rewind();
        c.skipPast(u"balls multiplier", 16);
        c.skipPast(u">", 1);
        QCOMPARE(c.cutBefore(u"<"), row.extras[0]);
    }
}

void tst_SampleSite::searchListsTheDrawDaysOfItsWindow_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("cellsPerRow");
    QTest::addColumn<int>("rows");

    // The window holds more Lotto days, but the site's day is the 16th: only Saturday the 12th and
    // Wednesday the 16th are listed.
    QTest::newRow("lotto window reaching past today")
        << searchLink(u"LOTTO"_s, QDate(2026, 12, 10), QDate(2026, 12, 31)) << 2 << 2;
    QTest::newRow("lotto day without a draw")
        << searchLink(u"LOTTO"_s, QDate(2026, 12, 15), QDate(2026, 12, 15)) << 2 << 0;
    // Both dates are valid, so this is answered as an empty result and not refused.
    QTest::newRow("window ending before it starts")
        << searchLink(u"FANTASY5"_s, QDate(2026, 12, 10), QDate(2026, 12, 1)) << 2 << 0;
    QTest::newRow("cash4life over leap february")
        << searchLink(u"Cash4Life"_s, QDate(2024, 2, 1), QDate(2024, 2, 29)) << 2 << 29;
    // The Tuesdays and Fridays are 23, 26 and 30 December and 2, 6 and 9 January.
    QTest::newRow("jackpot triple play across the new year")
        << searchLink(u"JACKPOTTRIPLEPLAY"_s, QDate(2025, 12, 20), QDate(2026, 1, 10)) << 2 << 6;
    QTest::newRow("pick 4 on one day")
        << searchLink(u"PICK4"_s, QDate(2026, 12, 1), QDate(2026, 12, 1)) << 3 << 1;
    QTest::newRow("game name in lower case")
        << searchLink(u"cash4life"_s, QDate(2026, 12, 1), QDate(2026, 12, 10)) << 2 << 10;
    // Also leaves out the empty filters and writes days with one digit, which the search has to
    // accept.
    QTest::newRow("dates with plain slashes")
        << u"/site/winningNumberSearch?searchTypeIn=range&gameNameIn=PICK2&fromDateIn=12/1/2026&toDateIn=12/5/2026"_s
        << 3 << 5;
    // The other search type takes its day from singleDateIn and needs no range.
    QTest::newRow("single date search")
        << u"/site/winningNumberSearch?searchTypeIn=date&gameNameIn=LOTTO&singleDateIn=12%2F12%2F2026"_s << 2
        << 1;
}

void tst_SampleSite::searchListsTheDrawDaysOfItsWindow()
{
    QFETCH(QString, query);
    QFETCH(int, cellsPerRow);
    QFETCH(int, rows);

    const Reply reply = get(query);
    QCOMPARE(reply.status, 200);
    // The count is of cells, not rows: five pick rows with three cells make 15.
    QCOMPARE(countCells(reply.body), rows * cellsPerRow);
}

void tst_SampleSite::searchRejectsMalformedQueries_data()
{
    QTest::addColumn<QString>("query");

    const QString path = u"/site/winningNumberSearch"_s;
    // Several rows are a valid Lotto query with one parameter missing or wrong, so each shows that
    // this one is enough for a refusal.
    QTest::newRow("no query") << path;
    QTest::newRow("no search type") << path
            + u"?gameNameIn=LOTTO&fromDateIn=12%2F01%2F2026&toDateIn=12%2F10%2F2026"_s;
    QTest::newRow("unknown search type") << path
            + u"?searchTypeIn=numbers&gameNameIn=LOTTO&fromDateIn=12%2F01%2F2026&toDateIn=12%2F10%2F2026"_s;
    QTest::newRow("no game") << path
            + u"?searchTypeIn=range&fromDateIn=12%2F01%2F2026&toDateIn=12%2F10%2F2026"_s;
    // The site serves a Powerball page, but its search does not know the game.
    QTest::newRow("game of another site")
        << searchLink(u"POWERBALL"_s, QDate(2026, 12, 1), QDate(2026, 12, 10));
    QTest::newRow("no to-date") << path + u"?searchTypeIn=range&gameNameIn=LOTTO&fromDateIn=12%2F01%2F2026"_s;
    // November has 30 days, so this well-formed date does not exist.
    QTest::newRow("day out of range")
        << path + u"?searchTypeIn=range&gameNameIn=LOTTO&fromDateIn=11%2F31%2F2026&toDateIn=12%2F10%2F2026"_s;
    QTest::newRow("iso date") << path
            + u"?searchTypeIn=range&gameNameIn=LOTTO&fromDateIn=2026-12-01&toDateIn=2026-12-10"_s;
    QTest::newRow("two-digit year") << path
            + u"?searchTypeIn=range&gameNameIn=LOTTO&fromDateIn=12%2F01%2F26&toDateIn=12%2F10%2F26"_s;
    // The game and both dates are valid; only the length of the window is refused, while the
    // history test's 61 days are accepted.
    QTest::newRow("window of two years") << searchLink(u"PICK3"_s, QDate(2024, 12, 1), QDate(2026, 12, 1));
}

void tst_SampleSite::searchRejectsMalformedQueries()
{
    QFETCH(QString, query);

    const Reply reply = get(query);
    // Tells a query that cannot be understood from one without matches, which is answered with 200
    // and no rows.
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.contentType, u"text/html; charset=utf-8"_s);
    QVERIFY(reply.body.startsWith(u"<!DOCTYPE html>"_s));
    QVERIFY(reply.body.endsWith(u"</html>\n"_s));
    // Without a cell marker the row count is 0, so the error page cannot be taken for a list of
    // draws.
    QVERIFY(!reply.body.contains(cellMarker));
}

// Gives the tests a core application without a GUI, which the network classes and the local event
// loop need.
QTEST_GUILESS_MAIN(tst_SampleSite)
#include "tst_samplesite.moc"
