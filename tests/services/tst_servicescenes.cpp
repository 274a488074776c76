/*
 * Builds the app's own scene registry and checks which component types the screens are made of.
 * With service clients, the checked screens carry the push controller, and the main menu and
 * results screens a banner too; without them, the main menu keeps just its panels. Components are
 * made straight from their factories and no scene is loaded, so this covers the make-up of the
 * screens and not their behaviour.
 */
#include "component.h"
#include "houseadclient.h"
#include "pushclient.h"
#include "sceneregistry.h"
#include "scenefamilies.h"
#include "testplatform.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

/** Which screens carry the panels, the push subscription and the banner. */
class tst_ServiceScenes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data();
    void placement();
    void withoutClientsOnlyThePanels();
};

namespace {

// Each component is a temporary that is destroyed as soon as its name has been read, so none of
// them sees a frame.
QStringList componentTypes(const SceneDefinition &scene, Platform &platform)
{
    QStringList types;
    for (const ComponentFactory &factory : scene.components)
        types.append(factory(platform)->typeName());
    return types;
}

} // namespace

void tst_ServiceScenes::placement_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("panels");
    QTest::addColumn<bool>("banner");

    QTest::newRow("start-up splash: push only") << u"StartUp"_s << false << false;
    QTest::newRow("main menu: everything") << u"MainMenu"_s << true << true;
    // The rows follow the app's own list, so a results screen added there is tested without a
    // change here.
    for (const QString &name : resultsScreenNames())
        QTest::newRow(qPrintable(name + u": push and banner"_s)) << name << false << true;
}

void tst_ServiceScenes::placement()
{
    QFETCH(QString, screen);
    QFETCH(bool, panels);
    QFETCH(bool, banner);

    TestPlatform test;
    PushClient push;
    HouseAdClient ads(test.network, QUrl());
    // The clients are declared before the registry and so are still alive whenever one of its
    // factories runs.
    const ServiceClients services{push, ads};
    const SceneRegistry registry = buildSceneRegistry(&services);
    const SceneDefinition *scene = registry.find(screen);
    QVERIFY(scene);
    const QStringList types = componentTypes(*scene, test.platform);
    // Counts instead of asking contains(), so that a component placed twice fails too.
    QCOMPARE(types.count(u"FirstOpenPanel"_s), panels ? 1 : 0);
    QCOMPARE(types.count(u"RateUsManager"_s), panels ? 1 : 0);
    QCOMPARE(types.count(u"FirebaseNotificationController"_s), 1);
    QCOMPARE(types.count(u"Banner"_s), banner ? 1 : 0);
}

void tst_ServiceScenes::withoutClientsOnlyThePanels()
{
    TestPlatform test;
    const SceneRegistry registry = buildSceneRegistry();
    const QStringList types = componentTypes(*registry.find(u"MainMenu"_s), test.platform);
    QVERIFY(types.contains(u"FirstOpenPanel"_s));
    QVERIFY(types.contains(u"RateUsManager"_s));
    QVERIFY(!types.contains(u"FirebaseNotificationController"_s));
    QVERIFY(!types.contains(u"Banner"_s));
}

QTEST_GUILESS_MAIN(tst_ServiceScenes)
#include "tst_servicescenes.moc"
