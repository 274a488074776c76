/*
 * Pins down the exact arithmetic of MarkerCursor, which works on strings and position fields owned
 * by the caller. Rewind() puts the page into the primary string, SkipPast() shortens that string
 * from the front, and CutBefore() reads from it without changing it. Branch() starts the secondary
 * string from the primary one, for looking ahead. The position fields are checked after failures
 * too, because they are written before a step gives up. The last tests cover trimming and the
 * formatting of trace lines.
 */
#include "markercursor.h"
#include "text.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class tst_MarkerCursor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void skipPast_data();
    void skipPast();
    void cutBefore_data();
    void cutBefore();
    void cutsLeaveWorkingStringAlone();
    void branchReadsSecondaryAndLeavesPrimary();
    void positionsCountUtf16Units();
    void trim_data();
    void trim();
    void traceLines();
};

void tst_MarkerCursor::skipPast_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("advance");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("rest");

    const QString forty = u"0123456789012345678901234567890123456789"_s;
    QTest::newRow("found, advance past the marker") << u"ab<x>value"_s << u"<x>"_s << 3 << false << 5 << u"value"_s;
    QTest::newRow("found, advance beyond the marker") << u"ab<x>\">value"_s << u"<x>"_s << 5 << false << 7 << u"value"_s;
    // A missing marker is not a failure in itself. Its position counts as -1, so the new start is
    // -1 + 14 = 13 and the last 27 of the 40 units remain.
    QTest::newRow("missing, advance 14 on 40 units keeps the last 27") << forty << u"nowhere"_s << 14 << false << 13
                                                                     << forty.mid(13);
    // -1 + 0 = -1 is no valid start, so this step fails.
    QTest::newRow("missing, advance 0 fails") << forty << u"nowhere"_s << 0 << true << -1 << QString();
    // -1 + 14 = 13 lies beyond the 12 units there are.
    QTest::newRow("missing, advance 14 on 12 units fails") << u"012345678901"_s << u"nowhere"_s << 14 << true << 13
                                                          << QString();
    QTest::newRow("missing, advance 1 keeps everything") << u"abc"_s << u"nowhere"_s << 1 << false << 0 << u"abc"_s;
    // A start equal to the length is still allowed and leaves an empty string: 3 + 5 = 8. One
    // more, as in the next row, gives 9 and fails.
    QTest::newRow("ends exactly at the end") << u"abc<end>"_s << u"<end>"_s << 5 << false << 8 << QString();
    QTest::newRow("one past the end fails") << u"abc<end>"_s << u"<end>"_s << 6 << true << 9 << QString();
    QTest::newRow("first of two occurrences") << u"<m>1<m>2"_s << u"<m>"_s << 3 << false << 3 << u"1<m>2"_s;
    QTest::newRow("case-sensitive") << u"<M>a<m>b"_s << u"<m>"_s << 3 << false << 7 << u"b"_s;
    // The advance is fixed while the number in the marker grows. 13 units cover "draw-result-1",
    // so the second digit stays at the front of the rest.
    QTest::newRow("composed marker, two digits, same advance") << u"draw-result-10\">x"_s << u"draw-result-10"_s << 13
                                                              << false << 13 << u"0\">x"_s;
}

void tst_MarkerCursor::skipPast()
{
    QFETCH(QString, text);
    QFETCH(QString, marker);
    QFETCH(int, advance);
    QFETCH(bool, fails);
    QFETCH(int, start);
    QFETCH(QString, rest);

    QString page = text, primary, secondary;
    // 99 is a value no row produces, so it shows whether a field was written. SkipPast must set
    // the start field and leave the end field alone.
    qint32 startField = 99, endField = 99;
    MarkerCursor cursor(page, primary, secondary, startField, endField);
    // primary is empty until this call copies the page into it, so no step makes sense before it.
    cursor.Rewind();
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(ReadFailure, cursor.SkipPast(marker, advance));
        QCOMPARE(primary, text); // a failed step leaves the working string as it was
    } else {
        cursor.SkipPast(marker, advance);
        QCOMPARE(primary, rest);
    }
    // Checked in both cases: a failing step has already stored the start it worked out, such as
    // -1, 13 or 9.
    QCOMPARE(startField, start);
    QCOMPARE(endField, 99);
}

void tst_MarkerCursor::cutBefore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("endMarker");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("value");

    QTest::newRow("value before the marker") << u" 250</strong> million"_s << u"</strong>"_s << false << 4 << u" 250"_s;
    // Position 0 counts as found and gives an empty value. Only -1 means that the marker is
    // missing.
    QTest::newRow("marker at position 0 gives an empty value") << u"</span>x"_s << u"</span>"_s << false << 0 << QString();
    QTest::newRow("first occurrence") << u"a</p>b</p>"_s << u"</p>"_s << false << 1 << u"a"_s;
    QTest::newRow("missing end marker fails") << u"no end here"_s << u"</div>"_s << true << -1 << QString();
    QTest::newRow("empty working string fails") << QString() << u"</div>"_s << true << -1 << QString();
}

