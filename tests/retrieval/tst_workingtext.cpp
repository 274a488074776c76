/*
 * Runs the same search steps through two cursors over one page, one that writes its remaining text
 * into plain QString copies and one that writes it into WorkingText views, and demands the same
 * outcome after each step. The steps are small strings in a data table, which readsAsCopies splits
 * and turns into calls on both cursors. The start and end counters and both working strings belong
 * to the test and are handed to the cursors, so it can read them back between calls. Two shorter
 * tests cover the bounds of a view and the reuse of one page variable for new content.
 */
#include "markercursor.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

/**
 * Working strings that view the page must read exactly as copies of it do: every value, every
 * position and every failure, also where the marker positions come from earlier searches.
 */
class tst_WorkingText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot whose name ends in _data first, to fill the table, and then calls the
    // slot of the same name once per row.
    void readsAsCopies_data();
    void readsAsCopies();
    void fromOutsideFails();
    void rewindOnANewPageForgetsTheOld();
};

void tst_WorkingText::readsAsCopies_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("expected");
    // One step a line: R (Rewind), B (Branch), S|marker|advance|P or S (SkipPast), C|marker|P or S (CutBefore).
    QTest::addColumn<QStringList>("steps");

    // A search for draw-result-1 first hits the front of the draw-result-10 near the head. The 13
    // characters skipped are exactly that marker, so "0 x draw-result-1..." stays ahead and the
    // following <i> still leads to A.
    const QString draws = u"head draw-result-10 x draw-result-1\">a<i>A</i> draw-result-2\">b<i>B</i> "
                          u"draw-result-10\">c<i>C</i> tail"_s;
    QTest::newRow("composed markers share a stem, first occurrence wins")
        << draws << QStringList{u"draw-result-1"_s}
        << QStringList{u"R"_s, u"S|draw-result-1|13|P"_s, u"S|<i>|3|P"_s, u"C|</i>|P"_s, u"R"_s,
                       u"S|draw-result-2|13|P"_s, u"S|<i>|3|P"_s, u"C|</i>|P"_s, u"R"_s, u"S|draw-result-10|13|P"_s,
                       u"C|</i>|P"_s, u"R"_s, u"S|draw-result-1|13|P"_s, u"C|x|P"_s};
    QTest::newRow("the same markers without the one-pass search")
        << draws << QStringList{}
        << QStringList{u"R"_s, u"S|draw-result-2|13|P"_s, u"C|</i>|P"_s, u"R"_s, u"S|draw-result-1|13|P"_s,
                       u"C|</i>|P"_s, u"S|draw-result-10|13|P"_s, u"C|</i>|P"_s};
    // The first search for column2 makes the next <m> the one at position 13, which reads 2. After
    // the rewind the same marker must be found at position 0 again and read 1.
    QTest::newRow("a search behind the collected part finds the earlier occurrence")
        << u"<m>1 column2 <m>2 column2 <m>3 end"_s << QStringList{}
        << QStringList{u"R"_s, u"S|column2|7|P"_s, u"S|<m>|3|P"_s, u"C| |P"_s, u"R"_s, u"S|<m>|3|P"_s, u"C| |P"_s,
                       u"S|column2|7|P"_s, u"C|<m>|P"_s};
    // With advance 14 a missing marker moves the start to 13, so the 40 characters shrink to 27,
    // 14 and 1. Advance 0 then gives start -1, which is the failing step.
    QTest::newRow("missing markers: start advance - 1, then a failure")
        << u"0123456789012345678901234567890123456789"_s << QStringList{u"nowhere-marker"_s}
        << QStringList{u"R"_s, u"S|nowhere-marker|14|P"_s, u"S|nowhere-marker|14|P"_s, u"S|nowhere-marker|14|P"_s,
                       u"S|nowhere-marker|0|P"_s, u"C|nowhere|P"_s};
    // The secondary reads 1, is branched again and reads 2, then runs on past its last marker. The
    // closing cut on the primary must still give 1, because nothing done to the secondary may move
    // it.
    QTest::newRow("secondary goes its own way, primary stays")
        << u"L <b>1</d> <b>2</d> <b>3</d>"_s << QStringList{u"<b>"_s}
        << QStringList{u"R"_s, u"S|L|1|P"_s, u"B"_s, u"S|<b>|3|S"_s, u"C|</d>|S"_s, u"S|<b>|3|P"_s, u"B"_s,
                       u"S|<b>|3|S"_s, u"C|</d>|S"_s, u"S|<b>|3|S"_s, u"S|<b>|3|S"_s, u"C|</d>|P"_s};
    // The marker stands at 3 in 8 characters: 3 + 5 = 8 leaves an empty text, which is allowed,
    // while 3 + 6 = 9 lies outside.
    QTest::newRow("end exactly at the end, then a cut fails")
        << u"abc<end>"_s << QStringList{u"<end>"_s}
        << QStringList{u"R"_s, u"S|<end>|5|P"_s, u"C|x|P"_s, u"R"_s, u"S|<end>|6|P"_s};
    // In aaaaab the marker aaab stands at 2 and aab at 3, so they overlap. After skipping to 3 the
    // first aaab lies behind the start, and the one at 7 has to be found.
    QTest::newRow("overlapping occurrences of an expected marker")
        << u"aaaaab aaab"_s << QStringList{u"aab"_s, u"aaab"_s}
        << QStringList{u"R"_s, u"S|aab|0|P"_s, u"S|aaab|1|P"_s, u"S|aab|1|P"_s, u"C|b|P"_s};
    // Numbers up to 300 give draw-result-1 many hits as a prefix, such as 10 and 150. The marker
    // with 301 is absent, so its skip starts at 12 and the cut before "<" reads "of the page ".
    QString long_;
    for (int n = 1; n <= 300; ++n)
        long_ += u"filler text of the page "_s + u"<m>"_s + QString::number(n) + u"</m> draw-result-"_s
               + QString::number(n) + u"\">v"_s + QString::number(n) + u"< "_s;
    QTest::newRow("a long page: occurrences in every part of the one-pass search")
        << long_ << QStringList{u"draw-result-1"_s, u"<m>"_s}
        << QStringList{u"R"_s, u"S|draw-result-1|13|P"_s, u"C|<|P"_s, u"R"_s, u"S|draw-result-150|13|P"_s,
                       u"C|<|P"_s, u"R"_s, u"S|draw-result-299|13|P"_s, u"S|<m>|3|P"_s, u"C|</m>|P"_s, u"R"_s,
                       u"S|draw-result-76|13|P"_s, u"C|<|P"_s, u"R"_s, u"S|draw-result-301|13|P"_s, u"C|<|P"_s,
                       u"R"_s, u"S|<m>|3|P"_s, u"C|</m>|P"_s};
    // The ball sign takes two UTF-16 units and the accented letter one, so the first <m> stands at
    // 3, not at 2 as a count of characters would have it.
    QTest::newRow("positions count UTF-16 units")
        << u"🎱é<m>v</e> 🎱<m>w</e>"_s << QStringList{u"<m>"_s}
        << QStringList{u"R"_s, u"S|<m>|3|P"_s, u"C|</e>|P"_s, u"S|<m>|3|P"_s, u"C|</e>|P"_s};
}

