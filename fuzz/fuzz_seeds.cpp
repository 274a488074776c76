#include "screencases.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

// Writes the seed corpus of every fuzz target from the sample site's pages, so that no page
// is kept in the repository: DIR/<target>/game (and /search for the two-phase screens). A
// screen target's input is one byte that picks the page ('G' game, 'S' range search), then
// the page.

namespace {

bool write(const QString &directory, const QString &name, const QByteArray &bytes)
{
    if (!QDir().mkpath(directory))
        return false;
    QFile file(directory + u'/' + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

template<typename Screen>
bool seed(const QString &root)
{
    using Case = ScreenCase<Screen>;
    const QString directory = root + u'/' + Case::target();
    bool ok = write(directory, u"game"_s, 'G' + Case::gamePage().toUtf8());
    if (Case::twoPhase)
        ok = write(directory, u"search"_s, 'S' + Case::searchPage().toUtf8()) && ok;
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
        return 2;
    }
    const QString root = arguments.at(1);
    const QString mega = SamplePages::megaMillionsPage(sampleDay());
    bool ok = seed<MegaMillionsResults>(root) && seed<PowerBallResults>(root) && seed<FloridaLotto>(root)
           && seed<Cash4life>(root) && seed<Fantasy5Results>(root) && seed<JackpotTriplePlay>(root)
           && seed<Pick2Results>(root) && seed<Pick3Results>(root) && seed<Pick4Results>(root)
           && seed<Pick5Results>(root) && seed<Test>(root);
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
