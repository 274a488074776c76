/*
 * Fills the Lotto screen in two reads. ReadGamePage cuts the latest draw out of the game page with
 * a marker cursor whose position it shares with the inherited read steps, builds the history link
 * from the draw date and starts HistoryResult. ReadSearchPage then reads the earlier draws and
 * calls WriteObj, which copies strings and lists into the labels. Lists are matched to labels by
 * index, so the order in which values are read decides where they appear.
 */
#include "floridalotto.h"

using namespace Qt::Literals::StringLiterals;

namespace {
// ClearObj and WriteObj index the history labels up to this count without asking the lists for
// their size, so DateObj and BallsMultiplierObj need at least ten labels each.
constexpr int historyRows = 10;
// Cells read from each prize column. How many rows are shown depends on the size of PrizeLevelObj
// instead, so a change here needs matching labels.
constexpr int prizeLevels = 5;
constexpr int winningNumbers = 6;
constexpr int daysBack = 60;
} // namespace

FloridaLotto::FloridaLotto(Platform &platform)
    : DrawGame(platform)
{
    bind(u"GameJackpotObj"_s, GameJackpotObj);
    bind(u"RecentBallRecentballsmultiplierObj"_s, RecentBallRecentballsmultiplierObj);
    bind(u"NextOrTopPrizeObj"_s, NextOrTopPrizeObj);
    bind(u"nextJackpotDateObj"_s, nextJackpotDateObj);
    bind(u"RolloverObj"_s, RolloverObj);
    bind(u"RecentDateObj"_s, RecentDateObj);
    bind(u"RecentBallsObj"_s, RecentBallsObj);
    bind(u"PrizeLevelObj"_s, PrizeLevelObj);
    bind(u"LottoWinnersObj"_s, LottoWinnersObj);
    bind(u"LottoPrizeAmountObj"_s, LottoPrizeAmountObj);
    bind(u"XtraWinnersObj"_s, XtraWinnersObj);
    bind(u"XtraPrizeAmountObj"_s, XtraPrizeAmountObj);
    bind(u"EzMatchDateObj"_s, EzMatchDateObj);
    bind(u"EzmatchWinnerNumberObj"_s, EzmatchWinnerNumberObj);
    bind(u"EzmatchPrizeAmountObj"_s, EzmatchPrizeAmountObj);
    bind(u"DateObj"_s, DateObj);
    bind(u"BallsObj"_s, BallsObj);
    bind(u"BallsMultiplierObj"_s, BallsMultiplierObj);
}

void FloridaLotto::ClearLists()
{
    sayac = 0;
    Balls.clear();
    Date.clear();
    RecentBalls.clear();
    RecentDates.clear();
    RecentPayouts.clear();
    RecentWinningResults.clear();
    ClearObj();
}

void FloridaLotto::ClearObj()
{
    GameJackpotObj.setText(QString());
    RecentBallRecentballsmultiplierObj.setText(QString());
    NextOrTopPrizeObj.setText(QString());
    nextJackpotDateObj.setText(QString());
    RolloverObj.setText(QString());
    RecentDateObj.setText(QString());
    // Traces how many ball labels are bound, not how many balls were read.
    log(QString::number(RecentBallsObj.size()));
    for (Label &label : RecentBallsObj)
        label.setText(QString());
    // PrizeLevelObj sets the row count for all five columns; the other four label lists must be at
    // least as long.
    for (qsizetype i = 0; i < PrizeLevelObj.size(); ++i) {
        PrizeLevelObj[i].setText(QString());
        LottoWinnersObj[i].setText(QString());
        LottoPrizeAmountObj[i].setText(QString());
        XtraWinnersObj[i].setText(QString());
        XtraPrizeAmountObj[i].setText(QString());
    }
    EzMatchDateObj.setText(QString());
    EzmatchWinnerNumberObj.setText(QString());
    EzmatchPrizeAmountObj.setText(QString());
    for (int i = 0; i < historyRows; ++i) {
        DateObj[i].setText(QString());
        BallsMultiplierObj[i].setText(QString());
    }
    // BallsObj is one flat list holding every number of every history row, hence rows times
    // numbers per row.
    for (int i = 0; i < historyRows * DrawRowFormats::lotto.numbers; ++i)
        BallsObj[i].setText(QString());
}

