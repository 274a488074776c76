// The Illinois Lottery results pages of the two multi-state games.

#include "pagechrome.h"
#include "sampledraws.h"
#include "samplepages.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

using PageChrome::escaped;

// The wording and fixed facts that tell one game's page from the other's. Each game has one
// constant instance, which illinoisPage and drawBlock only read, so both pages share the same
// markup code.
struct IllinoisGame
{
    SampleGame game;
    QString name;
    // Goes unescaped into links and class names, so it has to stay plain lower-case text. It must
    // also match the id in illinoisMenu, or the page's path will equal no menu path and no entry
    // will be marked as current.
    QString id; // path segment and class modifier
    QString bonusName; // the extra ball
    QString multiplierName;
    QString drawTime; // drawing time, Central Time, as the results page writes it
    // The rows appear in the chart in this order. The prize text "Jackpot" is compared literally
    // in illinoisPage, so it can't be reworded here alone.
    QList<std::pair<QString, QString>> prizes; // prize chart: match, prize
};

const IllinoisGame &megaMillions()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const IllinoisGame game { SampleGame::MegaMillions, u"Mega Millions"_s, u"megamillions"_s,
        u"Mega Ball"_s, u"Multiplier"_s, u"10:00 PM"_s,
        { { u"5 + Mega Ball"_s, u"Jackpot"_s }, { u"5"_s, u"$1,000,000"_s },
            { u"4 + Mega Ball"_s, u"$10,000"_s }, { u"4"_s, u"$500"_s }, { u"3 + Mega Ball"_s, u"$200"_s },
            { u"3"_s, u"$10"_s }, { u"2 + Mega Ball"_s, u"$10"_s }, { u"1 + Mega Ball"_s, u"$7"_s },
            { u"Mega Ball"_s, u"$5"_s } } };
    return game;
}

const IllinoisGame &powerball()
{
    static const IllinoisGame game { SampleGame::Powerball, u"Powerball"_s, u"powerball"_s, u"Powerball"_s,
        u"Power Play"_s, u"9:59 PM"_s,
        { { u"5 + Powerball"_s, u"Jackpot"_s }, { u"5"_s, u"$1,000,000"_s },
            { u"4 + Powerball"_s, u"$50,000"_s }, { u"4"_s, u"$100"_s }, { u"3 + Powerball"_s, u"$100"_s },
            { u"3"_s, u"$7"_s }, { u"2 + Powerball"_s, u"$7"_s }, { u"1 + Powerball"_s, u"$4"_s },
            { u"Powerball"_s, u"$4"_s } } };
    return game;
}

