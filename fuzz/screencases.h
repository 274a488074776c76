/*
 * Gives a fuzz target, at compile time, what it needs to drive one screen class. ScreenCase is
 * only declared in general and then specialized per class, so asking for a screen with no case
 * fails to compile. The cases share the same static names, so one generic target can run them all:
 * it makes the component with listSizes(), seeds the run with gamePage() and, where twoPhase is
 * true, searchPage(), then compares labels with traced values through gameChecks() and
 * searchChecks(). The check lists are put together from the CaseParts functions, and the seed
 * pages are made for one fixed day.
 */
#pragma once

#include "cash4life.h"
#include "fantasy5results.h"
#include "floridalotto.h"
#include "jackpottripleplay.h"
#include "megamillionsresults.h"
#include "pick2results.h"
#include "pick3results.h"
#include "pick4results.h"
#include "pick5results.h"
#include "powerballresults.h"
#include "samplepages.h"
#include "sites.h"
#include "test.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

using namespace Qt::Literals::StringLiterals;

/** @brief A label (or label list) that shows a value the read traces: label i shows the value
 * traced as @c trace followed by i (an indexed line, @c trace ending in "[") or, for a single
 * label, the value of the labelled line @c trace; with @c prefix before it. */
struct LabelCheck
{
    // Name of the label or label list in the component, which has to match the name the layout
    // uses.
    QString field;
    // The ending picks the kind of check: "Balls[" pairs BallsObj label 3 with the value traced
    // under index 3, while "Jackpot = " pairs one label with one line.
    QString trace;
    // Fixed text the label shows ahead of the traced value; left empty when the label shows the
    // value alone.
    QString prefix = {};
};

/** @brief The day the sample pages of the seeds and of the range-search runs are made for. */
inline QDate sampleDay()
{
    // A fixed day rather than the current date, so the seeds and the search window do not change
    // from one run to the next.
    return {2026, 12, 1};
}

/** @brief The layout's list sizes of every screen, as the layouts define them. */
inline QHash<QString, int> layoutSizes(const QString &screen)
{
    // Built once, on the first call. The two .inc files are expanded inside this initializer, so
    // each must hold nothing but entries of the form {screen, {{list, size}, ...}}, ending with a
    // comma.
    static const QHash<QString, QHash<QString, int>> sizes{
#include "../tests/app/layoutsizes_draw.inc"
#include "../tests/app/layoutsizes_digits.inc"
        {u"PowerBall"_s, {{u"BallsObj"_s, 60}, {u"DayObj"_s, 10}, {u"DateObj"_s, 10}, {u"MultiplierObj"_s, 10}}},
        {u"MegaMillionsResults"_s,
         {{u"BallsObj"_s, 60}, {u"DayObj"_s, 10}, {u"DateObj"_s, 10}, {u"MultiplierObj"_s, 10}}},
    };
    // A name that is not a key gives an empty hash rather than an error, so a misspelled screen
    // name shows up only as missing list sizes.
    return sizes.value(screen);
}

/** @brief The range-search page the sample site serves for @p game over the default window. */
inline QString sampleSearchPage(const QString &game)
{
    // The window ends the day before the sample day and starts 61 days before it: for 2026-12-01
    // it runs from 2026-10-01 to 2026-11-30, which is 61 days counting both ends.
    const QDate today = sampleDay();
    return SamplePages::rangeSearchPage(game, today.addDays(-61), today.addDays(-1), today);
}

/**
 * @brief What a fuzz target knows of the screen class it reads with: its screen name, its
 * layout, the sample pages that seed it, and which labels show which traced values.
 */
template<typename Screen>
struct ScreenCase;

