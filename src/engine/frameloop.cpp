/*
 * Drives each frame in a fixed order: the back key is latched, the frame handler runs, due timed
 * calls follow, and the key state is cleared. Timed calls sit in an unsorted vector that is
 * searched again for the earliest one before each run.
 */
#include "frameloop.h"

#include "dispatcher.h"

#include <algorithm>

void Timers::schedule(Owner owner, double due, std::function<void()> call)
{
    m_calls.push_back({due, m_nextOrder++, owner, std::move(call)});
}

void Timers::cancel(Owner owner)
{
    m_calls.erase(std::remove_if(m_calls.begin(), m_calls.end(), [owner](const Call &c) { return c.owner == owner; }),
                  m_calls.end());
}

void Timers::runDue(double now)
{
    for (;;) {
        // One call at a time: a call may schedule or cancel others.
        auto next = m_calls.end();
        // Equal due times run in scheduling order. At now = 5, entries due 7, 3 (order 1) and 3
        // (order 0) run as order 0, then order 1; the 7 stays.
        for (auto it = m_calls.begin(); it != m_calls.end(); ++it) {
            if (it->due <= now && (next == m_calls.end() || it->due < next->due
                                   || (it->due == next->due && it->order < next->order)))
                next = it;
        }
        if (next == m_calls.end())
            return;
        // Taken out before it runs, because the call may change the vector and invalidate the
        // iterator.
        auto call = std::move(next->call);
        m_calls.erase(next);
        call();
    }
}

FrameLoop::FrameLoop(Clock &clock, Input &input, Timers &timers, Dispatcher &dispatcher)
    : m_clock(clock)
    , m_input(input)
    , m_timers(timers)
    , m_dispatcher(dispatcher)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { frame(); });
}

void FrameLoop::frame()
{
    ++m_frames;
    Dispatcher::Scope scope(m_dispatcher);
    m_input.beginFrame();
    if (m_handler)
        m_handler();
    m_timers.runDue(m_clock.now());
    m_input.endFrame();
}

void FrameLoop::start(int intervalMs)
{
    m_timer.start(intervalMs);
}

void FrameLoop::stop()
{
    m_timer.stop();
}
