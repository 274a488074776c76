#pragma once

#include <functional>
#include <vector>

/**
 * @brief Runs deferred work once the current engine callback has returned.
 *
 * Every entry into component code (a frame, a timed call, a button, a resumed routine) opens
 * a Scope. Work deferred while a scope is open, such as loading another screen, runs when
 * the outermost scope closes, so a component is never destroyed in the middle of its own step.
 */
class Dispatcher
{
public:
    class Scope
    {
    public:
        explicit Scope(Dispatcher &dispatcher);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        Dispatcher &m_dispatcher;
    };

    /** @brief Runs @p work now when no scope is open, otherwise when the last one closes. */
    void defer(std::function<void()> work);
    [[nodiscard]] bool isDispatching() const { return m_depth > 0; }

private:
    void flush();

    std::vector<std::function<void()>> m_deferred;
    int m_depth = 0;
};
