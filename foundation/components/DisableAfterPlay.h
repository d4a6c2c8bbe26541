#pragma once

#include "engine/core/Behaviour.h"

#include <limits>

namespace Engine {
class ParticleSystem;
}

namespace Larkspur {

// Puts its object away once its particle effect has played, on game time.
class DisableAfterPlay final : public Engine::Behaviour {
public:
    void AfterPlay();

    Engine::Ref<Engine::ParticleSystem> PS;
    // Back to its pool (or destroyed, when it has none) instead of only deactivated.
    bool bDestroy = false;
    float Delay = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { m_EndTime = Never; }
    void Update() override;

private:
    static constexpr double Never = std::numeric_limits<double>::infinity();

    // A deadline, not a routine, so that handing out a pooled effect allocates nothing.
    double m_EndTime = Never;
};

}  // namespace Larkspur
