#include "cash4life.h"

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int prizeLevels = 9;
constexpr int latestValues = 6;
constexpr int daysBack = 60;
} // namespace

Cash4life::Cash4life(Platform &platform)
    : PrizeTableGame(platform)
{
    bind(u"BallsMultiplierObj"_s, BallsMultiplierObj);
}

void Cash4life::ClearObj()
{
    clearLatestDraw();
    clearHistory(&BallsMultiplierObj);
}

void Cash4life::ReadGamePage()
{
    MarkerCursor page = gamePage();
    // What the steps below look for from the page start, found in one pass.
    page.expectMarkers({u"regWeight", u"Next Drawing:", u"rollover", u">Winning Numbers:</p>", u"gamePageBalls"});

    readCaption();
    readNextDate(u"Next Drawing:");

    // The page may carry no rollover notice: then the label stays empty and reading goes on.
    try {
        readRollover(u"<");
    } catch (...) {
        Rollover = QString();
    }

    ReadWinners();

    page.Rewind();
    page.SkipPast(u"rollover", 8);
    page.SkipPast(u"column3", 7);
    readColumn(u"column3", 9, u"<", prizeLevels, RecentPayouts, u"RecentPayouts[");

    page.Rewind();
    page.SkipPast(u"rollover", 8);
    for (int skipped = 0; skipped < 3; ++skipped)
        page.SkipPast(u"column1", 7);
    readColumn(u"column1", 9, u"</td><td", prizeLevels, PrizeLevels, u"PrizeLevels[");

    readLatestDrawDate(RecentDates);
    BuildHistoryLink(element(RecentDates, 0), daysBack);
    readRecentBalls(latestValues, RecentBalls);

    startRoutine(HistoryResult(), u"HistoryResult"_s);
}

void Cash4life::ReadWinners()
{
    MarkerCursor page = gamePage();
    page.Rewind();
    page.SkipPast(u"rollover", 8);
    page.SkipPast(u"column2", 7);
    page.SkipPast(u"column2", 7);
    const WorkingText restart = indexnew;

    for (int pass = 0; pass < prizeLevels; ++pass) {
        page.SkipPast(u"column2", 9);
        const QString value = page.CutBefore(u"</td><td");
        // A cell that begins with "i" holds no count: the count is taken again from the cell
        // after the first one of the restart text, and the passes go on from there.
        try {
            log(value);
            if (value.isEmpty())
                throw ReadFailure("empty winners cell");
            log(QString(value.front()));
            if (value.front() == u'i') {
                indexnew = restart.from(restart.indexOf(u"column2") + 7);
                page.SkipPast(u"column2", 9);
                (void)page.CutBefore(u"</td><td");
            } else {
                log(u"truee"_s);
            }
        } catch (...) {
            log(u"true"_s);
        }
        RecentWinningResults.append(textBefore(indexnew.view(), IndexEnd));
        traceIndexed(u"RecentWinningResults[", pass, RecentWinningResults.last());
    }
}

void Cash4life::ReadSearchPage()
{
    readDrawHistory(historyFormat, {Date, Balls, &BallsMultiplier});
    WriteObj();
}

void Cash4life::WriteObj()
{
    writeLatestDraw();
    writeHistory(&BallsMultiplierObj, &BallsMultiplier);
}
