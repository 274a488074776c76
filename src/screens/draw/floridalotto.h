#pragma once

#include "drawgame.h"
#include "sites.h"

#include <QStringList>

/**
 * @brief The Florida Lotto screen ("Lotto"): jackpot, multiplier, caption and next jackpot
 * date, rollover, the latest draw with its prize table (Lotto and Xtra columns), the first
 * EZmatch row, and ten earlier draws with their multipliers from the range search.
 *
 * Every label is written at once, by WriteObj, as the last step of the range-search read.
 */
class FloridaLotto final : public DrawGame<FloridaLotto>
{
public:
    static inline const QString ResultLink = Sites::florida(Sites::FloridaGame::lotto);
    static inline const QString Başlangıç = Sites::rangeSearchStart(Sites::SearchName::lotto);

    explicit FloridaLotto(Platform &platform);

    [[nodiscard]] QString typeName() const override { return QStringLiteral("FloridaLotto"); }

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
    QStringList XtraPrizeAmount;
    QStringList XtraWinners;
    QStringList BallsMultiplier;

public:
    static inline QString Recentballsmultiplier;
    static inline QString EzMatchDate;
    static inline QString EzMatchWinnerNumber;
    static inline QString EzMatchPrizeAmount;
    static inline QString gameJackpot;
    static inline QString nextJackpotDate;
    static inline QString NextOrTopPrize;
    static inline QString Rollover;

    Label GameJackpotObj;
    Label RecentBallRecentballsmultiplierObj;
    Label NextOrTopPrizeObj;
    Label nextJackpotDateObj;
    Label RolloverObj;
    Label RecentDateObj;
    LabelList RecentBallsObj;
    LabelList PrizeLevelObj;
    LabelList LottoWinnersObj;
    LabelList LottoPrizeAmountObj;
    LabelList XtraWinnersObj;
    LabelList XtraPrizeAmountObj;
    Label EzMatchDateObj;
    Label EzmatchWinnerNumberObj;
    Label EzmatchPrizeAmountObj;
    LabelList DateObj;
    LabelList BallsObj;
    LabelList BallsMultiplierObj;

private:
    void ReadGamePage() override;
    void ReadSearchPage() override;
};
