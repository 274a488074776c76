/*
 * Runs SiteDoctor against local web servers and checks its verdict on the results screens: sound
 * pages pass, while a changed page, an error status or a refused connection is reported with the
 * page where reading stopped. These tests start a server, point both site addresses of a
 * CommandLine at it, build an AppRuntime from that and give the runtime to a SiteDoctor. The last
 * two table-driven tests call the text helpers networkFailureKind and failedStep directly and need
 * no server. Page contents are generated for one fixed day, so the outcome does not shift with the
 * calendar.
 */
#include "doctor.h"
#include "runtime.h"
#include "samplepages.h"
#include "samplesite.h"
#include "sceneregistry.h"
#include "testserver.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be named in the program, or the linker may drop it and its
// QML types cannot be found at run time.
Q_IMPORT_QML_PLUGIN(LotteryPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

// Shared by the sample pages and the sample site. The golden log in debugLogUntouched is compared
// with a run on pages of this day, so the day and the golden file have to move together.
const QDate today(2026, 12, 23);

/** The sample site's page of @p path, as a real site would serve it on the test's day. */
QByteArray samplePage(const QByteArray &path)
{
    // The search range runs from 61 days back to yesterday: for 23 December 2026 that is 23
    // October to 22 December.
    const QDate from = today.addDays(-61);
    const QDate to = today.addDays(-1);
    if (path == "/dbg/results/powerball")
        return SamplePages::powerballPage(today).toUtf8();
    if (path == "/dbg/results/megamillions")
        return SamplePages::megaMillionsPage(today).toUtf8();
    if (path == "/lotto")
        return SamplePages::lottoPage(today).toUtf8();
    if (path == "/fantasy5")
        return SamplePages::fantasy5Page(today).toUtf8();
    if (path == "/pick3")
        return SamplePages::pickPage(3, today).toUtf8();
    // The three /search/ paths are keys of this test only. The site has a single search address
    // for all games, and brokenPage serves the right body under it.
    if (path == "/search/LOTTO")
        return SamplePages::rangeSearchPage(u"LOTTO"_s, from, to, today).toUtf8();
    if (path == "/search/PICK3")
        return SamplePages::rangeSearchPage(u"PICK3"_s, from, to, today).toUtf8();
    if (path == "/search/FANTASY5")
        return SamplePages::rangeSearchPage(u"FANTASY5"_s, from, to, today).toUtf8();
    // An unlisted path gives an empty body, not an error, so a page added to brokenPage needs a
    // branch here as well.
    return {};
}

/** A runtime whose two sites are @p florida and @p illinois, settings kept in @p settings. */
CommandLine sitesAt(const QUrl &florida, const QUrl &illinois, const QTemporaryDir &settings)
{
    CommandLine options;
    options.mode = CommandLine::Mode::Doctor;
    options.floridaUrl = florida;
    options.illinoisUrl = illinois;
    // Only the path is kept, so the caller's temporary directory has to outlive the runtime made
    // from these options.
    options.settingsFile = settings.filePath(u"settings.ini"_s);
    options.timeoutSeconds = 30;
    return options;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// its namesake, which then runs once per row.
class tst_Doctor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sampleSiteIsOk();
    void brokenPage_data();
    void brokenPage();
    void refusedSite();
    void debugLogUntouched();
    void failureKind_data();
    void failureKind();
    void step_data();
    void step();
};

void tst_Doctor::initTestCase()
{
    // Dates and amounts are formatted by locale and time zone, so both are pinned before a runtime
    // exists. Otherwise the results could depend on the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    qputenv("TZ", "UTC");
}

void tst_Doctor::sampleSiteIsOk()
{
    SampleSite site(today);
    QVERIFY(site.listen());
    // Locals are destroyed in reverse order: the doctor goes first, then the runtime, then the
    // clock, settings directory and site handed to it. Keep this order of declaration.
    QTemporaryDir settings;
    SteadyClock clock;
    AppRuntime runtime(sitesAt(site.baseUrl(), site.baseUrl(), settings), clock);
    SiteDoctor doctor(runtime, 30);
    const QStringList screens = resultsScreenNames();
    // The loop below would pass on an empty list, so the number of screens is pinned first. A new
    // results screen has to raise it.
    QCOMPARE(screens.size(), 10);
    for (const QString &screen : screens) {
        const ScreenCheck check = doctor.check(screen);
        QVERIFY2(check.ok(), qPrintable(checkText(check)));
        // The multi-state screens read one page, the Florida screens the game page and the search.
        const bool multiState = screen == "PowerBall"_L1 || screen == "MegaMillionsResults"_L1;
        QCOMPARE(check.pages.size(), multiState ? 1 : 2);
        // The address is filled in for a failed check, where it names the page at which reading
        // stopped; a passed check leaves it empty.
        QVERIFY(check.url.isEmpty());
    }
}

// A row spoils one page in one of two ways. Either the marker is replaced and the status stays
// 200, which should give a read failure naming the step and marker, or the marker is empty and the
// page answers with an error status, where no reading step is involved and both expectations are
// empty.
void tst_Doctor::brokenPage_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expectedOutcome");
    QTest::addColumn<QString>("expectedStep");
    QTest::addColumn<QString>("expectedMarker");

    QTest::newRow("Powerball jackpot lacks its end marker")
        << u"PowerBall"_s << QByteArray("/dbg/results/powerball") << QByteArray("</strong>")
        << QByteArray("</b>") << 200 << u"read failure"_s << u"CutBefore"_s << u"</strong>"_s;
    QTest::newRow("Pick 3 draw time lacks its end marker")
        << u"Pick3"_s << QByteArray("/pick3") << QByteArray("</h2>") << QByteArray("</h3>") << 200
        << u"read failure"_s << u"CutBefore"_s << u"</h2>"_s;
    // Only the closing link tag is dropped. The surrounding tags are still there, but the
    // three-tag marker no longer matches as a whole, so the cut must fail on exactly that marker.
    QTest::newRow("Lotto search rows lack their date cell end")
        << u"Lotto"_s << QByteArray("/search/LOTTO") << QByteArray("</div></a></td>")
        << QByteArray("</div></td>") << 200 << u"read failure"_s << u"CutBefore"_s << u"</div></a></td>"_s;
    QTest::newRow("Fantasy 5 page answers 500")
        << u"Fantasy5"_s << QByteArray("/fantasy5") << QByteArray() << QByteArray() << 500
        << u"error status"_s << QString() << QString();
    QTest::newRow("Pick 3 search answers 404")
        << u"Pick3"_s << QByteArray("/search/PICK3") << QByteArray() << QByteArray() << 404
        << u"error status"_s << QString() << QString();
}

