/*
 * Tests the Banner component against a client that only records its calls, and HouseAdClient over
 * HTTP against scripted servers and the demo server. A banner load is checked from three sides:
 * what the client shows, how often it reports a change, and which requests reach the server. A
 * message handler installed around each test collects everything written through Qt's logging, so
 * that a failed load can be shown to stay silent.
 */
#include "banner.h"
#include "buildsettings.h"
#include "houseadclient.h"
#include "houseadserver.h"
#include "testplatform.h"
#include "testserver.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

/** Every message Qt or the app writes while a test runs, whatever its category. */
QStringList messages;

// A message handler is a plain function without state of its own, so the list it fills is global
// to the file. The type is dropped, so a debug line counts as much as a warning, and nothing is
// passed on to the previous handler.
void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages.append(message);
}

/** An advertising client that records what is asked of it. */
class RecordingAdClient final : public AdClient
{
public:
    void initialize(const QString &appId) override { calls.append(u"initialize "_s + appId); }
    BannerViewId createBannerView(const QString &unitId, AdSize size, AdPosition position) override
    {
        // One arg() call with several values replaces all markers in a single pass, so a percent
        // sign in the unit id would not be taken for a marker.
        calls.append(u"create %1 %2 %3"_s.arg(unitId, size == AdSize::SmartBanner ? u"smart"_s : u"other"_s,
                                             position == AdPosition::Bottom ? u"bottom"_s : u"top"_s));
        // Ids start at 1, so "load 2" in the record means the second view created.
        return ++views;
    }
    void loadAd(BannerViewId view, const AdRequest &request) override
    {
        // An empty request is written out as a word, so that the expected calls can state that no
        // keywords were sent.
        calls.append(u"load %1 %2"_s.arg(view).arg(request.keywords.isEmpty() ? u"empty"_s : request.keywords.join(u',')));
    }

    QStringList calls;
    BannerViewId views = 0;
};

QByteArray png()
{
    QImage image(4, 4, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before it is encoded.
    image.fill(Qt::red);
    QByteArray bytes;
    // The buffer writes straight into bytes, which must therefore outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QByteArray bannerPath = "/ads/banner"_ba;
// The ids are those that load() passes in, and a smart banner is sent as size=smart. Tests compare
// the whole target, so the order of the parameters counts too.
const QByteArray bannerRequest = "/ads/banner?app=app-1&unit=unit-1&size=smart"_ba;

} // namespace

class tst_Banner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before each test and each data row, and cleanup() after it, also when the
    // test has failed.
    void init();
    void cleanup();
    void componentLoadsOneBannerOnItsFirstFrame();
    void houseAd_data();
    void houseAd();
    void refusedServerLeavesNoTrace();
    void noServerLoadsNothing();
    void aNewViewReplacesTheOldOne();
    void demoServerServesAHouseAd();

private:
    /** Creates a bottom view and loads it; waits until the load has ended. */
    void load(HouseAdClient &client);

    // The handler that was active before init(), kept so that cleanup() can put it back.
    QtMessageHandler m_previous = nullptr;
    // Shared by the tests. Each client is local to its test and so ends before this does.
    QNetworkAccessManager m_network;
};

void tst_Banner::init()
{
    // Emptied first, so that messages of an earlier test or data row are not held against this
    // one.
    messages.clear();
    m_previous = qInstallMessageHandler(collect);
}

void tst_Banner::cleanup()
{
    qInstallMessageHandler(m_previous);
}

// Runs the calls in the order the component makes them: initialize, create a view, load it. If the
// load does not end in time, the macro returns from this helper alone and the test goes on to its
// own checks.
void tst_Banner::load(HouseAdClient &client)
{
    client.initialize(u"app-1"_s);
    client.loadAd(client.createBannerView(u"unit-1"_s, AdSize::SmartBanner, AdPosition::Bottom), AdRequest());
    QTRY_VERIFY(!client.isLoading());
}

