#pragma once

#include "engine/core/Behaviour.h"

namespace Gorvane {

// The first scene's component. It only waits a second: the GameInstance drives the start-up.
class LoadingScene final : public Engine::Behaviour {
protected:
    void Start() override { StartRoutine(Wait()); }

private:
    static Engine::Routine Wait() { co_await Engine::WaitForSeconds(1); }
};

}  // namespace Gorvane
