// The Florida Lottery game pages: the draw games and the Pick games.

#include "floridaformat.h"
#include "pagechrome.h"
#include "sampledraws.h"
#include "samplepages.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using namespace FloridaFormat;
using PageChrome::escaped;

// Random streams of a draw beside its numbers: winners and pari-mutuel payouts, EZmatch totals.
constexpr int prizePurpose = 101;
// A purpose of its own keeps these totals apart from the prize table: taking more or fewer values
// there does not shift the EZmatch figures.
constexpr int ezMatchPurpose = 102;

// Rows of EZmatch totals shown, the latest draw's first.
constexpr int ezMatchRows = 5;

// One line of a prize table, held as finished cell text, so counts and amounts are formatted
// before they get here. Fantasy 5 leaves the two extra fields empty and does not write them out.
struct PrizeRow
{
    QString level;
    QString winners;
    QString prize;
    QString extraWinners; // Lotto only: the Xtra columns
    QString extraPrize;
};

// The path must start with a slash, because its first character is dropped to form the body class:
// "/cash4Life" gives "page-game--cash4Life". The same Page object has to go to documentStart() and
// documentEnd().
PageChrome::Page pageFor(SampleGame game, const QString &path, QDate today)
{
    const QString name = displayName(game);
    return { PageChrome::Site::Florida, name + u" | Florida Lottery"_s,
        u"Winning numbers, prize breakdown and the next drawing of "_s + name + u'.', path,
        u"page-game page-game--"_s + path.mid(1), today };
}

// Leaves its section open on purpose. For the draw games jackpotPanel() closes it, so that call
// must come next; the Pick page has no such panel and closes the section itself.
QString gameHeader(SampleGame game, const QString &schedule)
{
    return u"<section class=\"gameHeader\">\n  <h1 class=\"gameHeader__name\">"_s + displayName(game)
        + u"</h1>\n  <p class=\"gameHeader__schedule\">"_s + schedule + u"</p>\n"_s;
}

// The jackpot or top prize with the caption line and the date it announces.
QString jackpotPanel(const QString &label, const QString &amount, const QString &caption, QDate next)
{
    // The last closing tag here belongs to the section that gameHeader() opened, not to the panel.
    return u"  <div class=\"jackpotPanel\">\n    <p class=\"jackpotPanel__label\">"_s + label
        + u"</p>\n    <p class=\"gameJackpot\">"_s + amount + u"</p>\n    <p class=\"regWeight\">"_s + caption
        + u"</p>\n    <p>"_s + longDate(next) + u"</p>\n  </div>\n</section>\n"_s;
}

// Numbers the balls in their titles, as in "Winning number 2 of 6". Callers append the multiplier,
// Cash Ball or Fireball as separate spans afterwards, so the extra ball is not part of the total.
QString ballSpans(const QList<int> &numbers, const QString &what)
{
    QString html;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        html += u"      <span class=\"balls\" role=\"listitem\" title=\""_s + what + u' '
            + QString::number(i + 1) + u" of "_s + QString::number(numbers.size()) + u"\">"_s
            + QString::number(numbers[i]) + u"</span>\n"_s;
    }
    return html;
}

// The latest draw: its date after the "Winning Numbers:" label, its balls and the rollover notice.
QString latestDraw(
    const QString &dateText, const QString &balls, const QString &rolloverClass, const QString &rollover)
{
    // The date stands in a plain paragraph without a class, right after the label, so a reader
    // finds it by its position. The balls argument is finished markup, and rolloverClass is the
    // whole class attribute, which may hold several classes.
    return u"<section class=\"latestDraw\" aria-labelledby=\"latest-heading\">\n"
           "  <h2 class=\"latestDraw__heading\" id=\"latest-heading\">Latest Drawing</h2>\n"
           "  <p class=\"latestDraw__label\">Winning Numbers:</p>\n  <p>"_s
        + dateText + u"</p>\n  <div class=\"gamePageBalls\" role=\"list\" aria-label=\"Winning numbers\">\n"_s
        + balls + u"  </div>\n  <p class=\""_s + rolloverClass + u"\">\n      "_s + rollover
        + u"\n  </p>\n</section>\n"_s;
}

