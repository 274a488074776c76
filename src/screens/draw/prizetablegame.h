#pragma once

#include "drawgame.h"

#include <QStringList>

/**
 * @brief What Cash4Life, Fantasy 5 and Jackpot Triple Play share besides their reading steps:
 * the value lists, the labels of the latest draw with its prize table (winners and payout per
 * level) and of the history, and the clearing and writing of those labels.
 *
 * Each screen's ClearObj and WriteObj call these parts in its own order, with its own extras
 * (the EZmatch row, the history's "CB" values) between them. @p Screen supplies
 * `historyFormat`, the shape of its range-search rows.
 */
template<typename Screen>
class PrizeTableGame : public DrawGame<Screen>
{
public:
    explicit PrizeTableGame(Platform &platform);

    /** @brief Sets `sayac` to 0, empties the value lists, then calls the screen's ClearObj. */
    void ClearLists();

    Label GameJackpotObj;
    Label NextOrTopPrizeObj;
    Label nextJackpotDateObj;
    Label RolloverObj;
    Label RecentDateObj;
    LabelList RecentBallsObj;
    LabelList PrizeLevelObj;
    LabelList WinnersObj;
    LabelList PrizeAmountObj;
    LabelList DateObj;
    LabelList BallsObj;

protected:
    /** @brief Empty text into the latest draw's labels; the count of RecentBallsObj is traced. */
    void clearLatestDraw();
    /** @brief The latest draw's values into their labels, prize rows as many as PrizeLevelObj has. */
    void writeLatestDraw();
    /** @brief Empty text into the ten history rows (with @p extra, a label per row, after each date). */
    void clearHistory(LabelList *extra = nullptr);
    /** @brief The ten history rows into their labels (with @p extra, from @p extraValues, after each date). */
    void writeHistory(LabelList *extra = nullptr, const QStringList *extraValues = nullptr);

    QStringList Balls;
    QStringList Date;
    QStringList PrizeLevels;
    QStringList RecentBalls;
    QStringList RecentDates;
    QStringList RecentPayouts;
    QStringList RecentWinningResults;

    static constexpr int historyRows = 10;
};

template<typename Screen>
PrizeTableGame<Screen>::PrizeTableGame(Platform &platform)
    : DrawGame<Screen>(platform)
{
    using namespace Qt::Literals::StringLiterals;
    this->bind(u"GameJackpotObj"_s, GameJackpotObj);
    this->bind(u"NextOrTopPrizeObj"_s, NextOrTopPrizeObj);
    this->bind(u"nextJackpotDateObj"_s, nextJackpotDateObj);
    this->bind(u"RolloverObj"_s, RolloverObj);
    this->bind(u"RecentDateObj"_s, RecentDateObj);
    this->bind(u"RecentBallsObj"_s, RecentBallsObj);
    this->bind(u"PrizeLevelObj"_s, PrizeLevelObj);
    this->bind(u"WinnersObj"_s, WinnersObj);
    this->bind(u"PrizeAmountObj"_s, PrizeAmountObj);
    this->bind(u"DateObj"_s, DateObj);
    this->bind(u"BallsObj"_s, BallsObj);
}

template<typename Screen>
void PrizeTableGame<Screen>::ClearLists()
{
    Screen::sayac = 0;
    Balls.clear();
    Date.clear();
    RecentBalls.clear();
    RecentDates.clear();
    RecentPayouts.clear();
    RecentWinningResults.clear();
    static_cast<Screen *>(this)->ClearObj();
}

template<typename Screen>
void PrizeTableGame<Screen>::clearLatestDraw()
{
    for (Label *label : {&GameJackpotObj, &NextOrTopPrizeObj, &nextJackpotDateObj, &RolloverObj, &RecentDateObj})
        label->setText(QString());
    this->log(QString::number(RecentBallsObj.size()));
    for (Label &label : RecentBallsObj)
        label.setText(QString());
    for (qsizetype i = 0; i < PrizeLevelObj.size(); ++i) {
        PrizeLevelObj[i].setText(QString());
        WinnersObj[i].setText(QString());
        PrizeAmountObj[i].setText(QString());
    }
}

template<typename Screen>
void PrizeTableGame<Screen>::writeLatestDraw()
{
    GameJackpotObj.setText(Screen::gameJackpot);
    NextOrTopPrizeObj.setText(Screen::NextOrTopPrize);
    nextJackpotDateObj.setText(Screen::nextJackpotDate);
    RolloverObj.setText(Screen::Rollover);
    RecentDateObj.setText(element(RecentDates, 0));
    for (qsizetype i = 0; i < RecentBallsObj.size(); ++i)
        RecentBallsObj[i].setText(element(RecentBalls, i));
    for (qsizetype i = 0; i < PrizeLevelObj.size(); ++i) {
        PrizeLevelObj[i].setText(element(PrizeLevels, i));
        WinnersObj[i].setText(element(RecentWinningResults, i));
        PrizeAmountObj[i].setText(element(RecentPayouts, i));
    }
}

template<typename Screen>
void PrizeTableGame<Screen>::clearHistory(LabelList *extra)
{
    for (int i = 0; i < historyRows; ++i) {
        DateObj[i].setText(QString());
        if (extra)
            (*extra)[i].setText(QString());
    }
    for (qsizetype i = 0; i < historyRows * Screen::historyFormat.numbers; ++i)
        BallsObj[i].setText(QString());
}

template<typename Screen>
void PrizeTableGame<Screen>::writeHistory(LabelList *extra, const QStringList *extraValues)
{
    for (int i = 0; i < historyRows; ++i) {
        DateObj[i].setText(element(Date, i));
        if (extra)
            (*extra)[i].setText(element(*extraValues, i));
    }
    for (qsizetype i = 0; i < historyRows * Screen::historyFormat.numbers; ++i)
        BallsObj[i].setText(element(Balls, i));
}
