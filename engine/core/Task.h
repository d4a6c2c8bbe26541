#pragma once

#include "engine/core/Cancellation.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Waits.h"

namespace Engine {

void StartDetached(std::coroutine_handle<> Root, FPromiseBase& Promise, CancellationToken Token);

// An asynchronous task on the main thread, driven by the frame loop. Unlike a routine it has no host object
// and can give a result. An exception travels to whoever awaits the task.
template <class T = void>
class [[nodiscard]] Task : public Coroutine<Task<T>, T> {
public:
    using Coroutine<Task<T>, T>::Coroutine;

    // Runs the task up to its first wait and leaves it to the frame loop; an uncaught error is logged.
    // Once the token is cancelled the task ends, silently, at the wait it is in.
    void Forget(CancellationToken Token = {}) && {
        const auto Handle = this->Release();
        StartDetached(Handle, Handle.promise(), std::move(Token));
    }
};

}  // namespace Engine
