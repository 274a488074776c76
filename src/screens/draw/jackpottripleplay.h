#pragma once

#include "drawgame.h"
#include "sites.h"

#include <QStringList>

/**
 * @brief The Jackpot Triple Play screen ("JackpotTriplePlay"): jackpot, caption and next
 * jackpot date, rollover, the latest draw's six numbers with its eleven-row prize table, and
 * ten earlier draws from the range search.
 *
 * Every label is written at once, by WriteObj, as the last step of the range-search read.
 */
class JackpotTriplePlay final : public DrawGame<JackpotTriplePlay>
{
public:
    static inline const QString ResultLink = Sites::florida(Sites::FloridaGame::jackpotTriplePlay);
    static inline const QString Başlangıç = Sites::rangeSearchStart(Sites::SearchName::jackpotTriplePlay);

    explicit JackpotTriplePlay(Platform &platform);

    void created() override;
    [[nodiscard]] QString typeName() const override { return QStringLiteral("JackpotTriplePlay"); }

    void ClearLists();
    void ClearObj();
    void WriteObj();

private:
    QStringList Balls;
    QStringList Date;
    QStringList PrizeLevels;
    QStringList RecentBalls;
    QStringList RecentDates;
    QStringList RecentPayouts;
    QStringList RecentWinningResults;

public:
    static inline QString gameJackpot;
    static inline QString nextJackpotDate;
    static inline QString NextOrTopPrize;
    static inline QString Rollover;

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

private:
    Routine GetResult();
    Routine HistoryResult();
    void ReadGamePage();
};
