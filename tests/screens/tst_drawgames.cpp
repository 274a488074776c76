/*
 * Runs four lottery screens against a local test server and compares their trace log, label texts
 * and outgoing requests with expectations built here. game() holds what a screen should make of
 * its fixture page. historyRows() makes up drawings, from which searchPage() builds the server's
 * answer while historyLog() and shown() build the expected outcome. open() carries out one
 * complete visit and returns copies of the results. The failure tests alter a page or the server's
 * behaviour and expect the log to stop at a known line.
 */
#include "cash4life.h"
#include "fantasy5results.h"
#include "floridalotto.h"
#include "jackpottripleplay.h"
#include "sites.h"
#include "testplatform.h"
#include "testserver.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using Labels = QHash<QString, QStringList>;

namespace {

// Registered without a query, while the requests the tests expect carry the full query string
// after this path.
const QByteArray searchPath = "/site/winningNumberSearch";
// The tail of every range-search query, kept in this exact order because the composed request is
// compared byte for byte.
const QString filters = u"&n1In=&n2In=&n3In=&n4In=&n5In=&n6In=&pbIn=&mbIn=&lbIn=&pnIn=&cbIn=&n7In=&n8In=&n9In=&n10In="
                        u"&n11In=&n12In=&n13In=&n14In=&n15In=&n16In=&n17In=&n18In=&n19In=&n20In=&n21In=&n22In="
                        u"&n23In=&n24In=&submitForm=Submit"_s;

/** What one screen's fixture holds, and what the screen makes of it. */
struct Game
{
    // Selects the branch in game() and factory(), and is also the scene name under which the
    // screen is registered and loaded.
    QString screen;
    QByteArray path;
    QString fixture;
    // Counts only the plain numbers, not the extra value. Cash4Life has 5 here although its latest
    // drawing shows 6 balls.
    int numbers = 0;    // per history row
    QString extraToken; // before the history row's extra value; empty when it has none
    QStringList log;    // the game page's trace lines, the clear routine's count first
    Labels labels;      // the labels of the game page's values
    // The path and query expected for the range search, filled in by windowLog() while the log is
    // being put together.
    QByteArray searchTarget;
};

// The list argument includes the opening bracket: indexed("RecentBalls[", {"3", "14"}) gives
// "RecentBalls[0] = 3" and "RecentBalls[1] = 14". An empty list gives no lines, which the
// expectations for an empty history rely on.
QStringList indexed(const QString &list, const QStringList &values)
{
    QStringList lines;
    for (qsizetype i = 0; i < values.size(); ++i)
        lines.append(list + QString::number(i) + u"] = "_s + values.at(i));
    return lines;
}

// The nine trace lines of the history window, and the range-search request it composes.
QStringList windowLog(const QString &game, const QString &to, const QString &from, QByteArray *target)
{
    // Slashes in the dates are percent-encoded, so 12/15/2026 becomes 12%2F15%2F2026.
    // QString(from) makes a copy first, because replace() changes the string in place and the
    // parameters are const.
    const QString query = u"/site/winningNumberSearch?searchTypeIn=range&gameNameIn="_s + game
                        + u"&singleDateIn=&fromDateIn="_s + QString(from).replace(u"/"_s, u"%2F"_s) + u"&toDateIn="_s
                        + QString(to).replace(u"/"_s, u"%2F"_s) + filters;
    *target = query.toUtf8();
    // The slices depend on two-digit months and days in MM/dd/yyyy form: for "12/15/2026", mid(0,
    // 2) is month 12, mid(3, 2) is day 15 and mid(6) is year 2026. In the start date's lines the
    // day comes before the month, unlike in the end date's lines.
    return {u"Bugün = "_s + to,
            u"Onbeş Gün öncesi = "_s + from,
            u"BugünAy = "_s + to.mid(0, 2),
            u"BugünGün = "_s + to.mid(3, 2),
            u"BugünYıl = "_s + to.mid(6),
            u"OnbesGünOncesiGün = "_s + from.mid(3, 2),
            u"OnbesGünOncesiAy = "_s + from.mid(0, 2),
            u"OnbesGunOncesiYıl = "_s + from.mid(6),
            u"https://"_s + Sites::floridaHost() + query};
}

// Builds the full expectation for one screen. The order of the log lines is part of it, and it
// differs between games: Lotto traces its winners before its payouts, while Fantasy5 traces
// payouts first. Any name other than the first three gets the Jackpot Triple Play data, matching
// the fallback in factory(). The strings must agree with the fixture pages, blanks included.
Game game(const QString &screen)
{
    Game g;
    g.screen = screen;
    if (screen == "Lotto"_L1) {
        g.path = "/lotto";
        g.fixture = u"florida/lotto.html"_s;
        g.numbers = 6;
        g.extraToken = u"x"_s;
        const QStringList levels{u"6-of-6"_s, u"5-of-6"_s, u"4-of-6"_s, u"3-of-6"_s, u"2-of-6"_s};
        const QStringList winners{u"0"_s, u"30"_s, u"1,094"_s, u"18,442"_s, u"163,743"_s};
        const QStringList payouts{u"$0.00"_s, u"$4,379.37"_s, u"$65.89"_s, u"$5.00"_s, u"Free QP"_s};
        const QStringList xtraWinners{u"0"_s, u"6"_s, u"371"_s, u"6,454"_s, u"45,848"_s};
        const QStringList xtraPayouts{u"N/A"_s, u"$8,758.74"_s, u"$131.78"_s, u"$10.00"_s, u"Free QP"_s};
        const QStringList balls{u"3"_s, u"14"_s, u"22"_s, u"31"_s, u"40"_s, u"51"_s};
        // The leading "6" is the clear routine's count and equals the number of latest balls;
        // Fantasy5, with five balls, starts with "5". The window passed to windowLog() ends the
        // day before the latest drawing and spans 60 days: a drawing on 12/16/2026 gives
        // 12/15/2026 back to 10/16/2026.
        g.log = QStringList{u"6"_s,
                            u"gameJackpot =  $6.25 Million "_s,
                            u"Recentballsmultiplier = x2"_s,
                            u"NextOrTopPrize = Next Jackpot:"_s,
                            u"nextJackpotDate = Saturday, December 19, 2026"_s,
                            u"Rollover = Jackpot rolled over 4 times"_s}
              + indexed(u"XtraPrizeAmount["_s, xtraPayouts) + indexed(u"RecentWinningResults["_s, winners)
              + indexed(u"RecentPayouts["_s, payouts) + indexed(u"XtraWinners["_s, xtraWinners)
              + indexed(u"PrizeLevels["_s, levels) + QStringList{u"RecentDates[0] = Wednesday, December 16, 2026"_s}
              + windowLog(u"LOTTO"_s, u"12/15/2026"_s, u"10/16/2026"_s, &g.searchTarget)
              + indexed(u"RecentBalls["_s, balls)
              + QStringList{u"EzMatchDate = 12/16/2026"_s, u"EzMatchWinnerNumber = 5,899"_s,
                            u"EzMatchPrizeAmount = $45,192"_s};
        // The jackpot keeps its leading and trailing blank, because the screen is expected to show
        // the text as cut from the page, untrimmed.
        g.labels = {{u"GameJackpotObj"_s, {u" $6.25 Million "_s}},
                    {u"RecentBallRecentballsmultiplierObj"_s, {u"x2"_s}},
                    {u"NextOrTopPrizeObj"_s, {u"Next Jackpot:"_s}},
                    {u"nextJackpotDateObj"_s, {u"Saturday, December 19, 2026"_s}},
                    {u"RolloverObj"_s, {u"Jackpot rolled over 4 times"_s}},
                    {u"RecentDateObj"_s, {u"Wednesday, December 16, 2026"_s}},
                    {u"RecentBallsObj"_s, balls},
                    {u"PrizeLevelObj"_s, levels},
                    {u"LottoWinnersObj"_s, winners},
                    {u"LottoPrizeAmountObj"_s, payouts},
                    {u"XtraWinnersObj"_s, xtraWinners},
                    {u"XtraPrizeAmountObj"_s, xtraPayouts},
                    {u"EzMatchDateObj"_s, {u"12/16/2026"_s}},
                    {u"EzmatchWinnerNumberObj"_s, {u"5,899"_s}},
                    {u"EzmatchPrizeAmountObj"_s, {u"$45,192"_s}}};
    } else if (screen == "Cash4Life"_L1) {
        g.path = "/cash4Life";
        g.fixture = u"florida/cash4life.html"_s;
        g.numbers = 5;
        g.extraToken = u"CB"_s;
        const QStringList levels{u"5-of-5 + CB"_s, u"5-of-5"_s,      u"4-of-5 + CB"_s, u"4-of-5"_s,     u"3-of-5 + CB"_s,
                                 u"3-of-5"_s,      u"2-of-5 + CB"_s, u"2-of-5"_s,      u"1-of-5 + CB"_s};
        const QStringList winners{u"0"_s,     u"2"_s,   u"13"_s,    u"64"_s,   u"95"_s,
                                  u"1,206"_s, u"587"_s, u"8,110"_s, u"9,473"_s};
        const QStringList payouts{u"$1,000/Day for Life"_s, u"$1,000/Week for Life"_s, u"$2,500"_s, u"$500"_s, u"$100"_s,
                                  u"$25"_s, u"$10"_s, u"$4"_s, u"$2"_s};
        // The sixth value is the extra ball. It is listed with the others here, but is kept apart
        // from the numbers in the history rows.
        const QStringList balls{u"5"_s, u"12"_s, u"23"_s, u"44"_s, u"57"_s, u"3"_s};
        g.log = QStringList{u"6"_s, u"NextOrTopPrize = Next Drawing:"_s,
                            u"nextJackpotDate = Thursday, December 17, 2026"_s,
                            u"Rollover = No top prize winner in this drawing"_s};
        // Each winners pass leaves four lines: the cell, its first character, "truee" and the
        // stored result. For p = 5 these are "1,206", "1", "truee" and "RecentWinningResults[5] =
        // 1,206". cash4LifeWinners() covers the cells for which this pattern changes.
        for (qsizetype p = 0; p < winners.size(); ++p) {
            g.log += QStringList{winners.at(p), winners.at(p).left(1), u"truee"_s,
                                 u"RecentWinningResults[%1] = %2"_s.arg(p).arg(winners.at(p))};
        }
        g.log += indexed(u"RecentPayouts["_s, payouts) + indexed(u"PrizeLevels["_s, levels)
               + QStringList{u"RecentDates[0] = Wednesday, December 16, 2026"_s}
               + windowLog(u"Cash4Life"_s, u"12/15/2026"_s, u"10/16/2026"_s, &g.searchTarget)
               + indexed(u"RecentBalls["_s, balls);
        // This game logs no jackpot line, yet its jackpot label is listed with an empty text so
        // that the comparison still checks that it stays empty.
        g.labels = {{u"GameJackpotObj"_s, {QString()}},
                    {u"NextOrTopPrizeObj"_s, {u"Next Drawing:"_s}},
                    {u"nextJackpotDateObj"_s, {u"Thursday, December 17, 2026"_s}},
                    {u"RolloverObj"_s, {u"No top prize winner in this drawing"_s}},
                    {u"RecentDateObj"_s, {u"Wednesday, December 16, 2026"_s}},
                    {u"RecentBallsObj"_s, balls},
                    {u"PrizeLevelObj"_s, levels},
                    {u"WinnersObj"_s, winners},
                    {u"PrizeAmountObj"_s, payouts}};
    } else if (screen == "Fantasy5"_L1) {
        g.path = "/fantasy5";
        g.fixture = u"florida/fantasy5.html"_s;
        // With no extraToken set, the history has neither "BallsMultiplier" lines nor a
        // BallsMultiplierObj label.
        g.numbers = 5;
        const QStringList levels{u"5-of-5"_s, u"4-of-5"_s, u"3-of-5"_s, u"2-of-5"_s};
        const QStringList winners{u"0"_s, u"412"_s, u"9,876"_s, u"98,123"_s};
        const QStringList payouts{u"$0.00"_s, u"$548.12"_s, u"$12.40"_s, u"Free Quick Pick"_s};
        const QStringList balls{u"4"_s, u"9"_s, u"17"_s, u"28"_s, u"35"_s};
        g.log = QStringList{u"5"_s, u"gameJackpot = $ 200,000"_s, u"NextOrTopPrize = Next Jackpot:"_s,
                            u"nextJackpotDate = Thursday, December 17, 2026"_s,
                            u"Rollover = Rolldown! No top prize winner"_s}
              + indexed(u"RecentPayouts["_s, payouts) + indexed(u"RecentWinningResults["_s, winners)
              + indexed(u"PrizeLevels["_s, levels) + QStringList{u"RecentDates[0] = Wednesday, December 16, 2026"_s}
              + windowLog(u"FANTASY5"_s, u"12/15/2026"_s, u"10/16/2026"_s, &g.searchTarget)
              + indexed(u"RecentBalls["_s, balls)
              + QStringList{u"EzMatchDate = 12/16/2026"_s, u"EzMatchWinnerNumber = 2,364"_s,
                            u"EzMatchPrizeAmount = $48,272"_s};
        g.labels = {{u"GameJackpotObj"_s, {u"$ 200,000"_s}},
                    {u"NextOrTopPrizeObj"_s, {u"Next Jackpot:"_s}},
                    {u"nextJackpotDateObj"_s, {u"Thursday, December 17, 2026"_s}},
                    {u"RolloverObj"_s, {u"Rolldown! No top prize winner"_s}},
                    {u"RecentDateObj"_s, {u"Wednesday, December 16, 2026"_s}},
                    {u"RecentBallsObj"_s, balls},
                    {u"PrizeLevelObj"_s, levels},
                    {u"WinnersObj"_s, winners},
                    {u"PrizeAmountObj"_s, payouts},
                    {u"EzMatchDateObj"_s, {u"12/16/2026"_s}},
                    {u"EzmatchWinnerNumberObj"_s, {u"2,364"_s}},
                    {u"EzmatchPrizeAmountObj"_s, {u"$48,272"_s}}};
    } else {
        g.path = "/jackpotTriplePlay";
        g.fixture = u"florida/jackpottripleplay.html"_s;
        g.numbers = 6;
        const QStringList levels{u"6-of-6"_s,       u"5-of-6"_s,       u"4-of-6"_s,       u"3-of-6"_s,
                                 u"2-of-6"_s,       u"COMBO 6-of-6"_s, u"COMBO 5-of-6"_s, u"COMBO 4-of-6"_s,
                                 u"COMBO 3-of-6"_s, u"COMBO 2-of-6"_s, u"COMBO 1-of-6"_s};
        const QStringList winners{u"0"_s, u"17"_s, u"423"_s, u"10,148"_s, u"51,121"_s, u"1"_s,
                                  u"3"_s, u"39"_s, u"887"_s, u"6,856"_s,  u"9,707"_s};
        const QStringList payouts{u"$0.00"_s,       u"$1,500.00"_s, u"$50.00"_s,  u"$5.00"_s,
                                  u"Free Ticket"_s, u"$250,000.00"_s, u"$5,000.00"_s, u"$150.00"_s,
                                  u"$15.00"_s,      u"$3.00"_s,     u"$1.00"_s};
        const QStringList balls{u"2"_s, u"11"_s, u"19"_s, u"27"_s, u"38"_s, u"46"_s};
        g.log = QStringList{u"6"_s, u"gameJackpot = $540,000"_s, u"NextOrTopPrize = Next Jackpot:"_s,
                            u"nextJackpotDate = Friday, December 18, 2026"_s, u"Rollover = Jackpot rolled over 5 times"_s}
              + indexed(u"RecentPayouts["_s, payouts) + indexed(u"RecentWinningResults["_s, winners)
              + indexed(u"PrizeLevels["_s, levels) + QStringList{u"RecentDates[0] = Tuesday, December 15, 2026"_s}
              + windowLog(u"JACKPOTTRIPLEPLAY"_s, u"12/14/2026"_s, u"10/15/2026"_s, &g.searchTarget)
              + indexed(u"RecentBalls["_s, balls);
        g.labels = {{u"GameJackpotObj"_s, {u"$540,000"_s}},
                    {u"NextOrTopPrizeObj"_s, {u"Next Jackpot:"_s}},
                    {u"nextJackpotDateObj"_s, {u"Friday, December 18, 2026"_s}},
                    {u"RolloverObj"_s, {u"Jackpot rolled over 5 times"_s}},
                    {u"RecentDateObj"_s, {u"Tuesday, December 15, 2026"_s}},
                    {u"RecentBallsObj"_s, balls},
                    {u"PrizeLevelObj"_s, levels},
                    {u"WinnersObj"_s, winners},
                    {u"PrizeAmountObj"_s, payouts}};
    }
    return g;
}

/** One row of a range-search page. */
struct HistoryRow
{
    QString date;
    QStringList numbers;
    QString extra; // the extra part of the numbers cell, token included
    QString value; // what the screen shows of it
};

// @p count rows of @p g's game, oldest first, as the site lists them.
QList<HistoryRow> historyRows(const Game &g, int count)
{
    QList<HistoryRow> rows;
    for (int r = 0; r < count; ++r) {
        // Rows lie four days apart, so every date is different and a row shown in the wrong place
        // is noticed. Row 0 is 09/01/2026 and row 9 is 10/07/2026.
        HistoryRow row{QDate(2026, 9, 1).addDays(4 * r).toString(u"MM/dd/yyyy"_s), {}, {}, {}};
        // Numbers within a row are 7 apart and each row starts one higher: row 0 begins 1, 8, 15
        // and row 1 begins 2, 9, 16. The first number of the oldest row is therefore 1, which
        // captions() looks for in the last log line.
        for (int j = 0; j < g.numbers; ++j)
            row.numbers.append(QString::number(r + 1 + 7 * j));
        // For Lotto the screen shows the token too, so both fields hold the same text, "x3" for
        // row 5. For Cash4Life the token is dropped on screen: row 5 has "CB 2" in the cell and
        // "2" as its value. Without a token both stay empty.
        if (g.extraToken == "x"_L1)
            row.value = row.extra = u"x%1"_s.arg(2 + r % 4);
        else if (!g.extraToken.isEmpty())
            row.extra = u"CB "_s + (row.value = QString::number(1 + r % 4));
        rows.append(row);
    }
    return rows;
}

// Writes two cells per row, the date and then the numbers. A Lotto row 0 reads "1 - 8 - 15 - 22 -
// 29 - 36 x2", with only a blank before the extra part. historyLog() counts on this layout, so a
// change to the cells here has to be matched there.
QByteArray searchPage(const QList<HistoryRow> &rows)
{
    const auto cell = [](const QString &text) -> QString {
        return u"<td><a href='/site/winningNumberSearch?searchTypeIn=date&amp;fromDateIn=&toDateIn=&submitForm=Submit'>"
               u"<div>"_s
             + text + u"</div></a></td>"_s;
    };
    QString page = u"<!DOCTYPE html><html><body><table class=\"searchResults__table\"><tbody>\n"_s;
    for (const HistoryRow &row : rows) {
        const QString numbers = row.numbers.join(u" - "_s) + (row.extra.isEmpty() ? QString() : u" "_s + row.extra);
        page += u"<tr>"_s + cell(row.date) + cell(numbers) + u"</tr>\n"_s;
    }
    return (page + u"</tbody></table></body></html>"_s).toUtf8();
}

// The trace lines of the range-search read of @p rows.
QStringList historyLog(const QList<HistoryRow> &rows)
{
    // Two cells per row are counted, so twelve rows give 24 and a page without any rows gives 0.
    QStringList log{u"Sayac = "_s + QString::number(rows.size() * 2)};
    for (const HistoryRow &row : rows) {
        const QString numbers = row.numbers.join(u" - "_s);
        // A row with an extra part leaves two lines, the extra alone and then the whole row. The
        // dash that closes the row comes after the extra part when there is one.
        if (row.extra.isEmpty()) {
            log.append(u"Indeks = - "_s + numbers + u" -"_s);
        } else {
            log.append(u"Indeks2 = "_s + row.extra);
            log.append(u"Indeks = - "_s + numbers + u" - "_s + row.extra + u" -"_s);
        }
    }
    // Ball lines are collected separately because they follow the dates of all rows in the log and
    // share one running index.
    QStringList balls;
    // The page lists the oldest row first but the log counts from the newest: with twelve rows, i
    // = 11 is written as Date[0]. The numbers of each row also run backwards. No limit of ten
    // applies here, so all twelve rows appear in the log even though the screen shows ten.
    for (qsizetype i = rows.size() - 1; i >= 0; --i) {
        const HistoryRow &row = rows.at(i);
        log.append(u"Date[%1] = %2"_s.arg(rows.size() - 1 - i).arg(row.date));
        if (!row.extra.isEmpty())
            log.append(u"BallsMultiplier[%1] = %2"_s.arg(rows.size() - 1 - i).arg(row.value));
        for (qsizetype j = row.numbers.size() - 1; j >= 0; --j)
            balls.append(row.numbers.at(j));
    }
    return log + indexed(u"Balls["_s, balls);
}

// Tells the layout how many items each label list has. The history lists are always sized for ten
// rows, however many the page holds, so BallsObj has 60 items for a six-number game and 50 for a
// five-number one.
QHash<QString, int> listSizes(const Game &g)
{
    QHash<QString, int> sizes{{u"DateObj"_s, 10}, {u"BallsObj"_s, 10 * g.numbers}};
    if (!g.extraToken.isEmpty())
        sizes.insert(u"BallsMultiplierObj"_s, 10);
    for (auto it = g.labels.cbegin(); it != g.labels.cend(); ++it) {
        // Lists are recognised by the ending of their names: RecentBallsObj, PrizeLevelObj and
        // PrizeAmountObj all match. EzmatchPrizeAmountObj matches as well and gets size 1. A new
        // list label with another ending would be left out, and cleared() would then expect a
        // single text for it.
        if (it.key().endsWith("sObj"_L1) || it.key().endsWith("LevelObj"_L1) || it.key().endsWith("AmountObj"_L1))
            sizes.insert(it.key(), int(it.value().size()));
    }
    return sizes;
}

// Every label empty, as the clear routine leaves them.
Labels cleared(const Game &g)
{
    Labels labels;
    const QHash<QString, int> sizes = listSizes(g);
    // A label that listSizes() does not know counts as single and gets one empty text. The number
    // of empty texts matters, because the comparison is between whole lists.
    for (auto it = g.labels.cbegin(); it != g.labels.cend(); ++it)
        labels.insert(it.key(), QStringList(sizes.value(it.key(), 1), QString()));
    labels.insert(u"DateObj"_s, QStringList(10, QString()));
    labels.insert(u"BallsObj"_s, QStringList(10 * g.numbers, QString()));
    if (!g.extraToken.isEmpty())
        labels.insert(u"BallsMultiplierObj"_s, QStringList(10, QString()));
    return labels;
}

// The labels once the history of @p rows is written: the latest ten rows, the numbers of a
// row last to first; with fewer rows the writing stops at the first missing date.
Labels shown(const Game &g, const QList<HistoryRow> &rows)
{
    Labels labels = cleared(g);
    for (auto it = g.labels.cbegin(); it != g.labels.cend(); ++it)
        labels.insert(it.key(), it.value());
    // k counts from the newest row, the last one in the list. Dates and extra values are filled
    // for as many rows as exist, up to ten.
    for (int k = 0; k < 10 && k < rows.size(); ++k) {
        const HistoryRow &row = rows.at(rows.size() - 1 - k);
        labels[u"DateObj"_s][k] = row.date;
        if (!g.extraToken.isEmpty())
            labels[u"BallsMultiplierObj"_s][k] = row.value;
    }
    // Numbers are expected only when all ten dates exist, since the writing stops at the first
    // missing date, before it gets to them. Nine rows therefore give nine dates and an entirely
    // empty BallsObj.
    if (rows.size() >= 10) {
        for (int k = 0; k < 10; ++k) {
            const HistoryRow &row = rows.at(rows.size() - 1 - k);
            // Each row takes a block of g.numbers slots. For Lotto, k = 1 and j = 0 is slot 6,
            // which holds the sixth number of the second-newest row.
            for (int j = 0; j < g.numbers; ++j)
                labels[u"BallsObj"_s][k * g.numbers + j] = row.numbers.at(g.numbers - 1 - j);
        }
    }
    return labels;
}

// Has to branch on the same names as game(), or a screen would be checked against another game's
// expectations.
ComponentFactory factory(const QString &screen)
{
    if (screen == "Lotto"_L1)
        return componentFactory<FloridaLotto>();
    if (screen == "Cash4Life"_L1)
        return componentFactory<Cash4life>();
    if (screen == "Fantasy5"_L1)
        return componentFactory<Fantasy5Results>();
    return componentFactory<JackpotTriplePlay>();
}

// Holds copies, since the server, the platform and the screen itself are gone by the time a test
// compares them.
struct Visit
{
    Labels labels;
    QStringList log;
    // Targets in order of arrival, with the query string still in its encoded form.
    QList<QByteArray> requests;
};

// Reads the texts through the component's list of fields, so labels are found by field name. A
// single label becomes a list of one, which lets both kinds be compared alike. Fields of other
// types are skipped.
Labels labelsOf(const Component &component)
{
    Labels labels;
    for (const ComponentField &field : component.fields()) {
        if (auto *label = std::get_if<Label *>(&field.target)) {
            labels.insert(field.name, {(*label)->text()});
        } else if (auto *list = std::get_if<LabelList *>(&field.target)) {
            QStringList texts;
            for (const Label &item : **list)
                texts.append(item.text());
            labels.insert(field.name, texts);
        }
    }
    return labels;
}

// Carries out one visit from start to end: serve the two pages, point the Florida host at the
// local server, register and load the screen, then wait for its routines. Routes, override and
// layout sizes have to be in place before load(), which starts the screen. QVERIFY cannot be used
// in a function that returns a value, hence qFatal() when the server does not start.
Visit open(const Game &g, const TestServer::Response &gamePage, const TestServer::Response &search)
{
    TestServer server;
    if (!server.listen())
        qFatal("cannot listen");
    server.route(g.path, gamePage);
    server.route(searchPath, search);

    TestPlatform test;
    test.http.setSiteOverride(Sites::floridaHost(), server.baseUrl());
    test.registry.add({g.screen, {}, {factory(g.screen)}});
    test.layouts = MemoryLayoutFactory(listSizes(g));
    test.scenes().load(g.screen);
    // Routines that do not end only cause a warning; the visit is returned as far as it got, and
    // the comparison in the test then shows where it stopped.
    if (!test.waitForRoutines())
        qWarning("routines did not end");
    return {labelsOf(*test.scenes().components().front()), test.platform.log().lines(), server.requests()};
}

Visit open(const Game &g, const QByteArray &gamePage, const QByteArray &search)
{
    return open(g, TestServer::Response{200, gamePage}, TestServer::Response{200, search});
}

// Replaces every occurrence, not just the first. A missing search text ends the run, because a
// test working on an unchanged page would check something other than what its name says.
QByteArray replaced(QByteArray page, const QByteArray &from, const QByteArray &to)
{
    if (!page.contains(from))
        qFatal("fixture lacks %s", from.constData());
    return page.replace(from, to);
}

// Streams a single value per row, so the calling data function must have declared exactly one
// column, "screen", beforehand.
void addScreenRows(const char *suffix = "")
{
    for (const char *screen : {"Lotto", "Cash4Life", "Fantasy5", "JackpotTriplePlay"})
        QTest::newRow(qPrintable(QLatin1StringView(screen) + QLatin1StringView(suffix))) << QString::fromLatin1(screen);
}

} // namespace

