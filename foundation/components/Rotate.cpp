/*
 * Turns by speed times frame time: 90 degrees per second over 0.02 seconds is 1.8 degrees.
 */
#include "foundation/components/Rotate.h"

#include "engine/core/Time.h"

namespace Larkspur {

void Rotate::Start() {
    if (Engine::IsNearlyZero(RotateSpeed)) {
        SetEnabled(false);
    }
}

void Rotate::Update() {
    RotateIn(Space, GetTransform(), RotateSpeed * Engine::Time::UnscaledDeltaTime());
}

}  // namespace Larkspur
