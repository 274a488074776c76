// The Florida Lottery winning-number search over a date range.

#include "floridaformat.h"
#include "pagechrome.h"
#include "sampledraws.h"
#include "samplepages.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using namespace FloridaFormat;

// The number filters of the search form, all empty, then the submit button: the site's links to a
// single drawing carry them like a submitted form does.
QString emptyFilters()
{
    QString filters;
    // The pieces begin with an ampersand so that the result can be appended straight to a query.
    // The order is n1In to n6In, the five named filters, then n7In to n24In, which is why the
    // numbers take two loops.
    for (int i = 1; i <= 6; ++i)
        filters += u"&n%1In="_s.arg(i);
    for (const QString &ball : { u"pb"_s, u"mb"_s, u"lb"_s, u"pn"_s, u"cb"_s })
        filters += u'&' + ball + u"In="_s;
    for (int i = 7; i <= 24; ++i)
        filters += u"&n%1In="_s.arg(i);
    return filters + u"&submitForm=Submit"_s;
}

// One cell of a result row: a link to the search for that single drawing, around the cell's text.
QString resultCell(SampleGame game, QDate date, const QString &text)
{
    // The href is delimited by apostrophes, so nothing placed inside it may contain one. The text
    // is inserted as it is and has to be ready-made HTML.
    return u"<td><a href='/site/winningNumberSearch?searchTypeIn=date&gameNameIn="_s + searchName(game)
        + u"&singleDateIn="_s + queryDate(date) + u"&fromDateIn=&toDateIn="_s + emptyFilters() + u"'><div>"_s
        + text + u"</div></a></td>"_s;
}

// Puts the submitted values back into the form: the game preselected and both dates as requested,
// so a later date than today stays in its field although the rows stop at today.
QString searchForm(SampleGame game, QDate from, QDate to)
{
    QString options;
    for (const SampleGame g :
        { SampleGame::Lotto, SampleGame::JackpotTriplePlay, SampleGame::Cash4Life, SampleGame::Fantasy5,
            SampleGame::Pick5, SampleGame::Pick4, SampleGame::Pick3, SampleGame::Pick2 }) {
        options += u"<option value=\""_s + searchName(g) + u'"' + (g == game ? u" selected"_s : QString())
            + u'>' + displayName(g) + u"</option>"_s;
    }
    QString numbers;
    for (int i = 1; i <= 6; ++i) {
        // Adjacent literals are joined before _s and arg() apply, so the single arg(i) fills all
        // four %1 markers: the label's target and text, and the input's id and name.
        numbers += u"<label class=\"sr-only\" for=\"n%1In\">Number %1</label><input "
                   u"class=\"numberSearch__number\" "
                   "id=\"n%1In\" name=\"n%1In\" inputmode=\"numeric\" maxlength=\"2\">"_s.arg(i);
    }
    return u"<section class=\"numberSearch\" aria-labelledby=\"search-heading\">\n"
           "  <h1 class=\"numberSearch__heading\" id=\"search-heading\">Winning Number Search</h1>\n"
           "  <form class=\"numberSearch__form\" action=\"/site/winningNumberSearch\" method=\"get\">\n"
           "    <input type=\"hidden\" name=\"searchTypeIn\" value=\"range\">\n"
           "    <label for=\"gameNameIn\">Game</label><select id=\"gameNameIn\" name=\"gameNameIn\">"_s
        + options
        + u"</select>\n    <label for=\"fromDateIn\">From</label><input id=\"fromDateIn\" "
          u"name=\"fromDateIn\" "
          "value=\""_s
        + numericDate(from)
        + u"\" placeholder=\"mm/dd/yyyy\">\n    <label for=\"toDateIn\">To</label><input "
          "id=\"toDateIn\" name=\"toDateIn\" value=\""_s
        + numericDate(to)
        + u"\" placeholder=\"mm/dd/yyyy\">\n    <fieldset class=\"numberSearch__numbers\">"
          "<legend>Numbers (optional)</legend>"_s
        + numbers
        + u"</fieldset>\n    <input class=\"numberSearch__submit\" type=\"submit\" name=\"submitForm\" "
          "value=\"Submit\">\n  </form>\n</section>\n"_s;
}

} // namespace