// Compares label by label, so that a failure names the label.
#define COMPARE_LABELS(actual, expected)                                                                         \
    do {                                                                                                         \
        const Labels a = (actual), e = (expected);                                                               \
        QCOMPARE(QStringList(a.keyBegin(), a.keyEnd()).size(), QStringList(e.keyBegin(), e.keyEnd()).size());    \
        for (auto it = e.cbegin(); it != e.cend(); ++it)                                                         \
            QVERIFY2(a.value(it.key()) == it.value(),                                                            \
                     qPrintable(it.key() + u": "_s + a.value(it.key()).join(u'|') + u" instead of "_s            \
                                + it.value().join(u'|')));                                                       \
    } while (false)

// Each test opens screens on a server of its own, but they all run in one process and the screens
// keep some values in static fields. Those survive from one test to the next, which is why two of
// the tests look at such fields directly.
class tst_DrawGames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wholeScreen_data();
    void wholeScreen();
    void fewerThanTenRows_data();
    void fewerThanTenRows();
    void gamePageFailures_data();
    void gamePageFailures();
    void networkErrors_data();
    void networkErrors();
    void captions_data();
    void captions();
    void cash4LifeWinners_data();
    void cash4LifeWinners();
    void cash4LifeWithoutRolloverNotice();
    void cash4LifeCutShortAtTheRollover();
    void secondVisitStartsEmpty();
};

