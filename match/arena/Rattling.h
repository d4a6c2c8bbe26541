#pragma once

#include "engine/core/Behaviour.h"

namespace Gorvane {

// Shakes a prop's model while it is enabled.
class Rattling final : public Engine::Behaviour {
public:
    // The radius of the shake.
    float RattleMF = 0;
    // Seconds of game time between two jolts.
    float TimeBetween = 0;
    double LastTime = 0;

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace Gorvane
