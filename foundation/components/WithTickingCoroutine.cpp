/*
 * Runs one routine at a time, which waits out the initial delay and then alternates TickRoutine
 * with the tick wait.
 */
#include "foundation/components/WithTickingCoroutine.h"

#include "engine/core/Log.h"

namespace Larkspur {

using namespace Engine;

void WithTickingCoroutine::ToggleTickCoroutine(bool bRun, float InitialDelayInSec) {
    InitialDelayTimeInSec = InitialDelayInSec;
    if (!bRun) {
        TickCoroutineHandle.Stop();
        TickCoroutineHandle = {};
    } else if (IsTicking()) {
        Log::Error("Coroutine is already running!", &GetObject());
    } else {
        // The wait is built here, so a new TickDeltaTimeInSec takes effect at the next start.
        TickCoroutineHandle = StartRoutine(Tick(WaitForSeconds(TickDeltaTimeInSec)));
    }
}

Routine WithTickingCoroutine::Tick(WaitForSeconds TickDelta) {
    co_await WaitForSeconds(InitialDelayTimeInSec);
    while (true) {
        TickRoutine();
        co_await TickDelta;
    }
}

}  // namespace Larkspur