void tst_DrawGames::initTestCase()
{
    // Device settings that read dates day first must not move the history window.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_DrawGames::wholeScreen_data()
{
    QTest::addColumn<QString>("screen");
    addScreenRows();
}

void tst_DrawGames::wholeScreen()
{
    QFETCH(QString, screen);
    const Game g = game(screen);
    // Twelve rows are two more than the screen can show: the log must list all of them, while the
    // labels hold only the newest ten.
    const QList<HistoryRow> rows = historyRows(g, 12);
    const Visit visit = open(g, testData(g.fixture), searchPage(rows));

    QCOMPARE(visit.log, g.log + historyLog(rows));
    COMPARE_LABELS(visit.labels, shown(g, rows));
    // The range search goes out exactly as composed: "%2F" stays as it is.
    QCOMPARE(visit.requests, (QList<QByteArray>{g.path, g.searchTarget}));
}

void tst_DrawGames::fewerThanTenRows_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("status");
    // Nine rows is the largest count that still falls short, one row is the smallest with any
    // content, and the error page has none.
    for (const char *screen : {"Lotto", "Cash4Life", "Fantasy5", "JackpotTriplePlay"}) {
        const QString name = QString::fromLatin1(screen);
        QTest::addRow("%s, nine rows", screen) << name << 9 << 200;
        QTest::addRow("%s, one row", screen) << name << 1 << 200;
        QTest::addRow("%s, error page", screen) << name << 0 << 500;
    }
}