void tst_Banner::componentLoadsOneBannerOnItsFirstFrame()
{
    TestPlatform test;
    RecordingAdClient ads;
    // The factory hands the recording client to the component in place of a real one, so each call
    // can be compared as text.
    test.registry.add({u"Menu"_s, {}, {[&ads](Platform &platform) {
                           return std::make_unique<Tovanmark_Quellridge::Banner>(platform, ads);
                       }}});
    test.scenes().load(u"Menu"_s);
    // Loading the scene alone must not touch the client; the work belongs to the first frame.
    QVERIFY(ads.calls.isEmpty());
    // A cast to a reference throws when the component has another type, where a pointer cast would
    // give null.
    auto &banner = dynamic_cast<Tovanmark_Quellridge::Banner &>(*test.scenes().components().front());
    QCOMPARE(banner.AppID, QString::fromUtf8(BuildSettings::adAppId));
    QCOMPARE(banner.BannerID, QString::fromUtf8(BuildSettings::adBannerId));

    // The second frame is there to show that it adds nothing: the expected list has one set of
    // three calls for both frames.
    test.frame();
    test.frame();
    // The ids are copied out because banner belongs to the scene that the next load replaces.
    const QString app = banner.AppID;
    const QString unit = banner.BannerID;
    // Each first frame starts the client again and loads one more view.
    test.scenes().load(u"Menu"_s);
    test.frame();
    QCOMPARE(ads.calls, (QStringList{u"initialize "_s + app, u"create %1 smart bottom"_s.arg(unit), u"load 1 empty"_s,
                                     u"initialize "_s + app, u"create %1 smart bottom"_s.arg(unit), u"load 2 empty"_s}));
    QVERIFY(test.platform.log().lines().isEmpty());
}