// Only a count of exactly 1 takes the singular; 0 reads "0 times".
QString rolledOver(int times)
{
    return times == 1 ? u"Jackpot rolled over 1 time"_s : u"Jackpot rolled over %1 times"_s.arg(times);
}

// Optional summary lines above a prize table, as label and value cells.
struct SummaryLine
{
    // The classes are set line by line because the games differ: Cash4Life puts its winner total
    // in "column2", while Jackpot Triple Play uses "summaryValue".
    QString labelClass;
    QString label;
    QString valueClass;
    QString value;
};

// Lines appear in the order given, and that order also differs by game: Cash4Life starts with the
// total, Jackpot Triple Play with the drawing date.
QString summaryTable(const QList<SummaryLine> &lines)
{
    QString html = u"  <table class=\"drawSummary\">\n    <tbody>\n"_s;
    for (const SummaryLine &line : lines) {
        html += u"      <tr><td class=\""_s + line.labelClass + u"\">"_s + line.label + u"</td><td class=\""_s
            + line.valueClass + u"\">"_s + line.value + u"</td></tr>\n"_s;
    }
    return html + u"    </tbody>\n  </table>\n"_s;
}

// The table argument holds the complete head and body rows, as only the table element and its
// caption are added here. An empty summary, as Lotto and Fantasy 5 pass, simply leaves the prize
// table on its own.
QString prizeSection(const QString &caption, const QString &summary, const QString &table)
{
    return u"<section class=\"prizeBreakdown\" aria-labelledby=\"breakdown-heading\">\n"
           "  <h2 class=\"prizeBreakdown__heading\" id=\"breakdown-heading\">Winning Breakdown</h2>\n"_s
        + summary + u"  <table class=\"prizeTable\">\n    <caption class=\"sr-only\">"_s + caption
        + u"</caption>\n"_s + table + u"  </table>\n</section>\n"_s;
}

// Closes the table head but does not open the body; each caller adds the tbody tags around its own
// rows.
QString headerRow(const QList<std::pair<QString, QString>> &cells)
{
    QString html = u"    <thead>\n      <tr>"_s;
    for (const auto &[cls, text] : cells)
        html += u"<th class=\""_s + cls + u"\" scope=\"col\">"_s + text + u"</th>"_s;
    return html + u"</tr>\n    </thead>\n"_s;
}

// A data row: its cells with their classes; the table's last column carries the row end.
QString dataRow(const QList<std::pair<QString, QString>> &cells)
{
    QString html = u"      <tr>"_s;
    // Texts go in unchanged, so cells must already be formatted and fit to stand in HTML.
    for (const auto &[cls, text] : cells)
        html += u"<td class=\""_s + cls + u"\">"_s + text + u"</td>"_s;
    return html + u"</tr>\n"_s;
}

QString ezMatchSection(SampleGame game, QDate latest)
{
    QString html = u"<section class=\"ezPanel\" aria-labelledby=\"ez-heading\">\n"
                   "  <h2 class=\"ezPanel__heading\" id=\"ez-heading\">EZmatch™ Results</h2>\n"
                   "  <table class=\"ezTable\">\n    <thead>\n      <tr><th scope=\"col\">Draw Date</th>"
                   "<th scope=\"col\">Winners</th><th scope=\"col\">Prizes Paid</th></tr>\n    </thead>\n"
                   "    <tbody>\n"_s;
    // Counts back over draw days, not calendar days, so a game drawn twice a week covers more than
    // two weeks with its five rows.
    for (const QDate &day : SampleDraws::recentDrawDays(game, latest, ezMatchRows)) {
        // A new generator for each row, tied to that day, so a row's totals do not depend on how
        // many rows come before it.
        DrawRandom random(game, day, ezMatchPurpose);
        html += u"      <tr><td>"_s + numericDate(day) + u"</td><td>"_s + count(random.between(1'500, 9'000))
            + u"</td><td>"_s + dollars(random.between(12'000, 60'000)) + u"</td></tr>\n"_s;
    }
    return html
        + u"    </tbody>\n  </table>\n  <p class=\"ezPanel__note\">Add EZmatch for $1 more per play and "
          "win instantly up to $500.</p>\n</section>\n"_s;
}