void FloridaLotto::ReadGamePage()
{
    MarkerCursor page = gamePage();
    // What the steps below look for from the page start, found in one pass.
    page.expectMarkers({u"gameJackpot", u"regWeight", u"Next Jackpot:", u"rollover", u"columnLast",
                        u">Winning Numbers:</p>", u"gamePageBalls"});

    // The latest multiplier: the first "balls multiplier" after the balls that follow the jackpot.
    readJackpot();
    // The count runs from the start of the marker: 13 is the length of "gamePageBalls", so the
    // cursor stops right behind it. The search goes on from where readJackpot left the shared
    // position, so this block has to stay directly after that call.
    page.SkipPast(u"gamePageBalls", 13);
    page.SkipPast(u"balls multiplier", 16);
    // Leaves the tag that holds the multiplier marker, so that the cut up to the next "<" yields
    // only the text inside.
    page.SkipPast(u">", 1);
    Recentballsmultiplier = page.CutBefore(u"<");
    traceLabelled(u"Recentballsmultiplier = ", Recentballsmultiplier);

    readCaption();
    readNextDate(u"Next Jackpot:");
    readRollover(u"<");

    // The Xtra payouts are the page's first "columnLast" cells; the other columns pass over
    // their first cell after the first "rollover".
    page.Rewind();
    // The marker has 10 characters and 12 are passed, which also takes the two that follow it. A
    // last cell closes its row, so its text ends at "</td></tr>", while the other columns end
    // where the next cell opens.
    readColumn(u"columnLast", 12, u"</td></tr>", prizeLevels, XtraPrizeAmount, u"XtraPrizeAmount[");
    // Each call rewinds and finds its own way from "rollover", so the calls below don't depend on
    // each other's order. Passing 7 characters steps over the first "column2", for example, and
    // readColumn then starts at the second one.
    const auto column = [&](QStringView marker, QStringList &list, QStringView literal) {
        page.Rewind();
        page.SkipPast(u"rollover", 8);
        page.SkipPast(marker, 7);
        readColumn(marker, 9, u"</td><td", prizeLevels, list, literal);
    };
    // Index i in these lists and in XtraPrizeAmount stands for the same prize row, which is what
    // lets WriteObj fill a row with one index.
    column(u"column2", RecentWinningResults, u"RecentWinningResults[");
    column(u"column3", RecentPayouts, u"RecentPayouts[");
    column(u"column4", XtraWinners, u"XtraWinners[");
    column(u"column1", PrizeLevels, u"PrizeLevels[");

    readLatestDrawDate(RecentDates);
    // Needs the date read one step earlier, and must be done before HistoryResult starts.
    BuildHistoryLink(element(RecentDates, 0), daysBack);
    readRecentBalls(winningNumbers, RecentBalls);
    readEzMatch();

    startRoutine(HistoryResult(), u"HistoryResult"_s);
}

void FloridaLotto::ReadSearchPage()
{
    // The multiplier list is passed as an optional third target; games without one leave it out.
    readDrawHistory(DrawRowFormats::lotto, {Date, Balls, &BallsMultiplier});
    WriteObj();
}

void FloridaLotto::WriteObj()
{
    GameJackpotObj.setText(gameJackpot);
    RecentBallRecentballsmultiplierObj.setText(Recentballsmultiplier);
    NextOrTopPrizeObj.setText(NextOrTopPrize);
    nextJackpotDateObj.setText(nextJackpotDate);
    RolloverObj.setText(Rollover);
    RecentDateObj.setText(element(RecentDates, 0));
    // The number of labels, not of values read, decides how many balls are written.
    for (qsizetype i = 0; i < RecentBallsObj.size(); ++i)
        RecentBallsObj[i].setText(element(RecentBalls, i));
    for (qsizetype i = 0; i < PrizeLevelObj.size(); ++i) {
        PrizeLevelObj[i].setText(element(PrizeLevels, i));
        LottoWinnersObj[i].setText(element(RecentWinningResults, i));
        LottoPrizeAmountObj[i].setText(element(RecentPayouts, i));
        XtraWinnersObj[i].setText(element(XtraWinners, i));
        XtraPrizeAmountObj[i].setText(element(XtraPrizeAmount, i));
    }
    EzMatchDateObj.setText(EzMatchDate);
    EzmatchWinnerNumberObj.setText(EzMatchWinnerNumber);
    EzmatchPrizeAmountObj.setText(EzMatchPrizeAmount);
    for (int i = 0; i < historyRows; ++i) {
        DateObj[i].setText(element(Date, i));
        BallsMultiplierObj[i].setText(element(BallsMultiplier, i));
    }
    for (int i = 0; i < historyRows * DrawRowFormats::lotto.numbers; ++i)
        BallsObj[i].setText(element(Balls, i));
}
