#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

/**
 * @brief A real mosquitto broker for one test, on 127.0.0.1 and a free port, with a minimal
 * configuration in a temporary folder; stopped when destroyed.
 */
class MosquittoBroker
{
public:
    MosquittoBroker();
    ~MosquittoBroker();

    /** @brief Starts it; with @p tls it speaks MQTT over TLS with a certificate made for 127.0.0.1. */
    [[nodiscard]] bool start(bool tls = false);
    /** @brief Stops it, then starts it again on the same port. */
    [[nodiscard]] bool restart();
    [[nodiscard]] QUrl url() const;
    /** @brief The CA file that vouches for the TLS broker's certificate. */
    [[nodiscard]] QString caFile() const;
    [[nodiscard]] const QString &error() const { return m_error; }

    /** @brief One MQTT 5 user property. */
    using Property = std::pair<QByteArray, QByteArray>;
    /** @brief Publishes one message (quality of service 1) and waits until the broker has it. */
    [[nodiscard]] bool publish(const QByteArray &topic, const QByteArray &payload, const QList<Property> &properties,
                               bool retain);

private:
    [[nodiscard]] bool launch();

    QTemporaryDir m_directory;
    QProcess m_process;
    quint16 m_port = 0;
    bool m_tls = false;
    QString m_error;
};