// Takes plain text: the paragraphs are escaped here, so a tag passed in would be shown as text
// instead of acting as markup.
QString howToPlay(const QStringList &paragraphs)
{
    QString html = u"<section class=\"gameInfo\" aria-labelledby=\"how-heading\">\n"
                   "  <h2 class=\"gameInfo__heading\" id=\"how-heading\">How to Play</h2>\n"_s;
    for (const QString &paragraph : paragraphs)
        html += u"  <p class=\"gameInfo__text\">"_s + escaped(paragraph) + u"</p>\n"_s;
    return html + u"</section>\n"_s;
}

// Data of the page for its scripts: the latest draws in machine form.
QString pageState(SampleGame game, const QString &id, QDate latest)
{
    QString draws;
    // Asks for thirty draw days, which makes twice as many entries for the games drawn twice a
    // day.
    for (const QDate &day : SampleDraws::recentDrawDays(game, latest, 30)) {
        // Evening comes before midday, which keeps the newest draw of a day first.
        const QList<bool> times
            = SampleDraws::twiceDaily(game) ? QList<bool> { false, true } : QList<bool> { false };
        for (const bool midday : times) {
            const SampleDraw draw = SampleDraws::draw(game, day, midday);
            QStringList numbers;
            for (const int n : draw.numbers)
                numbers << QString::number(n);
            // The comma goes before every entry but the first, because JSON allows none after the
            // last.
            if (!draws.isEmpty())
                draws += u",\n"_s;
            // Games drawn once a day are marked "E" like an evening draw. The extra value is the
            // bonus ball when there is one, and 0 counts as one; a negative bonus means none, and
            // the multiplier is written instead.
            draws += u"{\"date\":\""_s + day.toString(Qt::ISODate) + u"\",\"draw\":\""_s
                + (SampleDraws::twiceDaily(game) ? (midday ? u"M"_s : u"E"_s) : u"E"_s)
                + u"\",\"numbers\":["_s + numbers.join(u',') + u"],\"extra\":"_s
                + QString::number(draw.bonus >= 0 ? draw.bonus : draw.multiplier) + u'}';
        }
    }
    return u"{\"game\":\""_s + id + u"\",\"latest\":\""_s + latest.toString(Qt::ISODate)
        + u"\",\"draws\":[\n"_s + draws + u"]}"_s;
}

