#pragma once

#include "prizetablegame.h"
#include "sites.h"

#include <QStringList>

/**
 * @brief The Fantasy 5 screen ("Fantasy5"): jackpot, caption and next jackpot date, rollover,
 * the latest draw's five numbers with its four-level prize table, the first EZmatch row, and
 * ten earlier draws from the range search.
 *
 * Every label is written at once, by WriteObj, as the last step of the range-search read.
 */
class Fantasy5Results final : public PrizeTableGame<Fantasy5Results>
{
public:
    static inline const QString ResultLink = Sites::florida(Sites::FloridaGame::fantasy5);
    static inline const QString Başlangıç = Sites::rangeSearchStart(Sites::SearchName::fantasy5);
    static constexpr DrawRowFormat historyFormat = DrawRowFormats::fantasy5;

    explicit Fantasy5Results(Platform &platform);

    [[nodiscard]] QString typeName() const override { return QStringLiteral("Fantasy5Results"); }

    void ClearObj();
    void WriteObj();

    static inline QString EzMatchDate;
    static inline QString EzMatchWinnerNumber;
    static inline QString EzMatchPrizeAmount;
    static inline QString gameJackpot;
    static inline QString nextJackpotDate;
    static inline QString NextOrTopPrize;
    static inline QString Rollover;

    Label EzMatchDateObj;
    Label EzmatchWinnerNumberObj;
    Label EzmatchPrizeAmountObj;

private:
    void ReadGamePage() override;
    void ReadSearchPage() override;
};
