#include "dispatcher.h"

Dispatcher::Scope::Scope(Dispatcher &dispatcher)
    : m_dispatcher(dispatcher)
{
    ++m_dispatcher.m_depth;
}

Dispatcher::Scope::~Scope()
{
    if (--m_dispatcher.m_depth == 0)
        m_dispatcher.flush();
}

void Dispatcher::defer(std::function<void()> work)
{
    if (m_depth == 0) {
        Scope scope(*this);
        work();
        return;
    }
    m_deferred.push_back(std::move(work));
}

void Dispatcher::flush()
{
    // Deferred work may defer more; it runs inside a scope of its own and is picked up here.
    while (!m_deferred.empty()) {
        auto batch = std::move(m_deferred);
        m_deferred.clear();
        ++m_depth;
        for (auto &work : batch)
            work();
        --m_depth;
    }
}
