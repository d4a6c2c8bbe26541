#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class VirtualCamera;
}

namespace Gorvane {

// Shakes the combat camera for a moment.
class CamShake final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::VirtualCamera> CombatCam;

    // Time is in seconds of game time. A shake asked for during another is dropped.
    void Shake(float Intensity, float Time);

private:
    Engine::Routine RunShake(float Intensity, float Time);
    void SetGain(float Gain);

    Engine::RoutineHandle ShakeCoroutineHandle;
};

}  // namespace Gorvane
