#include "houseadclient.h"
#include "runtime.h"
#include "testserver.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LotteryPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList messages;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        messages.append(message);
}

} // namespace

/** The banner strip of the window, over the screens, as the ad client fills it. */
class tst_WindowBanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheBottomAdOverEveryScreen();
};

void tst_WindowBanner::showsTheBottomAdOverEveryScreen()
{
    TestServer server;
    server.route("/ads/banner"_ba, {200, R"({"text":"House ad","link":"https://example.org/"})"_ba, "application/json"_ba});
    QVERIFY(server.listen());
    QNetworkAccessManager network;
    HouseAdClient ads(network, server.baseUrl());
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QQuickWindow window;
    window.resize(412, 915);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    messages.clear();
    const auto previous = qInstallMessageHandler(collect);
    const WindowBanner banner(engine, ads, window.contentItem());
    QQuickItem screen(window.contentItem());
    screen.setSize(window.size());
    QCoreApplication::processEvents();
    QQuickItem *item = banner.item();
    QVERIFY2(item, qPrintable(banner.errors().join(u'\n')));
    // No ad yet: the strip is hidden.
    QVERIFY(!item->isVisible());

    ads.initialize(u"app"_s);
    ads.loadAd(ads.createBannerView(u"unit"_s, AdSize::SmartBanner, AdPosition::Bottom), AdRequest());
    QTRY_VERIFY(item->isVisible());
    QCOMPARE(item->property("text").toString(), u"House ad"_s);
    QCOMPARE(item->property("link").toUrl(), QUrl(u"https://example.org/"_s));
    // At the bottom, across the window, over the screen that came after it.
    QCOMPARE(item->width(), qreal(window.width()));
    QCOMPARE(item->y() + item->height(), qreal(window.height()));
    QVERIFY(item->height() > 0);
    QVERIFY(item->z() > screen.z());

    // The next screen's view replaces it; until its ad arrives the strip is empty.
    server.route("/ads/banner"_ba, {500, "no"_ba});
    ads.loadAd(ads.createBannerView(u"unit"_s, AdSize::SmartBanner, AdPosition::Bottom), AdRequest());
    QVERIFY(!item->isVisible());
    QTRY_VERIFY(!ads.isLoading());
    QVERIFY(!item->isVisible());
    qInstallMessageHandler(previous);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
}

QTEST_MAIN(tst_WindowBanner)
#include "tst_windowbanner.moc"
