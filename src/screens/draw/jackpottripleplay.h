#pragma once

#include "prizetablegame.h"
#include "sites.h"

#include <QStringList>

/**
 * @brief The Jackpot Triple Play screen ("JackpotTriplePlay"): jackpot, caption and next
 * jackpot date, rollover, the latest draw's six numbers with its eleven-row prize table, and
 * ten earlier draws from the range search.
 *
 * Every label is written at once, by WriteObj, as the last step of the range-search read.
 */
class JackpotTriplePlay final : public PrizeTableGame<JackpotTriplePlay>
{
public:
    static inline const QString ResultLink = Sites::florida(Sites::FloridaGame::jackpotTriplePlay);
    static inline const QString Başlangıç = Sites::rangeSearchStart(Sites::SearchName::jackpotTriplePlay);
    static constexpr DrawRowFormat historyFormat = DrawRowFormats::jackpotTriplePlay;

    using PrizeTableGame::PrizeTableGame;

    [[nodiscard]] QString typeName() const override { return QStringLiteral("JackpotTriplePlay"); }

    void ClearObj();
    void WriteObj();

    static inline QString gameJackpot;
    static inline QString nextJackpotDate;
    static inline QString NextOrTopPrize;
    static inline QString Rollover;


private:
    void ReadGamePage() override;
    void ReadSearchPage() override;
};