namespace CaseParts {

// Checks shared by the two screens that read a single page, Mega Millions and Powerball. The
// jackpot is one label; the other three are lists compared index by index.
inline QList<LabelCheck> multiState()
{
    return {{u"JackpotObj"_s, u"Jackpot = "_s}, {u"DayObj"_s, u"Day["_s}, {u"DateObj"_s, u"Date["_s},
            {u"BallsObj"_s, u"Balls["_s}};
}

/** The labels every draw game writes at the end of its range-search read. */
inline QList<LabelCheck> drawGame(bool jackpot)
{
    // The entries ending in " = " are single labels and those ending in "[" are lists. The trace
    // text must match what the screen writes to the character, spaces included.
    QList<LabelCheck> checks{{u"NextOrTopPrizeObj"_s, u"NextOrTopPrize = "_s},
                             {u"nextJackpotDateObj"_s, u"nextJackpotDate = "_s},
                             {u"RolloverObj"_s, u"Rollover = "_s},
                             {u"RecentDateObj"_s, u"RecentDates["_s},
                             {u"RecentBallsObj"_s, u"RecentBalls["_s},
                             {u"PrizeLevelObj"_s, u"PrizeLevels["_s},
                             {u"DateObj"_s, u"Date["_s},
                             {u"BallsObj"_s, u"Balls["_s}};
    // Cash4Life is the one case that passes false, so it has no gameJackpot check.
    if (jackpot)
        checks.append({u"GameJackpotObj"_s, u"gameJackpot = "_s});
    return checks;
}

// Winner counts and prizes of the prize table, for the draw games that use these common field
// names. Lotto shows the same two traces in fields of its own and lists them itself.
inline QList<LabelCheck> prizeTable()
{
    return {{u"WinnersObj"_s, u"RecentWinningResults["_s}, {u"PrizeAmountObj"_s, u"RecentPayouts["_s}};
}

// Single labels, used by Lotto and Fantasy 5, the two games whose sample pages carry an EZmatch
// table.
inline QList<LabelCheck> ezMatch()
{
    return {{u"EzMatchDateObj"_s, u"EzMatchDate = "_s},
            {u"EzmatchWinnerNumberObj"_s, u"EzMatchWinnerNumber = "_s},
            {u"EzmatchPrizeAmountObj"_s, u"EzMatchPrizeAmount = "_s}};
}

// Labels of the latest Pick draws. They are checked after the game page and again after the range
// search, so the second read must leave them in step with the trace.
inline QList<LabelCheck> pickLatest()
{
    // The winners label is the one with a prefix: for a traced value of 412 it has to read "Number
    // of Winners: 412".
    return {{u"RecentMidEvenText"_s, u"RecentVakits["_s},
            {u"RecentNumberOfWinners"_s, u"RecentWinningResults["_s, u"Number of Winners: "_s},
            {u"RecentDateText"_s, u"RecentDates["_s},
            {u"RecentBallsText"_s, u"RecentBalls["_s},
            {u"AmountText"_s, u"RecentPayouts["_s}};
}

inline QList<LabelCheck> pickHistory()
{
    // Both date lists are compared with the same Date trace, so label i of Dates1Text and label i
    // of Dates2Text must show the same day.
    return {{u"BallsText"_s, u"Balls["_s}, {u"Dates1Text"_s, u"Date["_s}, {u"Dates2Text"_s, u"Date["_s}};
}

} // namespace CaseParts

// Name does double duty as the screen name and as the key into layoutSizes(), so it must be
// spelled as the layout table has it, not as the class is called. The macro is undefined at the
// end of the header so that it does not reach the files that include it.
#define LOTTERY_CASE_NAMES(Name, Target)                                                                              \
    static QString screen() { return Name; }                                                                          \
    static QString target() { return Target; }                                                                        \
    static QHash<QString, int> listSizes() { return layoutSizes(screen()); }

template<>
struct ScreenCase<MegaMillionsResults>
{
    LOTTERY_CASE_NAMES(u"MegaMillionsResults"_s, u"fuzz_megamillions"_s)
    static constexpr bool twoPhase = false;
    // False here, because this screen's labels are checked after its game page and it has no range
    // search.
    static constexpr bool labelsAtSearchEnd = false;
    static QString gamePage() { return SamplePages::megaMillionsPage(sampleDay()); }
    // Empty to go with twoPhase being false; a case that sets twoPhase to true needs a real page
    // here.
    static QString searchPage() { return {}; }
    static QList<LabelCheck> gameChecks() { return CaseParts::multiState(); }
    static QList<LabelCheck> searchChecks() { return {}; }
};

// The class is PowerBallResults but its layout key is "PowerBall", so the two names must not be
// brought into line on one side only.
template<>
struct ScreenCase<PowerBallResults>
{
    LOTTERY_CASE_NAMES(u"PowerBall"_s, u"fuzz_powerball"_s)
    static constexpr bool twoPhase = false;
    static constexpr bool labelsAtSearchEnd = false;
    static QString gamePage() { return SamplePages::powerballPage(sampleDay()); }
    static QString searchPage() { return {}; }
    static QList<LabelCheck> gameChecks() { return CaseParts::multiState(); }
    static QList<LabelCheck> searchChecks() { return {}; }
};

template<>
struct ScreenCase<FloridaLotto>
{
    LOTTERY_CASE_NAMES(u"Lotto"_s, u"fuzz_lotto"_s)
    static constexpr bool twoPhase = true;
    // True for the four draw games, whose labels are written at the end of the range-search read.
    // That is why gameChecks() is empty for them: after the game page alone there is nothing to
    // compare yet.
    static constexpr bool labelsAtSearchEnd = true;
    static QString gamePage() { return SamplePages::lottoPage(sampleDay()); }
    // The search name comes from the constants in sites.h instead of a second literal, so the seed
    // page stays with the game if the constant changes.
    static QString searchPage() { return sampleSearchPage(QString::fromUtf16(Sites::SearchName::lotto)); }
    static QList<LabelCheck> gameChecks() { return {}; }
    static QList<LabelCheck> searchChecks()
    {
        // Lotto adds its multiplier labels and the two Xtra columns. The traces
        // RecentWinningResults and RecentPayouts go to LottoWinnersObj and LottoPrizeAmountObj, so
        // prizeTable() would name the wrong fields here.
        return CaseParts::drawGame(true) + CaseParts::ezMatch()
             + QList<LabelCheck>{{u"RecentBallRecentballsmultiplierObj"_s, u"Recentballsmultiplier = "_s},
                                 {u"LottoWinnersObj"_s, u"RecentWinningResults["_s},
                                 {u"LottoPrizeAmountObj"_s, u"RecentPayouts["_s},
                                 {u"XtraWinnersObj"_s, u"XtraWinners["_s},
                                 {u"XtraPrizeAmountObj"_s, u"XtraPrizeAmount["_s},
                                 {u"BallsMultiplierObj"_s, u"BallsMultiplier["_s}};
    }
};

