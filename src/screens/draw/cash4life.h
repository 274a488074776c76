#pragma once

#include "prizetablegame.h"
#include "sites.h"

#include <QStringList>

/**
 * @brief The Cash4Life screen ("Cash4Life"): caption and next drawing date, rollover, the
 * latest draw's six values with its nine-level prize table, and ten earlier draws with the
 * value after "CB" from the range search.
 *
 * The jackpot label is bound like the others but nothing fills it. Every label is written at
 * once, by WriteObj, as the last step of the range-search read.
 */
class Cash4life final : public PrizeTableGame<Cash4life>
{
public:
    static inline const QString ResultLink = Sites::florida(Sites::FloridaGame::cash4Life);
    static inline const QString Başlangıç = Sites::rangeSearchStart(Sites::SearchName::cash4Life);
    static constexpr DrawRowFormat historyFormat = DrawRowFormats::cash4Life;

    explicit Cash4life(Platform &platform);

    [[nodiscard]] QString typeName() const override { return QStringLiteral("Cash4life"); }

    void ClearObj();
    void WriteObj();

private:
    QStringList BallsMultiplier;

public:
    static inline QString gameJackpot;
    static inline QString nextJackpotDate;
    static inline QString NextOrTopPrize;
    static inline QString Rollover;

    LabelList BallsMultiplierObj;

private:
    void ReadGamePage() override;
    void ReadSearchPage() override;
    void ReadWinners();
};
