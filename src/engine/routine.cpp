/*
 * Owns coroutine frames from start to end and decides when each one runs. start() takes the frame
 * out of its Routine, lists it in m_handles and runs it to its first suspension; from there
 * resume() continues it, called directly or by poll() once a waiting condition holds. Being listed
 * in m_handles is what makes a handle usable, so finish() and stopAll() take it off the list
 * before they destroy the frame.
 */
#include "routine.h"

#include "debuglog.h"
#include "dispatcher.h"

#include <algorithm>

Routine::Routine(Routine &&other) noexcept
    : m_handle(std::exchange(other.m_handle, {}))
{
}

Routine &Routine::operator=(Routine &&other) noexcept
{
    if (this != &other) {
        if (m_handle)
            m_handle.destroy();
        // Emptying the source leaves a single owner, so its destructor does not destroy the same
        // frame again.
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (m_handle)
        m_handle.destroy();
}

Routine::Handle Routine::release() noexcept
{
    return std::exchange(m_handle, {});
}

RoutineRunner::RoutineRunner(Dispatcher &dispatcher)
    : m_dispatcher(dispatcher)
{
}

RoutineRunner::~RoutineRunner()
{
    stopAll();
}

void RoutineRunner::stopAll()
{
    // Destroying a suspended frame runs the destructors of its locals, which release
    // (abort) the requests they hold. Nothing of the frame can call back into us after this.
    auto handles = std::move(m_handles);
    m_handles.clear();
    m_waiting.clear();
    for (auto handle : handles)
        handle.destroy();
}

void RoutineRunner::start(Routine routine, const QString &name)
{
    auto handle = routine.release();
    if (!handle)
        return;
    // Must be set before the first resume: WaitUntil reads the runner from the promise to register
    // its wait.
    handle.promise().runner = this;
    handle.promise().name = name;
    m_handles.push_back(handle);
    resume(handle);
}

void RoutineRunner::resume(Routine::Handle handle)
{
    // A resumption can arrive after the routine has ended or been stopped. The search compares
    // handles without touching the frame, so a stale one is ignored.
    if (std::find(m_handles.begin(), m_handles.end(), handle) == m_handles.end())
        return;
    Dispatcher::Scope scope(m_dispatcher);
    handle.resume();
    if (handle.done())
        finish(handle);
}

void RoutineRunner::waitUntil(Routine::Handle handle, std::function<bool()> condition)
{
    m_waiting.push_back({handle, std::move(condition)});
}

void RoutineRunner::poll()
{
    // Take the ready ones out first: a resumed routine may start others or wait again.
    std::vector<Routine::Handle> ready;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        // A wait is used up once it holds; a routine that waits again adds a new entry, first
        // tested at the next poll.
        if (it->condition()) {
            ready.push_back(it->handle);
            it = m_waiting.erase(it);
        } else {
            ++it;
        }
    }
    for (auto handle : ready)
        resume(handle);
}

void RoutineRunner::finish(Routine::Handle handle)
{
    if (auto failure = handle.promise().failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception &error) {
            qCWarning(lcEngine).noquote() << "routine" << handle.promise().name << "failed:" << error.what();
        } catch (...) {
            qCWarning(lcEngine).noquote() << "routine" << handle.promise().name << "failed";
        }
    }
    m_handles.erase(std::remove(m_handles.begin(), m_handles.end(), handle), m_handles.end());
    handle.destroy();
}