void tst_DrawGames::fewerThanTenRows()
{
    QFETCH(QString, screen);
    QFETCH(int, rows);
    QFETCH(int, status);
    const Game g = game(screen);
    const QList<HistoryRow> history = historyRows(g, rows);
    // The body of the 500 answer is read like any other page. It has no cells, so the log is
    // expected to show "Sayac = 0" followed by "hata".
    const QByteArray page = status == 200 ? searchPage(history)
                                          : QByteArray("<!DOCTYPE html><html><body><h1>Search failed</h1></body></html>");
    const Visit visit = open(g, {200, testData(g.fixture)}, {status, page});

    // The history found is traced in full before the final "hata" line, and the game page's values
    // still reach the labels. That differs from a broken connection, which leaves every label
    // empty.
    QCOMPARE(visit.log, g.log + historyLog(history) + QStringList{u"hata"_s});
    COMPARE_LABELS(visit.labels, shown(g, history));
}

void tst_DrawGames::gamePageFailures_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("lastLine");

    for (const char *screen : {"Lotto", "Cash4Life", "Fantasy5", "JackpotTriplePlay"}) {
        // The following "<div" is part of the search text so that it matches only where the date
        // paragraph stands directly before one.
        const QByteArray latest = qstrcmp(screen, "JackpotTriplePlay") == 0 ? "<p>Tuesday, December 15, 2026</p>\n  <div"
                                                                    : "<p>Wednesday, December 16, 2026</p>\n  <div";
        QTest::addRow("%s, unreadable latest date", screen)
            << QString::fromLatin1(screen) << latest << QByteArray("<p>Drawing soon</p>\n  <div")
            << u"RecentDates[0] = Drawing soon"_s;
    }
    // Breaks the row ending throughout the page. In the Lotto log the Xtra payouts come right
    // after the rollover, so the rollover is the last line left.
    QTest::newRow("Lotto, Xtra payout without its end") << u"Lotto"_s << QByteArray("</td></tr>")
                                                        << QByteArray("</td>\n</tr>")
                                                        << u"Rollover = Jackpot rolled over 4 times"_s;
    // Only the last of the eleven payouts loses its ending. Indexes 0 to 9 are still traced, and
    // $3.00 at index 9 is the last.
    QTest::newRow("Jackpot Triple Play, eleventh payout without its end")
        << u"JackpotTriplePlay"_s << QByteArray("$1.00</td></tr>") << QByteArray("$1.00</td>\n</tr>")
        << u"RecentPayouts[9] = $3.00"_s;
    // Removes the payout cell after 9,473 together with the Total row. The ninth pass, p = 8, is
    // then expected to trace nothing, not even the cell itself, so the log ends with the result of
    // p = 7.
    QTest::newRow("Cash4Life, winners cell without its end")
        << u"Cash4Life"_s
        << QByteArray("9,473</td><td class=\"column3\">$2</td></tr>\n      <tr><td class=\"column1\">Total</td><td "
                      "class=\"column2\">19,550</td><td class=\"column3\"></td></tr>")
        << QByteArray("9,473</td></tr>") << u"RecentWinningResults[7] = 8,110"_s;
}