void tst_MarkerCursor::cutBefore()
{
    QFETCH(QString, text);
    QFETCH(QString, endMarker);
    QFETCH(bool, fails);
    QFETCH(int, end);
    QFETCH(QString, value);

    QString page = text, primary, secondary;
    qint32 startField = 0, endField = 99;
    MarkerCursor cursor(page, primary, secondary, startField, endField);
    cursor.Rewind();
    if (fails)
        QVERIFY_THROWS_EXCEPTION(ReadFailure, (void)cursor.CutBefore(endMarker));
    else
        QCOMPARE(cursor.CutBefore(endMarker), value);
    // The end field receives the marker's position even when that is -1 and the cut throws.
    QCOMPARE(endField, end);
    QCOMPARE(primary, text);
}

void tst_MarkerCursor::cutsLeaveWorkingStringAlone()
{
    QString page = u"<a>one</b>two</c>"_s, primary, secondary;
    qint32 start = 0, end = 0;
    MarkerCursor cursor(page, primary, secondary, start, end);
    cursor.Rewind();
    cursor.SkipPast(u"<a>", 3);
    QCOMPARE(cursor.CutBefore(u"</b>"), u"one"_s);
    QCOMPARE(cursor.CutBefore(u"</c>"), u"one</b>two"_s); // cut from the same place
    cursor.SkipPast(u"</b>", 4);                           // and the next skip goes on from there
    QCOMPARE(cursor.CutBefore(u"</c>"), u"two"_s);
    QCOMPARE(page, u"<a>one</b>two</c>"_s);
}

void tst_MarkerCursor::branchReadsSecondaryAndLeavesPrimary()
{
    QString page = u"L <b>1</d> <b>2</d> <b>3</d>"_s, primary, secondary;
    qint32 start = 0, end = 0;
    MarkerCursor cursor(page, primary, secondary, start, end);
    cursor.Rewind();
    cursor.SkipPast(u"L", 1);
    QStringList values;
    for (int i = 0; i < 3; ++i) {
        // Each pass starts the secondary string afresh from the primary one, so reading a value
        // there does not move the primary string.
        cursor.Branch();
        cursor.SkipPast(u"<b>", 3, On::Secondary);
        values.append(cursor.CutBefore(u"</d>", On::Secondary));
        // This skip carries the loop forward. Without it each pass would branch from the same
        // place and read "1" three times; with it the primary string ends as "3</d>".
        cursor.SkipPast(u"<b>", 3);
    }
    QCOMPARE(values, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    QCOMPARE(primary, u"3</d>"_s);
}

void tst_MarkerCursor::positionsCountUtf16Units()
{
    // U+1F3B1 takes two UTF-16 units, "é" one: positions count units, not bytes or characters.
    QString page = u"🎱é<m>v</e>"_s, primary, secondary;
    qint32 start = 0, end = 0;
    MarkerCursor cursor(page, primary, secondary, start, end);
    cursor.Rewind();
    cursor.SkipPast(u"<m>", 3);
    // The two leading characters take 2 + 1 units, so the marker is at 3, and the advance of 3
    // makes 6.
    QCOMPARE(start, 6);
    QCOMPARE(cursor.CutBefore(u"</e>"), u"v"_s);
    // The end counts from the start of the shortened working string "v</e>", not from the start of
    // the page.
    QCOMPARE(end, 1);
}

void tst_MarkerCursor::trim_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // The set is wider than that of QString::trimmed(), which would leave U+200B and U+FEFF
    // standing.
    const char16_t spaces[] = {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0, 0x1680, 0x2000, 0x2005, 0x200A,
                               0x200B, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000, 0xFEFF};
    for (char16_t space : spaces) {
        // Two at each end, so taking off a single character would not be enough to pass.
        const QString s(2, QChar(space));
        QTest::addRow("U+%04X at both ends", unsigned(space)) << (s + u"3X"_s + s) << u"3X"_s;
    }
    QTest::newRow("inner white space stays") << u"  1 2  "_s << u"1 2"_s;
    QTest::newRow("U+180E is no white space") << u"\u180E7"_s << u"\u180E7"_s;
    QTest::newRow("U+200C is no white space") << u"7\u200C"_s << u"7\u200C"_s;
    QTest::newRow("only white space") << u" \n\t "_s << QString();
}

void tst_MarkerCursor::trim()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(trimmed(input), expected);
}

void tst_MarkerCursor::traceLines()
{
    // The prefix brings its opening bracket along, and the function adds the index, "] = " and the
    // value.
    QCOMPARE(indexedLine(u"Day[", 3, u"Tue"), u"Day[3] = Tue"_s);
    // An empty value still gives a line, with the space after the equals sign kept.
    QCOMPARE(indexedLine(u"Balls[", 59, u""), u"Balls[59] = "_s);
    // The label is put in front as it is, even when the value begins with the same word.
    QCOMPARE(labelledLine(u"Jackpot = ", u"Jackpot $250 million"), u"Jackpot = Jackpot $250 million"_s);
}

QTEST_GUILESS_MAIN(tst_MarkerCursor)
#include "tst_markercursor.moc"
