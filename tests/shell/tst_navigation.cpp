/*
 * Drives the components that change scenes or quit the app, on a TestPlatform whose clock moves
 * only by the seconds given to frame(), so delays are checked without waiting. init() registers a
 * small set of screens that carry just the navigation components. A test loads one, calls a
 * handler or presses back, runs frames, and then reads the current scene name, the number of quits
 * and menuCreations.
 */
#include "navigation.h"
#include "testplatform.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Lives outside the probes because they are destroyed with their scene. init() sets it back to 0,
// so counts do not leak between tests.
int menuCreations = 0;

/** Stands on the test's main menu to count its creations. */
class MenuProbe final : public Component
{
public:
    using Component::Component;
    void created() override { ++menuCreations; }
    [[nodiscard]] QString typeName() const override { return u"MenuProbe"_s; }
};

} // namespace

class tst_Navigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void startUpOpensTheMenuAfterOneAndAHalfSeconds();
    void menuHandlers_data();
    void menuHandlers();
    void backKeyOnAResultsScreenReturnsToTheMenu();
    void backControlOnAResultsScreenReturnsToTheMenu();
    void twoBackPressesOnTheMenuQuitOnce();
    void leavingTheMenuCancelsAPendingQuit();

private:
    std::unique_ptr<TestPlatform> m_test;
    // Relies on SceneManagerScript being the first component of the main menu; on another scene
    // the cast gives null. The pointer is good only while that menu is loaded, so tests ask for it
    // anew each time.
    SceneManagerScript *menu() const
    {
        return dynamic_cast<SceneManagerScript *>(m_test->scenes().components().front().get());
    }
};

void tst_Navigation::init()
{
    menuCreations = 0;
    m_test = std::make_unique<TestPlatform>();
    SceneRegistry &registry = m_test->registry;
    registry.add({u"StartUp"_s, {}, {componentFactory<FirstFirebaseController>()}});
    // SceneManagerScript has to stay first in this list, since menu() takes the front component.
    registry.add({u"MainMenu"_s,
                  {},
                  {componentFactory<SceneManagerScript>(), componentFactory<ExitAppScript>(), componentFactory<MenuProbe>()}});
    // These are the ten screens the menu handlers lead to. BackToHomeScene is the only component
    // on each, so the back control test can take the front one.
    for (const char *name : {"PowerBall", "MegaMillionsResults", "Lotto", "Cash4Life", "Fantasy5", "JackpotTriplePlay",
                             "Pick2", "Pick3", "Pick4", "Pick5"})
        registry.add({QString::fromLatin1(name), {}, {componentFactory<BackToHomeScene>()}});
}

void tst_Navigation::startUpOpensTheMenuAfterOneAndAHalfSeconds()
{
    m_test->scenes().load(u"StartUp"_s);
    m_test->frame(0);
    // The steps add up to 1.375 s after the next frame, still short of 1.5. They are sums of
    // powers of two, so floating point holds them exactly and the last step lands on 1.5 without
    // rounding.
    m_test->frame(1.25);
    m_test->frame(0.125);
    QCOMPARE(m_test->scenes().currentName(), u"StartUp"_s);
    m_test->frame(0.125); // 1.5 s after creation
    QCOMPARE(m_test->scenes().currentName(), u"MainMenu"_s);
    // Long enough for another start-up delay to pass three times over: a delay that fired again
    // would create a second menu.
    m_test->frame(5);
    QCOMPARE(menuCreations, 1);
}

void tst_Navigation::menuHandlers_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("screen");
    QTest::newRow("Powerball") << u"GotoPowerBall"_s << u"PowerBall"_s;
    QTest::newRow("Mega Millions") << u"GotoMegaMillions"_s << u"MegaMillionsResults"_s;
    QTest::newRow("Cash4Life") << u"GotoCash4Life"_s << u"Cash4Life"_s;
    QTest::newRow("Fantasy 5") << u"GotoFantasy5"_s << u"Fantasy5"_s;
    QTest::newRow("Jackpot Triple Play") << u"GotoJackpotTriplePlay"_s << u"JackpotTriplePlay"_s;
    QTest::newRow("Lotto") << u"GotoLotto"_s << u"Lotto"_s;
    QTest::newRow("Pick 2") << u"GotoPick2"_s << u"Pick2"_s;
    QTest::newRow("Pick 3") << u"GotoPick3"_s << u"Pick3"_s;
    QTest::newRow("Pick 4") << u"GotoPick4"_s << u"Pick4"_s;
    QTest::newRow("Pick 5") << u"GotoPick5"_s << u"Pick5"_s;
}

