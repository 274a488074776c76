#include "fuzzplatform.h"
#include "screencases.h"

#include "resultsscreen.h"

#include <QStringList>

#include <variant>

// One results screen class (FUZZ_SCREEN, see screencases.h) reading arbitrary pages exactly
// as its fetch routine does, closing step included. The input's first byte picks the page:
// 'S' a range-search page (read after the sample site's game page, as the screen does),
// anything else the game page. Every run must end as the reading rules allow:
//   - the read throws (the routine's catch-all takes it), or its labels hold the values that
//     its trace lines report;
//   - a game page starts the range search if and only if it was read through;
//   - a draw game writes no label before its range search has been read.

namespace {

using Case = ScreenCase<FUZZ_SCREEN>;

/** The value of the last trace line that starts with @p head, if there is one. */
std::optional<QString> traced(const QStringList &log, const QString &head)
{
    for (qsizetype i = log.size() - 1; i >= 0; --i)
        if (log.at(i).startsWith(head))
            return log.at(i).mid(head.size());
    return std::nullopt;
}

const ComponentField *field(const Component &component, const QString &name)
{
    for (const ComponentField &f : component.fields())
        if (f.name == name)
            return &f;
    return nullptr;
}

/** The texts of label or label list @p name, in position order. */
QStringList texts(const Component &component, const QString &name)
{
    const ComponentField *f = field(component, name);
    if (!f)
        broken("a checked label is not a field of the screen");
    QStringList result;
    if (Label *const *label = std::get_if<Label *>(&f->target))
        result.append((*label)->text());
    else if (LabelList *const *list = std::get_if<LabelList *>(&f->target))
        for (const Label &label : **list)
            result.append(label.text());
    return result;
}

bool everyLabelEmpty(const Component &component)
{
    for (const ComponentField &f : component.fields()) {
        if (!std::holds_alternative<Label *>(f.target) && !std::holds_alternative<LabelList *>(f.target))
            continue;
        for (const QString &text : texts(component, f.name))
            if (!text.isEmpty())
                return false;
    }
    return true;
}

/** Each checked label shows the value its trace line reports. */
void checkWritten(const Component &component, const QStringList &log, const QList<LabelCheck> &checks)
{
    for (const LabelCheck &check : checks) {
        const QStringList shown = texts(component, check.field);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const QString head = check.trace.endsWith(u'[') ? check.trace % QString::number(i) % u"] = "_s : check.trace;
            const std::optional<QString> value = traced(log, head);
            if (!value || shown.at(i) != check.prefix + *value) {
                std::fprintf(stderr, "%s[%lld] shows \"%s\", traced %s\n", qPrintable(check.field), qlonglong(i),
                             qPrintable(shown.at(i)), value ? qPrintable(*value) : "nothing");
                broken("a label differs from the value read");
            }
        }
    }
}

/** After a game page: the range search started if and only if the page was read through. */
template<typename Screen>
void checkChain(const Screen &screen, qsizetype routinesBefore, const QStringList &lines, bool failed)
{
    // Offline, a started range search has either ended with the network-error line or
    // (the legacy request) is still waiting for its done flag.
    const bool chained = screen.routines().activeCount() > routinesBefore
                      || lines.contains(QString::fromUtf16(networkErrorLine));
    if (chained == failed)
        broken(failed ? "a failed game page started the range search" : "a game page read through started no range search");
    if (!failed && !Screen::HistoryLink.startsWith(Screen::Başlangıç))
        broken("the range-search address lost its start");
    if (Case::labelsAtSearchEnd && !everyLabelEmpty(screen))
        broken("a label was written before the range search was read");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FuzzPlatform platform;
    const bool search = Case::twoPhase && size > 0 && data[0] == 'S';
    const QString page = size > 0 ? pageText(data + 1, size - 1) : QString();

    DebugLog &log = platform.platform.log();
    log.setCapturing(true);
    log.clear();
    auto screen = platform.make<FUZZ_SCREEN>(Case::listSizes());
    // Creation runs the clear routine and GetResult, which fails at once: the client is offline.
    screen->created();
    log.clear();
    // The legacy-request screen's GetResult waits for a frame that never comes.
    const qsizetype routinesBefore = screen->routines().activeCount();

    if (search) {
        try {
            static const QString gamePage = Case::gamePage();
            screen->readPage(ResultsScreen::Page::Game, gamePage);
        } catch (const std::exception &error) {
            std::fprintf(stderr, "%s\n", error.what());
            broken("the sample site's game page does not read");
        }
    }

    bool failed = false;
    try {
        screen->readPage(search ? ResultsScreen::Page::Search : ResultsScreen::Page::Game, page);
    } catch (const std::exception &) {
        failed = true;
    }

    const QStringList &lines = log.lines();
    if constexpr (Case::twoPhase) {
        if (!search)
            checkChain(*screen, routinesBefore, lines, failed);

    }
    if (!failed)
        checkWritten(*screen, lines, search ? Case::searchChecks() : Case::gameChecks());
    screen.reset();
    log.clear();
    return 0;
}