template<>
struct ScreenCase<Cash4life>
{
    LOTTERY_CASE_NAMES(u"Cash4Life"_s, u"fuzz_cash4life"_s)
    static constexpr bool twoPhase = true;
    static constexpr bool labelsAtSearchEnd = true;
    static QString gamePage() { return SamplePages::cash4LifePage(sampleDay()); }
    static QString searchPage() { return sampleSearchPage(QString::fromUtf16(Sites::SearchName::cash4Life)); }
    static QList<LabelCheck> gameChecks() { return {}; }
    static QList<LabelCheck> searchChecks()
    {
        // No gameJackpot label and no EZmatch, but a multiplier list in addition to the common
        // prize table.
        return CaseParts::drawGame(false) + CaseParts::prizeTable()
             + QList<LabelCheck>{{u"BallsMultiplierObj"_s, u"BallsMultiplier["_s}};
    }
};

template<>
struct ScreenCase<Fantasy5Results>
{
    LOTTERY_CASE_NAMES(u"Fantasy5"_s, u"fuzz_fantasy5"_s)
    static constexpr bool twoPhase = true;
    static constexpr bool labelsAtSearchEnd = true;
    static QString gamePage() { return SamplePages::fantasy5Page(sampleDay()); }
    static QString searchPage() { return sampleSearchPage(QString::fromUtf16(Sites::SearchName::fantasy5)); }
    static QList<LabelCheck> gameChecks() { return {}; }
    static QList<LabelCheck> searchChecks()
    {
        return CaseParts::drawGame(true) + CaseParts::prizeTable() + CaseParts::ezMatch();
    }
};

template<>
struct ScreenCase<JackpotTriplePlay>
{
    LOTTERY_CASE_NAMES(u"JackpotTriplePlay"_s, u"fuzz_jackpottripleplay"_s)
    static constexpr bool twoPhase = true;
    static constexpr bool labelsAtSearchEnd = true;
    static QString gamePage() { return SamplePages::jackpotTriplePlayPage(sampleDay()); }
    static QString searchPage()
    {
        return sampleSearchPage(QString::fromUtf16(Sites::SearchName::jackpotTriplePlay));
    }
    static QList<LabelCheck> gameChecks() { return {}; }
    static QList<LabelCheck> searchChecks() { return CaseParts::drawGame(true) + CaseParts::prizeTable(); }
};

/** The Pick screens differ only in their digits. */
template<typename Screen, int d>
struct PickCase
{
    // The digit count is the only input to the names: for d = 3 the screen is "Pick3", the target
    // "fuzz_pick3" and the search name "PICK3".
    static QString screen() { return u"Pick"_s + QString::number(d); }
    static QString target() { return u"fuzz_pick"_s + QString::number(d); }
    static QHash<QString, int> listSizes() { return layoutSizes(screen()); }
    static constexpr bool twoPhase = true;
    static constexpr bool labelsAtSearchEnd = false;
    static QString gamePage() { return SamplePages::pickPage(d, sampleDay()); }
    static QString searchPage() { return sampleSearchPage(u"PICK"_s + QString::number(d)); }
    // Unlike the draw games, the Pick screens have labels to check as soon as the game page is
    // read, hence labelsAtSearchEnd is false.
    static QList<LabelCheck> gameChecks() { return CaseParts::pickLatest(); }
    static QList<LabelCheck> searchChecks() { return CaseParts::pickLatest() + CaseParts::pickHistory(); }
};

// An empty body is enough: the static members are inherited from PickCase, so the digit count
// given here decides the names, pages and checks.
template<>
struct ScreenCase<Pick2Results> : PickCase<Pick2Results, 2>
{
};
template<>
struct ScreenCase<Pick3Results> : PickCase<Pick3Results, 3>
{
};
template<>
struct ScreenCase<Pick4Results> : PickCase<Pick4Results, 4>
{
};
template<>
struct ScreenCase<Pick5Results> : PickCase<Pick5Results, 5>
{
};

/** The legacy-request screen reads the Pick 3 pages and writes trace lines only. */
template<>
struct ScreenCase<Test>
{
    LOTTERY_CASE_NAMES(u"Test"_s, u"fuzz_testscreen"_s)
    static constexpr bool twoPhase = true;
    static constexpr bool labelsAtSearchEnd = false;
    static QString gamePage() { return SamplePages::pickPage(3, sampleDay()); }
    // Must name the same game as gamePage(), so that both phases read about one game.
    static QString searchPage() { return sampleSearchPage(QString::fromUtf16(Sites::SearchName::pick3)); }
    static QList<LabelCheck> gameChecks() { return {}; }
    static QList<LabelCheck> searchChecks() { return {}; }
};

#undef LOTTERY_CASE_NAMES
