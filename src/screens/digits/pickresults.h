#pragma once

#include "pickreading.h"

/**
 * @brief A Pick results screen of @p d digits per draw: the two latest draws from the game
 * page, each with its payout, number of winners, date, digits and draw time and a sun (midday)
 * or moon (evening) beside it; then ten earlier days of two draws from the range search.
 *
 * The latest-draw labels are written before the range search is requested, so they stay
 * whatever becomes of it.
 */
template<typename Screen, int d>
class PickResults : public PickReading<Screen, d>
{
    using Base = PickReading<Screen, d>;

public:
    /** @brief Days the history window reaches back from the day before the latest draw. */
    static constexpr int daysBack = 20;
    static constexpr int historyDays = 10;

    explicit PickResults(Platform &platform);

    void created() override;
    void readPage(ResultsScreen::Page page, const QString &text) override;

    void ClearLists();
    void RecentObjWrite();
    void HistoricalBallsWrite();

    LabelList RecentMidEvenText;
    LabelList RecentNumberOfWinners;
    LabelList RecentDateText;
    LabelList RecentBallsText;
    LabelList AmountText;
    PanelList Sun;
    PanelList Moon;
    LabelList BallsText;
    LabelList Dates1Text;
    LabelList Dates2Text;

private:
    Routine GetResult();
    Routine HistoryResult();
};
