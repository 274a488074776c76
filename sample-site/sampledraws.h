#pragma once

#include <QDate>
#include <QList>
#include <QStringView>

#include <iterator>

/** @brief The games the sample site publishes results for. */
enum class SampleGame {
    MegaMillions,
    Powerball,
    Lotto,
    Cash4Life,
    Fantasy5,
    JackpotTriplePlay,
    Pick2,
    Pick3,
    Pick4,
    Pick5,
};

/** @brief Deterministic pseudo-random numbers (SplitMix64), seeded from a game, a date and a purpose. */
class DrawRandom
{
public:
    DrawRandom(SampleGame game, QDate date, int purpose, bool midday = false);
    /** @brief A stream for anything that is not a draw (page filler, for one). */
    explicit DrawRandom(quint64 seed);

    [[nodiscard]] quint64 next();
    /** @brief A number from @p low to @p high, both included. */
    [[nodiscard]] int between(int low, int high);
    /** @brief A number from 0 up to (not including) 1. */
    [[nodiscard]] double unit();
    /** @brief One element of @p items, chosen at random. */
    template <typename List> [[nodiscard]] const auto &choose(const List &items)
    {
        return items[between(0, int(std::size(items)) - 1)];
    }

private:
    quint64 m_state;
};

/** @brief One draw of a game: its date, its time slot and what was drawn. */
struct SampleDraw
{
    QDate date;
    bool midday = false; ///< Pick games: the midday draw of the day (otherwise the evening draw)
    QList<int> numbers; ///< white balls in ascending order, or the digits of a Pick draw in order
    int bonus = -1; ///< Mega Ball, Powerball, Cash Ball or Fireball; -1 where the game has none
    int multiplier = 0; ///< Megaplier, Power Play or Xtra; 0 where the game has none
};

/** @brief The advertised jackpot of a draw and the number of draws it has rolled over. */
struct SampleJackpot
{
    qint64 dollars = 0;
    int rollovers = 0;
};

/**
 * @brief The sample draw calendar and the results of every draw, all derived from dates alone.
 *
 * Every value is a pure function of the game and the draw date (and slot), so a page generated
 * today and a range search generated tomorrow agree on every draw they both show.
 */
namespace SampleDraws {

[[nodiscard]] bool isDrawDay(SampleGame game, QDate date);
/** @brief The last draw day on or before @p date: a draw on that very day counts as done. */
[[nodiscard]] QDate latestDrawDay(SampleGame game, QDate date);
/** @brief The first draw day after @p date. */
[[nodiscard]] QDate nextDrawDay(SampleGame game, QDate date);
/** @brief @p count draw days ending with the latest one on or before @p date, newest first. */
[[nodiscard]] QList<QDate> recentDrawDays(SampleGame game, QDate date, int count);
/** @brief The draw days from @p from to @p to, both included, oldest first. */
[[nodiscard]] QList<QDate> drawDaysBetween(SampleGame game, QDate from, QDate to);

/** @brief Whether the game is drawn twice a day (midday and evening). */
[[nodiscard]] bool twiceDaily(SampleGame game);
/** @brief Number of digits of a Pick game, 0 for the other games. */
[[nodiscard]] int pickDigits(SampleGame game);

[[nodiscard]] SampleDraw draw(SampleGame game, QDate date, bool midday = false);

/** @brief Whether somebody hit the jackpot (top prize) in the draw of @p date. */
[[nodiscard]] bool jackpotHit(SampleGame game, QDate date);
/** @brief The jackpot advertised for the draw of @p date. */
[[nodiscard]] SampleJackpot jackpot(SampleGame game, QDate date);

} // namespace SampleDraws
