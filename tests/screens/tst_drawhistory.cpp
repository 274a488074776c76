/*
 * Checks how a DrawHistoryReader turns a lottery search page into lists of dates, numbers and
 * multipliers, and which lines it traces on the way. The helpers build a small HTML page, pick the
 * row format for a game and run the reader on it; the tests then compare the lists, the marker
 * count and the trace with exact expected values. A good read leaves the lists newest draw first,
 * while a failed one leaves them in page order. Trace texts are compared letter for letter, so a
 * change of wording or spacing in the reader's log breaks these tests.
 */
#include "drawhistory.h"
#include "sites.h"

#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString marker = QString::fromUtf16(Sites::cellMarker);

// One cell of a result row as the range search writes it: a link around the cell's text.
QString cell(const QString &text)
{
    // The tests count on one marker per cell, so this markup and Sites::cellMarker have to keep
    // matching. The closing tags matter too: failures_data() searches for them to cut a page
    // short.
    return u"<td><a href='/site/winningNumberSearch?searchTypeIn=date&amp;gameNameIn=LOTTO&submitForm=Submit'><div>"_s
         + text + u"</div></a></td>"_s;
}

// A search page with the rows given as date and numbers cell texts, oldest first.
QString searchPage(const QList<std::pair<QString, QString>> &rows)
{
    // The header cells are plain th elements without links and add nothing to the count: a page
    // with one row is expected to give 2 markers, one for the date and one for the numbers.
    QString page = u"<html><body><table><thead><tr><th>Draw Date</th><th>Winning Numbers</th></tr></thead><tbody>\n"_s;
    for (const auto &[date, numbers] : rows)
        page += u"<tr class=\"searchResults__row\">"_s + cell(date) + cell(numbers) + u"</tr>\n"_s;
    return page + u"</tbody></table></body></html>"_s;
}

DrawRowFormat format(const QString &game)
{
    // The last return takes every name not listed above it, so a new game needs its own branch or
    // its rows run with the Jackpot Triple Play format.
    if (game == "Lotto"_L1)
        return DrawRowFormats::lotto;
    if (game == "Cash4Life"_L1)
        return DrawRowFormats::cash4Life;
    if (game == "Fantasy5"_L1)
        return DrawRowFormats::fantasy5;
    return DrawRowFormats::jackpotTriplePlay;
}

/** The range-search fields of one screen class, and what a read leaves in them. */
struct Read
{
    explicit Read(QString text)
        : page(std::move(text))
    {
    }

    // Nothing here empties the lists or the log, so each test builds a new Read for a single run.
    // Only a ReadFailure becomes false; any other exception leaves this method.
    bool run(const QString &game)
    {
        const DrawRowFormat rowFormat = format(game);
        // The reader works on this object's own fields, which is how the tests can look at counter
        // afterwards. The lambda captures this, so the log grows as the reader goes and keeps its
        // lines when a read fails.
        DrawHistoryReader reader({page, primary, secondary, start, end, counter}, rowFormat,
                                 [this](const QString &line) { log.append(line); });
        try {
            // A format without a token gets a null third list, so BallsMultiplier stays empty for
            // that game.
            reader.read({Date, Balls, rowFormat.token.isEmpty() ? nullptr : &BallsMultiplier});
        } catch (const ReadFailure &) {
            return false;
        }
        return true;
    }

    QString page, primary, secondary;
    qint32 start = 0, end = 0, counter = 0;
    QStringList Date, Balls, BallsMultiplier, log;
};

// The caller passes the opening bracket with the name: "Balls[" with the values 51 and 40 gives
// "Balls[0] = 51" and "Balls[1] = 40".
QStringList indexed(const QString &list, const QStringList &values)
{
    QStringList lines;
    for (qsizetype i = 0; i < values.size(); ++i)
        lines.append(list + QString::number(i) + u"] = "_s + values.at(i));
    return lines;
}

} // namespace

class tst_DrawHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it
    // fills the table for the slot of the same name, which then runs once per row.
    void numbersCell_data();
    void numbersCell();
    void twoRowsComeOutReversed();
    void moreThanTenRowsAreAllRead();
    void rowCount_data();
    void rowCount();
    void failures_data();
    void failures();
};

