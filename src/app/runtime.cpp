/*
 * Wires the app's parts together and runs them in one of three ways: print one screen, open a
 * window, or serve the sample site. The first two share a path: build an AppRuntime, point it at
 * in-process demo servers if asked, load a screen, then start the frame loop and enter Qt's event
 * loop. Each run function expects the application object to exist already and reports failure
 * through its return value, which becomes the exit status.
 */
#include "runtime.h"

#include "buildsettings.h"
#include "houseadserver.h"
#include "mqttpushclient.h"
#include "samplesite.h"
#include "sceneregistry.h"
#include "sites.h"
#include "snapshot.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QImage>
#include <QPalette>
#include <QTimer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

/** The push client for @p broker: none configured, a client that raises no events. */
std::unique_ptr<PushClient> pushClient(const QUrl &broker)
{
    if (broker.isEmpty())
        return std::make_unique<PushClient>();
    if ((broker.scheme() != "mqtt"_L1 && broker.scheme() != "mqtts"_L1) || broker.host().isEmpty()) {
        // Only the build setting can get here; the command line refuses such an address.
        qCWarning(lcEngine).noquote() << "the push broker setting is not an mqtt:// or mqtts:// address; push is off";
        return std::make_unique<PushClient>();
    }
    return std::make_unique<MqttPushClient>(broker);
}

/** The address given on the command line, else the build setting's (which may be empty). */
QUrl configured(const QUrl &given, const char *buildSetting)
{
    return given.isEmpty() ? QUrl(QString::fromUtf8(buildSetting)) : given;
}

} // namespace

// Members are built in the order the class declares them. The push and ad clients must exist
// before m_services refers to them, and m_services before the registry, whose factories capture
// references to both clients. Moving a declaration in the header can therefore break this list.
AppRuntime::AppRuntime(const CommandLine &options, Clock &clock)
    : m_http(m_network)
    , m_push(pushClient(configured(options.pushBroker, BuildSettings::pushBroker)))
    , m_ads(m_network, configured(options.adServer, BuildSettings::adServer))
    , m_services{*m_push, m_ads}
    , m_settings(options.settingsFile)
    , m_platform(clock, m_http, m_settings, m_system)
    , m_registry(buildSceneRegistry(&m_services))
    , m_layouts(m_qml, m_platform.dispatcher())
    , m_scenes(m_platform, m_registry, m_layouts)
    , m_options(options)
{
    m_qml.addImportPath(u"qrc:/"_s);
    // Set only for an address that was given; startSampleSite() tests the same options, so it
    // leaves these overrides in place.
    if (!options.illinoisUrl.isEmpty())
        m_http.setSiteOverride(Sites::illinoisHost(), options.illinoisUrl);
    if (!options.floridaUrl.isEmpty())
        m_http.setSiteOverride(Sites::floridaHost(), options.floridaUrl);
}

AppRuntime::~AppRuntime()
{
    // The screen's components hold references to the platform and the clients, and cancel their
    // timed calls through the platform when they go. Unloading here lets them do so while all the
    // members are still alive.
    m_scenes.unload();
}

bool AppRuntime::startSampleSite()
{
    m_sample = std::make_unique<SampleSite>(m_options.sampleDate.isValid() ? m_options.sampleDate : QDate::currentDate());
    // Port 0 asks the system for any free port, so the base address is read only after listening
    // has succeeded.
    if (!m_sample->listen(0))
        return false;
    // Explicit site addresses win over the sample site.
    if (m_options.illinoisUrl.isEmpty())
        m_http.setSiteOverride(Sites::illinoisHost(), m_sample->baseUrl());
    if (m_options.floridaUrl.isEmpty())
        m_http.setSiteOverride(Sites::floridaHost(), m_sample->baseUrl());
    // The demo's house ads; an ad server given on the command line wins.
    if (m_options.adServer.isEmpty()) {
        m_adServer = std::make_unique<HouseAdServer>();
        if (!m_adServer->listen(0))
            return false;
        // The ad client may already hold the build setting's address. Only the command-line option
        // is tested above, so the demo replaces that setting.
        m_ads.setServer(m_adServer->baseUrl());
    }
    return true;
}

namespace {

/** The system palette of a dark desktop, for --dark: the theme follows the palette. */
void applyDarkPalette()
{
    // Each colour set here applies to the active, inactive and disabled groups alike; roles not
    // named keep what a default palette gives them.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x20, 0x22, 0x26));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xf1, 0xf6));
    palette.setColor(QPalette::Base, QColor(0x17, 0x19, 0x1d));
    palette.setColor(QPalette::AlternateBase, QColor(0x26, 0x29, 0x2e));
    palette.setColor(QPalette::Text, QColor(0xee, 0xf1, 0xf6));
    palette.setColor(QPalette::Button, QColor(0x2a, 0x2d, 0x33));
    palette.setColor(QPalette::ButtonText, QColor(0xee, 0xf1, 0xf6));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0x6f, 0xd8));
    palette.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    QGuiApplication::setPalette(palette);
}

