/*
 * Implements delayed calls as a forgotten coroutine whose cancellation follows the owner.
 */
#include "platform/common/CallLater.h"

#include "engine/core/Task.h"

namespace Platform {

using namespace Engine;

namespace {

// Parameters are taken by value because the coroutine outlives the caller's arguments.
Task<> WaitThenRun(double Seconds, std::function<void()> Work) {
    co_await WaitForSecondsRealtime(Seconds);
    Work();
}

}  // namespace

void CallLater(const Referent& Owner, double Seconds, std::function<void()> Work) {
    WaitThenRun(Seconds, std::move(Work)).Forget(CancellationToken(Owner));
}

}  // namespace Platform
