#pragma once

#include "http.h"
#include "memorylayout.h"
#include "platform.h"
#include "scenemanager.h"
#include "settings.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

/**
 * @brief The engine as tests use it: a hand-driven clock, layouts in memory, settings in a
 * temporary file, the log captured, and quit and open-address recorded instead of done.
 */
class TestPlatform
{
public:
    explicit TestPlatform(HttpLimits limits = {});
    ~TestPlatform();

    /** @brief Creates the scene manager; add screens to registry() and sizes to layouts() first. */
    SceneManager &scenes();

    /** @brief Advances the clock by @p seconds and runs one frame. */
    void frame(double seconds = 0);
    /** @brief Runs the event loop (and frames) until no routine of the shown screen is active. */
    [[nodiscard]] bool waitForRoutines(int timeoutMs = 10'000);

    QNetworkAccessManager network;
    HttpClient http;
    QTemporaryDir directory;
    Settings settings;
    SystemServices system;
    ManualClock clock;
    Platform platform;
    SceneRegistry registry;
    MemoryLayoutFactory layouts;
    int quits = 0;
    QList<QUrl> openedUrls;

private:
    std::unique_ptr<SceneManager> m_scenes;
};

/** @brief A factory for component @p T, for SceneDefinition::components. */
template<typename T>
ComponentFactory componentFactory()
{
    return [](Platform &platform) { return std::make_unique<T>(platform); };
}