// The cellLog column holds only the lines traced while the numbers cell is taken apart;
// numbersCell() adds the rest. The balls column is in reverse cell order, since the finished lists
// are reversed.
void tst_DrawHistory::numbersCell_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QStringList>("cellLog");
    QTest::addColumn<QStringList>("balls");
    QTest::addColumn<QStringList>("extra");

    // The cell is split at the x. The numbers and the x2 are then joined again with a dash at both
    // ends, so that every value stands between two dashes.
    QTest::newRow("Lotto multiplier") << u"Lotto"_s << u"3 - 14 - 22 - 31 - 40 - 51 x2"_s
                                      << QStringList{u"Indeks2 = x2"_s,
                                                     u"Indeks = - 3 - 14 - 22 - 31 - 40 - 51 - x2 -"_s}
                                      << QStringList{u"51"_s, u"40"_s, u"31"_s, u"22"_s, u"14"_s, u"3"_s}
                                      << QStringList{u"x2"_s};
    QTest::newRow("Lotto x3 keeps its x") << u"Lotto"_s << u"1 - 2 - 3 - 4 - 5 - 6 x3"_s
                                          << QStringList{u"Indeks2 = x3"_s,
                                                         u"Indeks = - 1 - 2 - 3 - 4 - 5 - 6 - x3 -"_s}
                                          << QStringList{u"6"_s, u"5"_s, u"4"_s, u"3"_s, u"2"_s, u"1"_s}
                                          << QStringList{u"x3"_s};
    // Unlike the Lotto x, the CB is dropped from the stored value: the trace shows "CB 3" but the
    // list gets "3".
    QTest::newRow("Cash4Life value after CB") << u"Cash4Life"_s << u"5 - 12 - 23 - 44 - 57 CB 3"_s
                                              << QStringList{u"Indeks2 = CB 3"_s,
                                                             u"Indeks = - 5 - 12 - 23 - 44 - 57 - CB 3 -"_s}
                                              << QStringList{u"57"_s, u"44"_s, u"23"_s, u"12"_s, u"5"_s}
                                              << QStringList{u"3"_s};
    // The part before the token loses its outer blanks, but the token part keeps its trailing one
    // in the trace, hence the two blanks in "x10  -". The stored values have no blanks or tabs
    // around them.
    QTest::newRow("blanks around numbers and dashes")
        << u"Lotto"_s << u"\n  3-14 -   22\t-31 -  40-   51   x10 "_s
        << QStringList{u"Indeks2 = x10 "_s, u"Indeks = - 3-14 -   22\t-31 -  40-   51 - x10  -"_s}
        << QStringList{u"51"_s, u"40"_s, u"31"_s, u"22"_s, u"14"_s, u"3"_s} << QStringList{u"x10"_s};
    // The no-break space after CB has to go as well, leaving just "4".
    QTest::newRow("Cash4Life blanks after CB") << u"Cash4Life"_s << u"5-12-23-44-57 CB\u00A0 4 "_s
                                               << QStringList{u"Indeks2 = CB\u00A0 4 "_s,
                                                              u"Indeks = - 5-12-23-44-57 - CB\u00A0 4  -"_s}
                                               << QStringList{u"57"_s, u"44"_s, u"23"_s, u"12"_s, u"5"_s}
                                               << QStringList{u"4"_s};
    // Without a token the cell text goes between the dashes as it is, so its own outer blanks show
    // up as double blanks in the trace.
    QTest::newRow("Fantasy 5 cell stays untrimmed") << u"Fantasy5"_s << u" 4 - 9 - 17 - 28 - 35 "_s
                                                    << QStringList{u"Indeks = -  4 - 9 - 17 - 28 - 35  -"_s}
                                                    << QStringList{u"35"_s, u"28"_s, u"17"_s, u"9"_s, u"4"_s}
                                                    << QStringList();
    QTest::newRow("Jackpot Triple Play six numbers") << u"JackpotTriplePlay"_s << u"2 - 11 - 19 - 27 - 38 - 46"_s
                                                     << QStringList{u"Indeks = - 2 - 11 - 19 - 27 - 38 - 46 -"_s}
                                                     << QStringList{u"46"_s, u"38"_s, u"27"_s, u"19"_s, u"11"_s,
                                                                    u"2"_s}
                                                     << QStringList();
    // Only as many numbers as the game has are taken, from the left: the 6 shows in the trace but
    // not in the list.
    QTest::newRow("more numbers than the game has") << u"Fantasy5"_s << u"1 - 2 - 3 - 4 - 5 - 6"_s
                                                    << QStringList{u"Indeks = - 1 - 2 - 3 - 4 - 5 - 6 -"_s}
                                                    << QStringList{u"5"_s, u"4"_s, u"3"_s, u"2"_s, u"1"_s}
                                                    << QStringList();
}