void tst_DrawGames::gamePageFailures()
{
    QFETCH(QString, screen);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, lastLine);
    const Game g = game(screen);
    const Visit visit = open(g, replaced(testData(g.fixture), from, to), searchPage(historyRows(g, 12)));

    // The game-page routine ends without a line of its own, and no range search is made.
    QStringList log = g.log.mid(0, g.log.indexOf(lastLine) + 1);
    // An altered date is not in g.log, so indexOf() gives -1 and the list above is empty. The log
    // is then cut just before the original date line, and the line with the altered text is added
    // in its place.
    if (log.isEmpty())
        log = g.log.mid(0, g.log.indexOf(u"RecentDates[0] = "_s + g.labels.value(u"RecentDateObj"_s).first())) + QStringList{lastLine};
    QCOMPARE(visit.log, log);
    QCOMPARE(visit.requests, QList<QByteArray>{g.path});
    // Labels stay empty even for values that were already read and traced, because the screen
    // fills them only after the range search has answered.
    COMPARE_LABELS(visit.labels, cleared(g));
}

void tst_DrawGames::networkErrors_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("onGamePage");
    for (const char *screen : {"Lotto", "Cash4Life", "Fantasy5", "JackpotTriplePlay"}) {
        QTest::addRow("%s, game page", screen) << QString::fromLatin1(screen) << true;
        QTest::addRow("%s, range search", screen) << QString::fromLatin1(screen) << false;
    }
}

