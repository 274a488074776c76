/*
 * Reads a five-number game's page into value lists and class-wide texts, requests the range
 * search, and writes the labels once that second page has been read. The steps of ReadGamePage()
 * share one working string, so each either rewinds it or continues where the step before stopped.
 */
#include "fantasy5results.h"

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int prizeLevels = 4;
constexpr int winningNumbers = 5;
constexpr int daysBack = 60;
} // namespace

Fantasy5Results::Fantasy5Results(Platform &platform)
    : PrizeTableGame(platform)
{
    bind(u"EzMatchDateObj"_s, EzMatchDateObj);
    bind(u"EzmatchWinnerNumberObj"_s, EzmatchWinnerNumberObj);
    bind(u"EzmatchPrizeAmountObj"_s, EzmatchPrizeAmountObj);
}

void Fantasy5Results::ClearObj()
{
    clearLatestDraw();
    EzMatchDateObj.setText(QString());
    EzmatchWinnerNumberObj.setText(QString());
    EzmatchPrizeAmountObj.setText(QString());
    clearHistory();
}

void Fantasy5Results::ReadGamePage()
{
    MarkerCursor page = gamePage();
    // What the steps below look for from the page start, found in one pass.
    page.expectMarkers({u"gameJackpot", u"regWeight", u"Next Jackpot:", u"rollover", u"columnLast",
                        u"fantasy5 rollover", u">Winning Numbers:</p>", u"gamePageBalls"});

    readJackpot();
    readCaption();
    readNextDate(u"Next Jackpot:");
    readRollover(u"</p>");

    // readColumn() does not rewind by itself; without this it would search only what follows the
    // rollover notice.
    page.Rewind();
    readColumn(u"columnLast", 12, u"</td></tr>", prizeLevels, RecentPayouts, u"RecentPayouts[");

    // The first "column2" after the game's rollover notice heads the column.
    page.Rewind();
    page.SkipPast(u"fantasy5 rollover", 17);
    page.SkipPast(u"column2", 7);
    readColumn(u"column2", 9, u"</td><td", prizeLevels, RecentWinningResults, u"RecentWinningResults[");

    page.Rewind();
    // The first "column1" after the notice is passed over, so the prize levels are read from the
    // next one on.
    page.SkipPast(u"rollover", 8);
    page.SkipPast(u"column1", 7);
    readColumn(u"column1", 9, u"</td><td", prizeLevels, PrizeLevels, u"PrizeLevels[");

    readLatestDrawDate(RecentDates);
    // Needs the date appended just above, and must precede the start of HistoryResult, which
    // fetches the link built here.
    BuildHistoryLink(element(RecentDates, 0), daysBack);
    readRecentBalls(winningNumbers, RecentBalls);
    readEzMatch();

    startRoutine(HistoryResult(), u"HistoryResult"_s);
}

void Fantasy5Results::ReadSearchPage()
{
    // This format has no extra value, so no third list is passed. If a cut throws, WriteObj() is
    // not reached and the labels keep their earlier text.
    readDrawHistory(historyFormat, {Date, Balls});
    WriteObj();
}

void Fantasy5Results::WriteObj()
{
    writeLatestDraw();
    EzMatchDateObj.setText(EzMatchDate);
    EzmatchWinnerNumberObj.setText(EzMatchWinnerNumber);
    EzmatchPrizeAmountObj.setText(EzMatchPrizeAmount);
    writeHistory();
}