const QLocale &usEnglish()
{
    // A fixed locale keeps day and month names in English whatever the machine's own settings are.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// The amount in millions with one decimal, as the cash option is written ("113.4").
QString millions(qint64 dollars)
{
    // Rounds to the nearest tenth instead of cutting off: 115,460,000 becomes "115.5", and a round
    // 115,000,000 still shows its decimal as "115.0".
    return QString::number(double(dollars) / 1e6, 'f', 1);
}

// The kind becomes the class modifier unescaped; drawBlock passes white, power or mega.
QString ballCell(const QString &kind, int value)
{
    // Ball texts stand on their own line between the tags, as the site's templates render them.
    return u"        <div class=\"dbg-ball dbg-ball--"_s + kind
        + u"\" role=\"listitem\" aria-label=\"Game line number presented as a ball\">\n          "_s
        + QString::number(value) + u"\n        </div>\n"_s;
}

QString drawBlock(const IllinoisGame &g, const SampleDraw &draw, int position)
{
    // The position counts from 1 and ends both element ids of the block, so it must be different
    // for each draw on a page.
    const QString n = QString::number(position);
    // The ISO form serves the data attribute and the details link, while the visible date is split
    // in two: 2024-11-04 reads "Mon" and "Nov 4, 2024".
    const QString iso = draw.date.toString(Qt::ISODate);
    QString html;
    html += u"    <li class=\"dbg-results__result\" id=\"draw-result-"_s + n + u"\" data-draw-date=\""_s + iso
        + u"\">\n      <div class=\"dbg-results__when\">\n        <span class=\"dbg-results__day-info\">"_s
        + usEnglish().toString(draw.date, u"ddd"_s)
        + u"</span>\n        <span class=\"dbg-results__date-info\">"_s
        + usEnglish().toString(draw.date, u"MMM d, yyyy"_s)
        + u"</span>\n      </div>\n      <div class=\"dbg-results__line\" id=\"game-result-line-"_s + n
        + u"\" role=\"list\" aria-label=\"Winning numbers\">\n"_s;
    for (const int ball : draw.numbers)
        html += ballCell(u"white"_s, ball);
    // The extra ball comes after the white ones and gets its own class. A game with an id other
    // than "powerball" falls to the "mega" class, so a third game would need its own case.
    html += ballCell(g.id == u"powerball"_s ? u"power"_s : u"mega"_s, draw.bonus);
    html
        += u"      </div>\n      <div class=\"dbg-results__extra\">\n        <span class=\"dbg-results__extra-label\">"_s
        + g.multiplierName
        + u"</span>\n        <span class=\"dbg-results__multiplier\" aria-label=\"Game line multiplier\">\n          "_s
        + QString::number(draw.multiplier)
        + u"X\n        </span>\n      </div>\n"
          "      <a class=\"dbg-results__details\" href=\"/dbg/results/"_s
        + g.id + u"/draw/"_s + iso + u"\">Prize details</a>\n    </li>\n"_s;
    return html;
}

QString drawJson(const SampleDraw &draw)
{
    // The JSON is put together by hand without escaping, which works because the values are whole
    // numbers and an ISO date.
    QString numbers;
    // The comma is written before a number, and only once the text has content, so 5, 12 and 31
    // give "5,12,31" with no comma at either end.
    for (const int ball : draw.numbers)
        numbers += (numbers.isEmpty() ? QString() : u","_s) + QString::number(ball);
    return u"{\"drawDate\":\""_s + draw.date.toString(Qt::ISODate) + u"\",\"numbers\":["_s + numbers
        + u"],\"bonus\":"_s + QString::number(draw.bonus) + u",\"multiplier\":"_s
        + QString::number(draw.multiplier) + u'}';
}

QString illinoisPage(const IllinoisGame &g, QDate today)
{
    // The jackpot is looked up for the next drawing, not for today, so the amount belongs to the
    // date shown beside it.
    const QDate next = SampleDraws::nextDrawDay(g.game, today);
    const SampleJackpot jackpot = SampleDraws::jackpot(g.game, next);
    const QList<QDate> days = SampleDraws::recentDrawDays(g.game, today, 10);

    // The title is plain text here because documentStart escapes it. Its " | " matters too: header
    // cuts the title there to get the breadcrumb. The path must be the exact menu path for header
    // to mark the entry as current.
    const PageChrome::Page page { PageChrome::Site::Illinois, g.name + u" Results | Illinois Lottery"_s,
        u"Check the latest "_s + g.name + u" winning numbers, the estimated jackpot and the next drawing."_s,
        u"/dbg/results/"_s + g.id, u"dbg-page dbg-page--results dbg-page--"_s + g.id, today };
    QString html = PageChrome::documentStart(page);

    // The headline gives millions without decimals and the cash value is 46 percent of the
    // annuity: 250,000,000 shows as 250 and "115.0".
    html += u"<section class=\"dbg-game-header dbg-game-header--"_s + g.id
        + u"\">\n  <h1 class=\"dbg-game-header__heading\">"_s + g.name
        + u" Results</h1>\n  <div class=\"dbg-game-header__panel\">\n    <div class=\"dbg-jackpot\">\n"
          "      <span class=\"dbg-jackpot__label\">Estimated Jackpot</span>\n"
          "      <p class=\"dbg-jackpot__value\">$<strong class=\"dbg-jackpot__amount jackpot-wins\">"_s
        + QString::number(jackpot.dollars / 1'000'000)
        + u"</strong> Million</p>\n"
          "      <p class=\"dbg-jackpot__cash\">Cash Value: $"_s
        + millions(jackpot.dollars * 46 / 100)
        + u" Million</p>\n    </div>\n    <div class=\"drawDate-container\">\n"
          "      <span class=\"drawDate-container__label\">Next Drawing</span>\n"
          "      <span class=\"drawDate-container__time\">"_s
        + usEnglish().toString(next, u"ddd, MMM d, yyyy"_s) + u", "_s + g.drawTime
        + u"</span>\n      <a class=\"dbg-button dbg-button--primary\" href=\"/online/"_s + g.id
        + u"\">Play Online</a>\n    </div>\n  </div>\n</section>\n"_s;

    html += u"<section class=\"dbg-results\" aria-labelledby=\"results-heading\">\n"
            "  <h2 class=\"dbg-results__heading\" id=\"results-heading\">Latest Results</h2>\n"
            "  <form class=\"dbg-results__filters\" action=\"/dbg/results/"_s
        + g.id
        + u"\" method=\"get\">\n    <label for=\"from-date\">From</label> <input id=\"from-date\" "
          u"type=\"date\" "
          "name=\"from\">\n    <label for=\"to-date\">To</label> <input id=\"to-date\" type=\"date\" "
          "name=\"to\">\n"
          "    <button class=\"dbg-button\" type=\"submit\">Search</button>\n  </form>\n"
          "  <ol class=\"dbg-results__list\">\n"_s;
    // Runs over the days actually returned, so a shorter list gives a shorter page. The index
    // starts at 0 but the block ids start at 1.
    for (int i = 0; i < days.size(); ++i)
        html += drawBlock(g, SampleDraws::draw(g.game, days[i]), i + 1);
    html += u"  </ol>\n  <a class=\"dbg-results__more\" href=\"/dbg/results/"_s + g.id
        + u"?page=2\">Show more results</a>\n</section>\n"_s;

    html += u"<section class=\"dbg-prize-chart\" aria-labelledby=\"prize-chart-heading\">\n"
            "  <h2 id=\"prize-chart-heading\">Prizes and Odds</h2>\n  <table "
            "class=\"dbg-prize-chart__table\">\n"
            "    <thead><tr><th scope=\"col\">Match</th><th scope=\"col\">Prize</th><th scope=\"col\">With "_s
        + g.multiplierName + u"</th></tr></thead>\n    <tbody>\n"_s;
    for (const auto &[match, prize] : g.prizes) {
        // The last column names the multiplier instead of working out amounts, as in "$500 ×
        // Multiplier". The jackpot row gets a dash because the multiplier doesn't apply to it.
        html += u"      <tr><td>"_s + escaped(match) + u"</td><td>"_s + prize + u"</td><td>"_s
            + (prize == u"Jackpot"_s ? u"—"_s : prize + u" × "_s + g.multiplierName) + u"</td></tr>\n"_s;
    }
    // The drawing days are written out here, while the dates above come from SampleDraws. A change
    // of schedule has to be made in both places.
    html += u"    </tbody>\n  </table>\n  <p class=\"dbg-prize-chart__note\">Drawings are held on "_s
        + (g.game == SampleGame::Powerball ? u"Monday, Wednesday and Saturday"_s : u"Tuesday and Friday"_s)
        + u" nights at "_s + g.drawTime
        + u" CT. Ticket sales end at 9:00 PM CT on the night of the drawing. Prize amounts are paid in "
          "accordance with the game rules; the jackpot is an estimated annuity amount.</p>\n</section>\n"_s;

    // The page's data for its scripts: the ten draws shown plus fifty earlier ones, the way the site
    // embeds its results for the date-range filter.
    QString state = u"{\"game\":\""_s + g.id + u"\",\"jackpot\":{\"annuity\":"_s
        + QString::number(jackpot.dollars) + u",\"rolls\":"_s + QString::number(jackpot.rollovers)
        + u",\"nextDraw\":\""_s + next.toString(Qt::ISODate) + u"\"},\"draws\":[\n"_s;
    // Asks again from the same day with a larger count. The draws come from the same
    // SampleDraws::draw calls as the visible list, keyed by game and date.
    const QList<QDate> archive = SampleDraws::recentDrawDays(g.game, today, 60);
    // The separator goes before every draw but the first, since JSON allows no comma after the
    // last element.
    for (int i = 0; i < archive.size(); ++i)
        state += (i == 0 ? QString() : u",\n"_s) + drawJson(SampleDraws::draw(g.game, archive[i]));
    state += u"]}"_s;
    // Must get the same page as documentStart, because it closes the main element opened there.
    // The state goes in unchanged, so it has to be complete JSON by now.
    html += PageChrome::documentEnd(page, state);
    return html;
}

} // namespace

namespace SamplePages {

QString megaMillionsPage(QDate today)
{
    // The day comes from the caller, so a page can be produced for a chosen date.
    return illinoisPage(megaMillions(), today);
}

QString powerballPage(QDate today)
{
    return illinoisPage(powerball(), today);
}

} // namespace SamplePages