void tst_WorkingText::readsAsCopies()
{
    QFETCH(QString, page);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, steps);

    QString copyPrimary, copySecondary;
    WorkingText viewPrimary, viewSecondary;
    qint32 copyStart = 0, copyEnd = 0, viewStart = 0, viewEnd = 0;
    MarkerCursor copies(page, copyPrimary, copySecondary, copyStart, copyEnd);
    MarkerCursor views(page, viewPrimary, viewSecondary, viewStart, viewEnd);

    // These are views into the strings of expected, which must stay alive and unchanged for as
    // long as the markers are used.
    std::vector<QStringView> markers(expected.cbegin(), expected.cend());
    if (!markers.empty()) {
        // The cursor takes a fixed list; pass the table's one as it stands.
        switch (markers.size()) {
        case 1: views.expectMarkers({markers[0]}); break;
        case 2: views.expectMarkers({markers[0], markers[1]}); break;
        default: QFAIL("at most two expected markers per row");
        }
    }

    for (const QString &step : steps) {
        // The bar separates the parts, so no marker in the table may contain one.
        const QStringList parts = step.split(u'|');
        // R and B have a single part that is not S, so they come out as Primary; the value is not
        // used for them.
        const On on = parts.last() == u"S"_s ? On::Secondary : On::Primary;
        bool copyFailed = false, viewFailed = false;
        QString copyValue, viewValue;
        // Each cursor has its own try block, so a failure of the copies does not keep the views
        // from running the same step.
        try {
            if (parts[0] == u"R"_s)
                copies.Rewind();
            else if (parts[0] == u"B"_s)
                copies.Branch();
            else if (parts[0] == u"S"_s)
                copies.SkipPast(parts[1], parts[2].toInt(), on);
            else
                copyValue = copies.CutBefore(parts[1], on);
        } catch (const ReadFailure &) {
            copyFailed = true;
        }
        try {
            if (parts[0] == u"R"_s)
                views.Rewind();
            else if (parts[0] == u"B"_s)
                views.Branch();
            else if (parts[0] == u"S"_s)
                views.SkipPast(parts[1], parts[2].toInt(), on);
            else
                viewValue = views.CutBefore(parts[1], on);
        } catch (const ReadFailure &) {
            viewFailed = true;
        }
        // A failure on both sides counts as agreement and the loop goes on. The comparisons below
        // then also check what the failed step left in the counters and strings.
        QVERIFY2(copyFailed == viewFailed, qPrintable(step));
        QCOMPARE(viewValue, copyValue);
        QCOMPARE(viewStart, copyStart);
        QCOMPARE(viewEnd, copyEnd);
        QCOMPARE(viewPrimary.toString(), copyPrimary);
        QCOMPARE(viewSecondary.toString(), copySecondary);
        QCOMPARE(viewPrimary.size(), copyPrimary.size());
    }
    // A row without steps would pass without having compared anything.
    QVERIFY(!steps.isEmpty());
}