// Builds the page around two days: the latest draw supplies the balls, winners and prizes, and the
// next one supplies the announced jackpot and the rollover count.
QString lotto(QDate today)
{
    constexpr SampleGame game = SampleGame::Lotto;
    const QDate latest = SampleDraws::latestDrawDay(game, today);
    const QDate next = SampleDraws::nextDrawDay(game, today);
    const SampleDraw draw = SampleDraws::draw(game, latest);
    const bool hit = SampleDraws::jackpotHit(game, latest);
    const SampleJackpot nextJackpot = SampleDraws::jackpot(game, next);

    // One generator feeds all the figures below. Each between() call takes the next value of the
    // stream, so adding, removing or moving a call changes the figures after it.
    DrawRandom random(game, latest, prizePurpose);
    const int x = draw.multiplier;
    // Prizes are kept in whole cents, so the Xtra multiplication is exact and no rounding is
    // needed.
    const qint64 jackpotCents = SampleDraws::jackpot(game, latest).dollars * 100;
    // A dollar part turned into cents plus odd cents, giving a prize of roughly $3,000 to $8,000.
    const qint64 cents5 = random.between(3'000, 8'000) * 100 + random.between(0, 99);
    const qint64 cents4 = random.between(4'500, 9'000);
    const qint64 cents3 = 500;
    // In the order of the prize levels, from 6-of-6 down to 2-of-6; the rows below pick their
    // counts by index.
    const QList<int> winners { hit ? 1 : 0, random.between(5, 40), random.between(600, 1'800),
        random.between(12'000, 30'000), random.between(90'000, 200'000) };
    QList<int> xtraWinners;
    // Takes 18 to 35 percent of the winners, rounded down: 40 winners at 25 percent give 10. A
    // single jackpot winner always rounds down to 0, which fits the "N/A" prize in that row.
    for (const int w : winners)
        xtraWinners << w * random.between(18, 35) / 100;
    // At most one ticket wins the jackpot, so a hit pays the full amount without sharing. Other
    // cash prizes are multiplied by the Xtra number: with x = 3, a prize of 523,450 cents is shown
    // as $5,234.50 and, with Xtra, as $15,703.50. The free ticket is not multiplied.
    const QList<PrizeRow> rows {
        { u"6-of-6"_s, count(winners[0]), hit ? dollarsAndCents(jackpotCents) : u"$0.00"_s,
            count(xtraWinners[0]), u"N/A"_s },
        { u"5-of-6"_s, count(winners[1]), dollarsAndCents(cents5), count(xtraWinners[1]),
            dollarsAndCents(cents5 * x) },
        { u"4-of-6"_s, count(winners[2]), dollarsAndCents(cents4), count(xtraWinners[2]),
            dollarsAndCents(cents4 * x) },
        { u"3-of-6"_s, count(winners[3]), dollarsAndCents(cents3), count(xtraWinners[3]),
            dollarsAndCents(cents3 * x) },
        { u"2-of-6"_s, count(winners[4]), u"Free QP"_s, count(xtraWinners[4]), u"Free QP"_s },
    };
    // The last column has its own classes, "lastHeading" in the head and "columnLast" in the rows,
    // in place of a fifth "columnN". A reader that looks cells up by class depends on this.
    QString table = headerRow({ { u"column1"_s, u"Prize Level"_s }, { u"column2"_s, u"Lotto Winners"_s },
                        { u"column3"_s, u"Lotto Prize"_s }, { u"column4"_s, u"Xtra Winners"_s },
                        { u"lastHeading"_s, u"Xtra Prize"_s } })
        + u"    <tbody>\n"_s;
    for (const PrizeRow &row : rows) {
        table += dataRow(
            { { u"column1"_s, row.level }, { u"column2"_s, row.winners }, { u"column3"_s, row.prize },
                { u"column4"_s, row.extraWinners }, { u"columnLast"_s, row.extraPrize } });
    }
    table += u"    </tbody>\n"_s;

    const PageChrome::Page page = pageFor(game, u"/lotto"_s, today);
    // The sections are joined in page order. The jackpot panel must directly follow the header,
    // whose section it closes, and the page data goes in with the document end.
    return PageChrome::documentStart(page)
        + gameHeader(game, u"Drawings are held Wednesday and Saturday at 11:15 p.m. ET."_s)
        + jackpotPanel(u"Estimated Jackpot"_s, jackpot(nextJackpot.dollars), u"Next Jackpot:"_s, next)
        + latestDraw(longDate(latest),
            ballSpans(draw.numbers, u"Winning number"_s)
                + u"      <span class=\"balls multiplier\" role=\"listitem\" title=\"Xtra\">x"_s
                + QString::number(x) + u"</span>\n"_s,
            u"rollover"_s, hit ? u"Jackpot won!"_s : rolledOver(nextJackpot.rollovers))
        + prizeSection(u"Florida Lotto winning breakdown for "_s + longDate(latest), QString(), table)
        + ezMatchSection(game, latest)
        + howToPlay(
            { u"Pick six numbers from 1 to 53 or ask for a Quick Pick. Match all six to win the jackpot."_s,
                u"Add Xtra for $1 more per play to multiply non-jackpot prizes by 2, 3, 4, 5 or 10 times."_s,
                u"Drawing results are official once certified by the independent auditor."_s })
        + PageChrome::documentEnd(page, pageState(game, u"lotto"_s, latest));
}

// Has no jackpot amount to work out, since the top prize is a fixed text. A hit only changes the
// winner count of the first level and the notice below the balls.
QString cash4Life(QDate today)
{
    constexpr SampleGame game = SampleGame::Cash4Life;
    const QDate latest = SampleDraws::latestDrawDay(game, today);
    const QDate next = SampleDraws::nextDrawDay(game, today);
    const SampleDraw draw = SampleDraws::draw(game, latest);
    const bool hit = SampleDraws::jackpotHit(game, latest);

    DrawRandom random(game, latest, prizePurpose);
    // Paired by position with winnerRanges below, so a level added or moved here needs the same
    // change there.
    const QList<std::pair<QString, QString>> levels {
        { u"5-of-5 + CB"_s, u"$1,000/Day for Life"_s },
        { u"5-of-5"_s, u"$1,000/Week for Life"_s },
        { u"4-of-5 + CB"_s, u"$2,500"_s },
        { u"4-of-5"_s, u"$500"_s },
        { u"3-of-5 + CB"_s, u"$100"_s },
        { u"3-of-5"_s, u"$25"_s },
        { u"2-of-5 + CB"_s, u"$10"_s },
        { u"2-of-5"_s, u"$4"_s },
        { u"1-of-5 + CB"_s, u"$2"_s },
    };
    // The first pair only keeps the positions in step, because level 0 takes its count from the
    // hit. The ranges grow towards the easier levels, though not strictly, as levels with and
    // without the Cash Ball alternate.
    const QList<std::pair<int, int>> winnerRanges { { 0, 0 }, { 0, 2 }, { 1, 8 }, { 12, 60 }, { 40, 180 },
        { 600, 1'500 }, { 500, 1'400 }, { 6'000, 14'000 }, { 5'000, 15'000 } };
    QString table = headerRow({ { u"column1"_s, u"Prize Level"_s }, { u"column2"_s, u"Florida Winners"_s },
                        { u"column3"_s, u"Prize Amount"_s } })
        + u"    <tbody>\n"_s;
    qint64 totalWinners = 0;
    for (int i = 0; i < levels.size(); ++i) {
        // The top level takes no value from the generator, so the other counts are the same
        // whether or not the prize was won.
        const int winners
            = i == 0 ? (hit ? 1 : 0) : random.between(winnerRanges[i].first, winnerRanges[i].second);
        totalWinners += winners;
        table += dataRow({ { u"column1"_s, levels[i].first }, { u"column2"_s, count(winners) },
            { u"column3"_s, levels[i].second } });
    }
    table += u"    </tbody>\n"_s;
    // Has to come after the loop, which adds up the total, although the summary stands above the
    // table on the page.
    const QString summary
        = summaryTable({ { u"column1"_s, u"Total Winners"_s, u"column2"_s, count(totalWinners) },
            { u"column1"_s, u"Drawing"_s, u"summaryValue"_s, longDate(latest) } });

    const PageChrome::Page page = pageFor(game, u"/cash4Life"_s, today);
    // The caption reads "Next Drawing:" here, not "Next Jackpot:", so a reader cannot rely on one
    // caption for all the games.
    return PageChrome::documentStart(page)
        + gameHeader(game, u"Drawings are held every night at 9:00 p.m. ET."_s)
        + jackpotPanel(u"Top Prize"_s, u"$1,000 a Day for Life"_s, u"Next Drawing:"_s, next)
        + latestDraw(longDate(latest),
            ballSpans(draw.numbers, u"Winning number"_s)
                + u"      <span class=\"balls cashBall\" role=\"listitem\" title=\"Cash Ball\">"_s
                + QString::number(draw.bonus) + u"</span>\n"_s,
            u"rollover"_s, hit ? u"Top prize won!"_s : u"No top prize winner in this drawing"_s)
        + prizeSection(u"Cash4Life winning breakdown for "_s + longDate(latest), summary, table)
        + howToPlay(
            { u"Pick five numbers from 1 to 60 and one Cash Ball from 1 to 4, or ask for a Quick Pick."_s,
                u"Match all five numbers and the Cash Ball to win $1,000 a day for life."_s })
        + PageChrome::documentEnd(page, pageState(game, u"cash4Life"_s, latest));
}

// The one game here whose jackpot may be shared. Without a winner it rolls down instead of over,
// so the notice gives no rollover count.
QString fantasy5(QDate today)
{
    constexpr SampleGame game = SampleGame::Fantasy5;
    const QDate latest = SampleDraws::latestDrawDay(game, today);
    const QDate next = SampleDraws::nextDrawDay(game, today);
    const SampleDraw draw = SampleDraws::draw(game, latest);
    const bool hit = SampleDraws::jackpotHit(game, latest);

    DrawRandom random(game, latest, prizePurpose);
    // A miss takes no value from the generator while a hit takes one, so the lower rows draw from
    // different places in the stream in the two cases.
    const int topWinners = hit ? random.between(1, 3) : 0;
    // Without a hit the number of winners is 0, and the condition is what prevents a division by
    // it. Shares are rounded down to a whole cent: $200,000 among 3 winners gives 6,666,666 cents,
    // shown as $66,666.66.
    const qint64 topCents = hit ? SampleDraws::jackpot(game, latest).dollars * 100 / topWinners : 0;
    // Braced lists are evaluated from left to right, so the random values are taken row by row,
    // count before prize. Swapping rows or fields would change the figures, not just their places.
    const QList<PrizeRow> rows {
        { u"5-of-5"_s, count(topWinners), dollarsAndCents(topCents), {}, {} },
        { u"4-of-5"_s, count(random.between(200, 500)), dollarsAndCents(random.between(40'000, 70'000)), {},
            {} },
        { u"3-of-5"_s, count(random.between(7'000, 12'000)), dollarsAndCents(random.between(900, 1'400)), {},
            {} },
        { u"2-of-5"_s, count(random.between(70'000, 120'000)), u"Free Quick Pick"_s, {}, {} },
    };
    QString table = headerRow({ { u"column1"_s, u"Prize Level"_s }, { u"column2"_s, u"Winners"_s },
                        { u"lastHeading"_s, u"Prize Amount"_s } })
        + u"    <tbody>\n"_s;
    for (const PrizeRow &row : rows) {
        table += dataRow(
            { { u"column1"_s, row.level }, { u"column2"_s, row.winners }, { u"columnLast"_s, row.prize } });
    }
    table += u"    </tbody>\n"_s;

    const PageChrome::Page page = pageFor(game, u"/fantasy5"_s, today);
    // The notice carries two classes, "fantasy5 rollover", unlike the other games. The jackpot
    // shown is that of the next draw, while the prize table uses the one of the latest draw.
    return PageChrome::documentStart(page)
        + gameHeader(game, u"Drawings are held every day at 11:15 p.m. ET."_s)
        + jackpotPanel(u"Estimated Jackpot"_s, jackpot(SampleDraws::jackpot(game, next).dollars),
            u"Next Jackpot:"_s, next)
        + latestDraw(longDate(latest), ballSpans(draw.numbers, u"Winning number"_s), u"fantasy5 rollover"_s,
            hit ? u"Jackpot won!"_s : u"Rolldown! No top prize winner, the jackpot rolled down"_s)
        + prizeSection(u"Fantasy 5 winning breakdown for "_s + longDate(latest), QString(), table)
        + ezMatchSection(game, latest)
        + howToPlay({ u"Pick five numbers from 1 to 36 or ask for a Quick Pick."_s,
            u"If no ticket matches all five numbers, the jackpot rolls down to the lower prize levels."_s })
        + PageChrome::documentEnd(page, pageState(game, u"fantasy5"_s, latest));
}

// Lists the base game and the COMBO levels in one table, and its total counts the winners of both.
QString jackpotTriplePlay(QDate today)
{
    constexpr SampleGame game = SampleGame::JackpotTriplePlay;
    const QDate latest = SampleDraws::latestDrawDay(game, today);
    const QDate next = SampleDraws::nextDrawDay(game, today);
    const SampleDraw draw = SampleDraws::draw(game, latest);
    const bool hit = SampleDraws::jackpotHit(game, latest);
    const SampleJackpot nextJackpot = SampleDraws::jackpot(game, next);

    DrawRandom random(game, latest, prizePurpose);
    const qint64 jackpotCents = SampleDraws::jackpot(game, latest).dollars * 100;
    // Each level holds its name, the lowest and highest winner count, and its prize. Equal bounds
    // pin a count: a hit is entered as 1 to 1 and a miss as 0 to 0, so the loop needs no special
    // case for the jackpot. The top COMBO level is pinned at 0 but still shows its prize.
    const QList<std::tuple<QString, int, int, QString>> levels {
        { u"6-of-6"_s, hit ? 1 : 0, hit ? 1 : 0, hit ? dollarsAndCents(jackpotCents) : u"$0.00"_s },
        { u"5-of-6"_s, 2, 24, u"$1,500.00"_s },
        { u"4-of-6"_s, 300, 900, u"$50.00"_s },
        { u"3-of-6"_s, 5'000, 11'000, u"$5.00"_s },
        { u"2-of-6"_s, 40'000, 80'000, u"Free Ticket"_s },
        { u"COMBO 6-of-6"_s, 0, 0, u"$250,000.00"_s },
        { u"COMBO 5-of-6"_s, 0, 3, u"$5,000.00"_s },
        { u"COMBO 4-of-6"_s, 20, 90, u"$150.00"_s },
        { u"COMBO 3-of-6"_s, 400, 1'200, u"$15.00"_s },
        { u"COMBO 2-of-6"_s, 3'000, 7'000, u"$3.00"_s },
        { u"COMBO 1-of-6"_s, 9'000, 16'000, u"$1.00"_s },
    };
    QString table = headerRow({ { u"column1"_s, u"Prize Level"_s }, { u"winnersHeading"_s, u"Winners"_s },
                        { u"lastHeading"_s, u"Prize Amount"_s } })
        + u"    <tbody>\n"_s;
    qint64 totalWinners = 0;
    // The bindings follow the order of the tuple; low and high share a type, so swapping them
    // would still compile.
    for (const auto &[level, low, high, prize] : levels) {
        const int winners = random.between(low, high);
        totalWinners += winners;
        table += dataRow(
            { { u"column1"_s, level }, { u"column2"_s, count(winners) }, { u"columnLast"_s, prize } });
    }
    table += u"    </tbody>\n"_s;
    // Built after the loop for the sake of the total. The drawing date stands first here and last
    // on the Cash4Life page.
    const QString summary
        = summaryTable({ { u"column1"_s, u"Drawing"_s, u"summaryValue"_s, longDate(latest) },
            { u"column1"_s, u"Total Winners"_s, u"summaryValue"_s, count(totalWinners) } });

    const PageChrome::Page page = pageFor(game, u"/jackpotTriplePlay"_s, today);
    return PageChrome::documentStart(page)
        + gameHeader(game, u"Drawings are held Tuesday and Friday at 11:15 p.m. ET."_s)
        + jackpotPanel(u"Estimated Jackpot"_s, jackpot(nextJackpot.dollars), u"Next Jackpot:"_s, next)
        + latestDraw(longDate(latest), ballSpans(draw.numbers, u"Winning number"_s), u"rollover"_s,
            hit ? u"Jackpot won!"_s : rolledOver(nextJackpot.rollovers))
        + prizeSection(u"Jackpot Triple Play winning breakdown for "_s + longDate(latest), summary, table)
        + howToPlay({ u"Each $1 play gives you three sets of six numbers from 1 to 46."_s,
            u"Add COMBO to match your numbers across all three sets of numbers combined."_s })
        + PageChrome::documentEnd(page, pageState(game, u"jackpotTriplePlay"_s, latest));
}

// Makes the block of one of the day's two draws. Its date is in the short form, such as "Wed, Dec
// 16, 2026", where the draw games write the long one.
QString pickDrawBlock(SampleGame game, const SampleDraw &draw, const QString &topPrize)
{
    // The midday flag is part of what sets up the generator, so the two draws of a day get winner
    // counts of their own.
    DrawRandom random(game, draw.date, prizePurpose, draw.midday);
    // Used as the heading and, in lower case, in the class name: an evening draw gives "Evening"
    // and "pickDraw--evening".
    const QString time = draw.midday ? u"Midday"_s : u"Evening"_s;
    return u"  <article class=\"pickDraw pickDraw--"_s + time.toLower()
        + u"\">\n    <h2 class=\"paddingTop3\">"_s + time
        + u"</h2>\n    <p class=\"pickDraw__label\">Winning Numbers:</p>\n    <p>"_s + shortDate(draw.date)
        + u"</p>\n    <div class=\"gamePageBalls\" role=\"list\" aria-label=\""_s + time
        + u" winning numbers\">\n"_s + ballSpans(draw.numbers, u"Digit"_s)
        + u"      <span class=\"balls fireball\" role=\"listitem\" title=\"Fireball\">"_s
        + QString::number(draw.bonus)
        + u"</span>\n    </div>\n    <p class=\"pickDraw__prizeLabel\">Top Prize ($1 Straight)</p>\n"
          "    <p class=\"gameJackpot\">"_s
        + topPrize + u"</p>\n    <p><span class=\"pickDraw__winners\"><em>Number of Winners:</em></span>"_s
        + count(random.between(300, 12'000)) + u"</p>\n  </article>\n"_s;
}

QString pick(int digits, QDate today)
{
    // The order matters, as the entry is found by position: Pick 2 must be at index 0 and Pick 5
    // at index 3.
    static const QList<std::pair<SampleGame, QString>> games {
        { SampleGame::Pick2, u"$50"_s },
        { SampleGame::Pick3, u"$500"_s },
        { SampleGame::Pick4, u"$5,000"_s },
        { SampleGame::Pick5, u"$50,000"_s },
    };
    // The digit count is limited to 2 to 5 before the lookup, so no argument can reach outside the
    // list: 3 gives index 1, Pick 3 with $500, while 0 falls to Pick 2 and 9 to Pick 5. The
    // references stay valid because the list is static.
    const auto &[game, topPrize] = games[std::clamp(digits, 2, 5) - 2];
    // Taken from the chosen game and not from the argument, so a limited digit count still gets a
    // matching path and id: 9 gives "/pick5".
    const QString id = u"pick"_s + QString::number(SampleDraws::pickDigits(game));
    const PageChrome::Page page = pageFor(game, u'/' + id, today);
    // Both of today's draws count as done; the evening draw, the latest, comes first.
    return PageChrome::documentStart(page)
        + gameHeader(game, u"Drawings are held twice daily, at 1:30 p.m. and 9:45 p.m. ET."_s)
        + u"</section>\n<section class=\"pickDraws\" aria-label=\"Latest drawings\">\n"_s
        + pickDrawBlock(game, SampleDraws::draw(game, today, false), topPrize)
        + pickDrawBlock(game, SampleDraws::draw(game, today, true), topPrize) + u"</section>\n"_s
        + howToPlay(
            { u"Pick your numbers from 0 to 9 and choose how to play: Straight, Box, Straight/Box, Combo, "
              "Front or Back."_s,
                u"Add Fireball for the same price as your base play to get more ways to win."_s })
        + PageChrome::documentEnd(page, pageState(game, id, today));
}

} // namespace

namespace SamplePages {

// The date is the only input of the draw game pages: it decides the latest and the next draw day,
// and everything shown follows from those.
QString lottoPage(QDate today)
{
    return lotto(today);
}

QString cash4LifePage(QDate today)
{
    return cash4Life(today);
}

QString fantasy5Page(QDate today)
{
    return fantasy5(today);
}

QString jackpotTriplePlayPage(QDate today)
{
    return jackpotTriplePlay(today);
}

// A digit count outside 2 to 5 is not refused; the page of the nearest Pick game is returned.
QString pickPage(int digits, QDate today)
{
    return pick(digits, today);
}

} // namespace SamplePages
