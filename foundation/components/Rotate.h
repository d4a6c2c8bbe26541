#pragma once

#include "engine/core/Behaviour.h"
#include "foundation/components/ESpace.h"

namespace Larkspur {

// Spins its object on real time, so also while the game is paused.
class Rotate final : public Engine::Behaviour {
public:
    // Degrees per second. Zero at the start disables the component.
    Engine::Vec3 RotateSpeed{0};
    ESpace Space = ESpace::World;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Larkspur
