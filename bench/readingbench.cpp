// Reading cost of every results screen's reading block, beside one linear scan of the same page.
//
// Each screen reads the sample site's pages, handed in through readPage() exactly as the fetch
// routine hands them over (closing step included), at their generated size and at ten times it.
// `--pages-out=DIR` also writes the pages to DIR, for the lxml comparison of scripts/bench.

#include "benchplatform.h"

#include "cash4life.h"
#include "fantasy5results.h"
#include "floridalotto.h"
#include "jackpottripleplay.h"
#include "megamillionsresults.h"
#include "pick2results.h"
#include "pick3results.h"
#include "pick4results.h"
#include "pick5results.h"
#include "powerballresults.h"
#include "samplepages.h"
#include "usdate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The sample site's today: every page depends on the date only.
const QDate today(2026, 12, 23);

// The absent marker of the reference scan: as long as a typical marker, found nowhere.
constexpr char16_t absentMarker[] = u"no-such-marker";

/**
 * @brief The page at about @p factor times its size: copies of its body content, without the
 * main element that holds everything the screens read, go right after the opening body tag.
 *
 * The chrome repeated carries none of the markers, so every marker is found in the same
 * element as before, only farther from the page start; the values read stay the same.
 */
QString scaled(const QString &page, int factor)
{
    if (factor == 1 || page.isEmpty())
        return page;
    const qsizetype bodyOpen = page.indexOf(u'>', page.indexOf(u"<body"_s)) + 1;
    const qsizetype bodyClose = page.lastIndexOf(u"</body>"_s);
    const QString body = page.sliced(bodyOpen, bodyClose - bodyOpen);
    const qsizetype mainOpen = body.indexOf(u"<main"_s);
    const qsizetype mainClose = body.indexOf(u"</main>"_s) + 7;
    const QString filler = body.left(mainOpen) + body.mid(mainClose);
    const qsizetype copies = (page.size() * (factor - 1) + filler.size() - 1) / filler.size();
    QString out;
    out.reserve(page.size() + copies * filler.size());
    out.append(QStringView(page).left(bodyOpen));
    for (qsizetype i = 0; i < copies; ++i)
        out.append(filler);
    out.append(QStringView(page).sliced(bodyOpen));
    return out;
}

// A text with a buffer of its own, as a freshly fetched page has.
QString fresh(const QString &page)
{
    QString copy = page;
    copy.detach();
    return copy;
}

struct ScreenCase
{
    QString name;
    QString gamePage;
    QString searchPage; // empty for the single-phase screens
    std::function<std::unique_ptr<ResultsScreen>(BenchPlatform &)> make;
    std::function<void(ResultsScreen &)> clear;
};

using Sizes = QHash<QString, int>;

const Sizes multistateSizes{{u"BallsObj"_s, 60}, {u"DayObj"_s, 10}, {u"DateObj"_s, 10}, {u"MultiplierObj"_s, 10}};

Sizes pickSizes(int d)
{
    return {{u"RecentMidEvenText"_s, 2}, {u"RecentNumberOfWinners"_s, 2}, {u"RecentDateText"_s, 2},
            {u"RecentBallsText"_s, 2 * d}, {u"AmountText"_s, 2}, {u"Sun"_s, 2}, {u"Moon"_s, 2},
            {u"BallsText"_s, 20 * d}, {u"Dates1Text"_s, 10}, {u"Dates2Text"_s, 10}};
}

template<typename S>
ScreenCase singlePhase(const QString &name, QString (*page)(QDate))
{
    return {name, page(today), {},
            [](BenchPlatform &p) -> std::unique_ptr<ResultsScreen> { return p.make<S>(multistateSizes); },
            [](ResultsScreen &s) { static_cast<S &>(s).ClearTexts(); }};
}

