/*
 * Loads one results page and shows its jackpot, next draw and last ten draws. On creation the
 * screen is cleared and GetResult starts; the fetched text arrives in readPage, is stored in the
 * class-wide index, cut up by ReadGamePage and put into labels by WriteObjText. Reading appends to
 * the lists, so ClearTexts has to come before a read or old draws would keep the first places.
 */
#include "multistateresults.h"

#include "markercursor.h"
#include "megamillionsresults.h"
#include "powerballresults.h"
#include "usdate.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int drawCount = 10;
constexpr int ballsPerLine = 6;
} // namespace

template<typename Screen>
MultiStateResults<Screen>::MultiStateResults(Platform &platform)
    : ResultsScreen(platform)
{
    bind(u"JackpotObj"_s, JackpotObj);
    bind(u"DrawCloseObj"_s, DrawCloseObj);
    bind(u"BallsObj"_s, BallsObj);
    bind(u"DayObj"_s, DayObj);
    bind(u"DateObj"_s, DateObj);
    bind(u"MultiplierObj"_s, MultiplierObj);
}

template<typename Screen>
void MultiStateResults<Screen>::created()
{
    ClearTexts();
    startRoutine(GetResult(), u"GetResult"_s);
}

template<typename Screen>
void MultiStateResults<Screen>::ClearTexts()
{
    Multiplier.clear();
    Balls.clear();
    Day.clear();
    Date.clear();
    // Stays visible until WriteObjText replaces it with the jackpot.
    JackpotObj.setText(u"Loading..."_s);
    DrawCloseObj.setText(QString());
    for (int k = 0; k < drawCount; ++k) {
        DayObj[k].setText(QString());
        DateObj[k].setText(QString());
        MultiplierObj[k].setText(QString());
    }
    for (int k = 0; k < drawCount * ballsPerLine; ++k)
        BallsObj[k].setText(QString());
}

template<typename Screen>
Routine MultiStateResults<Screen>::GetResult()
{
    return fetchAndRead(Screen::ResultLink, Page::Game, u"Hata"_s);
}

template<typename Screen>
void MultiStateResults<Screen>::readPage(Page, const QString &text)
{
    index = text;
    ReadGamePage();
}

template<typename Screen>
void MultiStateResults<Screen>::ReadGamePage()
{
    // The cursor works on the class-wide text and positions, so index must already hold the new
    // page.
    MarkerCursor page(index, indexnew, indexneww, IndexStart, IndexEnd);

    page.expectMarkers({u"jackpot-wins", u"drawDate-container__time", u"draw-result-1", u"game-result-line-1"});
    page.SkipPast(u"jackpot-wins", 14);
    // Only the figure is cut from the page: "120" becomes "Jackpot $120 million".
    Jackpot = "Jackpot $"_L1 % page.CutBefore(u"</strong>") % " million"_L1;
    traceLabelled(u"Jackpot = ", Jackpot);

    page.Rewind();
    page.SkipPast(u"drawDate-container__time", 26);
    DrawClose = page.CutBefore(u"</span>");
    traceLabelled(u"DrawClose = ", DrawClose);

    // Markers on the page count from 1, the lists from 0.
    for (int n = 1; n <= drawCount; ++n) {
        const int k = n - 1;
        const QString drawMarker = "draw-result-"_L1 % QString::number(n);

        page.Rewind();
        // Each field is searched afresh from its draw's marker. "draw-result-1" is also the start
        // of "draw-result-10", so draw 1 must come first on the page. For draw 10 the 13
        // characters stop before the final "0", which doesn't disturb the next search.
        page.SkipPast(drawMarker, 13);
        page.SkipPast(u"dbg-results__day-info", 23);
        Day.append(page.CutBefore(u"</span>"));
        traceIndexed(u"Day[", k, element(Day, k));

        page.Rewind();
        page.SkipPast(drawMarker, 13);
        page.SkipPast(u"dbg-results__date-info", 24);
        Date.append(page.CutBefore(u"</span>"));
        traceIndexed(u"Date[", k, element(Date, k));

        page.Rewind();
        page.SkipPast(drawMarker, 13);
        page.SkipPast(u"Game line multiplier", 22);
        Multiplier.append(trimmed(page.CutBefore(u"</span>")));
    }

    for (int line = 1; line <= drawCount; ++line) {
        page.Rewind();
        page.SkipPast(QString("game-result-line-"_L1 % QString::number(line)), 18);
        for (int ball = 0; ball < ballsPerLine; ++ball) {
            // The secondary position reads the ball while the primary stays in front of it; the
            // primary then passes the same marker, so the next round finds the next ball.
            page.Branch();
            page.SkipPast(u"Game line number presented as a ball", 38, On::Secondary);
            Balls.append(trimmed(page.CutBefore(u"</div>", On::Secondary)));
            page.SkipPast(u"Game line number presented as a ball", 38);
        }
    }
    for (qsizetype k = 0; k < Balls.size(); ++k)
        traceIndexed(u"Balls[", k, Balls.at(k));

    WriteObjText();
}

template<typename Screen>
void MultiStateResults<Screen>::WriteObjText()
{
    JackpotObj.setText(Jackpot);

    // Cutting at the last comma keeps earlier ones in the date: of "A, B, C", the part "A, B" is
    // parsed.
    const qsizetype comma = DrawClose.lastIndexOf(u',');
    if (comma < 0)
        throw ReadFailure("next-draw text has no comma");
    const QDate nextDraw = readUsDate(trimmed(QStringView(DrawClose).left(comma)));
    // Overwrites the page's text with the display form, so this method can run only once per read:
    // a second run would try to parse the formatted date.
    DrawClose = QLocale().toString(nextDraw, u"dddd, dd MMMM yyyy"_s);
    DrawCloseObj.setText("NEXT DRAW: "_L1 % DrawClose);

    for (int k = 0; k < drawCount; ++k) {
        DayObj[k].setText(element(Day, k));
        DateObj[k].setText(element(Date, k));
        MultiplierObj[k].setText(element(Multiplier, k));
    }
    for (int k = 0; k < drawCount * ballsPerLine; ++k)
        BallsObj[k].setText(element(Balls, k));
}

// The member definitions live in this source file, so each screen class needs its own
// instantiation here; without it, a new screen would fail to link.
template class MultiStateResults<MegaMillionsResults>;
template class MultiStateResults<PowerBallResults>;
