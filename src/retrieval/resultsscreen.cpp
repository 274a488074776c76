#include "resultsscreen.h"

#include "http.h"
#include "markercursor.h"

Routine ResultsScreen::fetchAndRead(QString link, Page page, std::optional<QString> failureLine)
{
    const std::unique_ptr<HttpRequest> request = http().get(link);
    co_await request->send();
    if (request->networkError()) {
        log(QString::fromUtf16(networkErrorLine));
        co_return;
    }
    try {
        readPage(page, request->text());
    } catch (...) {
        if (failureLine)
            log(*failureLine);
    }
}

void ResultsScreen::traceIndexed(QStringView list, qsizetype position, QStringView value) const
{
    log(indexedLine(list, position, value));
}

void ResultsScreen::traceLabelled(QStringView label, QStringView value) const
{
    log(labelledLine(label, value));
}

const QString &element(const QStringList &list, qsizetype position)
{
    if (position < 0 || position >= list.size())
        throw ReadFailure("list position out of range");
    return list.at(position);
}
