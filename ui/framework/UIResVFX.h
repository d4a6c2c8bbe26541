#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace Larkspur {

// One flying reward icon: it bursts out, flies along a curve, punches its destination and goes away, on game time.
class UIResVFX : public Engine::Component {
public:
    // The icon waits, inactive, for its turn. OwnBunch, given to a bunch's last icon, is released when it lands.
    void SetDistort(int Index, Engine::Transform* Destination, Engine::Object* OwnBunch);

    // The largest burst offset, in local units.
    Engine::Vec3 DistortRange{180, 150, 0};
    float EndScale = 0.3f;
    // Between the starts of consecutive icons.
    float SmallDelay = 0.08f;
    float DistortDuration = 0.35f;
    float PathDuration = 0.6f;
    // Bends the flight, in world units.
    Engine::Vec3 MiddlePointOffset{-1, 2, 0};
    // The sound type of the landing, if any.
    std::string AudioSound;
    int Idx = 0;
    Engine::Ref<Engine::Object> Bunch;

private:
    void SetStarPath();
    void OnStarLanded();
    static void DoPunchScale(Engine::Transform& Destination);

    Engine::Ref<Engine::Transform> m_Destination;
};

// The same icon, made from a template by address instead of taken from the pool.
class UIResVFXAsync final : public UIResVFX {};

}  // namespace Larkspur
