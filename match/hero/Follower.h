#pragma once

#include "engine/core/Behaviour.h"

namespace Gorvane {

// Keeps its object at a fixed offset from another one. It forgets that one when it is disabled.
class Follower final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> FollowMe;
    Engine::Vec3 FollowOffset{0};

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace Gorvane