void tst_DrawHistory::numbersCell()
{
    QFETCH(QString, game);
    QFETCH(QString, numbers);
    QFETCH(QStringList, cellLog);
    QFETCH(QStringList, balls);
    QFETCH(QStringList, extra);

    Read read(searchPage({{u"12/16/2026"_s, numbers}}));
    QVERIFY(read.run(game));
    // The trace order is fixed: the marker count, the cell lines, then the date and multiplier of
    // each draw, and the numbers last.
    QStringList log = QStringList{u"Sayac = 2"_s} + cellLog + QStringList{u"Date[0] = 12/16/2026"_s};
    if (!extra.isEmpty())
        log.append(u"BallsMultiplier[0] = "_s + extra.first());
    log += indexed(u"Balls["_s, balls);
    QCOMPARE(read.log, log);
    QCOMPARE(read.Date, QStringList{u"12/16/2026"_s});
    QCOMPARE(read.Balls, balls);
    QCOMPARE(read.BallsMultiplier, extra);
}

void tst_DrawHistory::twoRowsComeOutReversed()
{
    Read read(searchPage({{u"12/12/2026"_s, u"1 - 2 - 3 - 4 - 5 - 6 x2"_s}, {u"12/16/2026"_s, u"11 - 12 - 13 - 14 - 15 - 16 x5"_s}}));
    QVERIFY(read.run(u"Lotto"_s));
    // The whole list is reversed, not draw by draw, so the numbers within a draw run backwards
    // too. Entries 0 to 5 belong to Date[0] and entries 6 to 11 to Date[1].
    const QStringList balls{u"16"_s, u"15"_s, u"14"_s, u"13"_s, u"12"_s, u"11"_s,
                            u"6"_s,  u"5"_s,  u"4"_s,  u"3"_s,  u"2"_s,  u"1"_s};
    QCOMPARE(read.Date, (QStringList{u"12/16/2026"_s, u"12/12/2026"_s}));
    QCOMPARE(read.Balls, balls);
    QCOMPARE(read.BallsMultiplier, (QStringList{u"x5"_s, u"x2"_s}));
    // The cell lines come in page order because they are traced during reading; the Date and
    // BallsMultiplier lines follow the reversal and so start with the newest draw.
    QCOMPARE(read.log, QStringList({u"Sayac = 4"_s, u"Indeks2 = x2"_s, u"Indeks = - 1 - 2 - 3 - 4 - 5 - 6 - x2 -"_s,
                                    u"Indeks2 = x5"_s, u"Indeks = - 11 - 12 - 13 - 14 - 15 - 16 - x5 -"_s,
                                    u"Date[0] = 12/16/2026"_s, u"BallsMultiplier[0] = x5"_s,
                                    u"Date[1] = 12/12/2026"_s, u"BallsMultiplier[1] = x2"_s})
                           + indexed(u"Balls["_s, balls));
    QCOMPARE(read.counter, 4);
}

void tst_DrawHistory::moreThanTenRowsAreAllRead()
{
    QList<std::pair<QString, QString>> rows;
    // The first number equals the day, which makes each draw recognisable. The value after CB is
    // day % 4 + 1, so day 12 gives 1 and day 1 gives 2.
    for (int day = 1; day <= 12; ++day)
        rows.append({u"12/%1/2026"_s.arg(day, 2, 10, QChar(u'0')), u"%1 - 20 - 21 - 22 - 23 CB %2"_s.arg(day).arg(day % 4 + 1)});
    Read read(searchPage(rows));
    QVERIFY(read.run(u"Cash4Life"_s));
    QCOMPARE(read.Date.size(), 12);
    QCOMPARE(read.Date.first(), u"12/12/2026"_s);
    QCOMPARE(read.Date.last(), u"12/01/2026"_s);
    // Twelve draws of five numbers make 60 entries; the oldest draw fills the last five, from
    // index 55.
    QCOMPARE(read.Balls.size(), 60);
    QCOMPARE(read.Balls.mid(0, 5), (QStringList{u"23"_s, u"22"_s, u"21"_s, u"20"_s, u"12"_s}));
    QCOMPARE(read.Balls.mid(55), (QStringList{u"23"_s, u"22"_s, u"21"_s, u"20"_s, u"1"_s}));
    QCOMPARE(read.BallsMultiplier.first(), u"1"_s);
    QCOMPARE(read.BallsMultiplier.last(), u"2"_s);
    QVERIFY(read.log.contains(u"Date[11] = 12/01/2026"_s));
    QCOMPARE(read.log.last(), u"Balls[59] = 1"_s);
}