void tst_Navigation::menuHandlers()
{
    QFETCH(QString, handler);
    m_test->scenes().load(u"MainMenu"_s);
    // Buttons reach handlers by name, as the layout binds them.
    const auto &fields = menu()->fields();
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const ComponentField &f) { return f.name == handler; });
    QVERIFY(it != fields.end());
    {
        // The press leads to another scene, and fields and it may refer to the component that goes
        // with the old one, so neither is used after this block. The scene name is read once the
        // scope has closed.
        Dispatcher::Scope press(m_test->platform.dispatcher());
        std::get<std::function<void()>>(it->target)();
    }
    // QTEST fetches the expected value from the "screen" column itself, which is why there is no
    // QFETCH for it.
    QTEST(m_test->scenes().currentName(), "screen");
}

void tst_Navigation::backKeyOnAResultsScreenReturnsToTheMenu()
{
    m_test->scenes().load(u"MainMenu"_s);
    menu()->GotoLotto();
    QCOMPARE(m_test->scenes().currentName(), u"Lotto"_s);
    // Two frames without a press show that the results screen does not go back by itself.
    m_test->frame(0.016);
    m_test->frame(0.016);
    QCOMPARE(m_test->scenes().currentName(), u"Lotto"_s);
    // Only records the press; the component reacts to it in the next frame.
    m_test->platform.input().pressBack();
    m_test->frame(0.016);
    QCOMPARE(m_test->scenes().currentName(), u"MainMenu"_s);
    QCOMPARE(menuCreations, 2); // the menu is made anew
    QCOMPARE(m_test->quits, 0);
}

void tst_Navigation::backControlOnAResultsScreenReturnsToTheMenu()
{
    m_test->scenes().load(u"MainMenu"_s);
    menu()->GotoPick4();
    m_test->frame(0.016);
    QCOMPARE(m_test->scenes().currentName(), u"Pick4"_s);
    // The header's back control reaches the handler by name, as the layout binds it.
    const auto &fields = m_test->scenes().components().front()->fields();
    const auto it = std::find_if(fields.begin(), fields.end(), [](const ComponentField &f) { return f.name == "GoBack"_L1; });
    QVERIFY(it != fields.end());
    {
        Dispatcher::Scope press(m_test->platform.dispatcher());
        std::get<std::function<void()>>(it->target)();
    }
    QCOMPARE(m_test->scenes().currentName(), u"MainMenu"_s);
    QCOMPARE(menuCreations, 2);
    QCOMPARE(m_test->quits, 0);
}

void tst_Navigation::twoBackPressesOnTheMenuQuitOnce()
{
    m_test->scenes().load(u"MainMenu"_s);
    m_test->frame(0);
    m_test->platform.input().pressBack();
    m_test->frame(0.125); // t = 0.125: first press, quit due at 0.425
    m_test->platform.input().pressBack();
    m_test->frame(0.125); // t = 0.25: second press, due at 0.55
    m_test->frame(0.125);
    // t = 0.375, which is 0.05 s before the first quit is due.
    QCOMPARE(m_test->quits, 0);
    m_test->frame(0.0625); // t = 0.4375, past the first due time
    QCOMPARE(m_test->quits, 1);
    QVERIFY(m_test->system.hasQuit());
    // t = 1.4375, past the second due time of 0.55 as well, so both delayed calls have had their
    // turn.
    m_test->frame(1);
    QCOMPARE(m_test->quits, 1); // the second call finds the app quitting already
}

void tst_Navigation::leavingTheMenuCancelsAPendingQuit()
{
    m_test->scenes().load(u"MainMenu"_s);
    m_test->platform.input().pressBack();
    // The menu sees the press in this frame, which puts the quit 0.3 s ahead. The next screen
    // opens before any more time passes.
    m_test->frame(0.0625);
    menu()->GotoPowerBall();
    // Goes well past the 0.3 s delay, so a quit that outlived the menu would be counted here.
    m_test->frame(1);
    QCOMPARE(m_test->quits, 0);
    QCOMPARE(m_test->scenes().currentName(), u"PowerBall"_s);
}

QTEST_GUILESS_MAIN(tst_Navigation)
#include "tst_navigation.moc"
