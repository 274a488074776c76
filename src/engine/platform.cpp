/*
 * Forwards quit and open requests to the hooks that are set, and builds the frame loop on the
 * platform's own parts.
 */
#include "platform.h"

void SystemServices::quit()
{
    if (m_quit)
        return;
    // Set before the hook, so a nested quit() returns at once.
    m_quit = true;
    if (onQuit)
        onQuit();
}

void SystemServices::openUrl(const QUrl &url)
{
    if (onOpenUrl)
        onOpenUrl(url);
}

Platform::Platform(Clock &clock, HttpClient &http, Settings &settings, SystemServices &system)
    : m_clock(clock)
    , m_http(http)
    , m_settings(settings)
    , m_system(system)
    , m_frames(clock, m_input, m_timers, m_dispatcher)
{
}
