/*
 * Computes repeatable lottery results from a game and a date, storing none of them. A fixed rule
 * set per game supplies the calendar, ball ranges and odds; the calendar functions walk day by day
 * against its weekday mask. Draws and jackpot hits take their values from separate random streams
 * seeded with game, date and purpose. The jackpot has no stored total either: it is rebuilt by
 * walking back to the last hit and adding the growth of the draws since.
 */
#include "sampledraws.h"

#include <algorithm>
#include <cmath>

namespace {

// What distinguishes the games: calendar, number fields and jackpot behaviour.
struct GameRules
{
    int whiteCount; // numbers drawn (digits for Pick games)
    int whiteMax; // highest white ball; 9 for digits
    int bonusLow; // range of the extra ball; bonusHigh < bonusLow when there is none
    int bonusHigh;
    // Tuesday and Friday, for example, give 4 | 32 = 36.
    int weekdays; // bit (1 << dayOfWeek) set for every draw day, Monday = 1
    bool twiceDaily;
    bool multiplier; // Megaplier, Power Play or Xtra drawn with the numbers
    double hitChance; // chance that a draw's top prize is won
    // Zero marks a game without a growing jackpot; jackpot() then returns its default result.
    qint64 startJackpot;
};

// Bits 1 to 7 stand for Monday to Sunday; bit 0 stays clear because Qt numbers weekdays from 1.
constexpr int everyDay = 0b1111'1110;
constexpr int day(int dayOfWeek)
{
    return 1 << dayOfWeek;
}

// The rule sets are static, so the returned reference stays valid for callers that keep it. They
// are filled by position, in the order of the struct's fields.
const GameRules &rules(SampleGame game)
{
    static const GameRules megaMillions { 5, 70, 1, 24, day(Qt::Tuesday) | day(Qt::Friday), false, true,
        0.035, 50'000'000 };
    static const GameRules powerball { 5, 69, 1, 26, day(Qt::Monday) | day(Qt::Wednesday) | day(Qt::Saturday),
        false, true, 0.03, 20'000'000 };
    static const GameRules lotto { 6, 53, 1, 0, day(Qt::Wednesday) | day(Qt::Saturday), false, true, 0.06,
        1'000'000 };
    static const GameRules cash4Life { 5, 60, 1, 4, everyDay, false, false, 0.02, 0 };
    static const GameRules fantasy5 { 5, 36, 1, 0, everyDay, false, false, 0.6, 100'000 };
    static const GameRules jackpotTriplePlay { 6, 46, 1, 0, day(Qt::Tuesday) | day(Qt::Friday), false, false,
        0.05, 250'000 };
    static const GameRules pick2 { 2, 9, 0, 9, everyDay, true, false, 0.0, 0 };
    static const GameRules pick3 { 3, 9, 0, 9, everyDay, true, false, 0.0, 0 };
    static const GameRules pick4 { 4, 9, 0, 9, everyDay, true, false, 0.0, 0 };
    static const GameRules pick5 { 5, 9, 0, 9, everyDay, true, false, 0.0, 0 };
    switch (game) {
    case SampleGame::MegaMillions:
        return megaMillions;
    case SampleGame::Powerball:
        return powerball;
    case SampleGame::Lotto:
        return lotto;
    case SampleGame::Cash4Life:
        return cash4Life;
    case SampleGame::Fantasy5:
        return fantasy5;
    case SampleGame::JackpotTriplePlay:
        return jackpotTriplePlay;
    case SampleGame::Pick2:
        return pick2;
    case SampleGame::Pick3:
        return pick3;
    case SampleGame::Pick4:
        return pick4;
    case SampleGame::Pick5:
        return pick5;
    }
    return pick3;
}

// Purposes of the random streams of one draw, so that the values do not depend on each other.
enum Purpose { Numbers = 1, Multiplier, Hit, Growth };

// How far back the jackpot walk looks for the last draw in which it was won.
constexpr int jackpotLookBack = 160;

// Rounds to the nearest multiple of step, halves away from zero: 625'000 in steps of 250'000 is
// 2.5, which becomes 3 and gives 750'000.
qint64 roundTo(double value, qint64 step)
{
    return std::llround(value / double(step)) * step;
}

// Returns the increase after an unwon draw, not the new total. For the two big games it depends on
// the current amount: at 50'000'000 and a random 0.5 it is 2'000'000 + 3'250'000, rounded to
// 5'000'000.
qint64 jackpotGrowth(SampleGame game, QDate date, qint64 current)
{
    DrawRandom random(game, date, Growth);
    switch (game) {
    case SampleGame::MegaMillions:
    case SampleGame::Powerball:
        return std::max<qint64>(
            roundTo(2e6 + double(current) * (0.04 + 0.05 * random.unit()), 1'000'000), 1'000'000);
    case SampleGame::Lotto:
        return roundTo(250'000 + 750'000 * random.unit(), 250'000);
    case SampleGame::JackpotTriplePlay:
        return roundTo(25'000 + 50'000 * random.unit(), 10'000);
    case SampleGame::Fantasy5:
        return roundTo(15'000 + 30'000 * random.unit(), 100);
    default:
        return 0;
    }
}

} // namespace

// Game, purpose, slot and Julian day occupy separate bits, so different combinations get different
// seeds. The enum values are part of the seed: renumbering games or purposes changes the published
// results.
DrawRandom::DrawRandom(SampleGame game, QDate date, int purpose, bool midday)
    : m_state(0x5EED'0000'0000'0000ULL ^ (quint64(game) << 40) ^ (quint64(purpose) << 32)
        ^ (midday ? 0x8000'0000ULL : 0ULL) ^ quint64(date.toJulianDay()))
{
    // Mix the plain seed once so that neighbouring dates start far apart.
    m_state = next();
}

// The state advances by a fixed step and a mixed copy is returned. The unsigned arithmetic relies
// on wrapping at 64 bits, and altering a constant changes the generated results.
quint64 DrawRandom::next()
{
    quint64 z = (m_state += 0x9E37'79B9'7F4A'7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBULL;
    return z ^ (z >> 31);
}

DrawRandom::DrawRandom(quint64 seed)
    : m_state(seed)
{
    m_state = next();
}

// Needs low <= high. For 1 to 24 the remainder is 0 to 23, then shifted up by 1.
int DrawRandom::between(int low, int high)
{
    return low + int(next() % quint64(high - low + 1));
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is (2^53 - 1) /
// 2^53, still below 1.
double DrawRandom::unit()
{
    return double(next() >> 11) / double(1ULL << 53);
}

namespace SampleDraws {

bool isDrawDay(SampleGame game, QDate date)
{
    return date.isValid() && (rules(game).weekdays & day(date.dayOfWeek())) != 0;
}

QDate latestDrawDay(SampleGame game, QDate date)
{
    QDate d = date;
    while (!isDrawDay(game, d))
        d = d.addDays(-1);
    return d;
}

// Starts on the following day, so a draw day does not return itself: Lotto asked on a Wednesday
// gives Saturday.
QDate nextDrawDay(SampleGame game, QDate date)
{
    QDate d = date.addDays(1);
    while (!isDrawDay(game, d))
        d = d.addDays(1);
    return d;
}

QList<QDate> recentDrawDays(SampleGame game, QDate date, int count)
{
    QList<QDate> days;
    QDate d = latestDrawDay(game, date);
    while (days.size() < count) {
        days.append(d);
        d = latestDrawDay(game, d.addDays(-1));
    }
    return days;
}

QList<QDate> drawDaysBetween(SampleGame game, QDate from, QDate to)
{
    QList<QDate> days;
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        if (isDrawDay(game, d))
            days.append(d);
    }
    return days;
}

bool twiceDaily(SampleGame game)
{
    return rules(game).twiceDaily;
}

int pickDigits(SampleGame game)
{
    return rules(game).twiceDaily ? rules(game).whiteCount : 0;
}

// Does not check the calendar; choosing a real draw day is up to the caller. A midday request for
// a game drawn once a day gives its ordinary draw.
SampleDraw draw(SampleGame game, QDate date, bool midday)
{
    const GameRules &r = rules(game);
    SampleDraw result;
    result.date = date;
    result.midday = midday && r.twiceDaily;

    DrawRandom random(game, date, Numbers, result.midday);
    if (r.twiceDaily) {
        for (int i = 0; i < r.whiteCount; ++i)
            result.numbers.append(random.between(0, 9));
    } else {
        // Repeated balls are drawn again, which needs whiteMax to be at least whiteCount. Pick
        // digits above may repeat and stay unsorted.
        while (result.numbers.size() < r.whiteCount) {
            const int ball = random.between(1, r.whiteMax);
            if (!result.numbers.contains(ball))
                result.numbers.append(ball);
        }
        std::sort(result.numbers.begin(), result.numbers.end());
    }
    // Continues the stream used for the numbers, so a change in how many values they consume also
    // changes the bonus.
    if (r.bonusHigh >= r.bonusLow)
        result.bonus = random.between(r.bonusLow, r.bonusHigh);

    if (r.multiplier) {
        // The 10X multiplier comes up far less often than the small ones.
        static constexpr int table[] = { 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 5, 5, 10 };
        DrawRandom pick(game, date, Multiplier);
        // With 16 equally likely entries, 2 and 3 come up 5 times in 16 and 10 once.
        result.multiplier = table[pick.between(0, int(std::size(table)) - 1)];
    }
    return result;
}

bool jackpotHit(SampleGame game, QDate date)
{
    DrawRandom random(game, date, Hit);
    return random.unit() < rules(game).hitChance;
}

SampleJackpot jackpot(SampleGame game, QDate date)
{
    const qint64 start = rules(game).startJackpot;
    if (start == 0)
        return {};

    // Every draw since the last won one added to the jackpot.
    QList<QDate> rolled;
    // Starts before the given date, so that draw's own outcome does not affect the jackpot
    // advertised for it.
    QDate d = latestDrawDay(game, date.addDays(-1));
    for (int i = 0; i < jackpotLookBack && !jackpotHit(game, d); ++i) {
        // Prepending turns the backward walk into oldest-first order, which the sum below needs
        // because growth can depend on the amount reached so far.
        rolled.prepend(d);
        d = latestDrawDay(game, d.addDays(-1));
    }
    SampleJackpot result { start, int(rolled.size()) };
    for (const QDate &rolledDay : std::as_const(rolled))
        result.dollars += jackpotGrowth(game, rolledDay, result.dollars);
    return result;
}

} // namespace SampleDraws