void tst_DrawHistory::rowCount_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("markers");
    QTest::addColumn<QStringList>("dates");

    // These rows have no tr tags, so dates and numbers are paired by cell order alone.
    const QString rowA = cell(u"12/12/2026"_s) + cell(u"1 - 2 - 3 - 4 - 5"_s);
    const QString rowB = cell(u"12/16/2026"_s) + cell(u"6 - 7 - 8 - 9 - 10"_s);
    QTest::newRow("no marker") << u"<p>No drawings were found.</p>"_s << 0 << QStringList();
    QTest::newRow("one marker") << u"<table>"_s + cell(u"12/12/2026"_s) << 1 << QStringList();
    QTest::newRow("2R markers") << u"<table>"_s + rowA + rowB << 4 << QStringList{u"12/16/2026"_s, u"12/12/2026"_s};
    // Two markers make a draw and an odd one left over is ignored: 5 markers still give 2 draws,
    // and a single marker gives none.
    QTest::newRow("2R+1 markers") << u"<table>"_s + rowA + rowB + cell(u"12/19/2026"_s) << 5
                                  << QStringList{u"12/16/2026"_s, u"12/12/2026"_s};
    // A marker at the very start of the page ends the count at 0, although more cells follow.
    QTest::newRow("page that begins with a marker") << marker + u"x"_s + rowA + rowB << 0 << QStringList();
    // The first marker counts, but the one directly behind it ends the count, so the result is 1
    // and no draw is read.
    QTest::newRow("marker right after a marker")
        << u"<table>"_s + marker + marker + u"12/12/2026</div></a></td>"_s + rowB << 1 << QStringList();
}

void tst_DrawHistory::rowCount()
{
    QFETCH(QString, page);
    QFETCH(int, markers);
    QFETCH(QStringList, dates);

    Read read(page);
    // The read has to succeed for every row of the table, even with no marker at all: an empty
    // result is not a failure.
    QVERIFY(read.run(u"Fantasy5"_s));
    QCOMPARE(read.counter, markers);
    QCOMPARE(read.log.first(), u"Sayac = "_s + QString::number(markers));
    QCOMPARE(read.Date, dates);
    QCOMPARE(read.Balls.size(), dates.size() * 5);
}

void tst_DrawHistory::failures_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("balls");

    const QString good = u"1 - 2 - 3 - 4 - 5 - 6 x2"_s;
    // The date of a row is stored before its numbers cell is split, so the failing second row
    // leaves its date but none of its numbers.
    QTest::newRow("Lotto row without x")
        << u"Lotto"_s << searchPage({{u"12/12/2026"_s, good}, {u"12/16/2026"_s, u"11 - 12 - 13 - 14 - 15 - 16"_s}})
        << QStringList{u"Sayac = 4"_s, u"Indeks2 = x2"_s, u"Indeks = - 1 - 2 - 3 - 4 - 5 - 6 - x2 -"_s}
        << QStringList{u"12/12/2026"_s, u"12/16/2026"_s}
        << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s};
    QTest::newRow("Cash4Life row without CB") << u"Cash4Life"_s << searchPage({{u"12/16/2026"_s, u"5 - 12 - 23 - 44 - 57 3"_s}})
                                              << QStringList{u"Sayac = 2"_s} << QStringList{u"12/16/2026"_s}
                                              << QStringList();
    // Five numbers need six dashes, but this cell gives only five. The four numbers found before
    // the dashes run out stay in the list.
    QTest::newRow("fewer dashes than numbers") << u"Fantasy5"_s << searchPage({{u"12/16/2026"_s, u"4 - 9 - 17 - 28"_s}})
                                               << QStringList{u"Sayac = 2"_s, u"Indeks = - 4 - 9 - 17 - 28 -"_s}
                                               << QStringList{u"12/16/2026"_s}
                                               << QStringList{u"4"_s, u"9"_s, u"17"_s, u"28"_s};
    QString cutShort = searchPage({{u"12/12/2026"_s, good}, {u"12/16/2026"_s, good}});
    // Cutting at the last closing tags leaves the final cell open. Its marker is still there, so
    // the count stays 4 and the failure comes only when that cell is read.
    cutShort.truncate(cutShort.lastIndexOf(u"</div></a></td>"_s));
    QTest::newRow("page cut short in the last cell")
        << u"Lotto"_s << cutShort
        << QStringList{u"Sayac = 4"_s, u"Indeks2 = x2"_s, u"Indeks = - 1 - 2 - 3 - 4 - 5 - 6 - x2 -"_s}
        << QStringList{u"12/12/2026"_s, u"12/16/2026"_s}
        << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s};
}

void tst_DrawHistory::failures()
{
    QFETCH(QString, game);
    QFETCH(QString, page);

    Read read(page);
    QVERIFY(!read.run(game));
    // What was read before the failure stays, in page order: nothing is reversed or traced.
    QTEST(read.log, "log");
    QTEST(read.Date, "dates");
    QTEST(read.Balls, "balls");
}

// The tests need no windows, so the main function made here sets up a core application only. The
// moc file has to be included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(tst_DrawHistory)
#include "tst_drawhistory.moc"
