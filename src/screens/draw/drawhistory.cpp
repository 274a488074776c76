/*
 * Turns a range-search page into flat lists of dates, numbers and, for some games, one extra value
 * per draw. read() picks the kind of working string, readWith() counts the cell markers and then
 * walks the page again row by row, and readNumbersCell() splits each numbers cell. The positions
 * are written through references into the owner's fields, so a read overwrites them. A search that
 * finds nothing yields -1, which the two text helpers turn into a ReadFailure that ends the read.
 */
#include "drawhistory.h"

#include "resultsscreen.h"
#include "sites.h"
#include "text.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr qint32 cellMarkerAdvance = 24;
} // namespace

// A start equal to the length is allowed and gives empty text. The check has to come before
// sliced(), whose range is a precondition and not a reported error.
QString textFrom(QStringView text, qsizetype start)
{
    if (start < 0 || start > text.size())
        throw ReadFailure("start position outside the text");
    return text.sliced(start).toString();
}

QString textBefore(QStringView text, qsizetype end)
{
    if (end < 0 || end > text.size())
        throw ReadFailure("end position outside the text");
    return text.first(end).toString();
}

DrawHistoryReader::DrawHistoryReader(Fields fields, DrawRowFormat format, Trace trace)
    : m_fields(fields)
    , m_format(format)
    , m_trace(std::move(trace))
{
}

void DrawHistoryReader::read(DrawHistoryLists lists)
{
    // Both fields must hold the same kind, because readWith() has a single Text type for the two
    // of them.
    if (m_fields.primary.view() && m_fields.secondary.view())
        readWith(*m_fields.primary.view(), *m_fields.secondary.view(), lists);
    else if (m_fields.primary.string() && m_fields.secondary.string())
        readWith(*m_fields.primary.string(), *m_fields.secondary.string(), lists);
    else
        throw std::logic_error("the working strings of one page are of one kind");
}

template<typename Text>
void DrawHistoryReader::readWith(Text &primary, Text &secondary, DrawHistoryLists lists)
{
    const QStringView marker(Sites::cellMarker);
    MarkerCursor<Text> cursor(m_fields.page, primary, secondary, m_fields.start, m_fields.end);

    cursor.expectMarkers({marker});
    // The count stops at a marker that opens the working string, as it does at a missing one.
    while (primary.indexOf(marker) > 0) {
        cursor.SkipPast(marker, cellMarkerAdvance);
        // The counter is added to and not reset here, so it must be zero when the read begins; a
        // leftover count would ask for more rows than the page has.
        ++m_fields.counter;
    }
    m_trace(labelledLine(u"Sayac = ", QString::number(m_fields.counter)));

    // Counting has used up the working string, so the rows need a fresh start from the page.
    cursor.Rewind();
    // A row takes two markers: 20 give 10 rows, and with 21 the odd one is ignored.
    const qint32 rows = m_fields.counter / 2;
    for (qint32 row = 0; row < rows; ++row) {
        cursor.SkipPast(marker, cellMarkerAdvance);
        lists.Date.append(cursor.CutBefore(u"</div></a></td>"));
        cursor.SkipPast(marker, cellMarkerAdvance);
        readNumbersCell(cursor.CutBefore(u"</div></a>"), lists);
    }

    // The page lists the oldest draw first; the screen shows the latest first.
    std::reverse(lists.Date.begin(), lists.Date.end());
    // The reversal goes number by number: 1, 2, 3 followed by 4, 5, 6 becomes 6, 5, 4 followed by
    // 3, 2, 1. Each draw's block stays in step with its date, with its own numbers running
    // backwards.
    std::reverse(lists.Balls.begin(), lists.Balls.end());
    if (lists.BallsMultiplier)
        std::reverse(lists.BallsMultiplier->begin(), lists.BallsMultiplier->end());

    for (qsizetype i = 0; i < lists.Date.size(); ++i) {
        m_trace(indexedLine(u"Date[", i, lists.Date.at(i)));
        if (lists.BallsMultiplier)
            m_trace(indexedLine(u"BallsMultiplier[", i, element(*lists.BallsMultiplier, i)));
    }
    for (qsizetype i = 0; i < lists.Balls.size(); ++i)
        m_trace(indexedLine(u"Balls[", i, lists.Balls.at(i)));
}

// For the Cash4Life format, "1-2-3-4-5 CB 3" becomes "- 1-2-3-4-5 - CB 3 -"; the loop appends 1 to
// 5, and the rest gives "CB 3", stored as "3".
void DrawHistoryReader::readNumbersCell(const QString &cell, DrawHistoryLists lists)
{
    const QStringView token = m_format.token;
    QString working;
    if (!token.isEmpty()) {
        // If the token is absent, the position is -1 and textFrom() throws before any number of
        // this cell is stored, though the row's date is already in its list.
        m_fields.start = qint32(cell.indexOf(token));
        const QString extra = textFrom(cell, m_fields.start);
        m_trace(labelledLine(u"Indeks2 = ", extra));
        m_fields.end = m_fields.start;
        const QString numbers = trimmed(textBefore(cell, m_fields.end));
        working = "- "_L1 % numbers % " - "_L1 % extra % " -"_L1;
    } else {
        // The added outer dashes let the first and last numbers be cut like the inner ones.
        working = "- "_L1 % cell % " -"_L1;
    }
    m_trace(labelledLine(u"Indeks = ", working));

    // Each pass starts after the next dash and takes the text up to the dash after it.
    for (qsizetype n = 0; n < m_format.numbers; ++n) {
        // The closing dash stays in the working text and opens the next number. A cell with too
        // few numbers runs out of dashes, and the cut at -1 throws.
        m_fields.start = qint32(working.indexOf(u'-'));
        working = textFrom(working, m_fields.start + 1);
        m_fields.end = qint32(working.indexOf(u'-'));
        lists.Balls.append(trimmed(textBefore(working, m_fields.end)));
    }

    if (!token.isEmpty()) {
        // The working text still begins with the last number here, so its first dash is the one
        // before the extra value.
        m_fields.start = qint32(working.indexOf(u'-'));
        QString extra = textFrom(working, m_fields.start + 1);
        m_fields.end = qint32(extra.indexOf(u'-'));
        extra = trimmed(textBefore(extra, m_fields.end));
        if (!m_format.valueKeepsToken)
            extra = trimmed(extra.remove(token.toString()));
        if (!lists.BallsMultiplier)
            throw std::logic_error("a format with an extra value needs a list for it");
        lists.BallsMultiplier->append(extra);
    }
}
