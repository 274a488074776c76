#include "fuzzplatform.h"
#include "screencases.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <optional>

// Writes the seed corpus of every fuzz target from the sample site's pages, so that no page
// is kept in the repository: DIR/<target>/game (and /search for the two-phase screens). A
// screen target's input is one byte that picks the page ('G' game, 'S' range search), then
// the page.
//
// Whole pages are long (about 200 000 characters), which makes every run slow; beside each
// one goes a compact copy that keeps only the lines near a marker of the dictionary, when the
// screen reads it to the same values and trace lines as the whole page.

namespace {

bool write(const QString &directory, const QString &name, const QByteArray &bytes)
{
    if (!QDir().mkpath(directory))
        return false;
    QFile file(directory + u'/' + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/** The dictionary's markers: every line that is a quoted text. */
QStringList markers(const QString &dictionary)
{
    QFile file(dictionary);
    QStringList result;
    if (!file.open(QIODevice::ReadOnly))
        return result;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.size() > 2 && line.startsWith('"') && line.endsWith('"'))
            result.append(QString::fromUtf8(line.mid(1, line.size() - 2)));
    return result;
}

/** What a screen shows and traces after reading @p text as @p page; nothing when it fails. */
template<typename Screen>
std::optional<QStringList> outcome(FuzzPlatform &platform, ResultsScreen::Page page, const QString &text)
{
    using Case = ScreenCase<Screen>;
    DebugLog &log = platform.platform.log();
    log.setCapturing(true);
    auto screen = platform.make<Screen>(Case::listSizes());
    screen->created();
    log.clear();
    try {
        if (page == ResultsScreen::Page::Search)
            screen->readPage(ResultsScreen::Page::Game, Case::gamePage());
        screen->readPage(page, text);
    } catch (const std::exception &) {
        return std::nullopt;
    }
    QStringList seen = log.lines();
    for (const ComponentField &field : screen->fields()) {
        if (Label *const *label = std::get_if<Label *>(&field.target))
            seen.append((*label)->text());
        else if (LabelList *const *list = std::get_if<LabelList *>(&field.target))
            for (const Label &label : **list)
                seen.append(label.text());
    }
    log.clear();
    return seen;
}

/** @p text with only its lines that hold one of the longer @p markers, each with the few
 * lines after it (where a value often stands). */
QString compact(const QString &text, const QStringList &markers)
{
    constexpr qsizetype following = 3;
    const QStringList lines = text.split(u'\n');
    QStringList kept;
    qsizetype keepUntil = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (const QString &marker : markers) {
            if (marker.size() >= 5 && lines.at(i).contains(marker)) {
                keepUntil = i + following;
                break;
            }
        }
        if (i <= keepUntil)
            kept.append(lines.at(i));
    }
    return kept.join(u'\n');
}

template<typename Screen>
bool seedPage(FuzzPlatform &platform, const QString &directory, const QString &name, char selector,
              ResultsScreen::Page page, const QString &text, const QStringList &markers)
{
    bool ok = write(directory, name, selector + text.toUtf8());
    const QString small = compact(text, markers);
    const std::optional<QStringList> whole = outcome<Screen>(platform, page, text);
    if (whole && outcome<Screen>(platform, page, small) == whole)
        ok = write(directory, name + u"-compact"_s, selector + small.toUtf8()) && ok;
    else
        std::fprintf(stderr, "fuzz_seeds: %s/%s has no compact copy\n", qPrintable(directory), qPrintable(name));
    return ok;
}

template<typename Screen>
bool seed(FuzzPlatform &platform, const QString &root, const QStringList &markers)
{
    using Case = ScreenCase<Screen>;
    const QString directory = root + u'/' + Case::target();
    bool ok = seedPage<Screen>(platform, directory, u"game"_s, 'G', ResultsScreen::Page::Game, Case::gamePage(), markers);
    if (Case::twoPhase)
        ok = seedPage<Screen>(platform, directory, u"search"_s, 'S', ResultsScreen::Page::Search, Case::searchPage(),
                              markers)
          && ok;
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds DIR DICTIONARY\n");
        return 2;
    }
    FuzzPlatform platform;
    const QString root = QFile::decodeName(argv[1]);
    const QStringList dictionary = markers(QFile::decodeName(argv[2]));
    if (dictionary.isEmpty()) {
        std::fprintf(stderr, "fuzz_seeds: no markers in %s\n", argv[2]);
        return 2;
    }
    const QString mega = SamplePages::megaMillionsPage(sampleDay());
    bool ok = seed<MegaMillionsResults>(platform, root, dictionary) && seed<PowerBallResults>(platform, root, dictionary)
           && seed<FloridaLotto>(platform, root, dictionary) && seed<Cash4life>(platform, root, dictionary)
           && seed<Fantasy5Results>(platform, root, dictionary) && seed<JackpotTriplePlay>(platform, root, dictionary)
           && seed<Pick2Results>(platform, root, dictionary) && seed<Pick3Results>(platform, root, dictionary)
           && seed<Pick4Results>(platform, root, dictionary) && seed<Pick5Results>(platform, root, dictionary)
           && seed<Test>(platform, root, dictionary);
    // The older targets: the Illinois reading block on a bare page, and the cursor with a
    // short script of operations before the page.
    ok = ok && write(root + u"/fuzz_multistate"_s, u"megamillions"_s, mega.toUtf8())
      && write(root + u"/fuzz_markercursor"_s, u"lotto"_s,
               "\x02\x03\x06\x07\x11\x13" "\n--\n" + SamplePages::lottoPage(sampleDay()).toUtf8());
    if (!ok) {
        std::fprintf(stderr, "fuzz_seeds: cannot write the seeds under %s\n", qPrintable(root));
        return 1;
    }
    return 0;
}
