/*
 * Checks parseCommandLine() on argument lists alone. parse() runs once for each row of
 * parse_data() and looks at whether the arguments are accepted and, if not, at the error text;
 * values() checks what accepted arguments turn into. A new rule of the parser therefore belongs in
 * the table, a new option value in values().
 */
#include "commandline.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class tst_CommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void values();
};

void tst_CommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("ok");
    // A fragment of the expected error, so the rest of a message can be reworded without breaking
    // a row. Accepted rows leave it empty, and parse() does not look at it for them.
    QTest::addColumn<QString>("errorPart");

    QTest::newRow("window") << QStringList{} << true << QString();
    QTest::newRow("window with demo") << QStringList{u"--demo"_s} << true << QString();
    QTest::newRow("show") << QStringList{u"show"_s, u"PowerBall"_s, u"--json"_s} << true << QString();
    QTest::newRow("show in dark") << QStringList{u"show"_s, u"Pick2"_s, u"--dark"_s, u"--screenshot"_s, u"p.png"_s}
                                  << true << QString();
    QTest::newRow("sample date") << QStringList{u"--demo"_s, u"--sample-date"_s, u"2026-12-23"_s} << true << QString();
    // The same day as in the row above, written day first: only the form of the date makes it
    // fail.
    QTest::newRow("sample date that is no date") << QStringList{u"--sample-date"_s, u"23.12.2026"_s} << false
                                                 << u"YYYY-MM-DD"_s;
    QTest::newRow("doctor") << QStringList{u"doctor"_s, u"--json"_s, u"--demo"_s} << true << QString();
    QTest::newRow("doctor of one screen") << QStringList{u"doctor"_s, u"Lotto"_s} << false << u"every results screen"_s;
    // This row and the next hold the rule from both sides: no screen and two screens give the same
    // error.
    QTest::newRow("show without a screen") << QStringList{u"show"_s} << false << u"one screen"_s;
    QTest::newRow("two screens") << QStringList{u"show"_s, u"A"_s, u"B"_s} << false << u"one screen"_s;
    QTest::newRow("unknown command") << QStringList{u"draw"_s} << false << u"unknown command"_s;
    QTest::newRow("unknown option") << QStringList{u"--fast"_s} << false << u"unknown option"_s;
    // The path "/x" is what makes this fail; values() shows that a bare "/" at the end is
    // accepted.
    QTest::newRow("URL with a path") << QStringList{u"show"_s, u"Lotto"_s, u"--florida-url"_s, u"http://127.0.0.1:1/x"_s}
                                     << false << u"bad URL"_s;
    QTest::newRow("URL of another scheme") << QStringList{u"--illinois-url"_s, u"ftp://127.0.0.1"_s} << false
                                           << u"bad URL"_s;
    QTest::newRow("URL missing") << QStringList{u"--illinois-url"_s} << false << u"needs a URL"_s;
    // Here the value follows "=" within the same argument, so this form must reach the URL check
    // too.
    QTest::newRow("not a URL") << QStringList{u"--florida-url=::"_s} << false << u"bad URL"_s;
    QTest::newRow("zero timeout") << QStringList{u"--timeout"_s, u"0"_s} << false << u"--timeout"_s;
    // A port has 16 bits, so 65535 is the largest and 70000 must be refused.
    QTest::newRow("port out of range") << QStringList{u"serve-sample"_s, u"--port"_s, u"70000"_s} << false
                                       << u"--port"_s;
    QTest::newRow("push broker of another scheme") << QStringList{u"--push-broker"_s, u"http://127.0.0.1"_s} << false
                                                   << u"--push-broker"_s;
}

void tst_CommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, ok);
    QFETCH(QString, errorPart);
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    QCOMPARE(parsed.commandLine.has_value(), ok);
    if (!ok)
        QVERIFY2(parsed.error.contains(errorPart), qPrintable(parsed.error));
}

void tst_CommandLine::values()
{
    // Mixes both ways of giving a value, after "=" and as the next argument, in one call.
    const ParsedCommandLine parsed = parseCommandLine(
        {u"show"_s, u"Lotto"_s, u"--florida-url=https://127.0.0.1:8443/"_s, u"--timeout"_s, u"2.5"_s, u"--settings"_s,
         u"s.ini"_s, u"--push-broker"_s, u"mqtts://127.0.0.1:8883"_s});
    // Ends the test when the arguments were refused, since the next line reads through the
    // optional.
    QVERIFY(parsed.commandLine);
    const CommandLine &options = *parsed.commandLine;
    QCOMPARE(options.mode, CommandLine::Mode::Show);
    QCOMPARE(options.screen, u"Lotto"_s);
    // The argument ended in "/" and the expected address does not: the parser has to drop it,
    // because QUrl treats the two as different.
    QCOMPARE(options.floridaUrl, QUrl(u"https://127.0.0.1:8443"_s));
    QCOMPARE(options.timeoutSeconds, 2.5);
    QCOMPARE(options.settingsFile, u"s.ini"_s);
    QCOMPARE(options.pushBroker.port(), 8883);
    // An option that was not given must keep its default; the --dark case below covers the
    // opposite.
    QVERIFY(!options.dark);

    const ParsedCommandLine doctor = parseCommandLine({u"doctor"_s, u"--illinois-url"_s, u"http://127.0.0.1:9"_s});
    QVERIFY(doctor.commandLine);
    QCOMPARE(doctor.commandLine->mode, CommandLine::Mode::Doctor);
    QCOMPARE(doctor.commandLine->illinoisUrl, QUrl(u"http://127.0.0.1:9"_s));
    const ParsedCommandLine dark = parseCommandLine({u"--dark"_s});
    QVERIFY(dark.commandLine && dark.commandLine->dark);
    const ParsedCommandLine dated = parseCommandLine({u"serve-sample"_s, u"--sample-date=2026-12-23"_s});
    QVERIFY(dated.commandLine);
    QCOMPARE(dated.commandLine->sampleDate, QDate(2026, 12, 23));
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