// A two-phase screen: its range-search page covers the window that its game-page read composes.
template<typename S>
ScreenCase twoPhase(BenchPlatform &platform, const QString &name, const QString &game, const QString &gamePage,
                    const Sizes &sizes)
{
    ScreenCase c{name, gamePage, {},
                 [sizes](BenchPlatform &p) -> std::unique_ptr<ResultsScreen> { return p.make<S>(sizes); },
                 [](ResultsScreen &s) { static_cast<S &>(s).ClearLists(); }};
    auto screen = c.make(platform);
    c.clear(*screen);
    screen->readPage(ResultsScreen::Page::Game, gamePage);
    c.searchPage = SamplePages::rangeSearchPage(game, S::onbesgünöncesiDateTime, readUsDate(S::Bugün), today);
    return c;
}

std::vector<ScreenCase> screenCases(BenchPlatform &platform)
{
    const Sizes lotto{{u"RecentBallsObj"_s, 6}, {u"PrizeLevelObj"_s, 5}, {u"LottoWinnersObj"_s, 5},
                      {u"LottoPrizeAmountObj"_s, 5}, {u"XtraWinnersObj"_s, 5}, {u"XtraPrizeAmountObj"_s, 5},
                      {u"DateObj"_s, 10}, {u"BallsObj"_s, 60}, {u"BallsMultiplierObj"_s, 10}};
    const Sizes cash4Life{{u"RecentBallsObj"_s, 6}, {u"PrizeLevelObj"_s, 9}, {u"WinnersObj"_s, 9},
                          {u"PrizeAmountObj"_s, 9}, {u"DateObj"_s, 10}, {u"BallsObj"_s, 50},
                          {u"BallsMultiplierObj"_s, 10}};
    const Sizes fantasy5{{u"RecentBallsObj"_s, 5}, {u"PrizeLevelObj"_s, 4}, {u"WinnersObj"_s, 4},
                         {u"PrizeAmountObj"_s, 4}, {u"DateObj"_s, 10}, {u"BallsObj"_s, 50}};
    const Sizes triplePlay{{u"RecentBallsObj"_s, 6}, {u"PrizeLevelObj"_s, 11}, {u"WinnersObj"_s, 11},
                           {u"PrizeAmountObj"_s, 11}, {u"DateObj"_s, 10}, {u"BallsObj"_s, 60}};
    return {
        singlePhase<MegaMillionsResults>(u"MegaMillionsResults"_s, &SamplePages::megaMillionsPage),
        singlePhase<PowerBallResults>(u"PowerBall"_s, &SamplePages::powerballPage),
        twoPhase<FloridaLotto>(platform, u"Lotto"_s, u"LOTTO"_s, SamplePages::lottoPage(today), lotto),
        twoPhase<Cash4life>(platform, u"Cash4Life"_s, u"Cash4Life"_s, SamplePages::cash4LifePage(today), cash4Life),
        twoPhase<Fantasy5Results>(platform, u"Fantasy5"_s, u"FANTASY5"_s, SamplePages::fantasy5Page(today),
                                  fantasy5),
        twoPhase<JackpotTriplePlay>(platform, u"JackpotTriplePlay"_s, u"JACKPOTTRIPLEPLAY"_s,
                                    SamplePages::jackpotTriplePlayPage(today), triplePlay),
        twoPhase<Pick2Results>(platform, u"Pick2"_s, u"PICK2"_s, SamplePages::pickPage(2, today), pickSizes(2)),
        twoPhase<Pick3Results>(platform, u"Pick3"_s, u"PICK3"_s, SamplePages::pickPage(3, today), pickSizes(3)),
        twoPhase<Pick4Results>(platform, u"Pick4"_s, u"PICK4"_s, SamplePages::pickPage(4, today), pickSizes(4)),
        twoPhase<Pick5Results>(platform, u"Pick5"_s, u"PICK5"_s, SamplePages::pickPage(5, today), pickSizes(5)),
    };
}

// What one read writes to the log; a scaled page must give the very same lines.
QStringList readLines(BenchPlatform &platform, const ScreenCase &c, const QString &game, const QString &search)
{
    auto screen = c.make(platform);
    platform.platform.log().clear();
    platform.platform.log().setCapturing(true);
    c.clear(*screen);
    try {
        screen->readPage(ResultsScreen::Page::Game, fresh(game));
        if (!search.isEmpty())
            screen->readPage(ResultsScreen::Page::Search, fresh(search));
    } catch (const std::exception &error) {
        platform.platform.log().write(u"failure: "_s + QString::fromUtf8(error.what()));
    }
    QStringList lines = platform.platform.log().lines();
    platform.platform.log().setCapturing(false);
    platform.platform.log().clear();
    return lines;
}

