// Requests per results screen: each screen opened, as the app opens it, against the sample site
// served over TLS on loopback. Per screen: the TCP connections the site accepted, the TLS
// handshakes the client made, and the wall time from the screen's creation to the end of its
// last routine (which writes its last labels). Prints one line per screen.
//
// The site's test certificate is trusted by this process only.

#include "commandline.h"
#include "frameloop.h"
#include "runtime.h"
#include "samplesite.h"
#include "sceneregistry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(LotteryPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules(u"lottery.*=false"_s);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TLS-DIR (with localhost.crt and localhost.key) [ROUNDS]\n", argv[0]);
        return 2;
    }
    const QString tlsDir = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const QSslCertificate certificate(readFile(tlsDir + u"/localhost.crt"_s), QSsl::Pem);
    const QSslKey key(readFile(tlsDir + u"/localhost.key"_s), QSsl::Rsa, QSsl::Pem);
    if (certificate.isNull() || key.isNull()) {
        std::fprintf(stderr, "no certificate or key in %s\n", argv[1]);
        return 2;
    }
    QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
    trusted.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusted);

    SampleSite site;
    site.setTls(certificate, key);
    if (!site.listen()) {
        std::fprintf(stderr, "the sample site cannot listen on loopback\n");
        return 1;
    }
    QTemporaryDir settingsDir;

    std::printf("%-22s %9s %12s %15s %12s %14s\n", "screen", "requests", "connections", "TLS handshakes", "wall ms min",
                "wall ms median");
    for (const QString &screen : resultsScreenNames()) {
        std::vector<double> wallMs;
        int requests = 0, connections = 0, handshakes = 0;
        for (int round = 0; round < rounds; ++round) {
            CommandLine options;
            options.mode = CommandLine::Mode::Show;
            options.screen = screen;
            options.floridaUrl = site.baseUrl();
            options.illinoisUrl = site.baseUrl();
            options.settingsFile = settingsDir.filePath(u"settings.ini"_s);
            SteadyClock clock;
            AppRuntime runtime(options, clock);
            QNetworkAccessManager &network = runtime.http().manager();
            int encrypted = 0, finished = 0;
            QObject::connect(&network, &QNetworkAccessManager::encrypted, [&encrypted] { ++encrypted; });
            QObject::connect(&network, &QNetworkAccessManager::finished, [&finished] { ++finished; });
            const int before = site.connectionCount();
            runtime.platform().log().setCapturing(true);

            QElapsedTimer wall;
            wall.start();
            runtime.scenes().load(screen);
            FrameLoop &frames = runtime.platform().frames();
            while (runtime.scenes().activeRoutines() > 0 && wall.elapsed() < 30'000) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
                frames.frame();
            }
            const double ms = double(wall.nsecsElapsed()) / 1e6;
            if (qEnvironmentVariableIsSet("BENCH_SHOW_LOG"))
                for (const QString &line : runtime.platform().log().lines())
                    std::fprintf(stderr, "  %s\n", qPrintable(line));
            wallMs.push_back(ms);
            // The most any round needed: every round opens the screen afresh, with a client of its own.
            requests = std::max(requests, finished);
            connections = std::max(connections, site.connectionCount() - before);
            handshakes = std::max(handshakes, encrypted);
        }
        std::sort(wallMs.begin(), wallMs.end());
        std::printf("%-22s %9d %12d %15d %12.2f %14.2f\n", qPrintable(screen), requests, connections, handshakes,
                    wallMs.front(), wallMs[wallMs.size() / 2]);
    }
    return 0;
}
