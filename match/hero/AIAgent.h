#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class NavAgent;
}

namespace Gorvane {

// Marks the object that finds a bot's way; the bot's hero follows it.
class AIAgent final : public Engine::Behaviour {
public:
    // Found on this object when it awakes.
    Engine::Ref<Engine::NavAgent> AIPathComponent;
    float BaseRadius = 0;

    void SetMaxSpeed(float Speed);

protected:
    void Awake() override;
};

}  // namespace Gorvane
