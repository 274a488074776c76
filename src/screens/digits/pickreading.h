#pragma once

#include "floridascreen.h"

#include <QStringList>

/**
 * @brief What every Pick screen reads: the game page with its two latest draws (payout,
 * number of winners, date, @p d digits and draw time of each), and the range-search page with
 * its rows of a date and two draws of @p d digits.
 *
 * The class-wide fields belong to each concrete screen class @p Screen, which supplies
 * `ResultLink` and `Başlangıç`. The value lists belong to the component.
 */
template<typename Screen, int d>
class PickReading : public FloridaScreen<Screen>
{
    using Base = FloridaScreen<Screen>;

public:
    /** @brief Digits per draw. */
    static constexpr int digits = d;

    using Base::Base;

    QStringList Balls;
    QStringList Date;
    QStringList Vakit;
    QStringList RecentBalls;
    QStringList RecentDates;
    QStringList RecentVakits;
    QStringList RecentPayouts;
    QStringList RecentWinningResults;

protected:
    using Base::index;
    using Base::indexx;
    using Base::indexxnew;
    using Base::sayac;

    /** @brief sayac := 0, and every value list emptied. */
    void ClearValueLists();
    /**
     * @brief Reads the two latest draws from `index`, with their trace lines, and builds the
     * history window of @p daysBack days from the first draw's date.
     */
    void ReadGamePage(int daysBack);
    /**
     * @brief Counts the cells of `indexx` into sayac, reads sayac / 3 rows into Date and
     * Balls, reverses both and writes their trace lines.
     */
    void ReadSearchPage();
};
