#pragma once

#include "drawhistory.h"
#include "floridascreen.h"

#include <QStringList>

/**
 * @brief What the Florida draw-game screens share: the game-page steps that every one of
 * them runs in the same way, and the range-search read of their history.
 *
 * The steps work on the class-wide fields of @p Screen: its game-page cursor and the values
 * `gameJackpot`, `NextOrTopPrize`, `nextJackpotDate`, `Rollover` and, where the screen has
 * them, the `EzMatch...` values.
 */
template<typename Screen>
class DrawGame : public FloridaScreen<Screen>
{
public:
    using FloridaScreen<Screen>::FloridaScreen;

    /** @brief Empties the screen's value lists and labels, then fetches its game page. */
    void created() override;
    /** @brief Keeps @p text as the game page or the range-search page and runs its steps. */
    void readPage(ResultsScreen::Page page, const QString &text) override;

protected:
    using Base = FloridaScreen<Screen>;

    /** @brief The game page's steps; the last of them starts HistoryResult. */
    virtual void ReadGamePage() = 0;
    /** @brief The range-search page's steps; the last of them writes every label. */
    virtual void ReadSearchPage() = 0;

    /** @brief Fetches the game page (`Screen::ResultLink`) and reads it. */
    Routine GetResult();
    /** @brief Fetches the range search (`HistoryLink`) and reads it; a network error logs "hata". */
    Routine HistoryResult();

    /** @brief The jackpot text: after "gameJackpot" and two more characters, up to "</p>". */
    void readJackpot();
    /** @brief The caption line: after "regWeight" and two more characters, up to "</p>". */
    void readCaption();
    /**
     * @brief The date that the caption announces when it is exactly @p caption; otherwise
     * empty text, without a search.
     */
    void readNextDate(QStringView caption);
    /** @brief The rollover notice: after "rollover" and the next ">", up to @p endMarker, trimmed. */
    void readRollover(QStringView endMarker);
    /**
     * @brief @p passes cells of a prize-table column, from where the working string stands:
     * each after the next @p marker and @p advance, up to @p endMarker, traced as @p literal.
     */
    void readColumn(QStringView marker, qint32 advance, QStringView endMarker, int passes, QStringList &list,
                    QStringView literal);
    /** @brief The latest draw date, after ">Winning Numbers:</p>" between "<p>" and "</p>". */
    void readLatestDrawDate(QStringList &RecentDates);
    /** @brief @p count values of the latest draw: the text after each "title" and its ">", up to "<". */
    void readRecentBalls(int count, QStringList &RecentBalls);
    /** @brief The three cells of the EZmatch table's first row. */
    void readEzMatch();
    /** @brief The rows of the range-search page, in the game's @p format (see DrawHistoryReader). */
    void readDrawHistory(DrawRowFormat format, DrawHistoryLists lists);
};

template<typename Screen>
void DrawGame<Screen>::created()
{
    static_cast<Screen &>(*this).ClearLists();
    this->startRoutine(GetResult(), QStringLiteral("GetResult"));
}

template<typename Screen>
void DrawGame<Screen>::readPage(ResultsScreen::Page page, const QString &text)
{
    if (page == ResultsScreen::Page::Game) {
        Base::index = text;
        ReadGamePage();
    } else {
        Base::indexx = text;
        ReadSearchPage();
    }
}

template<typename Screen>
Routine DrawGame<Screen>::GetResult()
{
    return this->fetchAndRead(Screen::ResultLink, ResultsScreen::Page::Game, std::nullopt);
}

template<typename Screen>
Routine DrawGame<Screen>::HistoryResult()
{
    return this->fetchAndRead(Base::HistoryLink, ResultsScreen::Page::Search, QStringLiteral("hata"));
}

template<typename Screen>
void DrawGame<Screen>::readJackpot()
{
    MarkerCursor page = Base::gamePage();
    page.Rewind();
    page.SkipPast(u"gameJackpot", 13);
    Screen::gameJackpot = page.CutBefore(u"</p>");
    this->traceLabelled(u"gameJackpot = ", Screen::gameJackpot);
}