void printError(const QString &message)
{
    std::fprintf(stderr, "lottery-results: %s\n", qPrintable(message));
}

/** Turns the back and escape keys into the engine's back key. */
class BackKeyFilter : public QObject
{
public:
    explicit BackKeyFilter(Input &input)
        : m_input(input)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // A held key counts as one press: its repeats pass on as ordinary events. Returning
            // true for the first press ends its delivery, so the window does not handle it as
            // well.
            if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat()) {
                m_input.pressBack();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Input &m_input;
};

} // namespace

// Returns 0 when the screen settled, 1 when the sample site, the load or the screenshot failed, 2
// for an unknown screen and 3 on a timeout. A timeout still prints the snapshot, so the output
// shows how far the screen got.
int runShow(const CommandLine &options)
{
    // The screen's debug log is part of the output; keep it off the diagnostics stream.
    QLoggingCategory::setFilterRules(u"lottery.trace.debug=false\nlottery.http.debug=false"_s);

    if (options.dark)
        applyDarkPalette();
    SteadyClock clock;
    AppRuntime runtime(options, clock);
    // Checked before the sample site starts, so a mistyped name fails at once and the message can
    // list the valid ones.
    if (!runtime.registry().find(options.screen)) {
        printError(u"unknown screen '%1'; screens: %2"_s.arg(options.screen, runtime.registry().names().join(", "_L1)));
        return 2;
    }
    if (options.demo && !runtime.startSampleSite()) {
        printError(u"cannot start the sample site on loopback"_s);
        return 1;
    }
    // Capturing must be on before the load, or lines that components write while the screen is
    // being made would be absent from the snapshot.
    runtime.platform().log().setCapturing(true);

    // A screenshot needs the screen in a window; the software renderer works without a GPU.
    std::unique_ptr<QQuickWindow> window;
    if (!options.screenshotFile.isEmpty()) {
        // The graphics API has to be chosen before the first QQuickWindow is constructed.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        window = std::make_unique<QQuickWindow>();
        window->resize(412, 915);
        runtime.layouts().setParentItem(window->contentItem());
        window->show();
    }
    runtime.scenes().load(options.screen);
    // load() reports nothing here, so the current name tells whether it worked; any name but the
    // requested one counts as failure.
    if (runtime.scenes().currentName() != options.screen) {
        for (const QString &error : runtime.layouts().lastErrors())
            printError(error);
        printError(u"screen '%1' could not be loaded"_s.arg(options.screen));
        return 1;
    }

    FrameLoop &frames = runtime.platform().frames();
    bool timedOut = false;
    QTimer watch;
    // Both conditions are needed: a component can start routines in its first frame, so having
    // none active before that frame does not mean the screen is done.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (frames.frameCount() >= 1 && runtime.scenes().activeRoutines() == 0)
            QCoreApplication::exit(0);
    });
    // Seconds become whole milliseconds, so 2.5 gives 2500. The loop exits with 0 here too; the
    // flag is what leads to status 3 after the output is written.
    QTimer::singleShot(int(options.timeoutSeconds * 1000), [&] {
        timedOut = true;
        QCoreApplication::exit(0);
    });
    frames.start();
    watch.start(5);
    QCoreApplication::exec();
    frames.stop();

    const QJsonObject snapshot = screenSnapshot(runtime.scenes(), runtime.platform().log());
    // The JSON form gets its final newline here; the text form already ends each line with one.
    const QByteArray output = options.json ? snapshotJson(snapshot) + '\n' : snapshotText(snapshot).toUtf8();
    std::fwrite(output.constData(), 1, size_t(output.size()), stdout);
    // Flushed before the screenshot, so the snapshot is already written if saving the picture
    // fails.
    std::fflush(stdout);
    if (window) {
        // The routines may have ended after the last frame: the header must not show them busy.
        runtime.scenes().reportBusy();
        // Handles pending events first, so that updates queued by the busy report can take effect
        // before the picture is taken.
        QCoreApplication::processEvents();
        // A failed grab gives a null image. With no format named, save() chooses one from the file
        // name's suffix.
        const QImage image = window->grabWindow();
        // The strongest compression: the pictures are kept in the repository.
        if (image.isNull() || !image.save(options.screenshotFile, nullptr, 0)) {
            printError(u"cannot write the screenshot to %1"_s.arg(options.screenshotFile));
            return 1;
        }
    }
    // Tested last, so a screenshot that cannot be written returns 1 even when the routines also
    // timed out.
    if (timedOut) {
        printError(u"the screen's routines did not end within %1 s"_s.arg(options.timeoutSeconds));
        return 3;
    }
    return 0;
}

