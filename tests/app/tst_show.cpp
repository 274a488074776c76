/*
 * Starts the built app as a separate process and checks what a caller gets from it: exit code,
 * JSON on standard output, messages on standard error and saved screenshots. Sites are served from
 * the test process itself and passed to the app as options, and runApp keeps the event loop going
 * until the app ends. The tests cover the show and doctor commands and mistaken command lines.
 */
#include "samplesite.h"
#include "sceneregistry.h"
#include "testserver.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Result
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

/** Runs the app; the event loop keeps running meanwhile, so servers of this test answer. */
Result runApp(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A fixed locale keeps the output the same on all machines, and the offscreen platform lets
    // the app run without a display.
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    process.setProcessEnvironment(environment);
    // The spy is connected before the start, so even a process that ends at once is noticed.
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(QStringLiteral(LOTTERY_APP), arguments);
    // QSignalSpy::wait runs the event loop, whereas QProcess::waitForFinished would block it and
    // leave the app's requests to this process unanswered. The app has 60 seconds before it is
    // killed.
    if (!finished.wait(60'000))
        process.kill();
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

class tst_Show : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void golden_data();
    void golden();
    void networkErrorShowsLoading();
    void screenshot();
    void darkScreenshot();
    void doctor_data();
    void doctor();
    void commandLineErrors_data();
    void commandLineErrors();
};

void tst_Show::golden_data()
{
    QTest::addColumn<QString>("screen");
    // Every screen but the start-up screen, whose only act is a timed move to the menu.
    for (const QString &name : buildSceneRegistry().names()) {
        if (name != "StartUp"_L1)
            QTest::newRow(qPrintable(name)) << name;
    }
}

void tst_Show::golden()
{
    QFETCH(QString, screen);
    SampleSite site(QDate(2026, 12, 23));
    QVERIFY(site.listen());
    const QString base = site.baseUrl().toString();
    QTemporaryDir settings;
    const Result result = runApp({u"show"_s, screen, u"--json"_s, u"--illinois-url"_s, base, u"--florida-url"_s, base,
                                  u"--settings"_s, settings.filePath(u"settings.ini"_s)});
    QVERIFY2(result.exitCode == 0, result.err.constData());

    const QString goldenPath = QStringLiteral(LOTTERY_GOLDEN_DIR "/") + screen + u".json"_s;
    QFile golden(goldenPath);
    // A golden file that cannot be opened counts as empty, so the output goes to the .fail file,
    // from which the golden file of a new screen can be made.
    const QByteArray expected = golden.open(QIODevice::ReadOnly) ? golden.readAll() : QByteArray();
    if (result.out != expected) {
        QFile fail(goldenPath + u".fail"_s);
        QVERIFY(fail.open(QIODevice::WriteOnly));
        fail.write(result.out);
        fail.close();
        // The diff is only a help for the reader, cut to 4000 bytes. Where the tool is not
        // installed it shows nothing, and QFAIL still reports the difference.
        QProcess diff;
        diff.start(u"diff"_s, {u"-u"_s, goldenPath, fail.fileName()});
        diff.waitForFinished();
        qWarning().noquote() << diff.readAllStandardOutput().left(4000);
        QFAIL(qPrintable(u"output differs from %1; see %1.fail"_s.arg(goldenPath)));
    }

    // The shape other tools rely on.
    const QJsonObject object = QJsonDocument::fromJson(result.out).object();
    // keys returns the names sorted, so it proves which keys exist but not their order. The
    // comparison of the raw bytes then checks that the screen's name comes first, followed by the
    // labels.
    QCOMPARE(object.keys(), (QStringList{u"labels"_s, u"log"_s, u"panels"_s, u"screen"_s}));
    QVERIFY(result.out.startsWith(QByteArray("{\"screen\":\"" + screen.toLatin1() + "\",\"labels\":")));
    QCOMPARE(object.value("screen"_L1).toString(), screen);
}

void tst_Show::networkErrorShowsLoading()
{
    QUrl refused;
    {
        TestServer gone;
        QVERIFY(gone.listen());
        refused = gone.baseUrl();
    }
    const Result result = runApp({u"show"_s, u"PowerBall"_s, u"--json"_s, u"--illinois-url"_s, refused.toString()});
    // An unreachable site is not a failed command: the screen is still printed, with the
    // placeholder text in place and one line in its log.
    QCOMPARE(result.exitCode, 0);
    const QJsonObject object = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(object.value("log"_L1).toArray(), QJsonArray{u"HATA! Tarih Çekilemedi"_s});
    QCOMPARE(object.value("labels"_L1).toObject().value("JackpotObj"_L1).toString(), u"Loading..."_s);
}

void tst_Show::screenshot()
{
    SampleSite site(QDate(2026, 12, 23));
    QVERIFY(site.listen());
    QTemporaryDir directory;
    const QString file = directory.filePath(u"powerball.png"_s);
    const Result result = runApp({u"show"_s, u"PowerBall"_s, u"--illinois-url"_s, site.baseUrl().toString(),
                                  u"--screenshot"_s, file});
    QVERIFY2(result.exitCode == 0, result.err.constData());
    const QImage image(file);
    QCOMPARE(image.size(), QSize(412, 915));
    // Drawn, not blank: the header alone has more than one colour.
    QSet<QRgb> colours;
    // Samples the row at height 40 in steps of 7 pixels, 59 points for a width of 412. A blank
    // image would give a single colour.
    for (int x = 0; x < image.width(); x += 7)
        colours.insert(image.pixel(x, 40));
    QVERIFY(colours.size() > 1);
}

void tst_Show::darkScreenshot()
{
    SampleSite site(QDate(2026, 12, 23));
    QVERIFY(site.listen());
    QTemporaryDir directory;
    // Both pictures differ only in the extra options. A failed run gives a null image, so for the
    // dark one the size comparison below fails.
    const auto shoot = [&](const QString &name, const QStringList &extra) {
        const QString file = directory.filePath(name);
        const Result result = runApp(QStringList{u"show"_s, u"Pick4"_s, u"--florida-url"_s, site.baseUrl().toString(),
                                                 u"--screenshot"_s, file}
                                     + extra);
        return result.exitCode == 0 ? QImage(file) : QImage();
    };
    const QImage light = shoot(u"light.png"_s, {});
    const QImage dark = shoot(u"dark.png"_s, {u"--dark"_s});
    QCOMPARE(dark.size(), QSize(412, 915));
    // The page background near the bottom edge: light in the one, dark in the other.
    const QColor lightBackground = light.pixelColor(4, light.height() - 4);
    const QColor darkBackground = dark.pixelColor(4, dark.height() - 4);
    // Lightness runs from 0 to 1. The wide gap between the two limits leaves room for changes of
    // shade without mixing up the themes.
    QVERIFY2(lightBackground.lightnessF() > 0.8, qPrintable(lightBackground.name()));
    QVERIFY2(darkBackground.lightnessF() < 0.2, qPrintable(darkBackground.name()));
}

void tst_Show::doctor_data()
{
    QTest::addColumn<bool>("sampleSite");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("sample site") << true << 0;
    // The command reports failed screens through its exit code as well, so a script need not read
    // the JSON.
    QTest::newRow("refused") << false << 1;
}

void tst_Show::doctor()
{
    QFETCH(bool, sampleSite);
    QFETCH(int, exitCode);
    SampleSite site(QDate(2026, 12, 23));
    QVERIFY(site.listen());
    QUrl base = site.baseUrl();
    // The sample site keeps running here, but the address is swapped for that of a server already
    // destroyed, so connections are refused.
    if (!sampleSite) {
        TestServer gone;
        QVERIFY(gone.listen());
        base = gone.baseUrl();
    }
    const Result result = runApp({u"doctor"_s, u"--json"_s, u"--illinois-url"_s, base.toString(), u"--florida-url"_s,
                                  base.toString()});
    QCOMPARE(result.exitCode, exitCode);
    const QJsonObject report = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(report.value("ok"_L1).toBool(), sampleSite);
    const QJsonArray screens = report.value("screens"_L1).toArray();
    // The report has an entry for each results screen even when all of them fail, so one failure
    // does not end the run.
    QCOMPARE(screens.size(), resultsScreenNames().size());
    for (const QJsonValue &screen : screens) {
        const QJsonObject check = screen.toObject();
        QCOMPARE(check.value("ok"_L1).toBool(), sampleSite);
        if (!sampleSite)
            QCOMPARE(check.value("reason"_L1).toString(), u"refused"_s);
    }
}

void tst_Show::commandLineErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("unknown screen") << QStringList{u"show"_s, u"Keno"_s} << QByteArray("unknown screen 'Keno'");
    QTest::newRow("bad URL") << QStringList{u"show"_s, u"PowerBall"_s, u"--illinois-url"_s, u"nonsense"_s}
                             << QByteArray("bad URL");
    QTest::newRow("unknown option") << QStringList{u"--colour"_s} << QByteArray("unknown option");
}

void tst_Show::commandLineErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    const Result result = runApp(arguments);
    QVERIFY(result.exitCode != 0);
    QVERIFY2(result.err.contains(message), result.err.constData());
    // Standard output stays empty on a mistaken command line, so a program reading the JSON does
    // not receive an error text in its place.
    QVERIFY(result.out.isEmpty());
}

// This process opens no window, and QImage can load files without a GUI application object; the
// app it starts sets up its own.
QTEST_GUILESS_MAIN(tst_Show)
#include "tst_show.moc"
