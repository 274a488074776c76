/*
 * Steps the scene engine by hand through TestPlatform and checks in which order things happen.
 * Recorder adds a word to the shared events list at each of its moments, and the tests compare
 * that list with the expected sequence. addScenes must come before a load, since it registers the
 * screens and sets the list size that Recorder's bindings are given. The list is emptied before
 * each test, and again within a test wherever earlier entries would only be noise.
 */
#include "component.h"
#include "testplatform.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Kept outside Recorder because "destroyed" and "gone" are written while the component is going
// away and are read after it is gone.
QStringList events;

class Recorder final : public Component
{
public:
    explicit Recorder(Platform &platform)
        : Component(platform)
    {
        bind(u"TitleObj"_s, TitleObj);
        bind(u"RowsObj"_s, RowsObj);
        bind(u"BadgePanel"_s, BadgePanel);
        bindHandler(u"Press"_s, [this] { events.append(u"press"_s); });
    }
    ~Recorder() override { events.append(u"gone"_s); }
    [[nodiscard]] QString typeName() const override { return u"Recorder"_s; }

    void created() override
    {
        // Reads the bound labels inside created(), so the entry also shows that bindings are
        // filled before this call. With the list size of 3 from addScenes and TitleObj present it
        // reads "created rows=3 title=1".
        events.append(u"created rows=%1 title=%2"_s.arg(RowsObj.size()).arg(TitleObj.isSupplied()));
    }
    void firstFrame() override { events.append(u"first"_s); }
    void everyFrame() override
    {
        events.append(u"frame"_s);
        if (backKeyWentDown()) {
            events.append(u"back"_s);
            loadScene(u"Other"_s);
            events.append(u"still here"_s); // the load waits until this step has returned
        }
    }
    void destroyed() override { events.append(u"destroyed"_s); }

    void schedule(double seconds, const QString &name)
    {
        // The name is captured by copy, since the reference passed to schedule() may be dead by
        // the time the call comes due.
        invokeAfter(seconds, [name] { events.append(name); });
    }
    // The second argument becomes part of the warning when the routine throws, as in "routine
    // Recorder.probe failed: ...".
    void run(Routine routine) { startRoutine(std::move(routine), u"probe"_s); }

    Label TitleObj;
    LabelList RowsObj;
    Panel BadgePanel;
};

class Quiet final : public Component
{
public:
    using Component::Component;
    [[nodiscard]] QString typeName() const override { return u"Quiet"_s; }
};

// The coroutine keeps the reference, not a copy, across its suspension. The caller's bool must
// therefore live until the routine has ended or been dropped.
Routine waitFor(const bool &flag)
{
    events.append(u"waiting"_s);
    co_await WaitUntil([&flag] { return flag; });
    events.append(u"resumed"_s);
}

Routine failing()
{
    events.append(u"about to fail"_s);
    throw std::runtime_error("outside the reading block");
    // Never reached, but it is what makes this function a coroutine. Without it the exception
    // would leave the plain call failing(), before run() had a routine to start.
    co_return;
}

} // namespace

class tst_Scenes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { events.clear(); }
    void momentsInOrder();
    void loadFromAStepWaitsForItsEnd();
    void unknownScreenKeepsTheShownOne();
    void timedCalls();
    void timedCallsEndWithTheirComponent();
    void backKeyActsOnce();
    void waitUntilIsTestedOncePerFrame();
    void failureOutsideTheReadingBlockEndsTheRoutine();
    void labelsOutOfRangeOrMissingFail();

private:
    static void addScenes(TestPlatform &test)
    {
        test.registry.add({u"Main"_s, {}, {componentFactory<Recorder>()}});
        test.registry.add({u"Other"_s, {}, {componentFactory<Quiet>()}});
        test.layouts.setListSize(u"RowsObj"_s, 3);
    }
    // The cast holds only while a screen whose first component is a Recorder is shown. The
    // reference ends with the next load, which destroys that component.
    static Recorder &recorder(TestPlatform &test)
    {
        return static_cast<Recorder &>(*test.scenes().components().front());
    }
};

void tst_Scenes::momentsInOrder()
{
    TestPlatform test;
    addScenes(test);
    test.scenes().load(u"Main"_s);
    // A load made outside a frame takes effect before it returns: created() has run here, while
    // firstFrame() still waits for the first frame.
    QCOMPARE(events, QStringList{u"created rows=3 title=1"_s});
    test.frame();
    test.frame();
    QCOMPARE(events, (QStringList{u"created rows=3 title=1"_s, u"first"_s, u"frame"_s, u"frame"_s}));

    events.clear();
    test.scenes().load(u"Other"_s);
    // destroyed() runs ahead of the destructor, so the component is still whole when it is told.
    QCOMPARE(events, (QStringList{u"destroyed"_s, u"gone"_s}));
    QCOMPARE(test.scenes().currentName(), u"Other"_s);

    // Loading the same screen again makes it anew.
    events.clear();
    test.scenes().load(u"Main"_s);
    test.frame();
    QCOMPARE(events, (QStringList{u"created rows=3 title=1"_s, u"first"_s, u"frame"_s}));
}

void tst_Scenes::loadFromAStepWaitsForItsEnd()
{
    TestPlatform test;
    addScenes(test);
    test.scenes().load(u"Main"_s);
    test.frame();
    events.clear();
    test.platform.input().pressBack();
    test.frame();
    // The old screen goes only after everyFrame() has returned, so "destroyed" and "gone" follow
    // "still here" within the same frame.
    QCOMPARE(events, (QStringList{u"frame"_s, u"back"_s, u"still here"_s, u"destroyed"_s, u"gone"_s}));
    QCOMPARE(test.scenes().currentName(), u"Other"_s);
}

