/*
 * Moves the model to a random point around its local origin whenever more than TimeBetween has
 * passed, and returns it there when disabled.
 */
#include "match/arena/Rattling.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace Gorvane {

void Rattling::Update() {
    if (Time::GameTime() - LastTime > TimeBetween) {
        GetTransform().SetLocalPosition(Random::InsideUnitSphere() * RattleMF);
        LastTime = Time::GameTime();
    }
}

void Rattling::OnDisable() {
    GetTransform().SetLocalPosition(Vec3(0));
}

}  // namespace Gorvane
