/*
 * Start makes a single turn, with each axis choosing its angle separately.
 */
#include "foundation/components/RotateOnStart.h"

#include "engine/core/Random.h"

namespace Larkspur {

void RotateOnStart::Start() {
    RotateIn(Space, GetTransform(), {ChooseAngle(Angles.x), ChooseAngle(Angles.y), ChooseAngle(Angles.z)});
}

float RotateOnStart::ChooseAngle(float Limit) const {
    // A Limit of 30 draws from 0 to 30, or from -30 with negatives.
    return bRandomBetween ? Engine::Random::Range(bUseNegativesInRandom ? -Limit : 0.f, Limit) : Limit;
}

}  // namespace Larkspur
