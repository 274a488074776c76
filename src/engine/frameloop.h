#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

class Dispatcher;

/** @brief The frame loop's time source, in seconds. */
class Clock
{
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual double now() const = 0;
};

/** @brief Real time since construction. */
class SteadyClock final : public Clock
{
public:
    SteadyClock() { m_timer.start(); }
    [[nodiscard]] double now() const override { return double(m_timer.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer m_timer;
};

/** @brief Time that only moves when told to: tests drive the frame loop by hand with it. */
class ManualClock final : public Clock
{
public:
    [[nodiscard]] double now() const override { return m_now; }
    void advance(double seconds) { m_now += seconds; }

private:
    double m_now = 0;
};

/**
 * @brief Key input as the components see it: the back key's went-down-this-frame test.
 *
 * A press is seen by every component in the next frame, and only in that frame, so holding
 * the key down acts once.
 */
class Input
{
public:
    /** @brief The back or escape key went down (auto-repeats are not presses). */
    void pressBack() { m_backPressed = true; }
    [[nodiscard]] bool backKeyWentDown() const { return m_backThisFrame; }

    /** @brief Called by the frame loop around each frame. */
    void beginFrame()
    {
        m_backThisFrame = m_backPressed;
        m_backPressed = false;
    }
    void endFrame() { m_backThisFrame = false; }

private:
    bool m_backPressed = false;
    bool m_backThisFrame = false;
};

/**
 * @brief Timed calls: a call scheduled after a delay runs in the first frame at or past it.
 *
 * Each call belongs to an owner (a component) and is cancelled when the owner goes away.
 * A call scheduled twice runs twice.
 */
class Timers
{
public:
    using Owner = const void *;

    void schedule(Owner owner, double due, std::function<void()> call);
    void cancel(Owner owner);
    /** @brief Runs, in order of due time, every call due at @p now. */
    void runDue(double now);
    [[nodiscard]] bool isEmpty() const { return m_calls.empty(); }

private:
    struct Call
    {
        double due;
        quint64 order;
        Owner owner;
        std::function<void()> call;
    };
    std::vector<Call> m_calls;
    quint64 m_nextOrder = 0;
};

/**
 * @brief The frame loop: each frame runs the scene's components, then the due timed calls.
 *
 * start() drives it from a QTimer; tests call frame() by hand with a ManualClock.
 */
class FrameLoop
{
public:
    FrameLoop(Clock &clock, Input &input, Timers &timers, Dispatcher &dispatcher);

    /** @brief What one frame does to the components of the shown scene. */
    void setFrameHandler(std::function<void()> handler) { m_handler = std::move(handler); }

    void frame();
    void start(int intervalMs = 16);
    void stop();

    [[nodiscard]] double now() const { return m_clock.now(); }
    [[nodiscard]] quint64 frameCount() const { return m_frames; }

private:
    Clock &m_clock;
    Input &m_input;
    Timers &m_timers;
    Dispatcher &m_dispatcher;
    std::function<void()> m_handler;
    QTimer m_timer;
    quint64 m_frames = 0;
};
