#pragma once

#include "engine/core/Behaviour.h"

namespace Larkspur {

// Base of components that need a steady tick, on game time, while some condition holds.
class WithTickingCoroutine : public Engine::Behaviour {
public:
    // Starting a running tick is refused with an error log. TickRoutine may switch the tick off.
    void ToggleTickCoroutine(bool bRun, float InitialDelayInSec = 0);
    // Deactivating the object ends the tick; it can be started again afterwards.
    bool IsTicking() const { return TickCoroutineHandle.IsRunning(); }

    // Read when the tick starts.
    float TickDeltaTimeInSec = 1;

protected:
    virtual void TickRoutine() {}

private:
    Engine::Routine Tick(Engine::WaitForSeconds TickDelta);

    float InitialDelayTimeInSec = 0;
    Engine::RoutineHandle TickCoroutineHandle;
};

}  // namespace Larkspur