// The timed part of a read, kept out of line so that a profiler can be told to count it alone
// (valgrind --tool=callgrind --toggle-collect='*timedRead*').
__attribute__((noinline)) void timedRead(ResultsScreen &screen, ResultsScreen::Page which, const QString &text)
{
    screen.readPage(which, text);
}

void writePage(const QString &dir, const QString &name, const QString &page)
{
    QFile file(dir + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(page.toUtf8()) < 0)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
}

void registerPage(BenchPlatform &platform, const ScreenCase &c, ResultsScreen::Page which, const QString &page,
                  int factor)
{
    const QString kind = which == ResultsScreen::Page::Game ? u"game"_s : u"search"_s;
    const QString suffix = c.name + u'/' + kind + u"/x"_s + QString::number(factor);
    const int64_t bytes = page.toUtf8().size();
    const QString gamePage = scaled(c.gamePage, factor);

    benchmark::RegisterBenchmark(("read/" + suffix.toStdString()).c_str(), [&platform, c, which, page, gamePage,
                                                                             bytes](benchmark::State &state) {
        for (auto _ : state) {
            state.PauseTiming();
            // A new component each time, as each opening of a screen makes one.
            auto screen = c.make(platform);
            c.clear(*screen);
            platform.platform.log().clear();
            if (which == ResultsScreen::Page::Search)
                screen->readPage(ResultsScreen::Page::Game, fresh(gamePage));
            const QString text = fresh(page);
            state.ResumeTiming();
            timedRead(*screen, which, text);
            state.PauseTiming();
            screen.reset();
            state.ResumeTiming();
        }
        state.SetBytesProcessed(state.iterations() * bytes);
        state.counters["page_bytes"] = double(bytes);
    });
    benchmark::RegisterBenchmark(("scan/" + suffix.toStdString()).c_str(), [page, bytes](benchmark::State &state) {
        for (auto _ : state) {
            state.PauseTiming();
            const QString text = fresh(page);
            state.ResumeTiming();
            benchmark::DoNotOptimize(QStringView(text).indexOf(QStringView(absentMarker)));
        }
        state.SetBytesProcessed(state.iterations() * bytes);
        state.counters["page_bytes"] = double(bytes);
    });
}

} // namespace

int main(int argc, char **argv)
{
    QString pagesOut;
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--pages-out=", 12) == 0)
            pagesOut = QString::fromLocal8Bit(argv[i] + 12);
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());

    QCoreApplication application(count, args.data());
    QLoggingCategory::setFilterRules(u"lottery.*=false"_s);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    static BenchPlatform platform;
    static const std::vector<ScreenCase> cases = screenCases(platform);
    if (!pagesOut.isEmpty())
        QDir().mkpath(pagesOut);

    for (const ScreenCase &c : cases) {
        const QStringList expected = readLines(platform, c, c.gamePage, c.searchPage);
        for (int factor : {1, 10}) {
            const QString game = scaled(c.gamePage, factor);
            const QString search = scaled(c.searchPage, factor);
            if (readLines(platform, c, game, search) != expected) {
                std::fprintf(stderr, "%s: the page at %dx reads differently\n", qPrintable(c.name), factor);
                return 1;
            }
            if (!pagesOut.isEmpty()) {
                writePage(pagesOut, c.name + u"-game-x"_s + QString::number(factor) + u".html"_s, game);
                if (!search.isEmpty())
                    writePage(pagesOut, c.name + u"-search-x"_s + QString::number(factor) + u".html"_s, search);
            }
            registerPage(platform, c, ResultsScreen::Page::Game, game, factor);
            if (!search.isEmpty())
                registerPage(platform, c, ResultsScreen::Page::Search, search, factor);
        }
    }

    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
