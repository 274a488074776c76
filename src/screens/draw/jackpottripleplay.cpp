#include "jackpottripleplay.h"

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int historyRows = 10;
constexpr int prizeLevels = 11;
constexpr int winningNumbers = 6;
constexpr int daysBack = 60;
} // namespace

JackpotTriplePlay::JackpotTriplePlay(Platform &platform)
    : DrawGame(platform)
{
    bind(u"GameJackpotObj"_s, GameJackpotObj);
    bind(u"NextOrTopPrizeObj"_s, NextOrTopPrizeObj);
    bind(u"nextJackpotDateObj"_s, nextJackpotDateObj);
    bind(u"RolloverObj"_s, RolloverObj);
    bind(u"RecentDateObj"_s, RecentDateObj);
    bind(u"RecentBallsObj"_s, RecentBallsObj);
    bind(u"PrizeLevelObj"_s, PrizeLevelObj);
    bind(u"WinnersObj"_s, WinnersObj);
    bind(u"PrizeAmountObj"_s, PrizeAmountObj);
    bind(u"DateObj"_s, DateObj);
    bind(u"BallsObj"_s, BallsObj);
}

void JackpotTriplePlay::created()
{
    ClearLists();
    startRoutine(GetResult(), u"GetResult"_s);
}

void JackpotTriplePlay::ClearLists()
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

void JackpotTriplePlay::ClearObj()
{
    GameJackpotObj.setText(QString());
    NextOrTopPrizeObj.setText(QString());
    nextJackpotDateObj.setText(QString());
    RolloverObj.setText(QString());
    RecentDateObj.setText(QString());
    log(QString::number(RecentBallsObj.size()));
    for (Label &label : RecentBallsObj)
        label.setText(QString());
    for (qsizetype i = 0; i < PrizeLevelObj.size(); ++i) {
        PrizeLevelObj[i].setText(QString());
        WinnersObj[i].setText(QString());
        PrizeAmountObj[i].setText(QString());
    }
    for (int i = 0; i < historyRows; ++i)
        DateObj[i].setText(QString());
    for (int i = 0; i < historyRows * DrawRowFormats::jackpotTriplePlay.numbers; ++i)
        BallsObj[i].setText(QString());
}

Routine JackpotTriplePlay::GetResult()
{
    return fetchAndRead(ResultLink, index, std::nullopt, [this] { ReadGamePage(); });
}

void JackpotTriplePlay::ReadGamePage()
{
    MarkerCursor page = gamePage();

    readJackpot();
    readCaption();
    readNextDate(u"Next Jackpot:");
    readRollover(u"</p>");

    page.Rewind();
    readColumn(u"columnLast", 12, u"</td></tr>", prizeLevels, RecentPayouts, u"RecentPayouts[");

    page.Rewind();
    page.SkipPast(u"rollover", 8);
    readColumn(u"column2", 9, u"</td><td", prizeLevels, RecentWinningResults, u"RecentWinningResults[");

    // Three "column1" cells after the rollover notice come before the prize levels.
    page.Rewind();
    page.SkipPast(u"rollover", 8);
    for (int skipped = 0; skipped < 3; ++skipped)
        page.SkipPast(u"column1", 7);
    readColumn(u"column1", 9, u"</td><td", prizeLevels, PrizeLevels, u"PrizeLevels[");

    readLatestDrawDate(RecentDates);
    BuildHistoryLink(element(RecentDates, 0), daysBack);
    readRecentBalls(winningNumbers, RecentBalls);

    startRoutine(HistoryResult(), u"HistoryResult"_s);
}

Routine JackpotTriplePlay::HistoryResult()
{
    return fetchAndRead(HistoryLink, indexx, u"hata"_s, [this] {
        readDrawHistory(DrawRowFormats::jackpotTriplePlay, {Date, Balls});
        WriteObj();
    });
}

void JackpotTriplePlay::WriteObj()
{
    GameJackpotObj.setText(gameJackpot);
    NextOrTopPrizeObj.setText(NextOrTopPrize);
    nextJackpotDateObj.setText(nextJackpotDate);
    RolloverObj.setText(Rollover);
    RecentDateObj.setText(element(RecentDates, 0));
    for (qsizetype i = 0; i < RecentBallsObj.size(); ++i)
        RecentBallsObj[i].setText(element(RecentBalls, i));
    for (qsizetype i = 0; i < PrizeLevelObj.size(); ++i) {
        PrizeLevelObj[i].setText(element(PrizeLevels, i));
        WinnersObj[i].setText(element(RecentWinningResults, i));
        PrizeAmountObj[i].setText(element(RecentPayouts, i));
    }
    for (int i = 0; i < historyRows; ++i)
        DateObj[i].setText(element(Date, i));
    for (int i = 0; i < historyRows * DrawRowFormats::jackpotTriplePlay.numbers; ++i)
        BallsObj[i].setText(element(Balls, i));
}
