#include "test.h"

#include "legacyrequest.h"

using namespace Qt::Literals::StringLiterals;

namespace {

/** @brief Holds one routine's legacy request; the routine waits on its done flag. */
class RequestHolder
{
public:
    RequestHolder(HttpClient &client, const QString &address)
        : m_request(client, address)
    {
    }

    [[nodiscard]] bool isDone() const { return m_request.isDone(); }
    [[nodiscard]] const LegacyRequest &request() const { return m_request; }

private:
    LegacyRequest m_request;
};

} // namespace

void Test::created()
{
    ClearLists();
    startRoutine(GetResult(), u"GetResult"_s);
}

void Test::ClearLists()
{
    ClearValueLists();
}

void Test::readPage(Page page, const QString &text)
{
    if (page == Page::Game) {
        index = text;
        ReadGamePage(daysBack);
        startRoutine(HistoryResult(), u"HistoryResult"_s);
    } else {
        indexx = text;
        ReadSearchPage();
    }
}

Routine Test::GetResult()
{
    // The holder lives in the routine's frame: the request goes with the routine, also when
    // the screen is left while it waits.
    const RequestHolder holder(http(), ResultLink);
    co_await WaitUntil([&holder] { return holder.isDone(); });
    if (holder.request().error()) {
        log(QString::fromUtf16(networkErrorLine));
        co_return;
    }
    try {
        readPage(Page::Game, holder.request().text());
    } catch (...) {
        // A failure on the game page ends the routine without a line.
    }
}

Routine Test::HistoryResult()
{
    const RequestHolder holder(http(), HistoryLink);
    co_await WaitUntil([&holder] { return holder.isDone(); });
    if (holder.request().error()) {
        log(QString::fromUtf16(networkErrorLine));
        co_return;
    }
    try {
        readPage(Page::Search, holder.request().text());
    } catch (...) {
        log(u"hata"_s);
    }
}