void tst_Doctor::brokenPage()
{
    QFETCH(QString, screen);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, marker);
    QFETCH(QByteArray, replacement);
    QFETCH(int, status);
    QFETCH(QString, expectedOutcome);
    QFETCH(QString, expectedStep);
    QFETCH(QString, expectedMarker);

    // Every page the screen reads as the sample site has it, one of them changed.
    TestServer server;
    const QList<QByteArray> paths { "/dbg/results/powerball", "/lotto", "/fantasy5", "/pick3",
        "/search/LOTTO", "/search/PICK3", "/search/FANTASY5" };
    for (const QByteArray &each : paths) {
        QByteArray body = samplePage(each);
        int answer = 200;
        if (each == path) {
            if (!marker.isEmpty()) {
                // With a marker that the sample page lacks, replace would change nothing and the
                // row would test a sound page. When it is present, replace changes all its
                // occurrences.
                QVERIFY2(body.contains(marker), marker.constData());
                body.replace(marker, replacement);
            }
            // Rows with an error status have no marker, so their body stays sound and the status
            // alone has to fail the check.
            answer = status;
        }
        // Three search bodies compete for one address, so only the one whose key ends in the
        // upper-case screen name is routed. For Pick3 that is /search/PICK3, and the LOTTO and
        // FANTASY5 bodies are left out; for PowerBall none matches and no search route exists.
        const QByteArray served
            = each.startsWith("/search/") ? QByteArray("/site/winningNumberSearch") : each;
        if (!each.startsWith("/search/") || each.endsWith(screen.toUpper().toLatin1()))
            server.route(served, { answer, body });
    }
    QVERIFY(server.listen());

    QTemporaryDir settings;
    SteadyClock clock;
    AppRuntime runtime(sitesAt(server.baseUrl(), server.baseUrl(), settings), clock);
    SiteDoctor doctor(runtime, 30);
    const ScreenCheck check = doctor.check(screen);

    const QJsonObject json = checkJson(check);
    QVERIFY(!check.ok());
    QCOMPARE(json.value("screen"_L1).toString(), screen);
    QCOMPARE(json.value("outcome"_L1).toString(), expectedOutcome);
    // The doctor reports the address it really asked for, so a /search/ key is mapped to the
    // served path in the same way as above.
    const QByteArray stoppedAt = path.startsWith("/search/") ? QByteArray("/site/winningNumberSearch") : path;
    QCOMPARE(check.url.path().toLatin1(), stoppedAt);
    QCOMPARE(check.step, expectedStep);
    QCOMPARE(check.marker, expectedMarker);
    // A page that arrived with 200 but could not be read reports status 0. For the other rows the
    // 500 or 404 is passed on unchanged.
    QCOMPARE(check.status, status == 200 ? 0 : status);
    if (!expectedMarker.isEmpty())
        QVERIFY2(checkText(check).contains(u"\"%1\""_s.arg(expectedMarker)), qPrintable(checkText(check)));

    // The other screens of the same site are not blamed: Powerball reads through on this server.
    if (screen != "PowerBall"_L1)
        QVERIFY2(doctor.check(u"PowerBall"_s).ok(), "PowerBall");
}

