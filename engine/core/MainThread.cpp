/*
 * Queues work under a mutex and runs it in posting order.
 */
#include "engine/core/MainThread.h"

namespace Engine {

void MainThread::Post(std::function<void()> Work) {
    const std::lock_guard Lock(m_Mutex);
    m_Posted.push_back(std::move(Work));
    m_bHasWork = true;
}

void MainThread::RunPosted() {
    if (!m_bHasWork) {
        return;
    }
    std::vector<std::function<void()>> Due;
    {
        const std::lock_guard Lock(m_Mutex);
        // Taking the list first lets work run unlocked, so it can post again without deadlock.
        Due.swap(m_Posted);
        m_bHasWork = false;
    }
    for (const auto& Work : Due) {
        Work();
    }
}

}  // namespace Engine
