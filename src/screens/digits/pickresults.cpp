/*
 * Shows a Pick game's two latest draws and ten days of history, each page in its own fetch.
 * created() blanks the labels and starts GetResult; both fetches deliver their text to readPage,
 * which fills the value lists inherited from PickReading, and the two write methods copy those
 * lists into labels. The game page has to be read first, because the history window is built from
 * the date of its first draw; HistoryResult is therefore started from inside readPage.
 */
#include "pickresults.h"

#include "pick2results.h"
#include "pick3results.h"
#include "pick4results.h"
#include "pick5results.h"

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int latestDraws = 2;
} // namespace

template<typename Screen, int d>
PickResults<Screen, d>::PickResults(Platform &platform)
    : Base(platform)
{
    this->bind(u"RecentMidEvenText"_s, RecentMidEvenText);
    this->bind(u"RecentNumberOfWinners"_s, RecentNumberOfWinners);
    this->bind(u"RecentDateText"_s, RecentDateText);
    this->bind(u"RecentBallsText"_s, RecentBallsText);
    this->bind(u"AmountText"_s, AmountText);
    this->bind(u"Sun"_s, Sun);
    this->bind(u"Moon"_s, Moon);
    this->bind(u"BallsText"_s, BallsText);
    this->bind(u"Dates1Text"_s, Dates1Text);
    this->bind(u"Dates2Text"_s, Dates2Text);
}

template<typename Screen, int d>
void PickResults<Screen, d>::created()
{
    ClearLists();
    this->startRoutine(GetResult(), u"GetResult"_s);
}

template<typename Screen, int d>
void PickResults<Screen, d>::ClearLists()
{
    this->ClearValueLists();
    // One flat list holds the digits of the whole history: with d = 3 that is 2 * 10 * 3 = 60
    // labels, six to a day.
    for (int i = 0; i < 2 * historyDays * d; ++i)
        BallsText[i].setText(QString());
    for (int i = 0; i < historyDays; ++i) {
        Dates1Text[i].setText(u"Loading..."_s);
        Dates2Text[i].setText(QString());
    }
    for (int i = 0; i < latestDraws; ++i) {
        RecentMidEvenText[i].setText(QString());
        RecentNumberOfWinners[i].setText(QString());
        RecentDateText[i].setText(QString());
        AmountText[i].setText(QString());
        Moon[i].setActive(false);
        Sun[i].setActive(false);
    }
    for (int i = 0; i < latestDraws * d; ++i)
        RecentBallsText[i].setText(QString());
    // Comes after the loop above, which would otherwise blank the loading text again.
    RecentMidEvenText[0].setText(u"Loading..."_s);
}

template<typename Screen, int d>
Routine PickResults<Screen, d>::GetResult()
{
    return this->fetchAndRead(Screen::ResultLink, ResultsScreen::Page::Game, std::nullopt);
}

template<typename Screen, int d>
void PickResults<Screen, d>::readPage(ResultsScreen::Page page, const QString &text)
{
    if (page == ResultsScreen::Page::Game) {
        Base::index = text;
        this->ReadGamePage(daysBack);
        RecentObjWrite();
        this->startRoutine(HistoryResult(), u"HistoryResult"_s);
    } else {
        Base::indexx = text;
        this->ReadSearchPage();
        HistoricalBallsWrite();
    }
}

template<typename Screen, int d>
Routine PickResults<Screen, d>::HistoryResult()
{
    return this->fetchAndRead(Base::HistoryLink, ResultsScreen::Page::Search, u"hata"_s);
}

template<typename Screen, int d>
void PickResults<Screen, d>::RecentObjWrite()
{
    for (int i = 0; i < latestDraws; ++i) {
        RecentMidEvenText[i].setText(element(this->RecentVakits, i));
        RecentNumberOfWinners[i].setText("Number of Winners: "_L1 % element(this->RecentWinningResults, i));
        RecentDateText[i].setText(element(this->RecentDates, i));
        AmountText[i].setText(element(this->RecentPayouts, i));
    }
    // The digits of both draws lie end to end: with d = 3, labels 0 to 2 are the first draw and 3
    // to 5 the second.
    for (int i = 0; i < latestDraws * d; ++i)
        RecentBallsText[i].setText(element(this->RecentBalls, i));
    for (int i = 0; i < latestDraws; ++i) {
        // The match is exact, so a draw time with other wording or letter case shows the moon. One
        // of the two panels is active after this, whatever the text is.
        const bool midday = element(this->RecentVakits, i) == "Midday"_L1;
        Moon[i].setActive(!midday);
        Sun[i].setActive(midday);
    }
}

template<typename Screen, int d>
void PickResults<Screen, d>::HistoricalBallsWrite()
{
    for (int i = 0; i < historyDays; ++i) {
        Dates1Text[i].setText(element(this->Date, i));
        // A search row has one date for its two draws, so both date columns repeat it.
        Dates2Text[i].setText(element(this->Date, i));
    }
    for (int i = 0; i < 2 * historyDays * d; ++i)
        BallsText[i].setText(element(this->Balls, i));
}

// The member definitions are in this source file, so other sources can link only to the
// instantiations named here. Another digit count needs a line of its own, with its screen's header
// included above, since the members use Screen::ResultLink.
template class PickResults<Pick2Results, 2>;
template class PickResults<Pick3Results, 3>;
template class PickResults<Pick4Results, 4>;
template class PickResults<Pick5Results, 5>;
