#pragma once

#include "commandline.h"
#include "http.h"
#include "platform.h"
#include "qmllayout.h"
#include "scenemanager.h"
#include "settings.h"

#include <QNetworkAccessManager>
#include <QQmlEngine>

#include <memory>

class SampleSite;

/**
 * @brief The app wired together: the one network manager, the settings, the engine platform,
 * the screens and their QML layouts, and, with --demo, the sample site in-process.
 */
class AppRuntime
{
public:
    AppRuntime(const CommandLine &options, Clock &clock);
    ~AppRuntime();

    /** @brief Starts the in-process sample site (for --demo); false if it cannot listen. */
    [[nodiscard]] bool startSampleSite();

    [[nodiscard]] Platform &platform() { return m_platform; }
    [[nodiscard]] SceneManager &scenes() { return m_scenes; }
    [[nodiscard]] QmlLayoutFactory &layouts() { return m_layouts; }
    [[nodiscard]] QQmlEngine &qml() { return m_qml; }
    [[nodiscard]] HttpClient &http() { return m_http; }
    [[nodiscard]] SystemServices &system() { return m_system; }
    [[nodiscard]] const SceneRegistry &registry() const { return m_registry; }

private:
    std::unique_ptr<SampleSite> m_sample;
    QQmlEngine m_qml;
    QNetworkAccessManager m_network;
    HttpClient m_http;
    Settings m_settings;
    SystemServices m_system;
    Platform m_platform;
    SceneRegistry m_registry;
    QmlLayoutFactory m_layouts;
    SceneManager m_scenes;
    CommandLine m_options;
};

/** @brief `show SCREEN`: prints what the screen shows once its routines have ended. */
int runShow(const CommandLine &options);
/** @brief The app in a phone-shaped window. */
int runWindow(const CommandLine &options);
/** @brief `serve-sample`: the sample site alone, until interrupted. */
int runServeSample(const CommandLine &options);
