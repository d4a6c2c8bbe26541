/*
 * Wraps a detached task in a strand without a host and hands it to the scheduler.
 */
#include "engine/core/Task.h"

#include "engine/core/Scheduler.h"

namespace Engine {

void StartDetached(std::coroutine_handle<> Root, FPromiseBase& Promise, CancellationToken Token) {
    Scheduler::Get().StartTask(std::make_shared<Strand>(Root, Promise, nullptr, std::move(Token)));
}

}  // namespace Engine