// Breaks the connection in the middle of one of the two bodies. A failure on the game page leaves
// just the clear routine's count before the error line and prevents the range search. A failure in
// the range search leaves the complete game-page log. The labels are empty in both cases.
void tst_DrawGames::networkErrors()
{
    QFETCH(QString, screen);
    QFETCH(bool, onGamePage);
    const Game g = game(screen);
    TestServer::Response gamePage{200, testData(g.fixture)};
    TestServer::Response search{200, searchPage(historyRows(g, 12))};
    (onGamePage ? gamePage : search).behaviour = TestServer::Behaviour::ResetMidBody;
    const Visit visit = open(g, gamePage, search);

    const QStringList before = onGamePage ? g.log.mid(0, 1) : g.log;
    QCOMPARE(visit.log, before + QStringList{u"HATA! Tarih Çekilemedi"_s});
    QCOMPARE(visit.requests, (onGamePage ? QList<QByteArray>{g.path} : QList<QByteArray>{g.path, g.searchTarget}));
    COMPARE_LABELS(visit.labels, cleared(g));
}

void tst_DrawGames::captions_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("announcesDate");

    // The date is shown only if the caption matches exactly. A trailing or leading blank, another
    // case or another game's caption all leave it empty: "Next Drawing:" works for Cash4Life but
    // not for Fantasy5.
    QTest::newRow("Lotto, Next Jackpot:") << u"Lotto"_s << u"Next Jackpot:"_s << true;
    QTest::newRow("Lotto, with a blank") << u"Lotto"_s << u"Next Jackpot: "_s << false;
    QTest::newRow("Lotto, other case") << u"Lotto"_s << u"next jackpot:"_s << false;
    QTest::newRow("Lotto, top prize") << u"Lotto"_s << u"Top Prize:"_s << false;
    QTest::newRow("Cash4Life, Next Drawing:") << u"Cash4Life"_s << u"Next Drawing:"_s << true;
    QTest::newRow("Cash4Life, Next Jackpot:") << u"Cash4Life"_s << u"Next Jackpot:"_s << false;
    QTest::newRow("Fantasy5, Next Drawing:") << u"Fantasy5"_s << u"Next Drawing:"_s << false;
    QTest::newRow("JackpotTriplePlay, with a blank") << u"JackpotTriplePlay"_s << u" Next Jackpot:"_s << false;
}

