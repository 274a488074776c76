#pragma once

#include "pushclient.h"

#include <QUrl>

#include <atomic>

struct mosquitto;
struct mosquitto_message;
struct mqtt5__property;

/**
 * @brief The push client over MQTT 5 (libmosquitto), to one broker.
 *
 * It connects at once and reconnects on its own. Each successful connection raises the token
 * event; the token is the client identifier, which stands for this installation while the
 * app runs. A subscription is an MQTT subscription to the topic of that name; a message's
 * sender is its user property "from". "mqtts://" connects over TLS, checking the broker's
 * certificate against the system's certificate authorities (or the given CA file) and name.
 * User name and password may stand in the address; they never reach a log.
 */
class MqttPushClient final : public PushClient
{
public:
    /** @brief @p caFile: trust this CA certificate file instead of the system's. */
    explicit MqttPushClient(const QUrl &broker, const QString &caFile = {});
    ~MqttPushClient() override;

    void subscribe(const QString &topic) override;

    [[nodiscard]] const QString &clientId() const { return m_clientId; }
    /** @brief The broker as "host:port", fit for diagnostics. */
    [[nodiscard]] const QString &endpoint() const { return m_endpoint; }

private:
    static void connected(mosquitto *client, void *self, int reason, int flags, const mqtt5__property *properties);
    static void received(mosquitto *client, void *self, const mosquitto_message *message,
                         const mqtt5__property *properties);
    void warnOnce(const QString &what);

    QString m_clientId;
    QString m_endpoint;
    mosquitto *m_client = nullptr;
    bool m_running = false;
    std::atomic_bool m_warned = false;
};
