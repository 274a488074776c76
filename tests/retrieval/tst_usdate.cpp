/*
 * Checks which spellings of a US date are understood and what happens to the rest. parseUsDate()
 * answers with an optional that is empty for unreadable text, while readUsDate() throws a
 * ReadFailure in that case. All rows run under a German default locale, so the month-first reading
 * cannot come from device settings.
 */
#include "markercursor.h"
#include "usdate.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class tst_UsDate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void parse_data();
    void parse();
    void readThrows();
};

void tst_UsDate::initTestCase()
{
    // Day-first device settings must not change how a US page's dates read.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_UsDate::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    const QDate dec16(2026, 12, 16);
    QTest::newRow("numeric") << u"12/16/2026"_s << dec16;
    QTest::newRow("numeric, one-digit day") << u"12/6/2026"_s << QDate(2026, 12, 6);
    // Both numbers could be a month, so this row decides the order: March 4, not April 3.
    QTest::newRow("numeric, month first whatever the locale") << u"03/04/2026"_s << QDate(2026, 3, 4);
    QTest::newRow("long with weekday") << u"Wednesday, December 16, 2026"_s << dec16;
    QTest::newRow("short with weekday") << u"Wed, Dec 16, 2026"_s << dec16;
    QTest::newRow("long") << u"December 16, 2026"_s << dec16;
    QTest::newRow("short") << u"Dec 16, 2026"_s << dec16;
    QTest::newRow("short with period") << u"Dec. 16, 2026"_s << dec16;
    QTest::newRow("ISO") << u"2026-12-16"_s << dec16;
    QTest::newRow("white space around") << u"\n  Tue, Dec 22, 2026 \t"_s << QDate(2026, 12, 22);
    QTest::newRow("leap day") << u"02/29/2024"_s << QDate(2024, 2, 29);
    // Right in form but not in the calendar. It is refused and not rolled over to March 1.
    QTest::newRow("no leap day in 2025") << u"02/29/2025"_s << QDate();
    // 16 cannot be a month, and the parts are not swapped to make the text fit.
    QTest::newRow("day-first text") << u"16/12/2026"_s << QDate();
    QTest::newRow("unknown month") << u"Decembre 16, 2026"_s << QDate();
    // A word before the first comma is accepted only if it is a weekday, not skipped as filler.
    QTest::newRow("not a weekday in front") << u"Next, Dec 16, 2026"_s << QDate();
    QTest::newRow("empty") << QString() << QDate();
    // The whole text has to be a date. A good beginning does not make up for what follows it.
    QTest::newRow("time left on") << u"Dec 16, 2026, 10:00 PM"_s << QDate();
}

void tst_UsDate::parse()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const auto date = parseUsDate(text);
    // An invalid QDate in the table stands for "no result", so one column covers both outcomes.
    QCOMPARE(date.has_value(), expected.isValid());
    if (date)
        QCOMPARE(*date, expected);
}

void tst_UsDate::readThrows()
{
    QVERIFY_THROWS_EXCEPTION(ReadFailure, (void)readUsDate(u"soon"));
    // Single digits are read for the month as well as for the day.
    QCOMPARE(readUsDate(u"1/1/2025"), QDate(2025, 1, 1));
}

QTEST_GUILESS_MAIN(tst_UsDate)
#include "tst_usdate.moc"
