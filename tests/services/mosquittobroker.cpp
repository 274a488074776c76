/*
 * Runs the mosquitto program as a child process for tests and publishes messages to it through
 * libmosquitto. start() makes a certificate if TLS is wanted, finds a free port and calls
 * launch(), which writes the configuration, starts the program and waits until it accepts
 * connections. restart() goes through launch() again with the stored port and TLS choice, so
 * addresses handed out earlier stay valid. When starting fails, the reason is left in m_error.
 */
#include "mosquittobroker.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <mosquitto.h>
#include <mqtt_protocol.h>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

MosquittoBroker::MosquittoBroker()
{
    // libmosquitto must be initialised before its other functions are used, here those in
    // publish().
    mosquitto_lib_init();
}

MosquittoBroker::~MosquittoBroker()
{
    // The process has to be gone before the members are destroyed, as its files lie in the
    // temporary folder. It gets five seconds to end by itself and is then killed; the last wait
    // returns at once if it has already ended.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5'000))
            m_process.kill();
        m_process.waitForFinished();
    }
}

bool MosquittoBroker::start(bool tls)
{
    m_tls = tls;
    if (tls) {
        QProcess openssl;
        openssl.setWorkingDirectory(m_directory.path());
        // The relative file names land in the temporary folder through the working directory.
        // Clients connect by address, so the certificate names the IP as a subjectAltName, and
        // -nodes leaves the key without a passphrase that the broker would have to ask for.
        openssl.start(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-days"_s, u"2"_s,
                                     u"-subj"_s, u"/CN=127.0.0.1"_s, u"-addext"_s, u"subjectAltName=IP:127.0.0.1"_s,
                                     u"-keyout"_s, u"broker.key"_s, u"-out"_s, u"broker.crt"_s});
        if (!openssl.waitForFinished(60'000) || openssl.exitCode() != 0) {
            m_error = u"openssl could not make a certificate: "_s + QString::fromUtf8(openssl.readAllStandardError());
            return false;
        }
    }
    // A free port: the system picks one, and the broker takes it over.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) {
        m_error = u"no free port on loopback"_s;
        return false;
    }
    m_port = probe.serverPort();
    // The port must be released first, because the broker binds it itself.
    probe.close();
    return launch();
}

// With persistence off in the configuration, retained messages and sessions do not survive this.
bool MosquittoBroker::restart()
{
    m_process.terminate();
    m_process.waitForFinished(5'000);
    return launch();
}

bool MosquittoBroker::launch()
{
    QString program = QStandardPaths::findExecutable(u"mosquitto"_s);
    // The sbin folders are often not in an ordinary user's PATH, so they are searched second.
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(u"mosquitto"_s, {u"/usr/sbin"_s, u"/usr/local/sbin"_s});
    if (program.isEmpty()) {
        m_error = u"mosquitto is not installed (scripts/setup installs it)"_s;
        return false;
    }
    // The listener is bound to loopback, and anonymous clients are allowed because publish() gives
    // no user name.
    QByteArray config = "listener " + QByteArray::number(m_port) + " 127.0.0.1\n"
                        "allow_anonymous true\n"
                        "persistence false\n"
                        "log_dest stderr\n"
                        "log_type error\n";
#ifdef Q_OS_UNIX
    // As root, mosquitto would otherwise switch to its own user, who cannot read this folder.
    if (::geteuid() == 0)
        config += "user root\n";
#endif
    if (m_tls) {
        const QByteArray directory = m_directory.path().toLocal8Bit();
        config += "certfile " + directory + "/broker.crt\nkeyfile " + directory + "/broker.key\n";
    }
    const QString configFile = m_directory.filePath(u"mosquitto.conf"_s);
    QFile file(configFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
        m_error = u"cannot write "_s + configFile;
        return false;
    }
    // Closing writes out the buffered text, so the broker finds the whole file when it starts.
    file.close();

    // This must be set before the start. The broker's error lines then appear in the test's own
    // error output.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, {u"-c"_s, configFile});
    if (!m_process.waitForStarted(10'000)) {
        m_error = u"mosquitto does not start: "_s + m_process.errorString();
        return false;
    }
    // Ready once it accepts connections.
    const QDeadlineTimer deadline(20'000);
    // A broker that exits, for example because the port is taken, ends the loop before the 20
    // seconds are over. The probe is a plain TCP connection, also for a TLS broker.
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        if (socket.waitForConnected(500))
            return true;
        QThread::msleep(20);
    }
    m_error = u"mosquitto does not listen on port %1"_s.arg(m_port);
    return false;
}

QUrl MosquittoBroker::url() const
{
    QUrl url;
    url.setScheme(m_tls ? u"mqtts"_s : u"mqtt"_s);
    url.setHost(u"127.0.0.1"_s);
    url.setPort(m_port);
    return url;
}

QString MosquittoBroker::caFile() const
{
    // The certificate is self-signed, so it serves as its own CA. The file exists only after a
    // start with TLS.
    return m_directory.filePath(u"broker.crt"_s);
}

bool MosquittoBroker::publish(const QByteArray &topic, const QByteArray &payload, const QList<Property> &properties,
                              bool retain)
{
    // A null id lets the library make one up, which it allows only together with a clean session.
    mosquitto *client = mosquitto_new(nullptr, true, nullptr);
    if (!client)
        return false;
    // User properties exist only from MQTT 5 on, and the version has to be set before connecting.
    mosquitto_int_option(client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    if (m_tls)
        mosquitto_tls_set(client, caFile().toLocal8Bit().constData(), nullptr, nullptr, nullptr, nullptr);
    bool published = false;
    mosquitto_user_data_set(client, &published);
    // At quality of service 1 this runs when the broker's acknowledgement arrives. It is called
    // from mosquitto_loop() below, on this thread, so a plain bool on the stack is enough.
    mosquitto_publish_v5_callback_set(client, [](mosquitto *, void *done, int, int, const mosquitto_property *) {
        *static_cast<bool *>(done) = true;
    });
    bool ok = mosquitto_connect(client, "127.0.0.1", m_port, 30) == MOSQ_ERR_SUCCESS;
    if (ok) {
        mosquitto_property *list = nullptr;
        for (const auto &[name, value] : properties)
            mosquitto_property_add_string_pair(&list, MQTT_PROP_USER_PROPERTY, name.constData(), value.constData());
        ok = mosquitto_publish_v5(client, nullptr, topic.constData(), int(payload.size()), payload.constData(), 1, retain,
                                  list)
          == MOSQ_ERR_SUCCESS;
        // The list still belongs to this function after the publish call, whether that worked or
        // not.
        mosquitto_property_free_all(&list);
        const QDeadlineTimer deadline(20'000);
        while (ok && !published && !deadline.hasExpired())
            ok = mosquitto_loop(client, 100, 1) == MOSQ_ERR_SUCCESS;
        mosquitto_disconnect(client);
    }
    mosquitto_destroy(client);
    // After a timeout ok can still be true, so the acknowledgement is required as well.
    return ok && published;
}