// An empty text stands for "no ad expected", and houseAd() then checks for silence in place of
// content. The image column is what the server answers for /ads/house.png, whether or not the ad
// names a picture.
void tst_Banner::houseAd_data()
{
    QTest::addColumn<TestServer::Response>("answer");
    QTest::addColumn<TestServer::Response>("image");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("withImage");

    const auto json = [](const QByteArray &body, int status = 200) {
        return TestServer::Response{status, body, "application/json"_ba};
    };
    const TestServer::Response noImage{404, "not found"_ba};
    const TestServer::Response picture{200, png(), "image/png"_ba};

    // The spaces around the text are trimmed: " Play for fun " is shown as "Play for fun".
    QTest::newRow("text and link") << json(R"j({"text":" Play for fun ","link":"https://example.org/help"})j"_ba) << noImage
                                   << u"Play for fun"_s << u"https://example.org/help"_s << false;
    QTest::newRow("text, link and image")
        << json(R"j({"text":"Jackpot","link":"https://example.org/","image":"/ads/house.png"})j"_ba) << picture
        << u"Jackpot"_s << u"https://example.org/"_s << true;
    // The server's port is not known yet when the rows are built, so SERVER holds its place until
    // houseAd() puts in the base address.
    QTest::newRow("a relative link is on the ad server") << json(R"j({"text":"Ours","link":"/promo"})j"_ba) << noImage
                                                         << u"Ours"_s << u"SERVER/promo"_s << false;

    // A banner that fails to load leaves no trace.
    QTest::newRow("error status") << json(R"j({"text":"x","link":"https://example.org/"})j"_ba, 500) << noImage
                                  << QString() << QString() << false;
    // The status is 200 and the content type claims JSON, so it is the body itself that has to be
    // rejected.
    QTest::newRow("not JSON") << json("<html>no ads</html>"_ba) << noImage << QString() << QString() << false;
    // Two spaces trim down to nothing, which counts as having no text.
    QTest::newRow("no text") << json(R"j({"text":"  ","link":"https://example.org/"})j"_ba) << noImage << QString()
                             << QString() << false;
    QTest::newRow("no link") << json(R"j({"text":"Jackpot"})j"_ba) << noImage << QString() << QString() << false;
    // The address is well formed but its scheme is not a web one, and the ad is dropped just as if
    // it had no link.
    QTest::newRow("link not on the web") << json(R"j({"text":"Jackpot","link":"javascript:alert(1)"})j"_ba) << noImage
                                         << QString() << QString() << false;
    // Text and link are good here, yet a picture that is named but cannot be fetched drops the
    // whole ad.
    QTest::newRow("image missing") << json(R"j({"text":"Jackpot","link":"https://example.org/","image":"/ads/house.png"})j"_ba)
                                   << noImage << QString() << QString() << false;
    // The picture arrives with status 200 and an image type, so the failure comes from decoding
    // its bytes.
    QTest::newRow("image that does not decode")
        << json(R"j({"text":"Jackpot","link":"https://example.org/","image":"/ads/house.png"})j"_ba)
        << TestServer::Response{200, "GIF89a broken"_ba, "image/gif"_ba} << QString() << QString() << false;
    // The padding sits in a field of its own and the JSON is complete, with text and link, so
    // nothing but its size of over 100,000 bytes stands against it.
    QTest::newRow("answer too large")
        << json(R"j({"text":"Jackpot","link":"https://example.org/","pad":")j"_ba + QByteArray(100'000, 'x') + "\"}"_ba)
        << noImage << QString() << QString() << false;
    // The connection breaks off within 4000 spaces, after a good status has been announced.
    QTest::newRow("connection reset") << TestServer::Response{200, QByteArray(4000, ' '), "application/json"_ba, {},
                                                              TestServer::Behaviour::ResetMidBody}
                                      << noImage << QString() << QString() << false;
}

void tst_Banner::houseAd()
{
    QFETCH(TestServer::Response, answer);
    QFETCH(TestServer::Response, image);
    QFETCH(QString, text);
    QFETCH(QString, link);
    QFETCH(bool, withImage);

    TestServer server;
    server.route(bannerPath, answer);
    server.route("/ads/house.png"_ba, image);
    QVERIFY(server.listen());
    // The address is read after listen(), since the port is settled there.
    HouseAdClient client(m_network, server.baseUrl());
    int changes = 0;
    client.onShownChanged = [&changes](AdPosition position) {
        // A mismatch returns from the lambda only and leaves changes as it was, so the count below
        // would be off as well.
        QCOMPARE(position, AdPosition::Bottom);
        ++changes;
    };
    load(client);

    const std::optional<HouseAd> shown = client.shownAd(AdPosition::Bottom);
    // value(0) gives an empty array when no request came in, so that case fails as a comparison
    // and does not read past the end.
    QCOMPARE(server.requests().value(0), bannerRequest);
    if (text.isEmpty()) {
        // No ad, no change on the screen, no word in any log, and no second try.
        QVERIFY(!shown);
        QCOMPARE(changes, 0);
        // Only the banner requests are counted, because the rows with a broken picture also ask
        // for the image.
        QCOMPARE(server.requests().count(bannerRequest), 1);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
        return;
    }
    QVERIFY(shown);
    // One change even with a picture: the ad is announced once, when it is complete.
    QCOMPARE(changes, 1);
    QCOMPARE(shown->text, text);
    // replace() changes a string in place, so it works on a copy; a link without the placeholder
    // stays as it is.
    QCOMPARE(shown->link.toString(), QString(link).replace(u"SERVER"_s, server.baseUrl().toString()));
    // The picture is carried inside the URL as data, so showing it needs no further request.
    // Without a picture the URL is empty and so is its scheme.
    QCOMPARE(shown->image.scheme(), withImage ? u"data"_s : QString());
    if (withImage)
        QVERIFY(shown->image.toString().startsWith("data:image/png;base64,"_L1));
    // One request for the banner and, if the ad names a picture, one for that.
    QCOMPARE(server.requests().size(), withImage ? 2 : 1);
}

void tst_Banner::refusedServerLeavesNoTrace()
{
    // A server that listened for a moment yields a real loopback address. It is closed at the end
    // of the block, before the client loads, so the connection is refused.
    QUrl refused;
    {
        TestServer gone;
        QVERIFY(gone.listen());
        refused = gone.baseUrl();
    }
    HouseAdClient client(m_network, refused);
    bool changed = false;
    client.onShownChanged = [&changed](AdPosition) { changed = true; };
    load(client);
    QVERIFY(!client.shownAd(AdPosition::Bottom));
    QVERIFY(!changed);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
}

void tst_Banner::noServerLoadsNothing()
{
    // An empty address means there is no ad server. The load() helper is not used, because it
    // would wait for an end, while here isLoading() must be false right after the call.
    HouseAdClient client(m_network, QUrl());
    bool changed = false;
    client.onShownChanged = [&changed](AdPosition) { changed = true; };
    client.initialize(u"app-1"_s);
    client.loadAd(client.createBannerView(u"unit-1"_s, AdSize::SmartBanner, AdPosition::Bottom), AdRequest());
    QVERIFY(!client.isLoading());
    // Gives queued work a chance to run, so that a late change or message would still be noticed.
    QCoreApplication::processEvents();
    QVERIFY(!client.shownAd(AdPosition::Bottom));
    QVERIFY(!changed);
    QVERIFY(messages.isEmpty());
}

void tst_Banner::aNewViewReplacesTheOldOne()
{
    TestServer server;
    server.route(bannerPath, {200, R"j({"text":"First","link":"https://example.org/"})j"_ba, "application/json"_ba});
    QVERIFY(server.listen());
    HouseAdClient client(m_network, server.baseUrl());
    QList<AdPosition> changes;
    client.onShownChanged = [&changes](AdPosition position) { changes.append(position); };
    client.initialize(u"app-1"_s);
    const BannerViewId first = client.createBannerView(u"unit-1"_s, AdSize::SmartBanner, AdPosition::Bottom);
    client.loadAd(first, AdRequest());
    QTRY_VERIFY(client.shownAd(AdPosition::Bottom));

    // The next view at the bottom takes the old one's place at once: views do not pile up.
    server.route(bannerPath, {200, {}, "application/json"_ba, {}, TestServer::Behaviour::Stall});
    const BannerViewId second = client.createBannerView(u"unit-1"_s, AdSize::SmartBanner, AdPosition::Bottom);
    QCOMPARE(client.viewCount(), 1);
    QVERIFY(!client.shownAd(AdPosition::Bottom));
    // One change for the first ad appearing and one for it being taken away by the new view.
    QCOMPARE(changes, (QList<AdPosition>{AdPosition::Bottom, AdPosition::Bottom}));
    // The id of a replaced view loads nothing any more, so the server still has the single request
    // of the first load.
    client.loadAd(first, AdRequest());
    QCOMPARE(server.requests().size(), 1);

    // A load under way for a replaced view ends with it.
    client.loadAd(second, AdRequest());
    // The request must have reached the server before the view is replaced, or there would be no
    // connection to abandon.
    QTRY_COMPARE(server.requests().size(), 2);
    // The spy is connected before the third view is created, since that is the step that drops the
    // stalled connection.
    QSignalSpy abandoned(&server, &TestServer::connectionAbandoned);
    const BannerViewId third = client.createBannerView(u"unit-1"_s, AdSize::SmartBanner, AdPosition::Bottom);
    QVERIFY(abandoned.wait());
    QVERIFY(!client.isLoading());
    QCOMPARE(client.viewCount(), 1);
    // Ids are not reused, so an old id cannot reach the view that took its place.
    QVERIFY(third != second);

    // A view elsewhere stands beside the bottom one.
    (void)client.createBannerView(u"unit-2"_s, AdSize::SmartBanner, AdPosition::Top);
    // Views are kept one to a position: the third at the bottom and this one at the top.
    QCOMPARE(client.viewCount(), 2);
}

// Uses the real demo server in place of scripted answers, so its JSON, link and picture have to
// pass the same checks in the client as the rows of houseAd().
void tst_Banner::demoServerServesAHouseAd()
{
    HouseAdServer demo;
    QVERIFY(demo.listen());
    QCOMPARE(demo.baseUrl().host(), u"127.0.0.1"_s);
    HouseAdClient client(m_network, demo.baseUrl());
    load(client);
    const std::optional<HouseAd> shown = client.shownAd(AdPosition::Bottom);
    QVERIFY(shown);
    QVERIFY(!shown->text.isEmpty());
    QCOMPARE(shown->link.scheme(), u"https"_s);
    QVERIFY(shown->image.toString().startsWith("data:image/png;base64,"_L1));
}

// QImage encodes and decodes without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(tst_Banner)
#include "tst_banner.moc"