void tst_WorkingText::fromOutsideFails()
{
    const WorkingText text(u"abc"_s);
    // An offset equal to the length is still inside and gives an empty text; the first one that
    // fails is 4.
    QCOMPARE(text.from(3).toString(), QString());
    QCOMPARE(text.from(1).toString(), u"bc"_s);
    // Offsets add up: the second from counts from the already shortened "bc", so c ends up at 0.
    QCOMPARE(text.from(1).from(1).indexOf(u"c"), 0);
    QVERIFY_THROWS_EXCEPTION(ReadFailure, (void)text.from(4));
    QVERIFY_THROWS_EXCEPTION(ReadFailure, (void)text.from(-1));
}

void tst_WorkingText::rewindOnANewPageForgetsTheOld()
{
    // The same field, a page read before and a new one: positions found on the first must not leak.
    QString page = u"xx<m>first</m>"_s;
    // Both cursors write into these same strings and counters, so whatever the first one leaves
    // behind is what the second one starts with.
    WorkingText primary, secondary;
    qint32 start = 0, end = 0;
    {
        MarkerCursor cursor(page, primary, secondary, start, end);
        cursor.expectMarkers({u"<m>"});
        cursor.SkipPast(u"<m>", 3);
        QCOMPARE(cursor.CutBefore(u"</m>"), u"first"_s);
    }
    // The content changes inside the same QString object, after the first cursor is gone. Whatever
    // was remembered for this variable now belongs to the old text.
    page = u"<m>second</m>"_s;
    MarkerCursor cursor(page, primary, secondary, start, end);
    cursor.Rewind();
    cursor.SkipPast(u"<m>", 3);
    // The marker stood at 2 on the first page and stands at 0 here. A remembered position would
    // give 2 + 3 = 5 instead of 3.
    QCOMPARE(start, 3);
    QCOMPARE(cursor.CutBefore(u"</m>"), u"second"_s);
}

QTEST_GUILESS_MAIN(tst_WorkingText)
#include "tst_workingtext.moc"