void tst_DrawGames::captions()
{
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(bool, announcesDate);
    const Game g = game(screen);
    // The caption that the fixture contains, needed to find the paragraph to replace.
    const QByteArray fixed = screen == "Cash4Life"_L1 ? "Next Drawing:" : "Next Jackpot:";
    const QByteArray page = replaced(testData(g.fixture), "<p class=\"regWeight\">" + fixed + "</p>",
                                     "<p class=\"regWeight\">" + caption.toUtf8() + "</p>");
    const Visit visit = open(g, page, searchPage(historyRows(g, 10)));

    const QString date = g.labels.value(u"nextJackpotDateObj"_s).first();
    QCOMPARE(visit.labels.value(u"NextOrTopPrizeObj"_s), QStringList{caption});
    QCOMPARE(visit.labels.value(u"nextJackpotDateObj"_s), QStringList{announcesDate ? date : QString()});
    QVERIFY(visit.log.contains(u"NextOrTopPrize = "_s + caption));
    // The line is traced even when no date is announced, with nothing after the equals sign.
    // contains() compares whole lines, so a date left there would fail the test.
    QVERIFY(visit.log.contains(u"nextJackpotDate = "_s + (announcesDate ? date : QString())));
    // The last ball traced is the first number of the oldest row, 1. Its index is 59 with six
    // numbers per row and 49 with five, which shows that the visit ran to its end whatever the
    // caption was.
    QCOMPARE(visit.log.last(), u"Balls[%1] = 1"_s.arg(10 * g.numbers - 1));
}

void tst_DrawGames::cash4LifeWinners_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QStringList>("cells");   // the value each pass cuts first
    QTest::addColumn<QStringList>("winners"); // what each pass appends

    // The first pass cuts "i" but stores "2", and the next pass goes on with "13". Everything
    // moves up by one, so the ninth pass takes the Total row's 19,550.
    QTest::newRow("first cell begins with i")
        << QByteArray("column2\">0<") << QByteArray("column2\">i<")
        << QStringList{u"i"_s, u"13"_s, u"64"_s, u"95"_s, u"1,206"_s, u"587"_s, u"8,110"_s, u"9,473"_s, u"19,550"_s}
        << QStringList{u"2"_s, u"13"_s, u"64"_s, u"95"_s, u"1,206"_s, u"587"_s, u"8,110"_s, u"9,473"_s, u"19,550"_s};
    // Whenever a pass cuts "i 95" it stores "2", and the next one continues from "13". The passes
    // therefore go round through 13, 64 and "i 95" until nine of them are done.
    QTest::newRow("a later cell begins with i, twice")
        << QByteArray("column2\">95<") << QByteArray("column2\">i 95<")
        << QStringList{u"0"_s, u"2"_s, u"13"_s, u"64"_s, u"i 95"_s, u"13"_s, u"64"_s, u"i 95"_s, u"13"_s}
        << QStringList{u"0"_s, u"2"_s, u"13"_s, u"64"_s, u"2"_s, u"13"_s, u"64"_s, u"2"_s, u"13"_s};
    // An empty cell is stored as an empty text and does not shift the cells after it.
    QTest::newRow("empty cell") << QByteArray("column2\">13<") << QByteArray("column2\"><")
                                << QStringList{u"0"_s, u"2"_s, u""_s, u"64"_s, u"95"_s, u"1,206"_s, u"587"_s,
                                               u"8,110"_s, u"9,473"_s}
                                << QStringList{u"0"_s, u"2"_s, u""_s, u"64"_s, u"95"_s, u"1,206"_s, u"587"_s,
                                               u"8,110"_s, u"9,473"_s};
}

