#include "cash4life.h"

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int historyRows = 10;
constexpr int prizeLevels = 9;
constexpr int latestValues = 6;
constexpr int daysBack = 60;
} // namespace

Cash4life::Cash4life(Platform &platform)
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
    bind(u"BallsMultiplierObj"_s, BallsMultiplierObj);
}

void Cash4life::created()
{
    ClearLists();
    startRoutine(GetResult(), u"GetResult"_s);
}

void Cash4life::ClearLists()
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

void Cash4life::ClearObj()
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
    for (int i = 0; i < historyRows; ++i) {
        DateObj[i].setText(QString());
        BallsMultiplierObj[i].setText(QString());
    }
    for (int i = 0; i < historyRows * DrawRowFormats::cash4Life.numbers; ++i)
        BallsObj[i].setText(QString());
}

Routine Cash4life::GetResult()
{
    return fetchAndRead(ResultLink, index, std::nullopt, [this] { ReadGamePage(); });
}

void Cash4life::ReadGamePage()
{
    MarkerCursor page = gamePage();

    readCaption();
    readNextDate(u"Next Drawing:");

    // The page may carry no rollover notice: then the label stays empty and reading goes on.
    try {
        readRollover(u"<");
    } catch (...) {
        Rollover = QString();
    }

    ReadWinners();

    page.Rewind();
    page.SkipPast(u"rollover", 8);
    page.SkipPast(u"column3", 7);
    readColumn(u"column3", 9, u"<", prizeLevels, RecentPayouts, u"RecentPayouts[");

    page.Rewind();
    page.SkipPast(u"rollover", 8);
    for (int skipped = 0; skipped < 3; ++skipped)
        page.SkipPast(u"column1", 7);
    readColumn(u"column1", 9, u"</td><td", prizeLevels, PrizeLevels, u"PrizeLevels[");

    readLatestDrawDate(RecentDates);
    BuildHistoryLink(element(RecentDates, 0), daysBack);
    readRecentBalls(latestValues, RecentBalls);

    startRoutine(HistoryResult(), u"HistoryResult"_s);
}

void Cash4life::ReadWinners()
{
    MarkerCursor page = gamePage();
    page.Rewind();
    page.SkipPast(u"rollover", 8);
    page.SkipPast(u"column2", 7);
    page.SkipPast(u"column2", 7);
    const QString restart = indexnew;

    for (int pass = 0; pass < prizeLevels; ++pass) {
        page.SkipPast(u"column2", 9);
        const QString value = page.CutBefore(u"</td><td");
        // A cell that begins with "i" holds no count: the count is taken again from the cell
        // after the first one of the restart text, and the passes go on from there.
        try {
            log(value);
            if (value.isEmpty())
                throw ReadFailure("empty winners cell");
            log(QString(value.front()));
            if (value.front() == u'i') {
                indexnew = textFrom(restart, restart.indexOf(u"column2"_s) + 7);
                page.SkipPast(u"column2", 9);
                (void)page.CutBefore(u"</td><td");
            } else {
                log(u"truee"_s);
            }
        } catch (...) {
            log(u"true"_s);
        }
        RecentWinningResults.append(textBefore(indexnew, IndexEnd));
        traceIndexed(u"RecentWinningResults[", pass, RecentWinningResults.last());
    }
}

Routine Cash4life::HistoryResult()
{
    return fetchAndRead(HistoryLink, indexx, u"hata"_s, [this] {
        readDrawHistory(DrawRowFormats::cash4Life, {Date, Balls, &BallsMultiplier});
        WriteObj();
    });
}

void Cash4life::WriteObj()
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
    for (int i = 0; i < historyRows; ++i) {
        DateObj[i].setText(element(Date, i));
        BallsMultiplierObj[i].setText(element(BallsMultiplier, i));
    }
    for (int i = 0; i < historyRows * DrawRowFormats::cash4Life.numbers; ++i)
        BallsObj[i].setText(element(Balls, i));
}