void tst_Scenes::unknownScreenKeepsTheShownOne()
{
    TestPlatform test;
    addScenes(test);
    test.scenes().load(u"Main"_s);
    // Has to be set before the load that warns. It also makes the test fail if the warning does
    // not come.
    QTest::ignoreMessage(QtWarningMsg, "no screen named Nowhere");
    test.scenes().load(u"Nowhere"_s);
    QCOMPARE(test.scenes().currentName(), u"Main"_s);
    QCOMPARE(test.scenes().components().size(), 1u);
}

void tst_Scenes::timedCalls()
{
    TestPlatform test;
    addScenes(test);
    test.scenes().load(u"Main"_s);
    Recorder &r = recorder(test);
    r.schedule(0.5, u"a"_s);
    r.schedule(0.5, u"a"_s); // scheduled twice, runs twice
    r.schedule(0.25, u"b"_s);
    events.clear();
    // Steps of 0.125 are exact in binary, so two of them add up to exactly 0.25. Steps of 0.1
    // would leave the due moment to rounding.
    test.frame(0.125);
    test.frame(0.125); // due exactly now
    test.frame(0.125);
    // "b" stands after the second "frame": timed calls run later in a frame than everyFrame()
    // does.
    QCOMPARE(events, (QStringList{u"first"_s, u"frame"_s, u"frame"_s, u"b"_s, u"frame"_s}));
    events.clear();
    test.frame(0.125);
    // The fourth step reached 0.5 and ran both "a" calls. This long one shows that they do not run
    // again.
    test.frame(1);
    QCOMPARE(events, (QStringList{u"frame"_s, u"a"_s, u"a"_s, u"frame"_s}));
}

void tst_Scenes::timedCallsEndWithTheirComponent()
{
    TestPlatform test;
    addScenes(test);
    test.scenes().load(u"Main"_s);
    recorder(test).schedule(0.5, u"late"_s);
    test.scenes().load(u"Other"_s);
    // One second is well past the due time of 0.5, so a call still waiting would have added "late"
    // by now.
    test.frame(1);
    QVERIFY(!events.contains(u"late"_s));
    QVERIFY(test.platform.timers().isEmpty());
}

void tst_Scenes::backKeyActsOnce()
{
    TestPlatform test;
    // Quiet takes the place of Recorder here, and the input is stepped directly with beginFrame()
    // and endFrame(), so the key is asked for in this loop alone.
    test.registry.add({u"Main"_s, {}, {componentFactory<Quiet>()}});
    test.scenes().load(u"Main"_s);
    Input &input = test.platform.input();
    input.pressBack();
    int seen = 0;
    for (int i = 0; i < 5; ++i) {
        input.beginFrame();
        seen += input.backKeyWentDown();
        input.endFrame();
    }
    QCOMPARE(seen, 1);
}

void tst_Scenes::waitUntilIsTestedOncePerFrame()
{
    TestPlatform test;
    addScenes(test);
    test.scenes().load(u"Main"_s);
    bool ready = false;
    recorder(test).run(waitFor(ready));
    // The routine has already run as far as its wait, without any frame, and now counts as active.
    QCOMPARE(test.scenes().activeRoutines(), 1);
    test.frame();
    ready = true;
    // Setting the flag resumes nothing by itself. The condition is looked at again only when the
    // next frame runs.
    QVERIFY(!events.contains(u"resumed"_s));
    test.frame();
    QVERIFY(events.contains(u"resumed"_s));
    QCOMPARE(test.scenes().activeRoutines(), 0);
}

void tst_Scenes::failureOutsideTheReadingBlockEndsTheRoutine()
{
    TestPlatform test;
    addScenes(test);
    test.scenes().load(u"Main"_s);
    QTest::ignoreMessage(QtWarningMsg, "routine Recorder.probe failed: outside the reading block");
    recorder(test).run(failing());
    // The throw comes before any suspension, so the routine is over when run() returns and no
    // frame is needed.
    QCOMPARE(test.scenes().activeRoutines(), 0);
    QVERIFY(events.contains(u"about to fail"_s));
    QCOMPARE(test.platform.log().lines(), QStringList()); // the engine's diagnostics stay out of the log
}

void tst_Scenes::labelsOutOfRangeOrMissingFail()
{
    TestPlatform test;
    addScenes(test);
    // Omissions have to be in place before the load, because that is when the labels are bound.
    test.layouts.omit(u"TitleObj"_s);
    test.layouts.omit(u"BadgePanel"_s);
    test.scenes().load(u"Main"_s);
    Recorder &r = recorder(test);
    r.RowsObj[2].setText(u"last"_s);
    QCOMPARE(r.RowsObj[2].text(), u"last"_s);
    // Three rows give the indexes 0 to 2, so 3 and -1 are the nearest ones on either side that
    // must throw.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, r.RowsObj[3].setText(u"x"_s));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, r.RowsObj[-1].setText(u"x"_s));
    // A label absent from the layout does not stop the load. It throws at its first use, and a
    // panel does the same.
    QVERIFY_THROWS_EXCEPTION(MissingLabel, r.TitleObj.setText(u"x"_s));
    QVERIFY_THROWS_EXCEPTION(MissingLabel, r.BadgePanel.setActive(true));
}

QTEST_GUILESS_MAIN(tst_Scenes)
#include "tst_scenes.moc"
