#pragma once

#include <QObject>
#include <QString>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class Dispatcher;
class RoutineRunner;

/**
 * @brief A suspendable routine: a C++20 coroutine run by a RoutineRunner.
 *
 * A Routine does nothing until a runner starts it; the runner then owns its frame, and
 * destroying the runner destroys every suspended frame with the resources it holds.
 */
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept { }
        void unhandled_exception() noexcept { failure = std::current_exception(); }

        std::exception_ptr failure;
        RoutineRunner *runner = nullptr;
        QString name;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine &&other) noexcept;
    Routine &operator=(Routine &&other) noexcept;
    Routine(const Routine &) = delete;
    Routine &operator=(const Routine &) = delete;
    ~Routine();

    /** @brief Gives up ownership of the frame (to a runner). */
    Handle release() noexcept;

private:
    explicit Routine(Handle handle)
        : m_handle(handle)
    {
    }

    Handle m_handle;
};

/**
 * @brief Runs the routines of one component on the main thread.
 *
 * start() runs a routine at once up to its first suspension. A suspended routine is resumed
 * by resume(), which its awaited operation calls; a routine waiting on a condition is resumed
 * by poll(), once per frame, when the condition holds. A failure that escapes a routine is
 * logged to "lottery.engine" and the routine ends. Destroying the runner destroys every
 * routine still suspended.
 */
class RoutineRunner
{
public:
    explicit RoutineRunner(Dispatcher &dispatcher);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner &) = delete;
    RoutineRunner &operator=(const RoutineRunner &) = delete;

    void start(Routine routine, const QString &name = {});
    void resume(Routine::Handle handle);
    void poll();
    /** @brief Destroys every routine still suspended, releasing what it holds. */
    void stopAll();

    /** @brief Number of routines started and not yet ended. */
    [[nodiscard]] qsizetype activeCount() const { return qsizetype(m_handles.size()); }

    /** @brief Context object for queued resumption; dies with the runner. */
    [[nodiscard]] QObject *context() { return &m_context; }

    /** @brief Suspends the current routine until @p condition holds, tested once per frame. */
    void waitUntil(Routine::Handle handle, std::function<bool()> condition);

private:
    void finish(Routine::Handle handle);

    struct Waiting
    {
        Routine::Handle handle;
        std::function<bool()> condition;
    };

    Dispatcher &m_dispatcher;
    QObject m_context;
    std::vector<Routine::Handle> m_handles;
    std::vector<Waiting> m_waiting;
};

/**
 * @brief Awaitable: suspends the routine until @p condition is true, tested once per frame.
 */
class WaitUntil
{
public:
    explicit WaitUntil(std::function<bool()> condition)
        : m_condition(std::move(condition))
    {
    }
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().runner->waitUntil(handle, m_condition); }
    void await_resume() const { }

private:
    std::function<bool()> m_condition;
};
