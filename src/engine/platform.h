#pragma once

#include "debuglog.h"
#include "dispatcher.h"
#include "frameloop.h"

#include <QUrl>

#include <functional>

class HttpClient;
class Settings;
class SceneManager;

/**
 * @brief What the system does for the app: quitting and opening an address.
 *
 * The window wires these to the application and QDesktopServices; tests record them.
 */
class SystemServices
{
public:
    std::function<void()> onQuit;
    std::function<void(const QUrl &)> onOpenUrl;

    /** @brief Quits once; later calls do nothing. */
    void quit();
    void openUrl(const QUrl &url);
    [[nodiscard]] bool hasQuit() const { return m_quit; }

private:
    bool m_quit = false;
};

/**
 * @brief Where reading goes wrong, for tools that watch the screens (a site check): each hook,
 * when set, hears of every network error, every response status and every failed read. The
 * screens' debug log is not involved.
 */
struct ReadDiagnostics
{
    /** @brief (screen class, address, reason) of a request that got no response. */
    std::function<void(const QString &, const QUrl &, const QString &)> onNetworkError;
    /** @brief (screen class, address, HTTP status) of a response. */
    std::function<void(const QString &, const QUrl &, int)> onResponse;
    /** @brief (screen class, address, what failed) of a reading block that stopped. */
    std::function<void(const QString &, const QUrl &, const QString &)> onReadFailure;
};

/**
 * @brief Everything a component can reach of the engine, handed to it at creation.
 */
class Platform
{
public:
    Platform(Clock &clock, HttpClient &http, Settings &settings, SystemServices &system);
    Platform(const Platform &) = delete;
    Platform &operator=(const Platform &) = delete;

    [[nodiscard]] DebugLog &log() { return m_log; }
    [[nodiscard]] Input &input() { return m_input; }
    [[nodiscard]] Timers &timers() { return m_timers; }
    [[nodiscard]] Dispatcher &dispatcher() { return m_dispatcher; }
    [[nodiscard]] FrameLoop &frames() { return m_frames; }
    [[nodiscard]] HttpClient &http() { return m_http; }
    [[nodiscard]] Settings &settings() { return m_settings; }
    [[nodiscard]] SystemServices &system() { return m_system; }
    [[nodiscard]] const Clock &clock() const { return m_clock; }
    [[nodiscard]] ReadDiagnostics &diagnostics() { return m_diagnostics; }

    /** @brief Set once by the scene manager that uses this platform. */
    void setScenes(SceneManager *scenes) { m_scenes = scenes; }
    [[nodiscard]] SceneManager &scenes() { return *m_scenes; }

private:
    Clock &m_clock;
    HttpClient &m_http;
    Settings &m_settings;
    SystemServices &m_system;
    DebugLog m_log;
    Input m_input;
    Timers m_timers;
    Dispatcher m_dispatcher;
    FrameLoop m_frames;
    ReadDiagnostics m_diagnostics;
    SceneManager *m_scenes = nullptr;
};