WindowBanner::WindowBanner(QQmlEngine &engine, HouseAdClient &ads, QQuickItem *parent)
    : m_ads(ads)
{
    // Made as the module's type, so that it finds the theme like every screen does.
    QQmlComponent component(&engine);
    // The import can be found because AppRuntime adds qrc:/ to this engine's import paths.
    component.setData("import Lottery\nBanner {}\n"_ba, QUrl());
    m_item.reset(qobject_cast<QQuickItem *>(component.create()));
    for (const QQmlError &error : component.errors())
        m_errors.append(error.toString());
    // Without an item the constructor stops before it registers the callback, so show() does not
    // run on a null item; the reasons stay in m_errors.
    if (!m_item)
        return;
    // This sets the visual parent only. m_item still owns the item and deletes it with the banner.
    m_item->setParentItem(parent);
    // Above every screen: the screens' root items stand at the default depth.
    m_item->setZ(1);
    // The callback captures this, which is why the class cannot be copied and the destructor
    // clears it. Assigning it replaces an earlier callback, so one ad client serves one banner at
    // a time.
    m_ads.onShownChanged = [this](AdPosition position) {
        if (position == AdPosition::Bottom)
            show(m_ads.shownAd(position).value_or(HouseAd()));
    };
    // Picks up an ad that was shown before the callback was set. No ad becomes a default HouseAd,
    // whose values overwrite those of the previous one.
    show(m_ads.shownAd(AdPosition::Bottom).value_or(HouseAd()));
}

WindowBanner::~WindowBanner()
{
    // The client can outlive the banner, and a later change would otherwise call into a destroyed
    // object.
    m_ads.onShownChanged = {};
}

void WindowBanner::show(const HouseAd &ad)
{
    // Properties are set by name, so these names must match the ones the Banner type declares.
    m_item->setProperty("image", ad.image);
    m_item->setProperty("link", ad.link);
    m_item->setProperty("text", ad.text);
}

int runWindow(const CommandLine &options)
{
    if (options.dark)
        applyDarkPalette();
    SteadyClock clock;
    AppRuntime runtime(options, clock);
    if (options.demo && !runtime.startSampleSite()) {
        printError(u"cannot start the sample site on loopback"_s);
        return 1;
    }
    // Queuing the exit lets the code that asked to quit finish first. It also covers a request
    // made while the first screen loads: exit() has no effect before exec() runs, but a queued
    // call waits for the loop.
    runtime.system().onQuit = [] { QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection); };
    runtime.system().onOpenUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };

    QQuickWindow window;
    window.setTitle(u"Lottery Results"_s);
    window.resize(412, 915);
    BackKeyFilter backKey(runtime.platform().input());
    window.installEventFilter(&backKey);
    runtime.layouts().setParentItem(window.contentItem());
    runtime.scenes().onLoaded = [&window] {
        if (auto *root = window.contentItem()->childItems().value(0))
            root->forceActiveFocus();
    };

    const WindowBanner banner(runtime.qml(), runtime.ads(), window.contentItem());
    // A banner that could not be made is reported but does not stop the app.
    for (const QString &error : banner.errors())
        printError(error);

    runtime.scenes().load(u"StartUp"_s);
    // Any loaded screen will do here, whereas runShow insists on the name it was given.
    if (runtime.scenes().currentName().isEmpty()) {
        for (const QString &error : runtime.layouts().lastErrors())
            printError(error);
        return 1;
    }
    // Shown after the first load has succeeded, so a failed start does not open an empty window.
    window.show();
    runtime.platform().frames().start();
    const int status = QCoreApplication::exec();
    runtime.platform().frames().stop();
    return status;
}

int runServeSample(const CommandLine &options)
{
    SampleSite site(options.sampleDate.isValid() ? options.sampleDate : QDate::currentDate());
    if (!site.listen(options.port)) {
        printError(u"cannot listen on 127.0.0.1:%1"_s.arg(options.port));
        return 1;
    }
    std::printf("Sample site at %s (Ctrl+C stops it)\n", qPrintable(site.baseUrl().toString()));
    // Output to a pipe is buffered; flushing lets a waiting script read the address before exec()
    // blocks.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
