#pragma once

#include "commandline.h"
#include "houseadclient.h"
#include "http.h"
#include "platform.h"
#include "pushclient.h"
#include "qmllayout.h"
#include "scenefamilies.h"
#include "scenemanager.h"
#include "settings.h"

#include <QNetworkAccessManager>
#include <QQmlEngine>

#include <memory>

class HouseAdServer;
class SampleSite;

/**
 * @brief The app wired together: the one network manager, the settings, the engine platform,
 * the push and advertising clients, the screens and their QML layouts, and, with --demo, the
 * sample site and a house-ad server in-process.
 */
class AppRuntime
{
public:
    AppRuntime(const CommandLine &options, Clock &clock);
    ~AppRuntime();

    /** @brief Starts the in-process sample site and house-ad server (for --demo); false if one cannot listen. */
    [[nodiscard]] bool startSampleSite();

    [[nodiscard]] Platform &platform() { return m_platform; }
    [[nodiscard]] SceneManager &scenes() { return m_scenes; }
    [[nodiscard]] QmlLayoutFactory &layouts() { return m_layouts; }
    [[nodiscard]] QQmlEngine &qml() { return m_qml; }
    [[nodiscard]] HttpClient &http() { return m_http; }
    [[nodiscard]] SystemServices &system() { return m_system; }
    [[nodiscard]] const SceneRegistry &registry() const { return m_registry; }
    [[nodiscard]] HouseAdClient &ads() { return m_ads; }
    [[nodiscard]] PushClient &push() { return *m_push; }

private:
    std::unique_ptr<SampleSite> m_sample;
    std::unique_ptr<HouseAdServer> m_adServer;
    QQmlEngine m_qml;
    QNetworkAccessManager m_network;
    HttpClient m_http;
    std::unique_ptr<PushClient> m_push;
    HouseAdClient m_ads;
    ServiceClients m_services;
    Settings m_settings;
    SystemServices m_system;
    Platform m_platform;
    SceneRegistry m_registry;
    QmlLayoutFactory m_layouts;
    SceneManager m_scenes;
    CommandLine m_options;
};

/**
 * @brief The window's banner strip: shows the ad of the bottom banner view, at the bottom of
 * @p parent and over every screen in it, until another ad or none takes its place.
 */
class WindowBanner
{
public:
    WindowBanner(QQmlEngine &engine, HouseAdClient &ads, QQuickItem *parent);
    ~WindowBanner();
    WindowBanner(const WindowBanner &) = delete;
    WindowBanner &operator=(const WindowBanner &) = delete;

    /** @brief The visual item; none if the banner's layout could not be made. */
    [[nodiscard]] QQuickItem *item() const { return m_item.get(); }
    [[nodiscard]] const QStringList &errors() const { return m_errors; }

private:
    void show(const HouseAd &ad);

    HouseAdClient &m_ads;
    std::unique_ptr<QQuickItem> m_item;
    QStringList m_errors;
};

/** @brief `show SCREEN`: prints what the screen shows once its routines have ended. */
int runShow(const CommandLine &options);
/** @brief The app in a phone-shaped window. */
int runWindow(const CommandLine &options);
/** @brief `serve-sample`: the sample site alone, until interrupted. */
int runServeSample(const CommandLine &options);
