#pragma once

// Range-search pages for the Pick screens' tests: rows of a date cell and two draw cells,
// oldest first, with digits that a test can work out again from the row and the draw.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace PickSearch {

inline constexpr char cellOpen[] = "<td><a href='/site/winningNumberSearch?searchTypeIn=date&amp;gameNameIn=PICK"
                                   "&amp;submitForm=Submit'><div>";
inline constexpr char cellClose[] = "</div></a></td>";

/** Digit @p k of draw @p draw (0 first, 1 second) of row @p row, page order. */
inline int digit(int row, int draw, int k)
{
    return (row * 7 + draw * 3 + k * 5 + row * k) % 10;
}

/** The date cell of row @p row: one day per row from 11/25/2026 on. */
inline QString date(int row)
{
    return QDate(2026, 11, 25).addDays(row).toString(QStringLiteral("MM/dd/yyyy"));
}

/** A draw cell as the site writes it: the digits four units apart, then the Fireball. */
inline QByteArray drawCell(int row, int draw, int digits)
{
    QByteArray text;
    for (int k = 0; k < digits; ++k)
        text += (k ? " - " : "") + QByteArray::number(digit(row, draw, k));
    return text + " FB " + QByteArray::number((row + draw) % 10);
}

inline QByteArray cell(const QByteArray &text)
{
    return cellOpen + text + cellClose;
}

/** One result row: the date cell and the two draw cells. */
inline QByteArray row(int row, int digits)
{
    return "<tr>" + cell(date(row).toLatin1()) + cell(drawCell(row, 0, digits)) + cell(drawCell(row, 1, digits))
         + "</tr>\n";
}

/** A search page with @p rows rows and then @p extraCells cells of a row left incomplete. */
inline QByteArray page(int rows, int digits, int extraCells = 0, QByteArray (*rowOf)(int, int) = &row)
{
    QByteArray body = "<!DOCTYPE html>\n<html><body>\n<h1>Winning Numbers Search</h1>\n<table>\n";
    for (int r = 0; r < rows; ++r)
        body += rowOf(r, digits);
    if (extraCells > 0) {
        body += "<tr>" + cell(date(rows).toLatin1());
        if (extraCells > 1)
            body += cell(drawCell(rows, 0, digits));
        body += "</tr>\n";
    }
    return body + "</table>\n</body></html>\n";
}

/** The history as the screens keep it: the last row first, and each row's digits last to first. */
struct History
{
    QStringList dates;
    QStringList balls;
};

inline History history(int rows, int digits)
{
    History history;
    for (int j = 0; j < rows; ++j) {
        const int r = rows - 1 - j;
        history.dates.append(date(r));
        for (int m = 0; m < digits; ++m)
            history.balls.append(QString::number(digit(r, 1, digits - 1 - m)));
        for (int m = 0; m < digits; ++m)
            history.balls.append(QString::number(digit(r, 0, digits - 1 - m)));
    }
    return history;
}

/** The trace lines of a read history: "Date[" lines, then "Balls[" lines. */
inline QStringList traceLines(const History &history)
{
    QStringList lines;
    for (qsizetype i = 0; i < history.dates.size(); ++i)
        lines.append(QStringLiteral("Date[%1] = %2").arg(i).arg(history.dates.at(i)));
    for (qsizetype i = 0; i < history.balls.size(); ++i)
        lines.append(QStringLiteral("Balls[%1] = %2").arg(i).arg(history.balls.at(i)));
    return lines;
}

/** The range-search request target for @p game and the window, byte for byte. */
inline QByteArray target(const QByteArray &game, const QByteArray &from, const QByteArray &to)
{
    return "/site/winningNumberSearch?searchTypeIn=range&gameNameIn=" + game + "&singleDateIn=&fromDateIn=" + from
         + "&toDateIn=" + to
         + "&n1In=&n2In=&n3In=&n4In=&n5In=&n6In=&pbIn=&mbIn=&lbIn=&pnIn=&cbIn=&n7In=&n8In=&n9In=&n10In=&n11In="
           "&n12In=&n13In=&n14In=&n15In=&n16In=&n17In=&n18In=&n19In=&n20In=&n21In=&n22In=&n23In=&n24In="
           "&submitForm=Submit";
}

} // namespace PickSearch
