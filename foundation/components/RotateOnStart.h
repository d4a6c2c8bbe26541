#pragma once

#include "engine/core/Behaviour.h"
#include "foundation/components/ESpace.h"

namespace Larkspur {

// Turns its object once, by Angles or by random angles up to them.
class RotateOnStart final : public Engine::Behaviour {
public:
    bool bRandomBetween = false;
    bool bUseNegativesInRandom = false;
    Engine::Vec3 Angles{0};
    ESpace Space = ESpace::World;

protected:
    void Start() override;

private:
    float ChooseAngle(float Limit) const;
};

}  // namespace Larkspur