namespace SamplePages {

QString rangeSearchPage(const QString &gameName, QDate from, QDate to, QDate today)
{
    const std::optional<SampleGame> found = gameFromSearchName(gameName);
    if (!found)
        return {};
    const SampleGame game = *found;
    const bool pick = SampleDraws::twiceDaily(game);

    // Oldest first, as the site lists a search; nothing after today has been drawn yet.
    const QDate last = std::min(to, today);
    // Today counts as drawn, for both slots of a Pick game. A start later than last, such as a
    // range wholly in the future, gives an empty list and leads to the paragraph without a table.
    const QList<QDate> days = from <= last ? SampleDraws::drawDaysBetween(game, from, last) : QList<QDate>();

    QString rows;
    for (const QDate &day : days) {
        rows += u"      <tr class=\"searchResults__row\">"_s + resultCell(game, day, numericDate(day));
        if (pick) {
            // Midday comes before evening to match the header cells written further down; changing
            // one order without the other would put numbers under the wrong heading.
            rows += resultCell(game, day, numbersText(game, SampleDraws::draw(game, day, true)))
                + resultCell(game, day, numbersText(game, SampleDraws::draw(game, day, false)));
        } else {
            rows += resultCell(game, day, numbersText(game, SampleDraws::draw(game, day)));
        }
        rows += u"</tr>\n"_s;
    }

    const QString name = displayName(game);
    // The fields are filled by position and four neighbouring ones are strings, so swapping title,
    // description, path or body class would still compile.
    const PageChrome::Page page { PageChrome::Site::Florida, u"Winning Number Search | Florida Lottery"_s,
        u"Search the winning numbers of every Florida Lottery draw game."_s, u"/site/winningNumberSearch"_s,
        u"page-search"_s, today };
    // The section opened here is closed after the note below, outside the branch, so both outcomes
    // have to leave it open.
    QString html = PageChrome::documentStart(page) + searchForm(game, from, to)
        + u"<section class=\"searchResults\" aria-label=\"Search results\">\n"_s;
    if (days.isEmpty()) {
        html += u"  <p class=\"searchResults__summary\">No drawings of "_s + name + u" were found from "_s
            + numericDate(from) + u" to "_s + numericDate(to) + u".</p>\n"_s;
    } else {
        // The number is that of the table rows, one per draw day. The end date shown is the
        // requested one, even where the list was cut at today.
        html += u"  <p class=\"searchResults__summary\">"_s + count(days.size()) + u' '
            + (days.size() == 1 ? u"drawing"_s : u"drawings"_s) + u" of "_s + name + u" from "_s
            + numericDate(from) + u" to "_s + numericDate(to)
            + u"</p>\n  <table class=\"searchResults__table\">\n    <thead>\n      <tr>"
              "<th scope=\"col\">Draw Date</th>"_s
            + (pick ? u"<th scope=\"col\">Midday</th><th scope=\"col\">Evening</th>"_s
                    : u"<th scope=\"col\">Winning Numbers</th>"_s)
            + u"</tr>\n    </thead>\n    <tbody>\n"_s + rows + u"    </tbody>\n  </table>\n"_s;
    }
    html
        += u"  <p class=\"searchResults__note\">Winning numbers are unofficial until certified.</p>\n</section>\n"_s;
    // The page state is put together by hand: the game name is quoted without JSON escaping, so it
    // must not need it, and the row count is a bare number, 0 when nothing was found.
    return html
        + PageChrome::documentEnd(page,
            u"{\"game\":\""_s + searchName(game) + u"\",\"rows\":"_s + QString::number(days.size()) + u'}');
}

} // namespace SamplePages
