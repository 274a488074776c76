/*
 * Drives the engine by hand for tests: frame() advances the clock before running one frame, and
 * waitForRoutines() alternates the Qt event loop with such frames until no routine is active.
 */
#include "testplatform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

TestPlatform::TestPlatform(HttpLimits limits)
    : http(network, limits)
    , settings(directory.filePath(u"settings.ini"_s))
    , platform(clock, http, settings, system)
{
    platform.log().setCapturing(true);
    system.onQuit = [this] { ++quits; };
    system.onOpenUrl = [this](const QUrl &url) { openedUrls.append(url); };
}

TestPlatform::~TestPlatform()
{
    // The manager goes first, while the platform, registry and layouts it was built from still
    // exist.
    m_scenes.reset();
}

SceneManager &TestPlatform::scenes()
{
    if (!m_scenes)
        m_scenes = std::make_unique<SceneManager>(platform, registry, layouts);
    return *m_scenes;
}

void TestPlatform::frame(double seconds)
{
    clock.advance(seconds);
    platform.frames().frame();
}

bool TestPlatform::waitForRoutines(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (scenes().activeRoutines() > 0) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
        // Engine time moves 0.016 s per pass, whatever the wait took.
        frame(0.016);
    }
    return true;
}
