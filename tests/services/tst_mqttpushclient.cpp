/*
 * Runs MqttPushClient against a broker started anew in each test and checks the token and message
 * events that come out of it. Connecting raises a token event, the handler of that event
 * subscribes to /topics/all, and only then can messages arrive. Most messages are published
 * retained, so it does not matter whether the subscription already stands. Recorder plays the
 * subscriber, except in the one test where FirebaseNotificationController does so itself. Results
 * come through the event loop, so they are awaited with QTRY_ macros.
 */
#include "firebasenotificationcontroller.h"
#include "mosquittobroker.h"
#include "mqttpushclient.h"
#include "testplatform.h"

#include <QTest>
#include <QThread>

using namespace Qt::Literals::StringLiterals;
using Properties = QList<MosquittoBroker::Property>;

namespace {

// An upper bound and not a delay: the QTRY_ macros go on as soon as their condition holds, so only
// a failing run takes this long.
constexpr int brokerWaitMs = 20'000;

/** What a push client reported, and on which thread. */
struct Recorder
{
    explicit Recorder(PushClient &client, bool subscribeOnToken = true)
        : m_client(client)
    {
        // Both handlers capture this, so a Recorder must stay where it was built. A copy would
        // leave the handlers writing to the first object and would remove the same ids a second
        // time.
        m_token = client.addTokenReceived([this, subscribeOnToken](PushClient &sender, const TokenReceivedEvent &event) {
            tokens.append(event.token);
            // Once false, the flag stays false: a single event on another thread is remembered
            // whatever follows.
            onMainThread = onMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
            if (subscribeOnToken)
                sender.subscribe(u"/topics/all"_s);
        });
        m_message = client.addMessageReceived([this](PushClient &, const MessageReceivedEvent &event) {
            messages.append(event.message);
            onMainThread = onMainThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        });
    }
    // Uses m_client, so a Recorder has to be declared after its client and thereby destroyed
    // before it.
    ~Recorder()
    {
        m_client.removeTokenReceived(m_token);
        m_client.removeMessageReceived(m_message);
    }

    QStringList tokens;
    QList<PushMessage> messages;
    // Also true when no event came at all, so it tells something only after the tokens or messages
    // have been checked.
    bool onMainThread = true;

private:
    PushClient &m_client;
    PushClient::HandlerId m_token;
    PushClient::HandlerId m_message;
};

} // namespace

class tst_MqttPushClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void senderOfAMessage_data();
    void senderOfAMessage();
    void overTls();
    void controllerSubscribesAndLogs();
    void reconnectingRaisesTheTokenAgain();
};

void tst_MqttPushClient::senderOfAMessage_data()
{
    QTest::addColumn<Properties>("properties");
    QTest::addColumn<QString>("from");

    QTest::newRow("named sender") << Properties{{"from"_ba, "lottery-news"_ba}} << u"lottery-news"_s;
    QTest::newRow("no sender") << Properties{} << QString();
    // With two "from" properties the first one counts, and a property of another name before it is
    // passed over. The non-ASCII sender also covers the conversion from bytes to QString.
    QTest::newRow("sender among other properties")
        << Properties{{"kind"_ba, "draw"_ba}, {"from"_ba, "Çekiliş"_ba}, {"from"_ba, "second"_ba}} << u"Çekiliş"_s;
    QTest::newRow("empty sender") << Properties{{"from"_ba, ""_ba}} << QString();
}

