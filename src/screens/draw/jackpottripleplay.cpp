/*
 * Reads the latest draw from the game page and ten earlier draws from the range search, leaving
 * label handling to PrizeTableGame. ReadGamePage must obtain the draw date before it builds the
 * history link and starts HistoryResult; ReadSearchPage finishes by writing both parts.
 */
#include "jackpottripleplay.h"

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int prizeLevels = 11;
constexpr int winningNumbers = 6;
constexpr int daysBack = 60;
} // namespace

void JackpotTriplePlay::ClearObj()
{
    clearLatestDraw();
    clearHistory();
}

void JackpotTriplePlay::ReadGamePage()
{
    MarkerCursor page = gamePage();
    // What the steps below look for from the page start, found in one pass.
    page.expectMarkers({u"gameJackpot", u"regWeight", u"Next Jackpot:", u"rollover", u"columnLast",
                        u">Winning Numbers:</p>", u"gamePageBalls"});

    readJackpot();
    readCaption();
    readNextDate(u"Next Jackpot:");
    readRollover(u"</p>");

    page.Rewind();
    // This table has a single payout column, its last, so "columnLast" supplies the ordinary
    // payouts here.
    readColumn(u"columnLast", 12, u"</td></tr>", prizeLevels, RecentPayouts, u"RecentPayouts[");

    page.Rewind();
    page.SkipPast(u"rollover", 8);
    readColumn(u"column2", 9, u"</td><td", prizeLevels, RecentWinningResults, u"RecentWinningResults[");

    // Three "column1" cells after the rollover notice come before the prize levels.
    page.Rewind();
    page.SkipPast(u"rollover", 8);
    // Passing three cells makes readColumn start at the fourth, so the eleven levels are cells 4
    // to 14 after "rollover".
    for (int skipped = 0; skipped < 3; ++skipped)
        page.SkipPast(u"column1", 7);
    readColumn(u"column1", 9, u"</td><td", prizeLevels, PrizeLevels, u"PrizeLevels[");

    readLatestDrawDate(RecentDates);
    BuildHistoryLink(element(RecentDates, 0), daysBack);
    readRecentBalls(winningNumbers, RecentBalls);

    startRoutine(HistoryResult(), u"HistoryResult"_s);
}

void JackpotTriplePlay::ReadSearchPage()
{
    readDrawHistory(historyFormat, {Date, Balls});
    WriteObj();
}

void JackpotTriplePlay::WriteObj()
{
    writeLatestDraw();
    writeHistory();
}
