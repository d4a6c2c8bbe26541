#pragma once

#include "engine/core/Service.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Work handed back to the main thread, run at the end of the frame. Take the service on the main thread, before
// creating the service that owns the worker: it then outlives that worker.
class MainThread final : public Service {
public:
    static MainThread& Get() { return Services::Get<MainThread>(); }

    // May be called from any thread. Work posted by posted work runs a frame later.
    void Post(std::function<void()> Work);

private:
    friend class Runtime;

    void RunPosted();

    std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Posted;
    std::atomic<bool> m_bHasWork = false;
};

}  // namespace Engine
