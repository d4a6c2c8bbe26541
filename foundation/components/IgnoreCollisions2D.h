#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace Larkspur {

// Keeps the listed colliders from colliding with each other.
class IgnoreCollisions2D final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Collider2D>> IgnoreUs;

protected:
    void Awake() override;
};

}  // namespace Larkspur
