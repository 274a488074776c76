/*
 * Carries events from libmosquitto's network thread to the PushClient base class. The constructor
 * sets protocol, login, TLS and callbacks before it starts the thread, because callbacks may come
 * as soon as that runs. connected() and received() find their object through the self pointer and
 * pass copies to the raise methods, which queue them for the handlers' thread. warnOnce() logs at
 * most one problem per client.
 */
#include "mqttpushclient.h"

#include <QLoggingCategory>
#include <QUuid>

#include <mosquitto.h>
#include <mqtt_protocol.h>

#include <cstdlib>
#include <mutex>

using namespace Qt::Literals::StringLiterals;

Q_LOGGING_CATEGORY(lcPush, "lottery.push")

namespace {

constexpr int keepAliveSeconds = 60;

/** The value of the first user property @p name; a null string when there is none. */
QString userProperty(const mosquitto_property *properties, const char *name)
{
    QString found;
    bool skipFirst = false;
    // A read returns the property it found, so the next pass starts at that same one and must skip
    // it, or the loop would never get past it.
    for (const mosquitto_property *at = properties; at; skipFirst = true) {
        char *key = nullptr;
        char *value = nullptr;
        at = mosquitto_property_read_string_pair(at, MQTT_PROP_USER_PROPERTY, &key, &value, skipFirst);
        const bool match = at && qstrcmp(key, name) == 0;
        // A match without text gives an empty string, which differs from the null string for "not
        // found".
        if (match)
            found = QString::fromUtf8(value ? value : "");
        // The library allocates both strings for each read and leaves freeing them to the caller;
        // match is worked out first because it reads key.
        std::free(key);
        std::free(value);
        if (match)
            break;
    }
    return found;
}

} // namespace

MqttPushClient::MqttPushClient(const QUrl &broker, const QString &caFile)
    : m_clientId(u"lottery-"_s + QUuid::createUuid().toString(QUuid::Id128).left(16))
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { mosquitto_lib_init(); });

    const bool tls = broker.scheme() == "mqtts"_L1;
    const int port = broker.port(tls ? 8883 : 1883);
    // Built from host and port alone, which keeps the user name and password out of the warnings.
    m_endpoint = broker.host() % u':' % QString::number(port);

    m_client = mosquitto_new(m_clientId.toUtf8().constData(), true, this);
    if (!m_client) {
        warnOnce(u"cannot create the push client"_s);
        return;
    }
    mosquitto_int_option(m_client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    if (!broker.userName().isEmpty()) {
        const QByteArray user = broker.userName().toUtf8();
        const QByteArray password = broker.password().toUtf8();
        // A null password, unlike an empty one, logs in with the user name alone.
        mosquitto_username_pw_set(m_client, user.constData(), broker.password().isNull() ? nullptr : password.constData());
    }
    if (tls) {
        const int status = caFile.isEmpty()
                             ? mosquitto_int_option(m_client, MOSQ_OPT_TLS_USE_OS_CERTS, 1)
                             : mosquitto_tls_set(m_client, caFile.toLocal8Bit().constData(), nullptr, nullptr, nullptr, nullptr);
        // Returning here means no connection at all rather than one without TLS; m_client stays
        // set, so the destructor still frees it.
        if (status != MOSQ_ERR_SUCCESS) {
            warnOnce(u"cannot set up TLS for the push broker %1: %2"_s.arg(m_endpoint, QString::fromUtf8(mosquitto_strerror(status))));
            return;
        }
    }
    mosquitto_connect_v5_callback_set(m_client, &MqttPushClient::connected);
    mosquitto_message_v5_callback_set(m_client, &MqttPushClient::received);
    mosquitto_reconnect_delay_set(m_client, 1, 60, true);

    // A first attempt that fails is retried by the network thread like a lost connection.
    const int status = mosquitto_connect_async(m_client, broker.host().toUtf8().constData(), port, keepAliveSeconds);
    if (status != MOSQ_ERR_SUCCESS && status != MOSQ_ERR_ERRNO)
        warnOnce(u"cannot reach the push broker %1: %2"_s.arg(m_endpoint, QString::fromUtf8(mosquitto_strerror(status))));
    m_running = mosquitto_loop_start(m_client) == MOSQ_ERR_SUCCESS;
}

MqttPushClient::~MqttPushClient()
{
    if (!m_client)
        return;
    // The network thread ends here, before the base class drops the events it queued.
    mosquitto_disconnect(m_client);
    // Without force, this waits for the thread to end, which needs the disconnect above.
    if (m_running)
        mosquitto_loop_stop(m_client, false);
    mosquitto_destroy(m_client);
}

void MqttPushClient::subscribe(const QString &topic)
{
    if (!m_client)
        return;
    // Quality of service 1: a message is delivered at least once. A retained message comes
    // with the first subscription only, not again with every repeat of it.
    mosquitto_subscribe_v5(m_client, nullptr, topic.toUtf8().constData(), 1, MQTT_SUB_OPT_SEND_RETAIN_NEW, nullptr);
}

// Runs on the network thread, after each connection attempt the broker has answered; m_clientId no
// longer changes by then, so it is read without a lock.
void MqttPushClient::connected(mosquitto *, void *self, int reason, int, const mosquitto_property *)
{
    auto *client = static_cast<MqttPushClient *>(self);
    if (reason == 0)
        client->raiseTokenReceived(client->m_clientId);
    else
        client->warnOnce(u"the push broker %1 refused the connection: %2"_s.arg(
            client->m_endpoint, QString::fromUtf8(mosquitto_reason_string(reason))));
}

void MqttPushClient::received(mosquitto *, void *self, const mosquitto_message *message,
                              const mosquitto_property *properties)
{
    auto *client = static_cast<MqttPushClient *>(self);
    PushMessage push;
    push.from = userProperty(properties, "from");
    push.topic = QString::fromUtf8(message->topic);
    // The message belongs to the library and ends with the callback, so the payload is copied; its
    // length is passed because it may contain zero bytes.
    push.data = QByteArray(static_cast<const char *>(message->payload), message->payloadlen);
    client->raiseMessageReceived(std::move(push));
}

void MqttPushClient::warnOnce(const QString &what)
{
    // The constructor and the network thread can both come here; the atomic exchange lets just the
    // first caller log, even if a later problem is a different one.
    if (!m_warned.exchange(true))
        qCWarning(lcPush).noquote() << what;
}
