/*
 * Fetches a page, hands its body to the screen's readPage() and turns failures into diagnostics
 * and log lines. fetchAndRead() is a coroutine that waits at the send; a network error ends it
 * before any reading. Exceptions from the reading are caught there, among them the ReadFailure
 * that element() throws, and describeFailure() puts them into words.
 */
#include "resultsscreen.h"

#include "http.h"
#include "markercursor.h"
#include "platform.h"

// By-value parameters live in the coroutine frame, so page and failureLine are still there after
// the suspension.
Routine ResultsScreen::fetchAndRead(QString link, Page page, std::optional<QString> failureLine)
{
    const std::unique_ptr<HttpRequest> request = http().get(link);
    co_await request->send();
    const ReadDiagnostics &diagnostics = platform().diagnostics();
    if (request->networkError()) {
        if (diagnostics.onNetworkError)
            diagnostics.onNetworkError(typeName(), request->url(), request->errorString());
        log(QString::fromUtf16(networkErrorLine));
        co_return;
    }
    if (diagnostics.onResponse)
        diagnostics.onResponse(typeName(), request->url(), request->status());
    try {
        readPage(page, request->text());
    } catch (...) {
        if (diagnostics.onReadFailure)
            diagnostics.onReadFailure(typeName(), request->url(), describeFailure(std::current_exception()));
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

QString describeFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromStdString(error.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

const QString &element(const QStringList &list, qsizetype position)
{
    // With two entries, positions 0 and 1 pass and 2 throws.
    if (position < 0 || position >= list.size())
        throw ReadFailure("list position out of range");
    return list.at(position);
}