template<typename Screen>
void DrawGame<Screen>::readCaption()
{
    MarkerCursor page = Base::gamePage();
    page.Rewind();
    page.SkipPast(u"regWeight", 11);
    Screen::NextOrTopPrize = page.CutBefore(u"</p>");
    this->traceLabelled(u"NextOrTopPrize = ", Screen::NextOrTopPrize);
}

template<typename Screen>
void DrawGame<Screen>::readNextDate(QStringView caption)
{
    if (Screen::NextOrTopPrize == caption) {
        MarkerCursor page = Base::gamePage();
        page.Rewind();
        page.SkipPast(caption, 17);
        page.SkipPast(u"<p>", 3);
        Screen::nextJackpotDate = page.CutBefore(u"</p>");
    } else {
        Screen::nextJackpotDate = QString();
    }
    this->traceLabelled(u"nextJackpotDate = ", Screen::nextJackpotDate);
}

template<typename Screen>
void DrawGame<Screen>::readRollover(QStringView endMarker)
{
    MarkerCursor page = Base::gamePage();
    page.Rewind();
    page.SkipPast(u"rollover", 8);
    page.SkipPast(u">", 1);
    Screen::Rollover = trimmed(page.CutBefore(endMarker));
    this->traceLabelled(u"Rollover = ", Screen::Rollover);
}

template<typename Screen>
void DrawGame<Screen>::readColumn(QStringView marker, qint32 advance, QStringView endMarker, int passes,
                                  QStringList &list, QStringView literal)
{
    MarkerCursor page = Base::gamePage();
    for (int pass = 0; pass < passes; ++pass) {
        page.SkipPast(marker, advance);
        list.append(page.CutBefore(endMarker));
        this->traceIndexed(literal, list.size() - 1, list.last());
    }
}

template<typename Screen>
void DrawGame<Screen>::readLatestDrawDate(QStringList &RecentDates)
{
    MarkerCursor page = Base::gamePage();
    page.Rewind();
    // One short of the marker: the working string keeps its closing ">".
    page.SkipPast(u">Winning Numbers:</p>", 20);
    page.SkipPast(u"<p>", 3);
    RecentDates.append(page.CutBefore(u"</p>"));
    this->traceIndexed(u"RecentDates[", 0, element(RecentDates, 0));
}

template<typename Screen>
void DrawGame<Screen>::readRecentBalls(int count, QStringList &RecentBalls)
{
    MarkerCursor page = Base::gamePage();
    page.Rewind();
    page.SkipPast(u"gamePageBalls", 13);
    page.Branch();
    for (int n = 0; n < count; ++n) {
        page.SkipPast(u"title", 5, On::Secondary);
        page.SkipPast(u">", 1, On::Secondary);
        RecentBalls.append(page.CutBefore(u"<", On::Secondary));
    }
    for (int n = 0; n < count; ++n)
        this->traceIndexed(u"RecentBalls[", n, element(RecentBalls, n));
}

template<typename Screen>
void DrawGame<Screen>::readEzMatch()
{
    MarkerCursor page = Base::gamePage();
    page.Rewind();
    page.SkipPast(u"gameJackpot", 11);
    page.SkipPast(u"EZmatch", 7);
    page.SkipPast(u"<tbody>", 7);
    page.SkipPast(u"<td>", 4);
    Screen::EzMatchDate = page.CutBefore(u"</td>");
    page.SkipPast(u"<td>", 4);
    Screen::EzMatchWinnerNumber = page.CutBefore(u"</td>");
    page.SkipPast(u"<td>", 4);
    Screen::EzMatchPrizeAmount = page.CutBefore(u"</td>");
    this->traceLabelled(u"EzMatchDate = ", Screen::EzMatchDate);
    this->traceLabelled(u"EzMatchWinnerNumber = ", Screen::EzMatchWinnerNumber);
    this->traceLabelled(u"EzMatchPrizeAmount = ", Screen::EzMatchPrizeAmount);
}

template<typename Screen>
void DrawGame<Screen>::readDrawHistory(DrawRowFormat format, DrawHistoryLists lists)
{
    DrawHistoryReader reader({Base::indexx, Base::indexxnew, Base::indexxneww, Base::IndexxStart, Base::IndexxEnd,
                              Base::sayac},
                             format, [this](const QString &line) { this->log(line); });
    reader.read(lists);
}
