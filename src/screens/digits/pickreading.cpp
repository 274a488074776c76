/*
 * Reads two kinds of page into the screen's value lists by stepping a MarkerCursor from marker to
 * marker. ReadGamePage() makes one pass per kind of value for two draws and builds the history
 * link on the way; ReadSearchPage() first counts the cells, then reads them row by row. Both
 * append, so ClearValueLists() has to come before a reading whose results are to stand alone.
 */
#include "pickreading.h"

#include "pick2results.h"
#include "pick3results.h"
#include "pick4results.h"
#include "pick5results.h"
#include "test.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int latestDraws = 2;
constexpr int cellsPerRow = 3;
// Equals the length of Sites::cellMarker, so a skip lands on the first unit of the cell's text.
constexpr qint32 cellMarkerAdvance = 24;
constexpr char16_t cellEnd[] = u"</div></a></td>";

// Digit k of a range-search draw cell stands at position 4k; what lies between is ignored.
QString digitOfCell(const QString &cell, int k)
{
    // With three digits the positions are 0, 4 and 8, so the cell needs at least 9 units.
    const qsizetype position = 4 * qsizetype(k);
    if (position >= cell.size())
        throw ReadFailure("draw cell too short for its digits");
    return cell.mid(position, 1);
}

} // namespace

template<typename Screen, int d>
void PickReading<Screen, d>::ClearValueLists()
{
    sayac = 0;
    Balls.clear();
    Date.clear();
    Vakit.clear();
    RecentBalls.clear();
    RecentDates.clear();
    RecentVakits.clear();
    RecentPayouts.clear();
    RecentWinningResults.clear();
}

template<typename Screen, int d>
void PickReading<Screen, d>::ReadGamePage(int daysBack)
{
    MarkerCursor page = Base::gamePage();

    // This call also rewinds, hence no separate Rewind() before the first loop.
    page.expectMarkers({u"gameJackpot", u"Number of Winners:</em></span>", u">Winning Numbers:</p>", u"gamePageBalls",
                        u"paddingTop3"});
    for (int p = 0; p < latestDraws; ++p) {
        page.SkipPast(u"gameJackpot", 13);
        RecentPayouts.append(page.CutBefore(u"</p>"));
        this->traceIndexed(u"RecentPayouts[", p, element(RecentPayouts, p));
    }

    // The payout skips have consumed the text up to the second payout; starting over lets the
    // winners stand anywhere on the page.
    page.Rewind();
    for (int p = 0; p < latestDraws; ++p) {
        page.SkipPast(u"Number of Winners:</em></span>", 30);
        RecentWinningResults.append(page.CutBefore(u"</p>"));
        this->traceIndexed(u"RecentWinningResults[", p, element(RecentWinningResults, p));
    }

    page.Rewind();
    for (int p = 0; p < latestDraws; ++p) {
        // The advance keeps the marker's closing ">", from which "<p>" is searched.
        page.SkipPast(u">Winning Numbers:</p>", 20);
        page.SkipPast(u"<p>", 3);
        RecentDates.append(page.CutBefore(u"</p>"));
        this->traceIndexed(u"RecentDates[", p, element(RecentDates, p));
        if (p == 0)
            this->BuildHistoryLink(element(RecentDates, 0), daysBack);
    }

    page.Rewind();
    for (int draw = 0; draw < latestDraws; ++draw) {
        page.SkipPast(u"gamePageBalls", 13);
        // Digits are cut from the secondary string so that the primary one stays just behind this
        // draw's marker, ready for the search for the next draw.
        page.Branch();
        for (int k = 0; k < d; ++k) {
            page.SkipPast(u"title", 5, On::Secondary);
            page.SkipPast(u">", 1, On::Secondary);
            RecentBalls.append(page.CutBefore(u"<", On::Secondary));
        }
    }
    for (int i = 0; i < latestDraws * d; ++i)
        this->traceIndexed(u"RecentBalls[", i, element(RecentBalls, i));

    page.Rewind();
    for (int p = 0; p < latestDraws; ++p) {
        page.SkipPast(u"paddingTop3", 13);
        RecentVakits.append(page.CutBefore(u"</h2>"));
        this->traceIndexed(u"RecentVakits[", p, element(RecentVakits, p));
    }
}

template<typename Screen, int d>
void PickReading<Screen, d>::ReadSearchPage()
{
    MarkerCursor page = Base::searchPage();
    const QStringView marker(Sites::cellMarker);

    // The count stops at the first marker missing, or standing at the very start of what is left.
    page.expectMarkers({marker});
    while (indexxnew.indexOf(marker) > 0) {
        page.SkipPast(marker, cellMarkerAdvance);
        ++sayac;
    }
    this->traceLabelled(u"Sayac = ", QString::number(sayac));

    page.Rewind();
    // Integer division drops an incomplete last row: 7 cells give 2 rows, and the seventh is not
    // read.
    const int rows = sayac / cellsPerRow;
    for (int row = 0; row < rows; ++row) {
        page.SkipPast(marker, cellMarkerAdvance);
        Date.append(page.CutBefore(cellEnd));
        for (int cell = 0; cell < 2; ++cell) {
            page.SkipPast(marker, cellMarkerAdvance);
            const QString draw = page.CutBefore(cellEnd);
            for (int k = 0; k < d; ++k)
                Balls.append(digitOfCell(draw, k));
        }
    }

    std::reverse(Date.begin(), Date.end());
    // Reversing the flat list also reverses the digits within a row: one row with draws 123 and
    // 456 becomes 6, 5, 4, 3, 2, 1. The digits of Date[i] still start at Balls[2 * d * i].
    std::reverse(Balls.begin(), Balls.end());
    for (int i = 0; i < rows; ++i)
        this->traceIndexed(u"Date[", i, element(Date, i));
    for (int i = 0; i < 2 * d * rows; ++i)
        this->traceIndexed(u"Balls[", i, element(Balls, i));
}

// The member templates are defined in this source file, so a further screen needs its own
// instantiation here to link.
template class PickReading<Pick2Results, 2>;
template class PickReading<Pick3Results, 3>;
template class PickReading<Pick4Results, 4>;
template class PickReading<Pick5Results, 5>;
template class PickReading<Test, 3>;
