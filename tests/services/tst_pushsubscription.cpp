/*
 * Checks FirebaseNotificationController and the handler bookkeeping of PushClient without a
 * broker. A fake client raises events on demand, and the tests read the topics asked of it, the
 * platform log and handlerCount(). The controller adds its handlers in its first frame and is rid
 * of them once another scene is loaded. Raised events are delivered later by the event loop, so a
 * test must wait with QTRY_ or call processEvents() before it judges the outcome.
 */
#include "firebasenotificationcontroller.h"
#include "testplatform.h"

#include <QTest>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

namespace {

/** A push client whose events the test raises, and which records the subscriptions asked of it. */
class FakePushClient final : public PushClient
{
public:
    // Keeps repeated topics, so the size of the list is the number of calls.
    void subscribe(const QString &topic) override { subscriptions.append(topic); }
    // Handlers have not run yet when this returns; the event waits for the event loop. The same
    // goes for message().
    void token(const QString &token) { raiseTokenReceived(token); }
    void message(const QString &from) { raiseMessageReceived({from, u"/topics/all"_s, "{}"_ba}); }

    QStringList subscriptions;
};

} // namespace

class tst_PushSubscription : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void nothingBeforeTheFirstFrame();
    void everyTokenEventSubscribes();
    void messagesAreLogged_data();
    void messagesAreLogged();
    void noEventsAfterTheComponentIsDestroyed();
    void aLateComponentStillLearnsTheToken();
    void noPushServiceRaisesNothing();

private:
    /** Shows a screen with the controller on it and runs its first frame. */
    void showController();
    [[nodiscard]] QStringList log() const { return m_test->platform.log().lines(); }

    std::unique_ptr<TestPlatform> m_test;
    std::unique_ptr<FakePushClient> m_push;
};

void tst_PushSubscription::init()
{
    m_push = std::make_unique<FakePushClient>();
    m_test = std::make_unique<TestPlatform>();
    // Refers to the client itself and not to the m_push pointer. The factory keeps this reference
    // for as long as the registry exists.
    PushClient &push = *m_push;
    m_test->registry.add({u"Menu"_s, {}, {[&push](Platform &platform) {
                              return std::make_unique<FirebaseNotificationController>(platform, push);
                          }}});
    m_test->registry.add({u"Empty"_s, {}, {}});
}

void tst_PushSubscription::cleanup()
{
    // The platform goes first, since its scene may still hold a controller with handlers on the
    // client. In the reverse order that controller would outlive the client it refers to.
    m_test.reset();
    m_push.reset();
}

void tst_PushSubscription::showController()
{
    m_test->scenes().load(u"Menu"_s);
    m_test->frame();
}

void tst_PushSubscription::nothingBeforeTheFirstFrame()
{
    m_test->scenes().load(u"Menu"_s);
    QCOMPARE(m_push->handlerCount(), 0);
    m_test->frame();
    // One handler for tokens and one for messages.
    QCOMPARE(m_push->handlerCount(), 2);
}

void tst_PushSubscription::everyTokenEventSubscribes()
{
    showController();
    m_push->token(u"first"_s);
    m_push->token(u"refreshed"_s);
    // The controller does not remember the topic: two token events give two calls for the same
    // one.
    QTRY_COMPARE(m_push->subscriptions.size(), 2);
    QCOMPARE(m_push->subscriptions, (QStringList{u"/topics/all"_s, u"/topics/all"_s}));
    QVERIFY(log().isEmpty());
}

void tst_PushSubscription::messagesAreLogged_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("line");

    QTest::newRow("with a sender") << u"lottery-news"_s << u"Received a new message from: lottery-news"_s;
    QTest::newRow("without a sender") << QString() << u"Received a new message from: "_s;
    // Each breaking character becomes one space and runs are not merged: \n gives the single space
    // after a, while \r and U+2028 give the two after b.
    QTest::newRow("a line break stays on one line") << u"a\nb\r\u2028c"_s << u"Received a new message from: a b  c"_s;
}

void tst_PushSubscription::messagesAreLogged()
{
    QFETCH(QString, from);
    QFETCH(QString, line);
    showController();
    m_push->message(from);
    QTRY_COMPARE(log(), QStringList{line});
    QVERIFY(m_push->subscriptions.isEmpty());
}

void tst_PushSubscription::noEventsAfterTheComponentIsDestroyed()
{
    showController();
    // Raised while the component stands, delivered after it has gone.
    m_push->token(u"token"_s);
    m_push->message(u"late"_s);
    m_test->scenes().load(u"Empty"_s);
    // Holds right after the load, with no frame in between: the old component is destroyed by the
    // load itself.
    QCOMPARE(m_push->handlerCount(), 0);
    m_push->token(u"token"_s);
    m_push->message(u"later"_s);
    // Gives the queued events their chance to be delivered. Without it the two checks below would
    // pass simply because nothing had run yet.
    QCoreApplication::processEvents();
    QVERIFY(m_push->subscriptions.isEmpty());
    QVERIFY(log().isEmpty());
}

void tst_PushSubscription::aLateComponentStillLearnsTheToken()
{
    m_push->token(u"early"_s);
    // Empties the event queue while no handler exists, so the subscription below can only come
    // from a token the client has kept for latecomers.
    QCoreApplication::processEvents();
    showController();
    QTRY_COMPARE(m_push->subscriptions, QStringList{u"/topics/all"_s});

    // Every new screen with the component subscribes again; the events come on the main thread.
    QThread *delivered = nullptr;
    // The probe is itself a late handler and gets the kept token too. A failing QCOMPARE returns
    // from the lambda only, which leaves delivered null and makes the thread check below fail as
    // well.
    const auto probe = m_push->addTokenReceived([&delivered](PushClient &, const TokenReceivedEvent &event) {
        QCOMPARE(event.token, u"early"_s);
        delivered = QThread::currentThread();
    });
    m_test->scenes().load(u"Menu"_s);
    m_test->frame();
    QTRY_COMPARE(m_push->subscriptions.size(), 2);
    QCOMPARE(delivered, QThread::currentThread());
    // The handler captures a local variable by reference, while the client lives on until
    // cleanup(), so it has to go before the test returns.
    m_push->removeTokenReceived(probe);
}

void tst_PushSubscription::noPushServiceRaisesNothing()
{
    // The plain base class stands for a missing push service: it accepts handlers but has no token
    // or message to raise.
    PushClient none;
    m_test->registry.add({u"Unconfigured"_s, {}, {[&none](Platform &platform) {
                              return std::make_unique<FirebaseNotificationController>(platform, none);
                          }}});
    m_test->scenes().load(u"Unconfigured"_s);
    m_test->frame();
    QCOMPARE(none.handlerCount(), 2);
    QCoreApplication::processEvents();
    QVERIFY(log().isEmpty());
    // Destroys the controller while the local client still exists; m_test would otherwise keep it
    // until cleanup(), after the client is gone.
    m_test->scenes().load(u"Empty"_s);
    QCOMPARE(none.handlerCount(), 0);
}

QTEST_GUILESS_MAIN(tst_PushSubscription)
#include "tst_pushsubscription.moc"