void tst_Doctor::refusedSite()
{
    // The inner block starts a server to obtain a local port and destroys it again. Its address
    // stays well formed but nobody listens there, so connecting is refused at once instead of
    // timing out.
    QUrl refused;
    {
        TestServer gone;
        QVERIFY(gone.listen());
        refused = gone.baseUrl();
    }
    QTemporaryDir settings;
    SteadyClock clock;
    AppRuntime runtime(sitesAt(refused, refused, settings), clock);
    SiteDoctor doctor(runtime, 30);
    const ScreenCheck check = doctor.check(u"Cash4Life"_s);
    QCOMPARE(check.outcome, ScreenCheck::Outcome::NetworkError);
    QCOMPARE(check.reason, u"refused"_s);
    // The path is that of the first page requested, and no page is listed as read because none
    // arrived.
    QCOMPARE(check.url.path(), u"/cash4Life"_s);
    QVERIFY(check.pages.isEmpty());
    QVERIFY2(checkText(check).contains("network error: refused"_L1), qPrintable(checkText(check)));
}

void tst_Doctor::debugLogUntouched()
{
    // A checked screen writes exactly what it writes when shown: the doctor adds nothing.
    QFile golden(QStringLiteral(LOTTERY_TEST_DATA_DIR "/golden/Lotto.json"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    const QJsonArray expected = QJsonDocument::fromJson(golden.readAll()).object().value("log"_L1).toArray();
    // A missing key or unreadable JSON would also give an empty array, and two empty logs would
    // compare equal.
    QVERIFY(!expected.isEmpty());

    SampleSite site(today);
    QVERIFY(site.listen());
    QTemporaryDir settings;
    SteadyClock clock;
    AppRuntime runtime(sitesAt(site.baseUrl(), site.baseUrl(), settings), clock);
    // Capturing has to be on before the check starts, or the lines the screen writes while loading
    // would be missing.
    runtime.platform().log().setCapturing(true);
    {
        // The doctor is destroyed before the log is read, so anything it wrote at the end of its
        // life would show up as a difference too.
        SiteDoctor doctor(runtime, 30);
        QVERIFY(doctor.check(u"Lotto"_s).ok());
    }
    QCOMPARE(QJsonArray::fromStringList(runtime.platform().log().lines()), expected);
}

void tst_Doctor::failureKind_data()
{
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<int>("error");
    QTest::addColumn<QUrl>("reached");
    QTest::addColumn<QString>("kind");

    const QUrl same(u"https://www.flalottery.com/lotto"_s);
    QTest::newRow("refused") << u"Connection refused"_s << int(QNetworkReply::ConnectionRefusedError) << same
                             << u"refused"_s;
    // The error code alone does not decide the kind: three rows carry OperationCanceledError. The
    // text separates them, with "body larger than 33554432 bytes" giving "body too large" and the
    // other two giving "time-out".
    QTest::newRow("engine's deadline") << u"no complete response within 60000 ms"_s
                                       << int(QNetworkReply::OperationCanceledError) << same << u"time-out"_s;
    QTest::newRow("idle transfer") << u"Operation canceled"_s << int(QNetworkReply::OperationCanceledError)
                                   << same << u"time-out"_s;
    QTest::newRow("body cap") << u"body larger than 33554432 bytes"_s
                              << int(QNetworkReply::OperationCanceledError) << same << u"body too large"_s;
    QTest::newRow("TLS handshake") << u"SSL handshake failed: The certificate is self-signed, and untrusted"_s
                                   << int(QNetworkReply::SslHandshakeFailedError) << same << u"TLS"_s;
    // Both redirect rows have the same code and text, so the address reached has to decide. Here
    // the host differs and is named, although the scheme has dropped from https to http as well;
    // in the next row the host is the same and only the scheme is left to report.
    QTest::newRow("redirect to another host")
        << u"Insecure redirect"_s << int(QNetworkReply::InsecureRedirectError)
        << QUrl(u"http://elsewhere.example/lotto"_s) << u"redirect to another host (elsewhere.example)"_s;
    QTest::newRow("redirect to plain http, same host")
        << u"Insecure redirect"_s << int(QNetworkReply::InsecureRedirectError)
        << QUrl(u"http://www.flalottery.com/lotto"_s) << u"redirect to a less safe scheme"_s;
    QTest::newRow("unknown host") << u"Host www.flalottery.com not found"_s
                                  << int(QNetworkReply::HostNotFoundError) << same << u"host not found"_s;
    // An error with no kind of its own falls back to the general wording.
    QTest::newRow("something else") << u"Protocol failure"_s << int(QNetworkReply::ProtocolFailure) << same
                                    << u"network error"_s;
}

void tst_Doctor::failureKind()
{
    QFETCH(QString, errorText);
    QFETCH(int, error);
    QFETCH(QUrl, reached);
    QFETCH(QString, kind);
    // The requested address is the same for all rows, so a redirect shows only in the address
    // reached. The error code travels through the table as an int and is turned back into the enum
    // here.
    QCOMPARE(networkFailureKind(errorText, QNetworkReply::NetworkError(error),
                 QUrl(u"https://www.flalottery.com/lotto"_s), reached),
        kind);
}

void tst_Doctor::step_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("marker");

    QTest::newRow("end marker") << u"CutBefore \"</h>\": end marker missing"_s << u"CutBefore"_s << u"</h>"_s;
    // The step is the first word and the marker is the quoted part. The advance, start and length
    // that follow are details and must not end up in either.
    QTest::newRow("start out of range")
        << u"SkipPast \"draw-result-3\" (advance 13): start 12 outside the working string of 5 units"_s
        << u"SkipPast"_s << u"draw-result-3"_s;
    // The marker contains quotes itself. Stopping at the first quote after the opening one would
    // give only <a href= instead of the whole tag.
    QTest::newRow("marker with quotes")
        << u"CutBefore \"<a href=\"x\">\": end marker missing"_s << u"CutBefore"_s << u"<a href=\"x\">"_s;
    // A failure that names no cursor step gives two empty strings, not a guess from its words.
    QTest::newRow("not a cursor step") << u"text does not read as a date"_s << QString() << QString();
}

void tst_Doctor::step()
{
    QFETCH(QString, failure);
    QFETCH(QString, step);
    QFETCH(QString, marker);
    const auto [foundStep, foundMarker] = failedStep(failure);
    QCOMPARE(foundStep, step);
    QCOMPARE(foundMarker, marker);
}

// The generated moc code is included below because the class with Q_OBJECT is declared in a source
// file, not in a header.
QTEST_MAIN(tst_Doctor)
#include "tst_doctor.moc"