void tst_DrawGames::cash4LifeWinners()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, winners);
    const Game g = game(u"Cash4Life"_s);
    const Visit visit = open(g, replaced(testData(g.fixture), from, to), searchPage(historyRows(g, 10)));

    QStringList passes;
    // Rebuilds the trace of each pass from the cell it cut. An empty cell gives "true" in place of
    // a first character. Other cells give their first character, followed by "truee" unless that
    // character is "i". The result line always closes the pass.
    for (qsizetype p = 0; p < cells.size(); ++p) {
        const QString &cell = cells.at(p);
        passes.append(cell);
        if (cell.isEmpty()) {
            passes.append(u"true"_s);
        } else {
            passes.append(cell.left(1));
            if (!cell.startsWith(u'i'))
                passes.append(u"truee"_s);
        }
        passes.append(u"RecentWinningResults[%1] = %2"_s.arg(p).arg(winners.at(p)));
    }
    // The winners passes start right after the rollover line. The check that the first payout
    // follows them directly makes sure there are nine passes and no further lines.
    const qsizetype first = visit.log.indexOf(u"Rollover = No top prize winner in this drawing"_s) + 1;
    QCOMPARE(visit.log.mid(first, passes.size()), passes);
    QCOMPARE(visit.log.at(first + passes.size()), u"RecentPayouts[0] = $1,000/Day for Life"_s);
    QCOMPARE(visit.labels.value(u"WinnersObj"_s), winners);
    // The last date slot holds the oldest of the ten rows, so the unusual winners did not keep the
    // history from being filled completely.
    QCOMPARE(visit.labels.value(u"DateObj"_s).last(), historyRows(g, 10).first().date);
}

void tst_DrawGames::cash4LifeWithoutRolloverNotice()
{
    // Without any notice, the reading starts near the top of the page and cuts an empty text;
    // the columns after "rollover" are then found from the top of the page, as before.
    const Game g = game(u"Cash4Life"_s);
    QByteArray page = testData(g.fixture);
    const qsizetype start = page.indexOf("  <p class=\"rollover\">");
    // The length runs from the paragraph's indentation to the end of "</p>", four characters, plus
    // the one character after it. The check that follows makes sure no other mention of "rollover"
    // is left for the screen to find.
    page.remove(start, page.indexOf("</p>", start) + 5 - start);
    QVERIFY(!page.contains("rollover"));
    const QList<HistoryRow> rows = historyRows(g, 10);
    const Visit visit = open(g, page, searchPage(rows));

    QStringList log = g.log;
    // Only this one line changes; winners, payouts and history are expected as on the complete
    // page.
    log.replace(log.indexOf(u"Rollover = No top prize winner in this drawing"_s), u"Rollover = "_s);
    QCOMPARE(visit.log, log + historyLog(rows));
    Labels labels = shown(g, rows);
    labels.insert(u"RolloverObj"_s, {QString()});
    COMPARE_LABELS(visit.labels, labels);
}

void tst_DrawGames::cash4LifeCutShortAtTheRollover()
{
    // The rollover notice is cut without a trace line and reading goes on, up to the winners,
    // which the page no longer holds.
    const Game g = game(u"Cash4Life"_s);
    QByteArray page = testData(g.fixture);
    // Cuts just before the notice's text, so the markup in front of it is still there.
    page.truncate(page.indexOf("No top prize winner"));
    // Puts a leftover value in the static field, so the check for an empty one below shows that
    // this visit replaced it and did not merely find it empty.
    Cash4life::Rollover = u"from an earlier visit"_s;
    const Visit visit = open(g, page, searchPage(historyRows(g, 10)));

    // The three lines are the clear routine's count, the caption and the next drawing's date.
    // There is no line for the rollover, nor one for an error.
    QCOMPARE(visit.log, g.log.mid(0, 3));
    QCOMPARE(Cash4life::Rollover, QString());
    QCOMPARE(visit.requests, QList<QByteArray>{g.path});
    COMPARE_LABELS(visit.labels, cleared(g));
}

// Sets up the server and platform itself instead of calling open(), because both have to live on
// across several scene changes.
void tst_DrawGames::secondVisitStartsEmpty()
{
    const Game g = game(u"Lotto"_s);
    TestServer server;
    QVERIFY(server.listen());
    server.route(g.path, {200, testData(g.fixture)});
    server.route(searchPath, {200, searchPage(historyRows(g, 10))});

    TestPlatform test;
    test.http.setSiteOverride(Sites::floridaHost(), server.baseUrl());
    test.registry.add({g.screen, {}, {factory(g.screen)}});
    test.registry.add({u"Elsewhere"_s, {}, {}});
    test.layouts = MemoryLayoutFactory(listSizes(g));
    test.scenes().load(g.screen);
    QVERIFY(test.waitForRoutines());
    QCOMPARE(labelsOf(*test.scenes().components().front()).value(u"GameJackpotObj"_s), QStringList{u" $6.25 Million "_s});

    // The second visit fetches both pages again; until its range search answers, it shows nothing.
    TestServer::Response stalled{200, {}};
    stalled.behaviour = TestServer::Behaviour::Stall;
    // Replaces only the search route. The game page still answers, so the second visit gets as far
    // as waiting for its range search.
    server.route(searchPath, stalled);
    test.scenes().load(u"Elsewhere"_s);
    test.scenes().load(g.screen);
    // Two pages for each of the two visits. The fourth request is the stalled search, so once it
    // has arrived the game page has been read.
    QTRY_COMPARE(server.requests().size(), 4);
    COMPARE_LABELS(labelsOf(*test.scenes().components().front()), cleared(g));
    // The static field already holds the jackpot while its label is still empty, so the empty
    // label does not come from an unread page.
    QCOMPARE(FloridaLotto::gameJackpot, u" $6.25 Million "_s);

    // Leaving abandons the range search that is still waiting.
    test.scenes().load(u"Elsewhere"_s);
    // The earlier requests were all answered, so the stalled search is the only connection the
    // server can see abandoned. Leaving the screen must not be traced as a network error either.
    QTRY_COMPARE(server.abandonedConnections(), 1);
    QCOMPARE(test.platform.log().lines().count(u"HATA! Tarih Çekilemedi"_s), 0);
}

QTEST_GUILESS_MAIN(tst_DrawGames)
#include "tst_drawgames.moc"