void tst_MqttPushClient::senderOfAMessage()
{
    QFETCH(Properties, properties);
    QFETCH(QString, from);

    MosquittoBroker broker;
    QVERIFY2(broker.start(), qPrintable(broker.error()));
    // Retained, so that it reaches the client as soon as its subscription stands.
    QVERIFY(broker.publish("/topics/all"_ba, "results are in"_ba, properties, true));
    // A subscription wider than /topics/all could draw this message in as well, and the count,
    // topic or data checks below would then fail.
    QVERIFY(broker.publish("/topics/other"_ba, "not for us"_ba, properties, true));

    MqttPushClient client(broker.url());
    Recorder recorder(client);
    // A successful connection raises the token event; the token is the client identifier.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.tokens, QStringList{client.clientId()}, brokerWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.messages.size(), 1, brokerWaitMs);
    // Refers to an element of the recorder's list, which a further append could move. The checks
    // below do not run the event loop.
    const PushMessage &message = recorder.messages.front();
    QCOMPARE(message.from, from);
    QCOMPARE(message.topic, u"/topics/all"_s);
    QCOMPARE(message.data, "results are in"_ba);
    QVERIFY(recorder.onMainThread);
}

void tst_MqttPushClient::overTls()
{
    MosquittoBroker broker;
    QVERIFY2(broker.start(true), qPrintable(broker.error()));
    QVERIFY(broker.publish("/topics/all"_ba, "secure"_ba, {{"from"_ba, "tls"_ba}}, true));
    // The client gets the broker's CA file as its second argument; the tests without TLS leave
    // that argument out.
    MqttPushClient client(broker.url(), broker.caFile());
    Recorder recorder(client);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.tokens.size(), 1, brokerWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.messages.size(), 1, brokerWaitMs);
    QCOMPARE(recorder.messages.front().from, u"tls"_s);
}

void tst_MqttPushClient::controllerSubscribesAndLogs()
{
    MosquittoBroker broker;
    QVERIFY2(broker.start(), qPrintable(broker.error()));
    QVERIFY(broker.publish("/topics/all"_ba, "retained"_ba, {{"from"_ba, "news"_ba}}, true));

    // Declared before the platform, so that it outlives the controller, which holds on to it and
    // is destroyed with the platform's scene.
    MqttPushClient client(broker.url());
    TestPlatform test;
    test.registry.add({u"Menu"_s, {}, {[&client](Platform &platform) {
                           return std::make_unique<FirebaseNotificationController>(platform, client);
                       }}});
    test.scenes().load(u"Menu"_s);
    // Loading only creates the controller; its handlers are added in this first frame. No Recorder
    // takes part, so the log line below appears only if the controller itself subscribed.
    test.frame();
    QTRY_COMPARE_WITH_TIMEOUT(test.platform.log().lines(), QStringList{u"Received a new message from: news"_s}, brokerWaitMs);

    // The subscription stands: a live message without a sender arrives too.
    QVERIFY(broker.publish("/topics/all"_ba, "live"_ba, {}, false));
    QTRY_COMPARE_WITH_TIMEOUT(test.platform.log().lines().size(), 2, brokerWaitMs);
    QCOMPARE(test.platform.log().lines().back(), u"Received a new message from: "_s);
}

void tst_MqttPushClient::reconnectingRaisesTheTokenAgain()
{
    MosquittoBroker broker;
    QVERIFY2(broker.start(), qPrintable(broker.error()));
    MqttPushClient client(broker.url());
    Recorder recorder(client);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.tokens.size(), 1, brokerWaitMs);

    // A new broker keeps no subscriptions; the second token event subscribes again.
    QVERIFY2(broker.restart(), qPrintable(broker.error()));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.tokens, QStringList(2, client.clientId()), brokerWaitMs);
    // Retained, because a second token shows only that subscribe() was called again, not that the
    // broker has already taken the subscription.
    QVERIFY(broker.publish("/topics/all"_ba, "after"_ba, {{"from"_ba, "again"_ba}}, true));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.messages.size(), 1, brokerWaitMs);
    QCOMPARE(recorder.messages.front().from, u"again"_s);
}

// Creates a QCoreApplication without a GUI; its thread is the one Recorder compares with.
QTEST_GUILESS_MAIN(tst_MqttPushClient)
#include "tst_mqttpushclient.moc"
